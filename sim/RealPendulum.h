// A real pendulum on the teacher's desk, timed with a stopwatch rather than
// by the program's clock: what a series keeps of it besides its times, and
// what is worked out from them beside the model of the same pendulum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Real pendulums are longer than the simulation's: a string from the ceiling.
inline constexpr std::int32_t MinRealLengthHundredthsCm = 100;       // 1 cm
inline constexpr std::int32_t MaxRealLengthHundredthsCm = 1'000'000; // 100 m
inline constexpr std::int32_t MaxRealAmplitudeTenthsDeg = 900;       // 90°
inline constexpr std::int32_t MaxPeriodsTimed = 1'000;               // N
// Far more than a lesson times; a pasted page of numbers is a mistake.
inline constexpr std::size_t MaxTypedTimes = 1'000;
inline constexpr std::size_t MaxGroupCharacters = 40;

// The two ways classes time a real pendulum.
enum class RealTiming {
    RepeatedPeriods, // the time of N periods, taken again and again: each time stands alone
    SplitTimes,      // a stopwatch's laps: cumulative times, p periods apart, like the log's
};

// Values in whole hundredths or tenths, as typed and as a file writes them,
// so that a saved series reads back to exactly what was typed.
struct RealPendulum {
    std::int32_t lengthHundredthsCm = 10'000;
    std::int32_t lengthUncertaintyHundredthsCm = 50; // what a tape measure reads to
    std::int32_t amplitudeTenthsDeg = 50;            // as estimated by eye
    RealTiming timing = RealTiming::RepeatedPeriods;
    std::int32_t periodsTimed = 10; // N: RepeatedPeriods only
    std::string group;              // who measured it, UTF-8; may be empty

    double lengthCm() const { return lengthHundredthsCm / 100.0; }
    double lengthUncertaintyCm() const { return lengthUncertaintyHundredthsCm / 100.0; }
    double amplitudeDeg() const { return amplitudeTenthsDeg / 10.0; }
    bool operator==(const RealPendulum &) const = default;
};

// The values within the ranges above, an uncertainty not negative and not
// above the length, N from 1 for repeated periods, and a group of at most
// MaxGroupCharacters characters of valid UTF-8 without control characters.
// and not starting like a formula.
bool isValidRealPendulum(const RealPendulum &pendulum);

// A group the series file and the copied table hand to a spreadsheet, which
// would run "=…", "+…", "-…" or "@…" as a formula.
bool startsLikeAFormula(std::string_view group);

// A typed time is no better than the stopwatch's hundredths, and each one is
// a start and a stop rounded to them: sigma = 10 ms / sqrt(6). Neither a
// time's scatter nor a reading's is taken below it.
inline constexpr double StopwatchSigmaS = 0.0040824829046386302;

struct RealRunFigures {
    int timedCount = 0; // times (repeated) or intervals (split) taken: n, without those left out
    std::optional<double> meanS;              // the mean time (repeated) or interval (split)
    std::optional<double> periodS;            // meanS / N, or the readings' line's slope / p
    std::optional<double> periodUncertaintyS; // none from a single time or below three readings
    std::optional<double> timeSigmaS;         // one time's or one reading's scatter, floored
    // What a scatter pooled over several runs is made of: the squared
    // deviations of the times from their mean (repeated) or of the readings
    // from their line (split), unfloored, and their degrees of freedom.
    double squaredDeviationsS2 = 0;
    int deviationDegrees = 0;
    // u(T) for a scatter of one time (one reading) of 1 s: 1 / sqrt(n) / N, or
    // the line's 1 / sqrt(spread) / p. Present from a single time (two
    // readings) up, so a run too short for a scatter of its own can still take
    // one pooled from runs timed the same way.
    std::optional<double> periodUncertaintyPerSigma;
    double exactPeriodS = 0;                  // T(θₘ) of this pendulum at standard gravity
    std::optional<double> deviationPercent;   // (T - T(θₘ)) / T(θₘ), in %
    std::optional<double> deviationInU;       // (T - T(θₘ)) / u(T)
};

// timesMs: for repeated periods each time of N periods (all > 0), and
// periodsPerInterval is not used; for split times the readings (increasing),
// whose intervals each span periodsPerInterval periods. They need not start
// at 0: only their differences count. leftOut, increasing: for repeated
// periods the times, for split times the intervals (by the index of the
// reading that ends each) a student chose to leave out; they are kept in the
// run, visible, and take no part here.
RealRunFigures realRunFigures(const RealPendulum &pendulum, std::span<const std::int64_t> timesMs,
                              double periodsPerInterval, std::span<const std::size_t> leftOut = {});
