// The series window: the runs of a lesson side by side, each worked out as the
// results window works out one run, the two lessons' fits with their graph, and
// the series in and out as files. It shows and edits the series the Experiment
// holds, and does no work while hidden.
#pragma once

#include "ResultsText.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class Series;
class SeriesGraph;
class SeriesModel;

class SeriesWindow : public QWidget
{
    Q_OBJECT

public:
    // No parent: the main window must be able to cover it.
    explicit SeriesWindow(Series &series);
    ~SeriesWindow() override;

    // Brings what is shown up to date with the series, if it changed.
    void refresh();
    void showStatus(const QString &text);

    // Before the series is dropped (a new series, the program's end): asks to
    // save one that holds runs not saved; false when the user cancels.
    bool maySeriesBeDropped();

    // Each writes or reads all or nothing, and on a failure says why in a
    // message box and returns false. Opening appends the runs of every file,
    // or of none when one of them is refused.
    bool saveSeries(const QString &path, CsvDialect dialect);
    bool openFiles(const QStringList &paths);
    bool saveGraph(const QString &path);

    // The table and both lessons' results as tab-separated text, numbers with
    // the locale's decimal separator, for a spreadsheet of it.
    QString tabSeparatedText(const QLocale &locale) const;

signals:
    void saveFailed(const QString &message);
    void openFailed(const QString &message);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void newSeries();
    void chooseFilesToOpen();
    bool chooseFileToSave();
    void chooseGraphFile();
    void copyToClipboard();
    void deleteSelectedRuns();
    void undoDeletion();
    void showTableMenu(const QPoint &position);
    void reportFailure(const QString &title, const QString &message);
    QString lessonText() const;

    Series &series;
    SeriesModel *model;
    QTableView *table;
    QComboBox *lessonSelector;
    SeriesGraph *graph;
    QLabel *resultText;
    QLabel *statusLine;
    QPushButton *openButton;
    QPushButton *saveButton;
    QPushButton *copyButton;
    QPushButton *saveGraphButton;

    std::uint64_t shownRevision = ~std::uint64_t{0};
    QString lastFolder;
};
