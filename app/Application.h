// The application object: reports a failure that escapes an event handler in
// a message box, and lets the event loop go on.
#pragma once

#include <QApplication>

class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void failureReported(const QString &message);

private:
    void reportFailure(const QString &message);
};
