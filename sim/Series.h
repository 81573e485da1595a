// A series: several runs side by side, each with the values it started from,
// its hand readings, how many periods one interval between readings spans and
// whether the fit takes it. The series window and the series file read and
// change it here; every run it holds can be saved and read back as it is.
#pragma once

#include "sim/RealPendulum.h"
#include "sim/RunData.h"
#include "sim/RunParameters.h"
#include "sim/RunRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

inline constexpr std::size_t MaxSeriesRuns = 1'000;
// One interval at least: a single reading times nothing.
inline constexpr std::size_t MinSeriesReadings = 2;
// Below 10^12 s: a file's t_s has at most 12 digits before the point, and a
// time in ms stays exact as a double. A recorded run reaches at most
// (100,000 - 1) x (2^32 - 1) ms, well inside.
inline constexpr std::int64_t MaxReadingTimeMs = 999'999'999'999'999;

// Periods one interval spans: 1/2, 1, 2, 3 ... 50, held in halves so that 1/2 is exact.
struct PeriodsPerInterval {
    std::int32_t halves = 2;
    double value() const { return halves / 2.0; }
    bool operator==(const PeriodsPerInterval &) const = default;
};

// In increasing order: 1/2, 1, 2, 3 ... 50.
std::span<const PeriodsPerInterval> offeredPeriodsPerInterval();
bool isOffered(PeriodsPerInterval periods);
// As a list shows it: "½", "1", "2" ...
std::string periodsPerIntervalLabel(PeriodsPerInterval periods);
// The offered value nearest to meanIntervalS / periodS, a tie to the larger;
// none when either is not a positive finite number.
std::optional<PeriodsPerInterval> guessPeriodsPerInterval(double meanIntervalS, double periodS);

// How a recorded run's readings lay against the moments the bob really passed:
// the hand's mean lag and the scatter about it, in s.
struct HandLag {
    double lagS = 0;
    double scatterS = 0;
    bool operator==(const HandLag &) const = default;
};

struct SeriesRun {
    RunParameters parameters; // a run of the model's; a real pendulum's are in real
    // Each reading in ms from the run's first one: 0 first, never decreasing.
    // A real pendulum timed over N periods again and again has each time of
    // N periods instead, in the order taken.
    std::vector<std::int64_t> timesMs;
    PeriodsPerInterval periodsPerInterval;
    bool inFit = true;
    // Only a run recorded in this session, whose samples told when the bob
    // passed; a file keeps no samples, so its runs have none.
    std::optional<HandLag> handLag = std::nullopt;
    // A pendulum on the desk, timed with a stopwatch; none for the model's.
    // Its p is that of split times; repeated periods have their N instead.
    std::optional<RealPendulum> real = std::nullopt;
    // A model's run that went on from the swing before: its state at Start,
    // which its amplitude is of; its angle and speed are then not its start.
    // Kept as a file keeps it: the angle within one turn, both to 1e-9.
    std::optional<SwingState> continuedFrom = std::nullopt;
    // A real pendulum's times a student left out, increasing: for repeated
    // periods each time's index, for split times each interval's, by the
    // reading that ends it (from 1). They stay in timesMs, shown as left out.
    std::vector<std::size_t> leftOut = {};
    bool operator==(const SeriesRun &) const = default;
};

// What every run of a series keeps: MinSeriesReadings to MaxRunReadings
// times as above, up to MaxReadingTimeMs, an offered p and a length of
// MinLengthCm to MaxLengthCm. A real pendulum's run holds a valid
// RealPendulum, no hand lag and at most MaxTypedTimes times: for split times
// as above, for repeated periods one or more times above 0, and leftOut as
// above with at least one time or interval kept. A model's run leaves none out.
bool isValidSeriesRun(const SeriesRun &run);

// A run's state at Start as a series keeps it: the angle within (-pi, pi],
// the energy being all the series needs of it, and both to 1e-9, as its file
// writes them, so that a series saved and read back is the series it was.
SwingState keptSwingState(SwingState state);

// The run clock's readings as times from the first. Each step between two
// readings is taken modulo 2^32 and the steps are summed, so that no time goes
// back even in a run longer than the clock's 49.7-day wrap.
std::vector<std::int64_t> timesFromReadings(std::span<const std::uint32_t> readingsMs);

class Series
{
public:
    enum class AddResult {
        Added,
        TooFewReadings,   // fewer than MinSeriesReadings
        TooManyReadings,  // more than MaxRunReadings
        LengthOutOfRange, // no reset yet, or a length no file of a series may hold
        AlreadyInSeries,  // this run, with no new reading, is in the series already
        Full,             // MaxSeriesRuns runs already
        // Fewer than MinSeriesReadings since the run's values last changed
        // within it: the readings before were of another swing.
        TooFewReadingsSinceChange,
    };
    // The recorder's run: runNumber tells one run from another (RunRecorder::
    // runNumber()); the same run with the same values and as many readings as
    // one already in the series is that run again. A p not offered counts as 1.
    AddResult addRun(std::uint64_t runNumber, const RunParameters &parameters,
                     std::span<const std::uint32_t> readingsMs, PeriodsPerInterval periods,
                     std::optional<HandLag> handLag = std::nullopt,
                     std::optional<SwingState> continuedFrom = std::nullopt);

    enum class AppendResult { Appended, TooManyRuns, InvalidRun };
    // A real pendulum's run as typed, at the end.
    AppendResult addRealRun(SeriesRun run);
    // A file's runs, at the end; all or none.
    AppendResult appendRuns(std::vector<SeriesRun> runs);

    // Runs taken out with what tells a recorded run again, to be put back
    // where they were: what deleting a run and undoing its adding both do.
    class TakenRuns;
    // Indexes past the end and repeats are ignored.
    TakenRuns takeRuns(std::vector<std::size_t> indexes);
    // Each run at the index it was taken from. The series must be as it was
    // just after they were taken, as it is when a history of edits is undone
    // in order: every index is then in reach and there is room.
    void putBack(TakenRuns taken);

    // False for an index past the end or a value not offered.
    bool setPeriodsPerInterval(std::size_t index, PeriodsPerInterval periods);
    bool setInFit(std::size_t index, bool inFit);

    // A new series: empty.
    void clear();

    std::span<const SeriesRun> runs() const { return seriesRuns; }
    std::size_t size() const { return seriesRuns.size(); }
    // Changes with every change above, so a view can skip a refresh that would show the same.
    std::uint64_t revision() const { return changes; }

private:
    // Where a run recorded in this session came from; none for a file's.
    struct Source {
        std::uint64_t runNumber = 0;
        RunParameters parameters;
        std::size_t readingCount = 0;
        bool operator==(const Source &) const = default;
    };

    std::vector<SeriesRun> seriesRuns;
    std::vector<std::optional<Source>> sources; // one a run
    std::uint64_t changes = 0;
};

class Series::TakenRuns
{
public:
    // Increasing, as the series was before the runs were taken.
    const std::vector<std::size_t> &indexes() const { return at; }
    std::size_t size() const { return runs.size(); }

private:
    friend class Series;
    std::vector<std::size_t> at;
    std::vector<SeriesRun> runs;
    std::vector<std::optional<Source>> sources;
};
