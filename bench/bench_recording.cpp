// An hour of a phone's gyroscope at 500 samples a second, 1.8 million rows
// of four columns, read from its file and analysed as the recording window
// will: the aim is under 2 s and under 200 MB. Reports the time and the
// process's peak memory (getrusage); never fails on either.
#include "sim/RecordingAnalysis.h"
#include "sim/RecordingSignal.h"
#include "sim/RecordingTable.h"
#include "sim/SyntheticRecording.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>

namespace {

const std::string &hourFile()
{
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "torvela-bench-hour.csv").string();
        const SwingRecipe recipe{.lengthCm = 80,
                                 .amplitudeDeg = 30,
                                 .friction = SwingFriction::Viscous,
                                 .decayTimeS = 1500,
                                 .heldS = 3,
                                 .durationS = 3600,
                                 .sampleRateHz = 500,
                                 .noise = 0.02};
        std::FILE *out = std::fopen(file.c_str(), "wb");
        writeSyntheticRecording(recipe, RecordingFormat::Gyroscope, [&](std::string_view piece) {
            std::fwrite(piece.data(), 1, piece.size(), out);
        });
        std::fclose(out);
        return file;
    }();
    return path;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kB on Linux
}

void BM_ReadAndAnalyseAnHour(benchmark::State &state)
{
    const std::string &path = hourFile();
    const double before = peakMegabytes();
    std::size_t rows = 0, halfSwings = 0;
    for (auto _ : state) {
        RecordingRead read = readRecordingFile(path);
        rows = read.table->rowCount();
        const RecordingLayout layout = guessLayout(*read.table).layout;
        const SignalRead signal = recordingSignal(std::move(*read.table), layout);
        const RecordingAnalysis analysis = analyseRecording(*signal.signal);
        halfSwings = analysis.halfSwings.size();
        benchmark::DoNotOptimize(analysis.periodS);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["halfSwings"] = static_cast<double>(halfSwings);
    state.counters["fileMB"] = std::filesystem::file_size(path) / 1048576.0;
    state.counters["peakMBBefore"] = before;
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_ReadAndAnalyseAnHour)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
