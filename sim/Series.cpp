/*
 * Holds the runs of a series and guards what gets in: runs are checked on the way in, by addRun's
 * own tests or by isValidSeriesRun, before anything is changed. Beside the runs lies a second
 * vector with each run's source, index for index, by which a recorded run is known again; whatever
 * adds, takes or puts back runs has to change both alike. Runs taken out carry their indexes and
 * sources with them, so that an undo can restore the series exactly. The revision count goes up
 * only when something changed.
 */
#include "sim/Series.h"

#include "sim/ModelClock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

namespace {

// Index 0 is the half period and index i stands for i whole periods, so the last, 50, is held as
// 100 halves. The increasing order matters: guessPeriodsPerInterval settles ties by it.
constexpr std::array<PeriodsPerInterval, 51> Offered = [] {
    std::array<PeriodsPerInterval, 51> values{};
    values[0].halves = 1;
    for (std::size_t i = 1; i < values.size(); ++i)
        values[i].halves = static_cast<std::int32_t>(2 * i);
    return values;
}();

} // namespace

std::span<const PeriodsPerInterval> offeredPeriodsPerInterval()
{
    return Offered;
}

bool isOffered(PeriodsPerInterval periods)
{
    return std::find(Offered.begin(), Offered.end(), periods) != Offered.end();
}

std::string periodsPerIntervalLabel(PeriodsPerInterval periods)
{
    // Set apart because the division below would make it "0½"; 5 halves give 2 and a remainder, so
    // "2½".
    if (periods.halves == 1)
        return "½";
    std::string label = std::to_string(periods.halves / 2);
    if (periods.halves % 2 != 0)
        label += "½";
    return label;
}

std::optional<PeriodsPerInterval> guessPeriodsPerInterval(double meanIntervalS, double periodS)
{
    if (!(std::isfinite(meanIntervalS) && meanIntervalS > 0 && std::isfinite(periodS) &&
          periodS > 0))
        return std::nullopt;
    const double ratio = meanIntervalS / periodS;
    PeriodsPerInterval nearest = Offered.front();
    // The <= lets a later, larger candidate win a tie: a ratio of 1.5 is as near to 1 as to 2 and
    // gives 2. Ratios beyond the ends take the end, so 0.2 gives 1/2 and 80 gives 50.
    for (const PeriodsPerInterval candidate : Offered)
        if (std::abs(candidate.value() - ratio) <= std::abs(nearest.value() - ratio))
            nearest = candidate;
    return nearest;
}

namespace {

bool validLeftOut(const SeriesRun &run)
{
    const std::vector<std::size_t> &out = run.leftOut;
    if (out.empty())
        return true;
    if (!run.real)
        return false;
    const bool split = run.real->timing == RealTiming::SplitTimes;
    // Split times have one interval fewer than times: 5 times make 4 intervals, named 1 to 4, of
    // which at most 3 may be left out.
    const std::size_t items = split ? run.timesMs.size() - 1 : run.timesMs.size();
    // Finding no neighbours with the first greater or equal means strictly increasing, so repeats
    // fail too, and the last index is then the largest and the only one to test against the size.
    return std::adjacent_find(out.begin(), out.end(), std::greater_equal<>()) == out.end() &&
           out.back() < run.timesMs.size() && (!split || out.front() >= 1) && out.size() < items;
}

} // namespace

bool isValidSeriesRun(const SeriesRun &run)
{
    const std::vector<std::int64_t> &t = run.timesMs;
    if (!validLeftOut(run))
        return false;
    if (run.real) {
        if (!isValidRealPendulum(*run.real) || run.handLag || run.continuedFrom || t.empty() ||
            t.size() > MaxTypedTimes || !isOffered(run.periodsPerInterval))
            return false;
        if (run.real->timing == RealTiming::RepeatedPeriods)
            return std::all_of(t.begin(), t.end(),
                               [](std::int64_t ms) { return ms > 0 && ms <= MaxReadingTimeMs; });
        // Split times must strictly increase, whereas a recorded run below may have two readings
        // at the same ms.
        return t.size() >= MinSeriesReadings && t.front() == 0 &&
               std::adjacent_find(t.begin(), t.end(), std::greater_equal<>()) == t.end() &&
               t.back() <= MaxReadingTimeMs;
    }
    return t.size() >= MinSeriesReadings && t.size() <= MaxRunReadings && t.front() == 0 &&
           std::is_sorted(t.begin(), t.end()) && t.back() <= MaxReadingTimeMs &&
           isOffered(run.periodsPerInterval) && run.parameters.lengthCm >= MinLengthCm &&
           run.parameters.lengthCm <= MaxLengthCm &&
           (!run.continuedFrom || (std::isfinite(run.continuedFrom->thetaRad) &&
                                   std::isfinite(run.continuedFrom->omegaRadPerS)));
}

// The whole turns go first, then the rounding: 7 rad becomes 0.716814693. Angles that differ by
// full turns have the same energy, so nothing the series needs is lost.
SwingState keptSwingState(SwingState state)
{
    const auto kept = [](double value) { return std::round(value * 1e9) / 1e9; };
    return {kept(std::remainder(state.thetaRad, 2 * std::numbers::pi)), kept(state.omegaRadPerS)};
}

std::vector<std::int64_t> timesFromReadings(std::span<const std::uint32_t> readingsMs)
{
    std::vector<std::int64_t> times;
    times.reserve(readingsMs.size());
    std::int64_t t = 0;
    // The sum is 64 bits wide, so it can outgrow the clock: readings at 4294967290 and then 4
    // become 0 and 10.
    for (std::size_t i = 0; i < readingsMs.size(); ++i) {
        if (i > 0)
            t += msBetween(readingsMs[i - 1], readingsMs[i]);
        times.push_back(t);
    }
    return times;
}

Series::AddResult Series::addRun(std::uint64_t runNumber, const RunParameters &parameters,
                                 std::span<const std::uint32_t> readingsMs,
                                 PeriodsPerInterval periods, std::optional<HandLag> handLag,
                                 std::optional<SwingState> continuedFrom)
{
    if (readingsMs.size() < MinSeriesReadings)
        return AddResult::TooFewReadings;
    if (readingsMs.size() > MaxRunReadings)
        return AddResult::TooManyReadings;
    if (parameters.lengthCm < MinLengthCm || parameters.lengthCm > MaxLengthCm)
        return AddResult::LengthOutOfRange;
    // The reading count is part of the source, so the same run with more readings counts as a new
    // entry. Runs without a source never match.
    const Source source{runNumber, parameters, readingsMs.size()};
    if (std::find(sources.begin(), sources.end(), source) != sources.end())
        return AddResult::AlreadyInSeries;
    if (seriesRuns.size() >= MaxSeriesRuns)
        return AddResult::Full;
    // The default is 2 halves, one whole period.
    if (!isOffered(periods))
        periods = PeriodsPerInterval{};
    SeriesRun run{parameters, timesFromReadings(readingsMs), periods, true, handLag};
    if (continuedFrom)
        run.continuedFrom = keptSwingState(*continuedFrom);
    seriesRuns.push_back(std::move(run));
    sources.push_back(source);
    ++changes;
    return AddResult::Added;
}

Series::AppendResult Series::appendRuns(std::vector<SeriesRun> runs)
{
    // The subtraction is unsigned and relies on the series never holding more than MaxSeriesRuns.
    if (runs.size() > MaxSeriesRuns - seriesRuns.size())
        return AppendResult::TooManyRuns;
    // All runs are checked before the first is moved in, so a refusal leaves the series as it was.
    if (!std::all_of(runs.begin(), runs.end(), isValidSeriesRun))
        return AppendResult::InvalidRun;

    seriesRuns.insert(seriesRuns.end(), std::make_move_iterator(runs.begin()),
                      std::make_move_iterator(runs.end()));
    // Fills up with empty sources, one for each appended run, to keep both vectors the same
    // length.
    sources.resize(seriesRuns.size());
    ++changes;
    return AppendResult::Appended;
}

Series::AppendResult Series::addRealRun(SeriesRun run)
{
    if (seriesRuns.size() >= MaxSeriesRuns)
        return AppendResult::TooManyRuns;
    if (!run.real)
        return AppendResult::InvalidRun;
    // What the run's timing does not use is kept at its default, as a file
    // gives it back.
    run.parameters = {};
    if (run.real->timing == RealTiming::RepeatedPeriods)
        run.periodsPerInterval = {};
    else
        run.real->periodsTimed = RealPendulum{}.periodsTimed;
    // Checked only after the unused fields are put back to their defaults, so what was in them
    // cannot make the run invalid.
    if (!isValidSeriesRun(run))
        return AppendResult::InvalidRun;
    seriesRuns.push_back(std::move(run));
    sources.emplace_back();
    ++changes;
    return AppendResult::Appended;
}

Series::TakenRuns Series::takeRuns(std::vector<std::size_t> indexes)
{
    // Indexes out of range are dropped, and sorting has to come before unique, which removes only
    // neighbouring repeats. For a series A B C D, the indexes 3, 1, 1, 9 become 1, 3.
    std::erase_if(indexes, [this](std::size_t index) { return index >= seriesRuns.size(); });
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    TakenRuns taken;
    if (indexes.empty())
        return taken;

    taken.runs.reserve(indexes.size());
    taken.sources.reserve(indexes.size());
    std::size_t kept = 0;
    std::size_t next = 0; // into indexes
    // One pass splits the series: runs at a wanted index go to taken, the rest close up towards
    // the front in their order. Taking 1 and 3 from A B C D leaves A C.
    for (std::size_t i = 0; i < seriesRuns.size(); ++i) {
        if (next < indexes.size() && indexes[next] == i) {
            taken.runs.push_back(std::move(seriesRuns[i]));
            taken.sources.push_back(sources[i]);
            ++next;
        } else {
            // A run that keeps its place must not be moved onto itself: a
            // vector moved onto itself comes out empty.
            if (kept != i) {
                seriesRuns[kept] = std::move(seriesRuns[i]);
                sources[kept] = sources[i];
            }
            ++kept;
        }
    }
    // Cuts off the tail, whose runs have been moved from.
    seriesRuns.resize(kept);
    sources.resize(kept);
    taken.at = std::move(indexes);
    ++changes;
    return taken;
}

void Series::putBack(TakenRuns taken)
{
    if (taken.runs.empty())
        return;
    // In increasing order each index counts the runs put back before it, as
    // it counted them before they were taken.
    for (std::size_t k = 0; k < taken.runs.size(); ++k) {
        // With A C left and B, D taken from 1 and 3, B goes in at 1 and makes A B C, and only then
        // is 3 a place D can go. The other order would insert past the end.
        const auto at = static_cast<std::ptrdiff_t>(taken.at[k]);
        seriesRuns.insert(seriesRuns.begin() + at, std::move(taken.runs[k]));
        sources.insert(sources.begin() + at, taken.sources[k]);
    }
    ++changes;
}

bool Series::setPeriodsPerInterval(std::size_t index, PeriodsPerInterval periods)
{
    if (index >= seriesRuns.size() || !isOffered(periods))
        return false;
    // Repeated periods carry their own count in real, so p stays at its default for them.
    if (const std::optional<RealPendulum> &real = seriesRuns[index].real;
        real && real->timing == RealTiming::RepeatedPeriods)
        return false;
    // Setting the value it already has still returns true but leaves the revision as it is, so
    // views need not refresh.
    if (seriesRuns[index].periodsPerInterval != periods) {
        seriesRuns[index].periodsPerInterval = periods;
        ++changes;
    }
    return true;
}

bool Series::setInFit(std::size_t index, bool inFit)
{
    if (index >= seriesRuns.size())
        return false;
    if (seriesRuns[index].inFit != inFit) {
        seriesRuns[index].inFit = inFit;
        ++changes;
    }
    return true;
}

void Series::clear()
{
    seriesRuns.clear();
    sources.clear();
    // The count goes on and does not return to 0, so a view sees that the series changed.
    ++changes;
}
