// The program: the Experiment and its windows, created in start-up order and
// wired to each other; no window creates or knows another.
#pragma once

#include "Experiment.h"
#include "InitialValuesWindow.h"
#include "MainWindow.h"

#include <QCoreApplication>
#include <memory>

class ResultsWindow;
class SeriesWindow;

class Laboratory
{
    Q_DECLARE_TR_FUNCTIONS(Laboratory)

public:
    // The program's run is paced by the timer; tests step theirs by hand.
    explicit Laboratory(Experiment::Pacing pacing = Experiment::Pacing::ByTimer);
    ~Laboratory();

    // Each created the first time it is opened, so start-up costs nothing for it.
    ResultsWindow *resultsWindowIfOpened() const { return resultsWindow.get(); }
    SeriesWindow *seriesWindowIfOpened() const { return seriesWindow.get(); }

    Experiment experiment;
    // Created first of the windows, it is the application's main window:
    // closing it ends the program.
    MainWindow mainWindow{experiment};
    InitialValuesWindow initialValuesWindow;

private:
    void openResults();
    SeriesWindow &seriesWindowCreated();
    void openSeries();
    void addRunToSeries();
    bool mayClose();

    std::unique_ptr<ResultsWindow> resultsWindow;
    std::unique_ptr<SeriesWindow> seriesWindow;
};
