// What the series window shows of each run and what its lessons fit: every
// figure is worked out from the run's values, readings and p as the results
// window works out one run, so nothing derived is stored with a series.
#pragma once

#include "sim/RunSummary.h"
#include "sim/Series.h"
#include "sim/SeriesLessons.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A period this far from its pendulum's T(θₘ), once p is the best guess, is
// no timing of that pendulum: a missed reading, a wrong p, another pendulum.
inline constexpr double ImplausibleDeviationPercent = 25;
// The run clock counts ms modulo 2^32, so no two of its readings are further
// apart than this; a file with a longer gap was made or edited elsewhere.
inline constexpr std::int64_t LongestClockStepMs = 0xFFFF'FFFF;

struct SeriesRowFigures {
    RunSummary summary; // of the readings, as the results window shows them; a model run's
    // A real pendulum's values as typed; none for a run of the model.
    std::optional<RealPendulum> real;
    // Of either kind: the model's whole cm or a real pendulum's measured
    // length, with its uncertainty (none in the model); the amplitude from
    // the model's energy or as estimated by eye.
    double lengthCm = 0;
    double lengthUncertaintyCm = 0;
    double amplitudeRad = 0;
    // The timed intervals (a real pendulum's times of N periods) and their mean.
    int intervalCount = 0;
    std::optional<double> meanIntervalS;
    PeriodsPerInterval periodsPerInterval;
    bool inFit = true;
    // Only a swing has a swing period to set against T (not over the top,
    // not on the separatrix, not at rest).
    bool swings = false;
    std::optional<double> periodS; // the readings' line's interval / p
    // u(interval) / p, from two intervals: with the series' pooled scatter of
    // a reading where the run is one of those pooled, else its own.
    std::optional<double> periodUncertaintyS;
    std::optional<double> readingSigmaS; // the scatter of one reading that u(T) is made of
    bool sigmaPooled = false;
    // A real pendulum's share of a pooled scatter, as RealRunFigures has it.
    double squaredDeviationsS2 = 0;
    int deviationDegrees = 0;
    std::optional<double> periodUncertaintyPerSigma;
    // Index into SeriesFigures::realPools of the scatter its u(T) is made of.
    std::optional<std::size_t> realPool;
    std::optional<double> exactPeriodS;     // T(amplitude)
    std::optional<double> deviationPercent; // (T - T(amplitude)) / T(amplitude)
    std::int64_t longestIntervalMs = 0;
    // A real pendulum's times left out (for split times the laps), in ms, in
    // order: shown in the row's note, taken into no figure.
    std::vector<std::int64_t> leftOutMs;
    std::optional<HandLag> handLag; // as the run keeps it
};

// One run alone, with its own scatter.
SeriesRowFigures seriesRowFigures(const SeriesRun &run);

// Real pendulums' runs timed the same way: by one group, with one kind of
// timing and, for repeated periods, one N. One hand on one stopwatch, so one
// scatter of a single time, pooled over their repeats as the model's runs
// pool theirs: three times say little of a hand, and a weight made of so
// little is mostly luck.
struct RealTimingPool {
    RealTiming timing = RealTiming::RepeatedPeriods;
    std::int32_t periodsTimed = 0; // N for repeated periods; 0 for split times
    std::string group;
    // sqrt(sum of squared deviations / sum of degrees), never below StopwatchSigmaS.
    double sigmaS = 0;
    int runCount = 0; // the runs whose repeats it is pooled over
    int degrees = 0;
};

// Every run of a series, in order. The runs that take part in the lessons were
// timed by one hand, whose scatter of a reading is one figure: it is pooled
// over their residuals and each of them takes its u(T) from it. A run left
// out keeps its own, so that a botched run cannot spoil the others' weights.
// Real pendulums pool the same way, each kind of timing apart (RealTimingPool);
// one of their runs with a single time takes its kind's scatter.
struct SeriesFigures {
    std::vector<SeriesRowFigures> rows;
    std::optional<double> pooledReadingSigmaS;
    int pooledRunCount = 0;
    std::vector<RealTimingPool> realPools; // only those with a degree of freedom
};
SeriesFigures seriesFigures(std::span<const SeriesRun> runs);

// Timing its pendulum cannot have given: such a run comes in from a file out
// of the fit, and its row says why.
bool periodImplausible(const SeriesRowFigures &row);
bool gapImpossible(const SeriesRowFigures &row);
bool isImplausible(const SeriesRowFigures &row);

// The p a run's timing suggests: its mean interval over its swing's period;
// none without a swing or without an interval.
std::optional<PeriodsPerInterval> guessPeriods(const RunSummary &summary);

// As the lessons read the rows: a row takes part when it swings, has a period
// and is ticked into the fit.
std::vector<LessonRun> lessonRuns(std::span<const SeriesRowFigures> rows);
