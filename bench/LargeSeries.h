// The large series the series benchmarks work on: 100 runs of 1,000
// readings, lengths spread over the whole range, each reading a pass through
// the bottom with a little scatter.
#pragma once

#include "sim/Series.h"
#include "sim/SwingTheory.h"

#include <cmath>
#include <utility>
#include <vector>

inline std::vector<SeriesRun> largeSeriesRuns()
{
    std::vector<SeriesRun> runs;
    for (int i = 0; i < 100; ++i) {
        SeriesRun run;
        run.parameters = {10, 0, 10 + 120 * i / 99};
        const double halfPeriodMs = exactPeriodS(run.parameters.lengthCm, 0.1745) * 500;
        for (int pass = 0; pass < 1000; ++pass)
            run.timesMs.push_back(std::llround(pass * halfPeriodMs) + (pass * 7919) % 13 * 10);
        run.periodsPerInterval = PeriodsPerInterval{1};
        runs.push_back(std::move(run));
    }
    return runs;
}
