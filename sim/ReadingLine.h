// The readings as a measurement of one interval: a least-squares line through
// each reading's time against its number, t_k = t_0 + k * dt. Its slope is the
// interval and the slope's uncertainty is the interval's. The intervals'
// s / sqrt(n) is not: consecutive intervals share a reading, whose error
// lengthens one and shortens the next, so it cancels in their mean, yet s
// counts it twice. The line's residuals are each reading's own error.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The run clock ticks every 10 ms, and a reading is the tick it fell in: a
// reading can be no better than a uniform error over one tick, sigma =
// 10 ms / sqrt(12), however evenly a hand happened to press.
inline constexpr double ReadingResolutionS = 0.010;
inline constexpr double ResolutionSigmaS = 0.0028867513459481288; // ReadingResolutionS / sqrt(12)

struct ReadingLine {
    int readingCount = 0;
    std::optional<double> intervalS; // the slope, from two readings up
    // Of the residuals, with n - 2 degrees of freedom: from three readings up.
    int residualDegrees = 0;
    double squaredResidualsS2 = 0;
    std::optional<double> readingSigmaS;
    // Sum of (k - mean k)^2: how firmly the readings' spread in number holds the slope.
    double numberSpread = 0;

    // The slope's uncertainty for a given scatter of one reading, never taken
    // below the clock's resolution; none below three readings, where no
    // residual says what a reading's error is.
    std::optional<double> intervalUncertaintyS(std::optional<double> sigmaPerReadingS) const;
    // With the run's own scatter.
    std::optional<double> intervalUncertaintyS() const
    {
        return intervalUncertaintyS(readingSigmaS);
    }
};

// Times in ms from the first reading, never decreasing (as a series keeps them).
ReadingLine readingLine(std::span<const std::int64_t> timesMs);

// One hand, one scatter: sqrt(sum of squared residuals / sum of degrees of
// freedom) over lines timed by the same hand. Far steadier than each run's own
// estimate from a handful of residuals, whose noise would weight a fit by luck.
// None without a residual degree of freedom.
std::optional<double> pooledReadingSigmaS(std::span<const ReadingLine *const> lines);
