// Opening and saving a series of 100 runs of 1,000 readings each, about 3 MB:
// the series window's part of opening a file is this and a refresh. Reports only.
#include "sim/Series.h"
#include "sim/seriesfile/SeriesFile.h"

#include <benchmark/benchmark.h>

namespace {

std::vector<SeriesRun> hundredRuns()
{
    std::vector<SeriesRun> runs;
    for (std::int32_t r = 0; r < 100; ++r) {
        SeriesRun run{{r % 90, 10 * (r % 20), 10 + r % 121}, {}, PeriodsPerInterval{2}, true};
        // Hand presses near a 2 s period, in whole centiseconds as the clock gives them.
        for (std::int64_t i = 0; i < 1000; ++i)
            run.timesMs.push_back(i * 2010 + (i * 7919 % 5) * 10);
        runs.push_back(std::move(run));
    }
    return runs;
}

CsvDialect dialectOf(const benchmark::State &state)
{
    return state.range(0) == 0 ? CsvDialect::Comma : CsvDialect::Semicolon;
}

} // namespace

static void BM_OpenSeries(benchmark::State &state)
{
    const std::string text = writeSeriesCsv(hundredRuns(), dialectOf(state));
    for (auto _ : state) {
        SeriesFileContents read = readSeriesCsv(text);
        Series series;
        series.appendRuns(std::move(read.runs));
        benchmark::DoNotOptimize(series.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_OpenSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_SaveSeries(benchmark::State &state)
{
    const std::vector<SeriesRun> runs = hundredRuns();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSeriesCsv(runs, dialectOf(state)));
}
BENCHMARK(BM_SaveSeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
