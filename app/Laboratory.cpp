#include "Laboratory.h"

#include "ResultsWindow.h"
#include "SeriesWindow.h"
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
    QObject::connect(&mainWindow, &MainWindow::seriesRequested, &mainWindow,
                     [this] { openSeries(); });
    mainWindow.setCloseGuard([this] { return mayClose(); });
}

Laboratory::~Laboratory() = default;

void Laboratory::openResults()
{
    if (!resultsWindow) {
        resultsWindow = std::make_unique<ResultsWindow>(experiment.runRecorder());
        placeBeside(*resultsWindow, mainWindow);
        QObject::connect(resultsWindow.get(), &ResultsWindow::seriesRequested, resultsWindow.get(),
                         [this] { openSeries(); });
        QObject::connect(resultsWindow.get(), &ResultsWindow::addToSeriesRequested,
                         resultsWindow.get(), [this] { addRunToSeries(); });
    }
    resultsWindow->show();
    resultsWindow->raise();
    resultsWindow->activateWindow();
}

SeriesWindow &Laboratory::seriesWindowCreated()
{
    if (!seriesWindow) {
        seriesWindow = std::make_unique<SeriesWindow>(experiment.series());
        placeClearOf(*seriesWindow, mainWindow, resultsWindow.get());
        QObject::connect(&experiment, &Experiment::seriesChanged, seriesWindow.get(),
                         &SeriesWindow::refresh);
    }
    return *seriesWindow;
}

void Laboratory::openSeries()
{
    SeriesWindow &window = seriesWindowCreated();
    window.show();
    window.raise();
    window.activateWindow();
}

void Laboratory::addRunToSeries()
{
    const Series::AddResult result = experiment.addRunToSeries();
    SeriesWindow &window = seriesWindowCreated();
    const QString run = QString::number(experiment.series().size());
    switch (result) {
    case Series::AddResult::Added:
        window.showStatus(tr("Beh %1 pridaný do série.").arg(run));
        break;
    case Series::AddResult::AlreadyInSeries:
        window.showStatus(tr("Tento beh už v sérii je; od pridania nepribudlo "
                             "žiadne meranie."));
        break;
    case Series::AddResult::TooFewReadings:
        window.showStatus(tr("Beh sa nepridal: treba aspoň dve merania od Štartu."));
        break;
    case Series::AddResult::TooManyReadings:
        window.showStatus(tr("Beh sa nepridal: má viac ako %1 meraní.").arg(MaxSeriesReadings));
        break;
    case Series::AddResult::LengthOutOfRange:
        window.showStatus(tr("Beh sa nepridal: dĺžka musí byť od %1 do %2 cm.")
                              .arg(MinLengthCm)
                              .arg(MaxLengthCm));
        break;
    case Series::AddResult::Full:
        window.showStatus(tr("Beh sa nepridal: séria má už %1 behov.").arg(MaxSeriesRuns));
        break;
    }
    openSeries();
}

bool Laboratory::mayClose()
{
    // An empty or saved series lets the program close as it always has.
    const Series &series = experiment.series();
    if (series.size() == 0 || !series.isModified())
        return true;
    return seriesWindowCreated().maySeriesBeDropped();
}
