#include "app/Application.h"
#include "app/Laboratory.h"

#include <QTimer>
#include <csignal>

int main(int argc, char *argv[])
{
    // Past a file-size limit (ulimit -f) a write then fails, and the window
    // that wrote says so, instead of the program ending with unsaved runs.
    std::signal(SIGXFSZ, SIG_IGN);
    Application application(argc, argv);
    Laboratory laboratory;
    laboratory.mainWindow.show();
    // Asked from the event loop, over a main window already on the screen.
    QTimer::singleShot(0, [&laboratory] { laboratory.offerRecovery(); });
    return application.exec();
}
