#include "Application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.torvela.torvela.png").arg(size),
                     QSize(size, size));
    setWindowIcon(icon);
    // Lets the desktop match the windows to the launcher entry.
    setDesktopFileName(QStringLiteral("org.torvela.torvela"));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    // An exception must not unwind through Qt's event loop: that is undefined.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("Neznáma chyba."));
    }
    return false;
}

void TApplication::reportFailure(const QString &message)
{
    emit failureReported(message);
    // Captioned with the program file's name; a running timer goes on ticking
    // in the box's own event loop.
    QMessageBox::critical(nullptr, applicationName(), message);
}
