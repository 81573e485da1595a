// The series window: the runs of a lesson side by side, each worked out as the
// results window works out one run, the two lessons' fits with their graph, and
// the series in and out as files. A view of the series document: every edit
// goes to the document, and the window does no work while hidden.
#pragma once

#include "sim/Csv.h"
#include "ui/report/SeriesReport.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

class HistoryActions;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class SeriesDocument;
struct SeriesFileFailure;
class SeriesGraph;
struct SeriesLessonView;
class SeriesTableModel;

class SeriesWindow : public QWidget
{
    Q_OBJECT

public:
    // No parent: the main window must be able to cover it.
    explicit SeriesWindow(SeriesDocument &document);
    ~SeriesWindow() override;

    void showStatus(const QString &text);

    // Before the series is dropped (a new series, the program's end): asks to
    // save one that holds runs not saved; false when the user cancels.
    bool maySeriesBeDropped();

    // Each writes or reads all or nothing, and on a failure says why in a
    // message box and returns false. Opening takes the runs of every file,
    // or of none when one of them is refused: into an empty series as its
    // file, into one with runs as runs added.
    bool saveSeries(const QString &path, CsvDialect dialect);
    bool openFiles(const QStringList &paths);
    bool saveGraph(const QString &path);
    // The saved graph's title line: the lesson, and its result where it has one.
    QString graphTitle() const;

    // The table and both lessons' results as tab-separated text, numbers with
    // the locale's decimal separator, for a spreadsheet of it.
    QString tabSeparatedText(const QLocale &locale) const;

    // The lab protocol's dialog, over this window.
    void openProtocol();
    // The dialog for a real pendulum's stopwatch times, over this window; what
    // it accepts goes into the series as a run.
    void openRealRunDialog();

signals:
    void saveFailed(const QString &message);
    void openFailed(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    // Brings what is shown up to date with the series, if it changed.
    void refresh();
    void showRecoveryFailure();
    void newSeries();
    void chooseFilesToOpen();
    bool chooseFileToSave();
    void chooseGraphFile();
    void copyToClipboard();
    void deleteSelectedRuns();
    void showTableMenu(const QPoint &position);
    SeriesLesson shownLesson() const;
    const SeriesLessonView &shownLessonView() const;

    SeriesDocument &document;
    SeriesTableModel *model;
    QTableView *table;
    QComboBox *lessonSelector;
    SeriesGraph *graph;
    QLabel *resultText;
    QLabel *statusLine;
    QLabel *recoveryWarning;
    QPushButton *openButton;
    QPushButton *saveButton;
    QPushButton *copyButton;
    QPushButton *saveGraphButton;
    QPushButton *protocolButton;
    QPushButton *realRunButton;
    HistoryActions *history;

    // The series as last shown, if what is shown is still of it: a refresh
    // that would show the same is skipped.
    std::optional<std::uint64_t> shownRevision;
};
