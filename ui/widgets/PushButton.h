// A push button that behaves as buttons do in a dialog-like window: Enter
// presses it when it has the focus, and while it has the focus a letter alone
// presses the button of that window whose access key it is.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton
{
    Q_OBJECT

public:
    PushButton(const QString &text, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
