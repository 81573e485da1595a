#include "Application.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <exception>

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.torvela.torvela.png").arg(size),
                     QSize(size, size));
    setWindowIcon(icon);

    // Every text on screen is Slovak, so Qt's own texts (the log's context
    // menu, the failure report's button) are too, whatever the system locale.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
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
        reportFailure(QStringLiteral("Neznáma chyba."));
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
