#include "SeriesFigures.h"

#include <algorithm>
#include <cmath>

SeriesRowFigures seriesRowFigures(const SeriesRun &run)
{
    SeriesRowFigures row;
    row.summary = summarize(run.parameters, run.timesMs);
    row.periodsPerInterval = run.periodsPerInterval;
    row.inFit = run.inFit;
    const SwingTheory &theory = row.summary.theory;
    row.swings = theory.kind == SwingTheory::Kind::Swing;
    const double periods = run.periodsPerInterval.value();
    const IntervalStatistics &intervals = row.summary.intervals;
    if (intervals.meanS && periods > 0)
        row.periodS = *intervals.meanS / periods;
    if (intervals.standardErrorS && periods > 0)
        row.periodUncertaintyS = *intervals.standardErrorS / periods;
    if (row.swings)
        row.exactPeriodS = theory.periodS;
    if (row.periodS && row.exactPeriodS && *row.exactPeriodS > 0)
        row.deviationPercent = (*row.periodS / *row.exactPeriodS - 1) * 100;
    for (std::size_t i = 1; i < run.timesMs.size(); ++i)
        row.longestIntervalMs =
            std::max(row.longestIntervalMs, run.timesMs[i] - run.timesMs[i - 1]);
    return row;
}

bool periodImplausible(const SeriesRowFigures &row)
{
    return row.deviationPercent && std::abs(*row.deviationPercent) > ImplausibleDeviationPercent;
}

bool gapImpossible(const SeriesRowFigures &row)
{
    return row.longestIntervalMs > LongestClockStepMs;
}

bool isImplausible(const SeriesRowFigures &row)
{
    return periodImplausible(row) || gapImpossible(row);
}

std::vector<LessonRun> lessonRuns(std::span<const SeriesRowFigures> rows)
{
    std::vector<LessonRun> runs;
    runs.reserve(rows.size());
    for (const SeriesRowFigures &row : rows) {
        LessonRun run;
        run.lengthCm = row.summary.parameters.lengthCm;
        run.amplitudeRad = row.summary.theory.amplitudeRad;
        run.periodS = row.periodS.value_or(0);
        run.periodUncertaintyS = row.periodUncertaintyS;
        run.usable = row.swings && row.inFit && row.periodS && std::isfinite(*row.periodS) &&
                     *row.periodS > 0;
        runs.push_back(run);
    }
    return runs;
}

std::optional<PeriodsPerInterval> guessPeriods(const RunSummary &summary)
{
    if (summary.theory.kind != SwingTheory::Kind::Swing || !summary.theory.periodS ||
        !summary.intervals.meanS)
        return std::nullopt;
    return guessPeriodsPerInterval(*summary.intervals.meanS, *summary.theory.periodS);
}
