// The cost of one timer tick's model work and of one reading. Reports only.
#include "sim/MeasureRecord.h"
#include "sim/Pendulum.h"

#include <benchmark/benchmark.h>

static void BM_Advance(benchmark::State &run)
{
    PendulumState pendulum;
    reset(pendulum, 10, 0, 100);
    for (auto _ : run) {
        advance(pendulum, 10);
        commitStep(pendulum);
        benchmark::DoNotOptimize(pendulum);
    }
}
BENCHMARK(BM_Advance);

static void BM_TakeReading(benchmark::State &run)
{
    MeasureRecord record;
    std::uint32_t clockMs = 0;
    for (auto _ : run) {
        if (record.readingCount == 20)
            clear(record);
        clockMs += 2010;
        benchmark::DoNotOptimize(takeReading(record, clockMs, 10));
    }
}
BENCHMARK(BM_TakeReading);
