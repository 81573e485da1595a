#include "app/Application.h"
#include "app/Laboratory.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    Laboratory laboratory;
    laboratory.mainWindow.show();
    // Asked from the event loop, over a main window already on the screen.
    QTimer::singleShot(0, [&laboratory] { laboratory.offerRecovery(); });
    return application.exec();
}
