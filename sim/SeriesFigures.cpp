/*
 * Works out one row of figures per run, then lets rows share their scatter. Each run is first
 * taken alone, through one branch for a real pendulum's typed times and another for the model's
 * readings. A second pass over the finished rows replaces the reading scatter and u(T) of those
 * that take part in the lessons, pooling model runs together and real ones by kind of timing. That
 * pass reads what the first left in the rows, so the order matters. One test of taking part serves
 * both the pooling and the lessons, so weights and fit agree on which runs count.
 */
#include "sim/SeriesFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A stopwatch's times say nothing of the model's energy: a real pendulum's row
// is its own figures, and it always swings, being let go below 90°.
SeriesRowFigures realRowFigures(const SeriesRun &run)
{
    const RealPendulum &real = *run.real;
    const RealRunFigures figures =
        realRunFigures(real, run.timesMs, run.periodsPerInterval.value(), run.leftOut);
    SeriesRowFigures row;
    row.real = real;
    row.lengthCm = real.lengthCm();
    row.lengthUncertaintyCm = real.lengthUncertaintyCm();
    row.amplitudeRad = real.amplitudeDeg() / 180 * std::numbers::pi;
    row.intervalCount = figures.timedCount;
    row.meanIntervalS = figures.meanS;
    row.periodsPerInterval = run.periodsPerInterval;
    row.inFit = run.inFit;
    row.swings = true;
    row.periodS = figures.periodS;
    row.periodUncertaintyS = figures.periodUncertaintyS;
    row.readingSigmaS = figures.timeSigmaS;
    row.squaredDeviationsS2 = figures.squaredDeviationsS2;
    row.deviationDegrees = figures.deviationDegrees;
    // Kept so that poolRealScatter can later turn a pooled sigma into u(T) without going back to
    // the times.
    row.periodUncertaintyPerSigma = figures.periodUncertaintyPerSigma;
    row.exactPeriodS = figures.exactPeriodS;
    row.deviationPercent = figures.deviationPercent;
    const bool split = real.timing == RealTiming::SplitTimes;
    // For split times an index names the reading that ends the lap, so it must be at least 1: of
    // 0, 1400 and 2900 ms, index 2 gives 1500.
    for (const std::size_t i : run.leftOut)
        row.leftOutMs.push_back(split ? run.timesMs[i] - run.timesMs[i - 1] : run.timesMs[i]);
    // Times of N periods are separate measurements whose differences mean nothing, so their
    // longest interval stays 0 and gapImpossible is false for them.
    if (split)
        for (std::size_t i = 1; i < run.timesMs.size(); ++i)
            row.longestIntervalMs =
                std::max(row.longestIntervalMs, run.timesMs[i] - run.timesMs[i - 1]);
    return row;
}

} // namespace

SeriesRowFigures seriesRowFigures(const SeriesRun &run)
{
    if (run.real)
        return realRowFigures(run);
    SeriesRowFigures row;
    row.summary = summarize(run.parameters, run.timesMs, run.continuedFrom);
    row.lengthCm = run.parameters.lengthCm;
    row.amplitudeRad = row.summary.theory.amplitudeRad;
    row.intervalCount = static_cast<int>(row.summary.intervals.count);
    row.meanIntervalS = row.summary.intervals.meanS;
    row.periodsPerInterval = run.periodsPerInterval;
    row.inFit = run.inFit;
    row.handLag = run.handLag;
    const SwingTheory &theory = row.summary.theory;
    row.swings = theory.kind == SwingTheory::Kind::Swing;
    const double periods = run.periodsPerInterval.value();
    const ReadingLine &line = row.summary.readingLine;
    // With p = ½ an interval of 1.0 s gives a period of 2.0 s; a p of zero leaves the period empty
    // instead of dividing by it.
    if (line.intervalS && periods > 0)
        row.periodS = *line.intervalS / periods;
    row.readingSigmaS = line.readingSigmaS;
    if (const std::optional<double> uS = line.intervalUncertaintyS(); uS && periods > 0)
        row.periodUncertaintyS = *uS / periods;
    if (row.swings)
        row.exactPeriodS = theory.periodS;
    // The sign is kept: 2.1 s against 2.0 s is +5, a shorter period is negative.
    if (row.periodS && row.exactPeriodS && *row.exactPeriodS > 0)
        row.deviationPercent = (*row.periodS / *row.exactPeriodS - 1) * 100;
    for (std::size_t i = 1; i < run.timesMs.size(); ++i)
        row.longestIntervalMs =
            std::max(row.longestIntervalMs, run.timesMs[i] - run.timesMs[i - 1]);
    return row;
}

namespace {

bool takesPartInLessons(const SeriesRowFigures &row)
{
    return row.swings && row.inFit && row.periodS && std::isfinite(*row.periodS) &&
           *row.periodS > 0;
}

bool sameTiming(const RealTimingPool &pool, const RealPendulum &real)
{
    // N tells pools apart only for repeated periods; for split times it is compared as 0, whatever
    // the pendulum holds.
    const bool repeated = real.timing == RealTiming::RepeatedPeriods;
    return pool.timing == real.timing && pool.periodsTimed == (repeated ? real.periodsTimed : 0) &&
           pool.group == real.group;
}

void poolRealScatter(SeriesFigures &figures)
{
    std::vector<RealTimingPool> pools;
    std::vector<double> squaredS2;
    // Indexes, not pointers, because pools may reallocate as it grows; squaredS2 runs parallel to
    // it.
    std::vector<std::optional<std::size_t>> poolOfRow(figures.rows.size());
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        const SeriesRowFigures &row = figures.rows[i];
        if (!row.real || !takesPartInLessons(row))
            continue;
        const RealPendulum &real = *row.real;
        auto found = std::find_if(pools.begin(), pools.end(), [&real](const RealTimingPool &pool) {
            return sameTiming(pool, real);
        });
        if (found == pools.end()) {
            const bool repeated = real.timing == RealTiming::RepeatedPeriods;
            pools.push_back({real.timing, repeated ? real.periodsTimed : 0, real.group});
            squaredS2.push_back(0);
            // push_back may have invalidated the iterator, so it is taken anew.
            found = pools.end() - 1;
        }
        const auto index = static_cast<std::size_t>(found - pools.begin());
        poolOfRow[i] = index;
        // A run with a single time has joined its pool above but adds nothing to it. Squares and
        // degrees are summed apart, so 0.0002 s² over 2 degrees and 0.0004 s² over 4 give
        // sqrt(0.0006 / 6) = 0.01 s.
        if (row.deviationDegrees > 0) {
            squaredS2[index] += row.squaredDeviationsS2;
            found->degrees += row.deviationDegrees;
            ++found->runCount;
        }
    }
    // A kind of timing with no repeats at all has no scatter to lend: its runs
    // stay without u(T). The others' indexes close up behind it.
    std::vector<std::optional<std::size_t>> kept(pools.size());
    for (std::size_t k = 0; k < pools.size(); ++k) {
        if (pools[k].degrees == 0)
            continue;
        // Times alike to the hundredth do not make a stopwatch exact.
        pools[k].sigmaS =
            std::max(std::sqrt(squaredS2[k] / pools[k].degrees), StopwatchSigmaS);
        // Read before the push, the size is the new element's index: if the middle one of three
        // pools has no degrees, kept is 0, none, 1.
        kept[k] = figures.realPools.size();
        figures.realPools.push_back(pools[k]);
    }
    for (std::size_t i = 0; i < figures.rows.size(); ++i) {
        SeriesRowFigures &row = figures.rows[i];
        // The order of the tests matters: kept may be looked up only once the row is known to have
        // a pool.
        if (!poolOfRow[i] || !kept[*poolOfRow[i]] || !row.periodUncertaintyPerSigma)
            continue;
        const RealTimingPool &pool = figures.realPools[*kept[*poolOfRow[i]]];
        row.realPool = kept[*poolOfRow[i]];
        row.readingSigmaS = pool.sigmaS;
        row.sigmaPooled = true;
        row.periodUncertaintyS = pool.sigmaS * *row.periodUncertaintyPerSigma;
    }
}

} // namespace

SeriesFigures seriesFigures(std::span<const SeriesRun> runs)
{
    SeriesFigures figures;
    // Not just for speed: pooled holds pointers into these rows, and a reallocation would leave
    // them dangling.
    figures.rows.reserve(runs.size());
    std::vector<const ReadingLine *> pooled;
    for (const SeriesRun &run : runs) {
        figures.rows.push_back(seriesRowFigures(run));
        const SeriesRowFigures &row = figures.rows.back();
        if (takesPartInLessons(row) && row.summary.readingLine.residualDegrees > 0)
            pooled.push_back(&row.summary.readingLine);
    }
    figures.pooledReadingSigmaS = pooledReadingSigmaS(pooled);
    figures.pooledRunCount = static_cast<int>(pooled.size());
    // Must come before the early return, or a series without a pooled model scatter would leave
    // its real pendulums unpooled.
    poolRealScatter(figures);
    if (!figures.pooledReadingSigmaS)
        return figures;
    for (SeriesRowFigures &row : figures.rows) {
        const ReadingLine &line = row.summary.readingLine;
        // A model run without residual degrees neither feeds the pool nor takes from it, unlike a
        // real run with a single time.
        if (row.real || !takesPartInLessons(row) || line.residualDegrees == 0)
            continue;
        row.readingSigmaS = figures.pooledReadingSigmaS;
        row.sigmaPooled = true;
        // Dividing is sound here: a model row takes part only with a period, which is set only
        // where p is above zero.
        if (const std::optional<double> uS = line.intervalUncertaintyS(row.readingSigmaS))
            row.periodUncertaintyS = *uS / row.periodsPerInterval.value();
    }
    return figures;
}

bool periodImplausible(const SeriesRowFigures &row)
{
    // Either direction counts, exactly the limit still passes, and a row without a deviation is
    // not judged.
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
    // Every row yields a run, so indexes match the rows; a missing period becomes 0, with usable
    // false to keep it out.
    for (const SeriesRowFigures &row : rows) {
        LessonRun run;
        run.lengthCm = row.lengthCm;
        run.amplitudeRad = row.amplitudeRad;
        run.periodS = row.periodS.value_or(0);
        run.periodUncertaintyS = row.periodUncertaintyS;
        run.usable = takesPartInLessons(row);
        run.lengthUncertaintyCm = row.lengthUncertaintyCm;
        run.real = row.real.has_value();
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
