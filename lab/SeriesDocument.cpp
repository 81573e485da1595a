#include "lab/SeriesDocument.h"

#include "lab/SeriesCommands.h"
#include "lab/WholeFile.h"
#include "sim/HandTiming.h"
#include "sim/RunRecorder.h"
#include "sim/RunSummary.h"
#include "sim/SeriesFigures.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A series file holds at most a thousand runs of a hundred thousand readings;
// anything much larger is no such file.
constexpr qint64 MaxFileBytes = 512LL * 1024 * 1024;

} // namespace

SeriesFileRead readSeriesFile(const QString &path)
{
    SeriesFileRead read;
    const auto fail = [&read, &path](SeriesFileFailure::Kind kind) -> SeriesFileFailure & {
        read.failure = SeriesFileFailure{kind, path, {}, {}};
        return *read.failure;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(SeriesFileFailure::Kind::Unreadable).systemReason = file.errorString();
        return read;
    }
    if (file.size() > MaxFileBytes) {
        fail(SeriesFileFailure::Kind::TooLarge);
        return read;
    }
    const QByteArray text = file.readAll();
    SeriesFileContents contents = readSeriesCsv(std::string_view(text.constData(), text.size()));
    if (contents.error) {
        fail(SeriesFileFailure::Kind::Refused).error = *contents.error;
        return read;
    }
    if (contents.kind == SeriesFileKind::OneRun)
        for (SeriesRun &run : contents.runs)
            run.periodsPerInterval =
                guessPeriods(seriesRowFigures(run).summary).value_or(PeriodsPerInterval{});
    read.runs = std::move(contents.runs);
    read.dialect = contents.dialect;
    return read;
}

SeriesDocument::SeriesDocument(const QString &recoveryFolder, QObject *parent)
    : QObject(parent), recovery(recoveryFolder)
{
    // After the stack has moved: only then does its clean state say whether
    // the series is saved.
    connect(&history, &QUndoStack::indexChanged, this, &SeriesDocument::afterChange);
}

SeriesDocument::~SeriesDocument()
{
    // The stack signals its emptying as it goes, when the rest of the
    // document is gone already.
    history.disconnect(this);
}

bool SeriesDocument::hasUnsavedRuns() const
{
    return lessonSeries.size() > 0 && !history.isClean();
}

Series::AddResult SeriesDocument::addRun(const RunRecorder &recorder)
{
    // Only the readings of the swing in force at the end stand on its values.
    const std::span<const std::uint32_t> readings = lastPartReadings(recorder);
    if (readings.size() < MinSeriesReadings &&
        recorder.data().timedReadings().size() >= MinSeriesReadings)
        return Series::AddResult::TooFewReadingsSinceChange;
    // 1 where there is no swing period to go by.
    const PeriodsPerInterval periods =
        guessPeriods(summarize(recorder)).value_or(PeriodsPerInterval{});
    // Only now, while the recorder still holds the samples, can the readings
    // be held against the moments the bob really passed.
    const HandTiming timing = handTiming(recorder);
    std::optional<HandLag> lag;
    // As a file keeps them, to a tenth of a ms, so that a series saved or
    // restored is the series it was.
    const auto kept = [](double s) { return std::round(s * 1e4) / 1e4; };
    if (timing.available())
        lag = HandLag{kept(timing.lagS), kept(timing.scatterS)};
    const RunRecord &record = recorder.record();
    const Series::AddResult result =
        lessonSeries.addRun(recorder.runNumber(), record.lastPartParameters(), readings, periods,
                            lag, record.lastPartContinuedFrom());
    if (result == Series::AddResult::Added)
        history.push(RunsCommand::runAdded(lessonSeries));
    return result;
}

Series::AppendResult SeriesDocument::addRealRun(SeriesRun run)
{
    const Series::AppendResult result = lessonSeries.addRealRun(std::move(run));
    if (result == Series::AppendResult::Appended)
        history.push(RunsCommand::realRunAdded(lessonSeries));
    return result;
}

bool SeriesDocument::setPeriodsPerInterval(std::size_t index, PeriodsPerInterval periods)
{
    if (index >= lessonSeries.size())
        return false;
    const PeriodsPerInterval before = lessonSeries.runs()[index].periodsPerInterval;
    if (!lessonSeries.setPeriodsPerInterval(index, periods))
        return false;
    if (periods != before)
        history.push(periodsChanged(lessonSeries, index, before));
    return true;
}

bool SeriesDocument::setInFit(std::size_t index, bool inFit)
{
    if (index >= lessonSeries.size())
        return false;
    if (lessonSeries.runs()[index].inFit != inFit) {
        lessonSeries.setInFit(index, inFit);
        history.push(inFitChanged(lessonSeries, index));
    }
    return true;
}

std::size_t SeriesDocument::deleteRuns(std::vector<std::size_t> indexes)
{
    Series::TakenRuns taken = lessonSeries.takeRuns(std::move(indexes));
    const std::size_t deleted = taken.size();
    if (deleted == 0)
        return 0;
    // The runs deleted and not yet put back stay within one full series, so
    // that the history never holds more than the series can: past that, the
    // edits before this deletion are forgotten.
    std::size_t held = deleted;
    for (int i = 0; i < history.index(); ++i)
        if (const auto *runs = dynamic_cast<const RunsCommand *>(history.command(i)))
            held += runs->heldRuns();
    if (held > MaxSeriesRuns)
        startHistory(history.isClean());
    history.push(RunsCommand::runsDeleted(lessonSeries, std::move(taken)));
    return deleted;
}

void SeriesDocument::clear()
{
    lessonSeries.clear();
    path.clear();
    dialect = CsvDialect::Comma;
    startHistory(true);
    afterChange();
}

std::optional<SeriesFileFailure> SeriesDocument::open(const QStringList &paths,
                                                      SeriesFileTaking *taken)
{
    return take(paths, Taking::Open, taken);
}

std::optional<SeriesFileFailure> SeriesDocument::append(const QStringList &paths,
                                                        SeriesFileTaking *taken)
{
    return take(paths, Taking::Append, taken);
}

std::optional<SeriesFileFailure> SeriesDocument::take(const QStringList &paths, Taking taking,
                                                      SeriesFileTaking *taken)
{
    std::vector<SeriesRun> runs;
    CsvDialect firstDialect = CsvDialect::Comma;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        SeriesFileRead read = readSeriesFile(paths[i]);
        if (read.failure)
            return read.failure;
        if (i == 0)
            firstDialect = read.dialect;
        runs.insert(runs.end(), std::make_move_iterator(read.runs.begin()),
                    std::make_move_iterator(read.runs.end()));
    }
    const bool opening = taking == Taking::Open && lessonSeries.size() == 0;
    const SeriesFileTaking counts = screen(runs);
    if (!opening && runs.empty()) {
        // Nothing new: the series is as it was, saved or not.
        if (taken)
            *taken = counts;
        return std::nullopt;
    }
    const std::size_t first = lessonSeries.size();
    if (lessonSeries.appendRuns(std::move(runs)) != Series::AppendResult::Appended)
        return SeriesFileFailure{SeriesFileFailure::Kind::TooManyRuns, {}, {}, {}};
    if (taken)
        *taken = counts;
    if (opening) {
        // One file is this series' file from now on; several make a new one.
        path = paths.size() == 1 ? paths.front() : QString();
        dialect = firstDialect;
        // Opened, it is a document of its own, as a new series is: what was
        // done to the empty series before is not undone into it.
        startHistory(counts.skipped == 0 && counts.outOfFit == 0);
        afterChange();
    } else {
        // Appended runs are in no file of this series, even when it was empty.
        history.push(RunsCommand::runsAppended(lessonSeries, first));
    }
    return std::nullopt;
}

SeriesFileTaking SeriesDocument::screen(std::vector<SeriesRun> &runs) const
{
    // Same run: same values and times. p and the fit mark are the user's
    // judgement of the timing, not another timing.
    const auto sameRun = [](const SeriesRun &a, const SeriesRun &b) {
        return a.parameters == b.parameters && a.timesMs == b.timesMs;
    };
    SeriesFileTaking counts;
    std::vector<SeriesRun> kept;
    kept.reserve(runs.size());
    for (SeriesRun &run : runs) {
        const auto isRun = [&](const SeriesRun &other) { return sameRun(run, other); };
        if (std::ranges::any_of(lessonSeries.runs(), isRun) || std::ranges::any_of(kept, isRun)) {
            ++counts.skipped;
            continue;
        }
        if (run.inFit && isImplausible(seriesRowFigures(run))) {
            run.inFit = false;
            ++counts.outOfFit;
        }
        kept.push_back(std::move(run));
    }
    counts.added = kept.size();
    runs = std::move(kept);
    return counts;
}

std::optional<QString> SeriesDocument::save(const QString &filePath, CsvDialect fileDialect)
{
    const std::string document = writeSeriesCsv(lessonSeries.runs(), fileDialect);
    if (std::optional<QString> reason =
            writeWholeFile(filePath, QByteArray::fromStdString(document)))
        return reason;
    path = filePath;
    dialect = fileDialect;
    history.setClean();
    afterChange();
    return std::nullopt;
}

std::vector<SeriesRecovery::LeftBehind> SeriesDocument::leftBehind() const
{
    return recovery.leftBehind();
}

std::optional<SeriesFileFailure> SeriesDocument::restore(SeriesRecovery::LeftBehind &file)
{
    SeriesFileRead read = readSeriesFile(file.path());
    if (read.failure)
        return read.failure;
    if (lessonSeries.appendRuns(std::move(read.runs)) != Series::AppendResult::Appended)
        return SeriesFileFailure{SeriesFileFailure::Kind::TooManyRuns, {}, {}, {}};
    // No file of the user's holds them: they count as not saved.
    startHistory(false);
    afterChange();
    // Only once this series' own copy holds the runs may the old one go; if
    // it could not be written, the old one is the only copy and stays, to be
    // offered again.
    if (!recoveryProblem)
        file.remove();
    return std::nullopt;
}

void SeriesDocument::startHistory(bool saved)
{
    // Emptying a stack that holds commands signals a change, before the
    // document is whole again: its caller signals once it is.
    history.disconnect(this);
    history.clear();
    connect(&history, &QUndoStack::indexChanged, this, &SeriesDocument::afterChange);
    if (saved)
        history.setClean();
    else
        history.resetClean();
}

void SeriesDocument::afterChange()
{
    // Before anything shows the change: a row that shows is on disk, even
    // if the program is killed the next moment. A large series takes a few
    // ms, less than a frame.
    if (hasUnsavedRuns()) {
        writeRecoveryCopy();
    } else {
        recovery.remove();
        recoveryProblem.reset();
    }
    emit changed();
}

void SeriesDocument::writeRecoveryCopy()
{
    // A copy that cannot be written costs the safety net, not the series:
    // the window says so, and the next change tries again.
    recoveryProblem =
        recovery.write(QByteArray::fromStdString(writeSeriesCsv(lessonSeries.runs())));
}
