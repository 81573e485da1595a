// The program: the Experiment and its windows, created in start-up order and
// wired to each other; no window creates or knows another.
#pragma once

#include "lab/Experiment.h"
#include "lab/SeriesDocument.h"
#include "ui/main/InitialValuesWindow.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>
#include <memory>

class HelpWindow;
class ResultsWindow;
class SeriesWindow;

class Laboratory
{
    Q_DECLARE_TR_FUNCTIONS(Laboratory)

public:
    // The program's run is paced by the timer, tests step theirs by hand;
    // recoveryFolder: where an unsaved series keeps its copy against a crash.
    explicit Laboratory(Experiment::Pacing pacing = Experiment::Pacing::ByTimer,
                        const QString &recoveryFolder = defaultRecoveryFolder());
    ~Laboratory();

    // In the user's data folder, which no other program shares.
    static QString defaultRecoveryFolder();

    // What programs that died left of their series: each offered back, or
    // reported and set aside when it cannot be read. Asked once the main
    // window shows.
    void offerRecovery();

    // Each created the first time it is opened, so start-up costs nothing for it.
    ResultsWindow *resultsWindowIfOpened() const { return resultsWindow.get(); }
    SeriesWindow *seriesWindowIfOpened() const { return seriesWindow.get(); }
    HelpWindow *helpWindowIfOpened() const { return helpWindow.get(); }

    Experiment experiment;
    SeriesDocument seriesDocument;
    // Created first of the windows, it is the application's main window:
    // closing it ends the program.
    MainWindow mainWindow{experiment};
    InitialValuesWindow initialValuesWindow;

private:
    void openResults();
    SeriesWindow &ensureSeriesWindow();
    void openSeries();
    void openHandbook(const QString &section);
    void addRunToSeries();
    bool mayClose();
    void reportDamagedRecovery(const SeriesFileFailure &failure, const QString &setAside);

    std::unique_ptr<ResultsWindow> resultsWindow;
    std::unique_ptr<SeriesWindow> seriesWindow;
    std::unique_ptr<HelpWindow> helpWindow;
};
