#include "Laboratory.h"

Laboratory::Laboratory()
{
    mainWindow.setInitialValuesWindow(&initialValuesWindow,
                                      [this] { return initialValuesWindow.values(); });
    // OK steps the swing from where it is; the window then hides, and the
    // main window's activation restarts it from the new values.
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::applied, &mainWindow,
                     &MainWindow::step);
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::dismissed, &mainWindow,
                     [this] { mainWindow.activateWindow(); });
}
