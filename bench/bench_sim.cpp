// The cost of one timer tick's model work and of one reading. Reports only.
#include "MeasureRecord.h"
#include "Pendulum.h"

#include <benchmark/benchmark.h>

static void BM_Advance(benchmark::State &run)
{
    PendulumState pendulum;
    Reset(pendulum, 10, 0, 100);
    for (auto _ : run) {
        Advance(pendulum, 10);
        CommitStep(pendulum);
        benchmark::DoNotOptimize(pendulum);
    }
}
BENCHMARK(BM_Advance);

static void BM_Measure(benchmark::State &run)
{
    MeasureRecord record;
    std::uint32_t clockMs = 0;
    for (auto _ : run) {
        if (record.MeasureCount == 20)
            Clear(record);
        clockMs += 2010;
        benchmark::DoNotOptimize(Measure(record, clockMs, 10));
    }
}
BENCHMARK(BM_Measure);
