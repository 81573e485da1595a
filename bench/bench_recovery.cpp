// What the recovery copy of an unsaved series costs at every change, before
// the change shows: the series written as CSV, and that
// text put on disk whole or not at all, as SeriesDocument does it. The two
// steps it takes are timed directly, together and apart. Reports only.
#include "bench/LargeSeries.h"
#include "lab/SeriesRecovery.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

static void BM_RecoveryCopyOfALargeSeries(benchmark::State &state)
{
    const std::vector<SeriesRun> runs = largeSeriesRuns();
    const auto bytes = static_cast<std::int64_t>(writeSeriesCsv(runs).size());
    QTemporaryDir folder;
    SeriesRecovery recovery(folder.path());
    for (auto _ : state) {
        if (recovery.write(QByteArray::fromStdString(writeSeriesCsv(runs))))
            state.SkipWithError("the recovery copy was not written");
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_RecoveryCopyOfALargeSeries)->Unit(benchmark::kMillisecond);

static void BM_LargeSeriesAsCsv(benchmark::State &state)
{
    const std::vector<SeriesRun> runs = largeSeriesRuns();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSeriesCsv(runs));
}
BENCHMARK(BM_LargeSeriesAsCsv)->Unit(benchmark::kMillisecond);

static void BM_RecoveryFileWrite(benchmark::State &state)
{
    const QByteArray contents = QByteArray::fromStdString(writeSeriesCsv(largeSeriesRuns()));
    QTemporaryDir folder;
    SeriesRecovery recovery(folder.path());
    for (auto _ : state) {
        if (recovery.write(contents))
            state.SkipWithError("the recovery copy was not written");
    }
}
BENCHMARK(BM_RecoveryFileWrite)->Unit(benchmark::kMillisecond);
