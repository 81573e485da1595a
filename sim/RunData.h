// What one run leaves for the results window: the hand readings and the
// model's state step by step, both bounded, and the sums drawn from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The readings one run keeps: the recorder stops taking them there, and a
// series and its file hold no more in a run.
inline constexpr std::size_t MaxRunReadings = 100'000;
// One hour at one sample per 10 ms step: 5.76 MB of samples.
inline constexpr std::size_t MaxSamples = 360'000;

// The model's state at one tick of the run's clock. The angle is kept whole,
// as the model unwraps it over the top: in a float, an hour of turning would
// leave it with a thousandth of a radian. The angular velocity only feeds the
// energy and the phase portrait, for which a float's seven digits are plenty.
struct ThetaSample {
    std::uint32_t clockMs = 0;
    float omegaRadPerS = 0;
    double thetaRad = 0;
};
static_assert(sizeof(ThetaSample) == 16);

class RunData
{
public:
    // A new run; the memory already taken is kept for it.
    void clear();

    // Past MaxRunReadings further readings are dropped and readingsTruncated() says so.
    // A reading taken while the clock stands still (after the run stopped, or
    // before any Start) is kept but is no timing: it and every later one are
    // left out of timedReadings().
    void addReading(std::uint32_t clockMs, bool clockRunning = true);
    std::span<const std::uint32_t> readings() const { return readingsMs; }
    std::span<const std::uint32_t> timedReadings() const
    {
        return std::span(readingsMs).first(timedCount);
    }
    bool readingsTruncated() const { return truncated; }

    // Past MaxSamples each new sample replaces the oldest.
    void addSample(std::uint32_t clockMs, double thetaRad, double omegaRadPerS);
    std::size_t sampleCount() const { return samples.size(); }
    // 0 is the oldest kept; index < sampleCount().
    ThetaSample sample(std::size_t index) const;
    // Memory held for samples, counted in samples: it grows with the run, never past MaxSamples.
    std::size_t sampleCapacity() const { return samples.capacity(); }

private:
    std::vector<std::uint32_t> readingsMs;
    std::size_t timedCount = 0; // the first readings, taken while the clock ran
    bool truncated = false;
    std::vector<ThetaSample> samples; // a ring once full
    std::size_t oldest = 0;
};

// The samples of the run with clockMs in [fromMs, toMs), at most four to a
// pixel column (its first, lowest, highest and last, in time order), so a
// polyline through them keeps the curve's shape. Clock values are read modulo
// 2^32 relative to the oldest sample, so a window may straddle the wrap.
std::vector<ThetaSample> thinForPlot(const RunData &run, std::uint32_t fromMs, std::uint32_t toMs,
                                     int columnCount);

// One value of a sample, at the sample's time: a point of a derived curve.
struct SampleValue {
    std::uint32_t clockMs = 0;
    double value = 0;
};

// thinForPlot's rule for any value drawn from the samples, such as an energy:
// the first, lowest, highest and last value a column. A sample whose value is
// NaN is left out, so a curve may cover only part of the run.
std::vector<SampleValue>
thinValuesForPlot(const RunData &run, std::uint32_t fromMs, std::uint32_t toMs, int columnCount,
                  const std::function<double(const ThetaSample &)> &valueOf);

// The angle as a bob's position shows it, in degrees in (-180, 180].
double wrapAngleDeg(double thetaRad);

struct IntervalStatistics {
    int count = 0; // intervals, one fewer than the readings
    std::optional<double> meanS;
    std::optional<double> sampleStdDevS; // with n - 1; from two intervals up
    std::optional<double> standardErrorS;
};

// The intervals between successive readings of the ms clock, each taken
// modulo 2^32 as the log does.
IntervalStatistics intervalStatistics(std::span<const std::uint32_t> readingsMs);

// The intervals between successive times in ms as a series keeps them, 64-bit
// and never decreasing: a file may hold readings further apart than the
// clock's 2^32 ms, and modulo arithmetic would wrap such a gap to a short one.
IntervalStatistics intervalStatistics(std::span<const std::int64_t> timesMs);
