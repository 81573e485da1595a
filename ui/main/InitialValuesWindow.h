// The initial-values window: the bob's initial speed, the rod's length and the
// initial angle. It offers its values and says when OK or Enter applied them;
// it knows nothing of the window that reads them.
#pragma once

#include "sim/RunParameters.h"

#include <QWidget>

class QLabel;
class PushButton;
class SpinField;

class InitialValuesWindow : public QWidget
{
    Q_OBJECT

public:
    // No parent: a window with one would be kept above the main window.
    InitialValuesWindow();

    // The fields as they read now, each held to its range: a typed value
    // outside it is still in the text when Enter or the close box applies it.
    RunParameters values() const;

    static constexpr QSize ClientSize{268, 169};

signals:
    // OK or Enter: the pendulum takes one step from its current state before
    // the window hides.
    void applied();
    // The window has hidden, by OK, Enter or the close box; the values apply.
    void dismissed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void apply();
    void fieldKeyDown(int key);
    void dismiss();

    QLabel *speedLabel;
    QLabel *lengthLabel;
    QLabel *angleLabel;
    SpinField *speedField;  // cm/s, + to the right
    SpinField *lengthField; // cm
    SpinField *angleField;  // degrees from the downward vertical, + to the right
    PushButton *okButton;
};
