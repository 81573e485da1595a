#include "lab/SeriesDocument.h"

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

// Soon enough that little is lost, late enough that a burst of edits (a
// column of p changed, several deletions) is written once.
constexpr int RecoveryDelayMs = 500;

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
    recoveryDelay.setSingleShot(true);
    recoveryDelay.setInterval(RecoveryDelayMs);
    connect(&recoveryDelay, &QTimer::timeout, this, &SeriesDocument::writeRecoveryCopy);
}

SeriesDocument::~SeriesDocument()
{
    // The copy on disk may lag the last edits by the delay.
    if (recoveryDelay.isActive())
        writeRecoveryCopy();
}

bool SeriesDocument::hasUnsavedRuns() const
{
    return lessonSeries.size() > 0 && lessonSeries.isModified();
}

Series::AddResult SeriesDocument::addRun(const RunRecorder &recorder)
{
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
    const Series::AddResult result = lessonSeries.addRun(
        recorder.runNumber(), recorder.parameters(), recorder.data().timedReadings(), periods, lag);
    if (result == Series::AddResult::Added)
        afterChange();
    return result;
}

Series::AppendResult SeriesDocument::addRealRun(SeriesRun run)
{
    const Series::AppendResult result = lessonSeries.addRealRun(std::move(run));
    if (result == Series::AppendResult::Appended)
        afterChange();
    return result;
}

bool SeriesDocument::setPeriodsPerInterval(std::size_t index, PeriodsPerInterval periods)
{
    const std::uint64_t before = lessonSeries.revision();
    if (!lessonSeries.setPeriodsPerInterval(index, periods))
        return false;
    if (lessonSeries.revision() != before)
        afterChange();
    return true;
}

bool SeriesDocument::setInFit(std::size_t index, bool inFit)
{
    const std::uint64_t before = lessonSeries.revision();
    if (!lessonSeries.setInFit(index, inFit))
        return false;
    if (lessonSeries.revision() != before)
        afterChange();
    return true;
}

std::size_t SeriesDocument::deleteRuns(std::vector<std::size_t> indexes)
{
    const std::size_t deleted = lessonSeries.deleteRuns(std::move(indexes));
    if (deleted > 0)
        afterChange();
    return deleted;
}

bool SeriesDocument::undoDeletion()
{
    if (!lessonSeries.undoDeletion())
        return false;
    afterChange();
    return true;
}

void SeriesDocument::clear()
{
    lessonSeries.clear();
    path.clear();
    dialect = CsvDialect::Comma;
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
    if (lessonSeries.appendRuns(std::move(runs)) != Series::AppendResult::Appended)
        return SeriesFileFailure{SeriesFileFailure::Kind::TooManyRuns, {}, {}, {}};
    if (taken)
        *taken = counts;
    if (opening) {
        // One file is this series' file from now on; several make a new one.
        path = paths.size() == 1 ? paths.front() : QString();
        dialect = firstDialect;
        if (counts.skipped > 0 || counts.outOfFit > 0)
            lessonSeries.markModified();
    } else {
        // Appended runs are in no file of this series, even when it was empty.
        lessonSeries.markModified();
    }
    afterChange();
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
    lessonSeries.markSaved();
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
    lessonSeries.markModified();
    afterChange();
    // Only once this series' own copy holds the runs may the old one go.
    recoveryDelay.stop();
    writeRecoveryCopy();
    file.remove();
    return std::nullopt;
}

void SeriesDocument::afterChange()
{
    if (hasUnsavedRuns()) {
        if (!recoveryDelay.isActive())
            recoveryDelay.start();
    } else {
        recoveryDelay.stop();
        recovery.remove();
    }
    emit changed();
}

void SeriesDocument::writeRecoveryCopy()
{
    if (!hasUnsavedRuns())
        return;
    // A copy that cannot be written costs only the safety net; the series
    // itself is untouched, and the next change tries again.
    recovery.write(QByteArray::fromStdString(writeSeriesCsv(lessonSeries.runs())));
}
