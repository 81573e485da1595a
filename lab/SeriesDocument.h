// The lesson's series as a document of its own: the runs, the file they were
// opened from or saved to, the history of its edits, whether that file holds
// them all, and a recovery copy that keeps unsaved runs through a crash.
// Every change goes through here and is signalled; every edit is a command
// on the undo stack, whose clean state is "saved"; the windows only show it,
// forward what the user asks and make the stack's undo and redo actions.
#pragma once

#include "lab/SeriesRecovery.h"
#include "sim/Series.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class RunRecorder;

// Why files were not taken into the series; the window words it.
struct SeriesFileFailure {
    enum class Kind {
        Unreadable,  // the system's reason in systemReason
        TooLarge,    // far larger than any series file
        Refused,     // not a series file: error names the line and why
        TooManyRuns, // the series would pass MaxSeriesRuns; no path
    };
    Kind kind = Kind::Refused;
    QString path;
    QString systemReason;
    SeriesFileError error;
};

struct SeriesFileRead {
    std::vector<SeriesRun> runs;
    CsvDialect dialect = CsvDialect::Comma;
    std::optional<SeriesFileFailure> failure;
};

// What taking files did besides adding runs, for the window to say.
struct SeriesFileTaking {
    std::size_t added = 0;
    // Runs with the values and times of one in the series or taken before
    // them: the same file opened twice would count each run twice in the fit.
    std::size_t skipped = 0;
    // Runs that came in out of the fit: their timing is implausible (isImplausible).
    std::size_t outOfFit = 0;
};

// A series file, or a file of one run from the results window, whose p is
// then guessed as adding a run guesses it.
SeriesFileRead readSeriesFile(const QString &path);

class SeriesDocument : public QObject
{
    Q_OBJECT

public:
    // recoveryFolder: where the copy of unsaved runs is kept.
    explicit SeriesDocument(const QString &recoveryFolder, QObject *parent = nullptr);
    // A series still unsaved keeps its recovery copy: the program was ended
    // without being asked (the session ending), and a next start offers it.
    ~SeriesDocument() override;

    const Series &series() const { return lessonSeries; }
    std::span<const SeriesRun> runs() const { return lessonSeries.runs(); }
    std::size_t size() const { return lessonSeries.size(); }
    // Runs that no file holds: dropping the series now would lose them.
    bool hasUnsavedRuns() const;
    // Undone and redone through its actions (createUndoAction, createRedoAction).
    const QUndoStack &undoStack() const { return history; }
    // The file the series was opened from or last saved to; empty for none.
    const QString &filePath() const { return path; }
    CsvDialect fileDialect() const { return dialect; }

    // The recorder's run with its own values, p guessed from its mean interval
    // and its swing's period. Where the values changed while it went on, its
    // readings since the last change alone.
    Series::AddResult addRun(const RunRecorder &recorder);
    // A real pendulum's run as typed in its dialog.
    Series::AppendResult addRealRun(SeriesRun run);
    bool setPeriodsPerInterval(std::size_t index, PeriodsPerInterval periods);
    bool setInFit(std::size_t index, bool inFit);
    std::size_t deleteRuns(std::vector<std::size_t> indexes);
    // A new, empty series with nothing to undo; what was unsaved is dropped
    // with its recovery copy.
    void clear();

    // Every file read before any run is taken: all of them, or nothing and why.
    // Opening fills an empty series with what the files hold, saved as they
    // are, and starts its history afresh; appending adds their runs to a
    // series, which then is not saved, as an edit to undo. Either way a run
    // already there is skipped, and a run whose timing is implausible comes
    // in out of the fit; a series that differs so from its file is not
    // saved. taken, when given, counts what was done.
    std::optional<SeriesFileFailure> open(const QStringList &paths,
                                          SeriesFileTaking *taken = nullptr);
    std::optional<SeriesFileFailure> append(const QStringList &paths,
                                            SeriesFileTaking *taken = nullptr);
    // Nothing on success; otherwise why, and the file is as it was.
    std::optional<QString> save(const QString &path, CsvDialect dialect);
    // Why the recovery copy of the unsaved runs could not be written at the
    // last change (a full disk, a folder gone); none while it holds them.
    const std::optional<QString> &recoveryFailure() const { return recoveryProblem; }

    // What earlier programs that died left of their series.
    std::vector<SeriesRecovery::LeftBehind> leftBehind() const;
    // A left-behind series' runs, added as unsaved with nothing to undo: no
    // other copy of them is left once this series' own copy holds them, and
    // then their file is removed.
    std::optional<SeriesFileFailure> restore(SeriesRecovery::LeftBehind &file);

signals:
    void changed();

private:
    enum class Taking { Open, Append };
    std::optional<SeriesFileFailure> take(const QStringList &paths, Taking taking,
                                          SeriesFileTaking *taken);
    // Drops the runs already in the series or earlier in runs, takes the
    // implausible ones out of the fit, and counts both.
    SeriesFileTaking screen(std::vector<SeriesRun> &runs) const;
    // Nothing to undo from here on; saved tells whether a file holds the series as it is.
    void startHistory(bool saved);
    // Every change, an edit, its undo or redo or any other, ends here.
    void afterChange();
    void writeRecoveryCopy();

    Series lessonSeries;
    QUndoStack history;
    QString path;
    CsvDialect dialect = CsvDialect::Comma;
    SeriesRecovery recovery;
    std::optional<QString> recoveryProblem;
};
