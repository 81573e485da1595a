// What a lab protocol of a 10-run series costs: made and written as a PDF
// (graph drawn as vectors) and as an ODT (graph as a picture), and a
// 1,000-run series' PDF, on the offscreen platform. Reports only.
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/protocol/LabProtocol.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

// Runs at 10 degrees from 20 cm up, each timed at eleven passes through the bottom.
std::vector<SeriesRun> series(int runCount)
{
    std::vector<SeriesRun> runs;
    for (int i = 0; i < runCount; ++i) {
        const int lengthCm = 20 + (i * 10) % 110;
        const double halfPeriodMs = exactPeriodS(lengthCm, 10 * std::numbers::pi / 180) * 500;
        SeriesRun run;
        run.parameters = {10, 0, lengthCm};
        for (int pass = 0; pass <= 10; ++pass)
            run.timesMs.push_back(std::llround(pass * halfPeriodMs + (pass * 37 % 11) * 3));
        run.periodsPerInterval = PeriodsPerInterval{1};
        runs.push_back(run);
    }
    return runs;
}

void protocolOf(benchmark::State &state, bool pdf)
{
    const std::vector<SeriesRun> runs = series(static_cast<int>(state.range(0)));
    const SeriesFigures figures = seriesFigures(runs);
    for (auto _ : state) {
        const LabProtocol protocol = LabProtocol::ofSeries(
            runs, figures, {SeriesLesson::GravityFromLength, SeriesLesson::PeriodAgainstAmplitude},
            true, {QStringLiteral("Eva"), QStringLiteral("3.B"), QStringLiteral("1. 3. 2026"), {}});
        benchmark::DoNotOptimize(pdf ? protocol.pdf() : protocol.odt());
    }
}

} // namespace

static void BM_ProtocolPdf(benchmark::State &state)
{
    protocolOf(state, true);
}
BENCHMARK(BM_ProtocolPdf)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

static void BM_ProtocolOdt(benchmark::State &state)
{
    protocolOf(state, false);
}
BENCHMARK(BM_ProtocolOdt)->Arg(10)->Unit(benchmark::kMillisecond);
