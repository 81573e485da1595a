// The results window: the current run's readings worked out next to what the
// physics says, three graphs of the swing (the angle, the energy, the phase
// portrait) and one of how the hand timed it, and the data out. It reads the
// run from the run recorder and shows it in the words of a RunReport; it
// refreshes only while it is shown, and only the graph shown. Its views are
// the rows of ResultsViews.h; ResultsWindowViews.cpp builds and reads them.
#pragma once

#include "sim/Csv.h"

#include <QLocale>
#include <QWidget>
#include <cstdint>
#include <optional>

class EnergyGraph;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;
class QTableView;
class ReadingsTableModel;
class RunGraph;
class RunRecorder;
class ThetaGraph;
struct ResultsView;
enum class RunView;

class ResultsWindow : public QWidget
{
    Q_OBJECT

public:
    // No parent: the main window must be able to cover it.
    explicit ResultsWindow(const RunRecorder &recorder);
    ~ResultsWindow() override;

    // Brings what is shown up to date with the recorder, if anything changed.
    void refresh();

    // The table, the parameters and the statistics as tab-separated text,
    // numbers with the locale's decimal separator, for a spreadsheet of it.
    QString tabSeparatedText(const QLocale &locale) const;

    // Each writes the whole file or nothing, and on a failure says why in a
    // message box and returns false. The graph saved is the one shown, under
    // a title line with its name and the run's parameters. A run with no
    // timed reading saves no CSV and says so.
    bool saveCsv(const QString &path, CsvDialect dialect = CsvDialect::Comma);
    bool saveGraph(const QString &path);

    // The names the save dialogs propose: the run's parameters in them, and
    // for a graph the view shown, so that one view's picture does not
    // overwrite another's.
    QString proposedFileName(const QString &suffix) const;
    QString proposedGraphFileName() const;

    // The lab protocol's dialog, over this window.
    void openProtocol();

    // Live, but no more often than a person can read.
    static constexpr int RefreshIntervalMs = 100;

signals:
    void saveFailed(const QString &message);
    // "Pridať do série": the current run into the series.
    void addToSeriesRequested();
    // Ctrl+E, or "Séria meraní…".
    void seriesRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QWidget *createGraphViews();
    // The tabs' whole names where they fit, else their short ones.
    void fitTabNames();
    // What goes under a view's graph, if anything.
    QWidget *createBelowGraph(RunView view, RunGraph *graph);
    const ResultsView &shownView() const;
    RunGraph *shownGraph() const;
    void followShownGraph();
    void copyToClipboard();
    void chooseCsvFile();
    void chooseGraphFile();
    QString fileStem() const;
    // Reports a failure, or remembers the folder for the next save.
    // Announces a failure and shows it in a box; false then, true when the file was written.
    bool finishSaving(const QString &path, const std::optional<QString> &failure);

    QLabel *parametersText;
    QLabel *theoryText;
    QLabel *periodNote; // why the model's period differs from the physics'
    QLabel *statisticsText;
    QLabel *boundNote;
    QTableView *table;
    QTabWidget *graphViews;
    QList<RunGraph *> graphs; // by tab
    ThetaGraph *angleGraph;
    QCheckBox *exactMotionBox;
    EnergyGraph *energyGraph;
    QLabel *accuracyText; // the sentences under it
    QPushButton *copyButton;
    QPushButton *saveCsvButton;
    QPushButton *saveGraphButton;
    QPushButton *addToSeriesButton;
    QPushButton *seriesButton;
    QPushButton *protocolButton;

    const RunRecorder &recorder;
    ReadingsTableModel *readingsModel;
    QTimer *refreshTimer;
    // The run as last shown, if what is shown is still of it.
    std::optional<std::uint64_t> shownRevision;
};
