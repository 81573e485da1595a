// The series window refits after every change to a run, so both lessons'
// arithmetic for a full series must stay far below a frame. Reports only.
#include "sim/SeriesLessons.h"
#include "sim/SwingTheory.h"

#include <benchmark/benchmark.h>
#include <numbers>
#include <vector>

namespace {

// A class's series: lengths 30..228 cm, amplitudes 2..51 degrees, periods a
// little off the theory and most runs with u(T).
std::vector<LessonRun> series(int count, bool everyRunWithU)
{
    std::vector<LessonRun> runs;
    for (int i = 0; i < count; ++i) {
        LessonRun run;
        run.lengthCm = 30 + 2 * i;
        run.amplitudeRad = (2 + i % 50) * std::numbers::pi / 180;
        run.periodS = exactPeriodS(run.lengthCm, run.amplitudeRad) * (1 + 0.002 * (i % 7 - 3));
        if (everyRunWithU || i % 10 != 0)
            run.periodUncertaintyS = 0.005 + 0.001 * (i % 5);
        run.usable = i % 13 != 0;
        runs.push_back(run);
    }
    return runs;
}

void BM_GravityFromLength(benchmark::State &state)
{
    const std::vector<LessonRun> runs = series(static_cast<int>(state.range(0)), state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(gravityFromLength(runs));
}
BENCHMARK(BM_GravityFromLength)->ArgNames({"runs", "weighted"})->Args({100, 1})->Args({100, 0});

void BM_PeriodAgainstAmplitude(benchmark::State &state)
{
    const std::vector<LessonRun> runs = series(static_cast<int>(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(periodAgainstAmplitude(runs));
}
BENCHMARK(BM_PeriodAgainstAmplitude)->Arg(100);

void BM_PeriodRatioCurve(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(periodRatioCurve(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PeriodRatioCurve)->Arg(180);

// One change to one run, then everything the window shows recomputed.
void BM_RefitAfterOneChange(benchmark::State &state)
{
    std::vector<LessonRun> runs = series(static_cast<int>(state.range(0)), true);
    std::size_t changed = 0;
    for (auto _ : state) {
        runs[changed].usable = !runs[changed].usable;
        changed = (changed + 1) % runs.size();
        benchmark::DoNotOptimize(gravityFromLength(runs));
        benchmark::DoNotOptimize(periodAgainstAmplitude(runs));
        benchmark::DoNotOptimize(periodRatioCurve(180));
    }
}
BENCHMARK(BM_RefitAfterOneChange)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
