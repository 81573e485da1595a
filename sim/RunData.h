// What one run leaves for the results window: the hand readings and the
// angle step by step, both bounded, and the sums drawn from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr std::size_t MaxReadings = 100'000;
// One hour at one sample per 10 ms step.
inline constexpr std::size_t MaxSamples = 360'000;

struct ThetaSample {
    std::uint32_t clockMs = 0;
    float thetaRad = 0;
};

class RunData
{
public:
    // A new run; the memory already taken is kept for it.
    void clear();

    // Past MaxReadings further readings are dropped and readingsTruncated() says so.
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
    void addSample(std::uint32_t clockMs, double thetaRad);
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
