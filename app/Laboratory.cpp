#include "Laboratory.h"

#include "ResultsWindow.h"
#include "WindowPlacement.h"

Laboratory::Laboratory()
{
    experiment.setInitialValuesSource([this] { return initialValuesWindow.values(); });
    mainWindow.setInitialValuesWindow(&initialValuesWindow);
    // OK steps the swing from where it is; the window then hides, and the
    // main window's activation restarts it from the new values.
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::applied, &experiment,
                     &Experiment::step);
    QObject::connect(&initialValuesWindow, &InitialValuesWindow::dismissed, &mainWindow,
                     [this] { mainWindow.activateWindow(); });
    QObject::connect(&mainWindow, &MainWindow::resultsRequested, &mainWindow,
                     [this] { openResults(); });
}

Laboratory::~Laboratory() = default;

void Laboratory::openResults()
{
    if (!resultsWindow) {
        resultsWindow = std::make_unique<ResultsWindow>(experiment.runRecorder());
        placeBeside(*resultsWindow, mainWindow);
    }
    resultsWindow->show();
    resultsWindow->raise();
    resultsWindow->activateWindow();
}
