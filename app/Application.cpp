#include "app/Application.h"

#include "app/Accessibility.h"
#include "ui/common/FileDialogFit.h"
#include "ui/common/Language.h"

#include <QAccessible>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The sizes a window manager draws a window's icon at (title bar, task
    // list, window switcher); launchers take the installed theme icons. Qt
    // decodes each file here and the X server is sent every size, so the
    // 128 and 256 px ones would cost a tenth of the start for nothing seen.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.torvela.torvela.png").arg(size),
                     QSize(size, size));
    setWindowIcon(icon);

    // Qt's own texts (context menus, dialogs, message box buttons) follow
    // the same language as the program's.
    useLanguage(*this, chooseLanguage(QLocale::system().uiLanguages()));
    installEventFilter(new FileDialogFit(this));
    // Lets the desktop match the windows to the launcher entry.
    setDesktopFileName(QStringLiteral("org.torvela.torvela"));
    QAccessible::installFactory(torvelaAccessible);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // An exception must not unwind through Qt's event loop: that is undefined.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        reportFailure(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        reportFailure(tr("Neznáma chyba."));
    }
    return false;
}

void Application::reportFailure(const QString &message)
{
    emit failureReported(message);
    // Captioned with the program file's name; a running timer goes on ticking
    // in the box's own event loop.
    QMessageBox::critical(nullptr, applicationName(), message);
}
