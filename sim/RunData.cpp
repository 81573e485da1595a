#include "sim/RunData.h"

#include "sim/ModelClock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Grow by doubling, as push_back would, but never past the bound, so a full
// store holds exactly what it may keep.
template <typename T> void makeRoomForOne(std::vector<T> &items, std::size_t bound)
{
    if (items.size() == items.capacity())
        items.reserve(std::min(bound, std::max<std::size_t>(1024, items.capacity() * 2)));
}

} // namespace

void RunData::clear()
{
    readingsMs.clear();
    timedCount = 0;
    truncated = false;
    samples.clear();
    oldest = 0;
}

void RunData::addReading(std::uint32_t clockMs, bool clockRunning)
{
    if (readingsMs.size() >= MaxRunReadings) {
        truncated = true;
        return;
    }
    makeRoomForOne(readingsMs, MaxRunReadings);
    readingsMs.push_back(clockMs);
    if (clockRunning && timedCount + 1 == readingsMs.size())
        timedCount = readingsMs.size();
}

void RunData::addSample(std::uint32_t clockMs, double thetaRad, double omegaRadPerS)
{
    const ThetaSample sample{clockMs, static_cast<float>(omegaRadPerS), thetaRad};
    if (samples.size() < MaxSamples) {
        makeRoomForOne(samples, MaxSamples);
        samples.push_back(sample);
        return;
    }
    samples[oldest] = sample;
    oldest = (oldest + 1) % MaxSamples;
}

ThetaSample RunData::sample(std::size_t index) const
{
    std::size_t slot = oldest + index;
    if (slot >= samples.size())
        slot -= samples.size();
    return samples[slot];
}

namespace {

// The thinning both plot functions share: for each column of [fromMs, toMs),
// the first, lowest, highest and last sample by valueOf, each passed to keep
// (index, value) once, in time order. NaN values are skipped.
template <typename ValueOf, typename Keep>
void thinColumns(const RunData &run, std::uint32_t fromMs, std::uint32_t toMs, int columnCount,
                 const ValueOf &valueOf, const Keep &keep)
{
    const std::size_t count = run.sampleCount();
    const std::uint32_t spanMs = toMs - fromMs;
    if (columnCount <= 0 || count == 0 || spanMs == 0)
        return;

    // Offsets from the oldest sample grow with the index (the store spans far
    // less than 2^32 ms); the window's ends are read as signed offsets so that
    // one reaching back before the oldest sample is not taken for the far future.
    const std::uint32_t originMs = run.sample(0).clockMs;
    const auto offsetOf = [originMs](std::uint32_t clockMs) {
        return static_cast<std::int64_t>(static_cast<std::int32_t>(clockMs - originMs));
    };
    const std::int64_t fromOffset = offsetOf(fromMs);
    const std::int64_t toOffset = fromOffset + spanMs;

    // Binary search for the first sample in the window.
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (offsetOf(run.sample(mid).clockMs) < fromOffset)
            low = mid + 1;
        else
            high = mid;
    }

    struct Pick {
        std::size_t index = 0;
        double value = 0;
    };
    std::int64_t column = -1;
    Pick first, lowest, highest, last;
    const auto flush = [&] {
        Pick picked[] = {first, lowest, highest, last};
        std::sort(std::begin(picked), std::end(picked),
                  [](const Pick &a, const Pick &b) { return a.index < b.index; });
        const auto end =
            std::unique(std::begin(picked), std::end(picked),
                        [](const Pick &a, const Pick &b) { return a.index == b.index; });
        for (auto at = std::begin(picked); at != end; ++at)
            keep(at->index, at->value);
    };
    for (std::size_t index = low; index < count; ++index) {
        const ThetaSample sample = run.sample(index);
        const std::int64_t offset = offsetOf(sample.clockMs);
        if (offset >= toOffset)
            break;
        const double value = valueOf(sample);
        if (std::isnan(value))
            continue;
        const Pick pick{index, value};
        const std::int64_t sampleColumn = (offset - fromOffset) * columnCount / spanMs;
        if (sampleColumn != column) {
            if (column >= 0)
                flush();
            column = sampleColumn;
            first = lowest = highest = pick;
        }
        last = pick;
        if (value < lowest.value)
            lowest = pick;
        if (value > highest.value)
            highest = pick;
    }
    if (column >= 0)
        flush();
}

} // namespace

std::vector<ThetaSample> thinForPlot(const RunData &run, std::uint32_t fromMs, std::uint32_t toMs,
                                     int columnCount)
{
    std::vector<ThetaSample> points;
    thinColumns(
        run, fromMs, toMs, columnCount, [](const ThetaSample &s) { return s.thetaRad; },
        [&](std::size_t index, double) { points.push_back(run.sample(index)); });
    return points;
}

std::vector<SampleValue>
thinValuesForPlot(const RunData &run, std::uint32_t fromMs, std::uint32_t toMs, int columnCount,
                  const std::function<double(const ThetaSample &)> &valueOf)
{
    std::vector<SampleValue> points;
    thinColumns(run, fromMs, toMs, columnCount, valueOf, [&](std::size_t index, double value) {
        points.push_back({run.sample(index).clockMs, value});
    });
    return points;
}

double wrapAngleDeg(double thetaRad)
{
    // remainder() is exact, so only the conversion to degrees rounds.
    const double degrees =
        std::remainder(thetaRad, 2 * std::numbers::pi) * (180 / std::numbers::pi);
    if (degrees <= -180 || degrees > 180)
        return 180;
    return degrees + 0.0; // no -0
}

namespace {

// intervalS(i): the interval from reading i - 1 to reading i, for i from 1.
template <typename IntervalS>
IntervalStatistics statisticsOfIntervals(std::size_t readingCount, const IntervalS &intervalS)
{
    IntervalStatistics statistics;
    if (readingCount < 2)
        return statistics;

    // Welford: intervals of days with ms spreads would lose the spread to
    // rounding in a sum of squares.
    double mean = 0, squares = 0;
    int count = 0;
    for (std::size_t i = 1; i < readingCount; ++i) {
        const double interval = intervalS(i);
        ++count;
        const double delta = interval - mean;
        mean += delta / count;
        squares += delta * (interval - mean);
    }
    statistics.count = count;
    statistics.meanS = mean;
    if (count >= 2) {
        const double deviation = std::sqrt(squares / (count - 1));
        statistics.sampleStdDevS = deviation;
        statistics.standardErrorS = deviation / std::sqrt(static_cast<double>(count));
    }
    return statistics;
}

} // namespace

IntervalStatistics intervalStatistics(std::span<const std::uint32_t> readingsMs)
{
    return statisticsOfIntervals(readingsMs.size(), [readingsMs](std::size_t i) {
        return secondsBetween(readingsMs[i - 1], readingsMs[i]);
    });
}

IntervalStatistics intervalStatistics(std::span<const std::int64_t> timesMs)
{
    return statisticsOfIntervals(timesMs.size(), [timesMs](std::size_t i) {
        return static_cast<double>(timesMs[i] - timesMs[i - 1]) / 1000.0;
    });
}
