// The application object: reports a failure that escapes an event handler in
// a message box, and lets the event loop go on.
#pragma once

#include <QApplication>

class TApplication : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void failureReported(const QString &message);

private:
    void reportFailure(const QString &message);
};
