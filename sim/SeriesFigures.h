// What the series window shows of each run and what its lessons fit: every
// figure is worked out from the run's values, readings and p as the results
// window works out one run, so nothing derived is stored with a series.
#pragma once

#include "RunSummary.h"
#include "Series.h"
#include "SeriesLessons.h"

#include <optional>
#include <span>
#include <vector>

struct SeriesRowFigures {
    RunSummary summary; // of the readings, as the results window shows them
    PeriodsPerInterval periodsPerInterval;
    bool inFit = true;
    // Only a swing has a swing period to set against T (not over the top,
    // not on the separatrix, not at rest).
    bool swings = false;
    std::optional<double> periodS;            // mean interval / p
    std::optional<double> periodUncertaintyS; // (s / sqrt n) / p, from two intervals
    std::optional<double> exactPeriodS;       // T(amplitude)
    std::optional<double> deviationPercent;   // (T - T(amplitude)) / T(amplitude)
};

SeriesRowFigures seriesRowFigures(const SeriesRun &run);

// The p a run's timing suggests: its mean interval over its swing's period;
// none without a swing or without an interval.
std::optional<PeriodsPerInterval> guessPeriods(const RunSummary &summary);

// As the lessons read the rows: a row takes part when it swings, has a period
// and is ticked into the fit.
std::vector<LessonRun> lessonRuns(std::span<const SeriesRowFigures> rows);
