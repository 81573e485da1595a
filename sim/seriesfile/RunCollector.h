// Gathers the rows of a series file into runs and checks what holds across
// rows: a run's values stay the same on each of its rows, its times go
// forward, and the runs and their readings stay within what a series holds.
#pragma once

#include "sim/Series.h"
#include "sim/seriesfile/RowReader.h"
#include "sim/seriesfile/SeriesFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SeriesFile {

class RunCollector
{
public:
    explicit RunCollector(SeriesFileKind kind) : kind(kind) {}

    // timeText: the row's time as the file has it, for a refusal to quote.
    void add(const Row &row, std::string_view timeText, std::size_t line);
    // The runs, each counted from its first time; endLine is where a file
    // without a reading is refused.
    std::vector<SeriesRun> finish(std::size_t endLine);

private:
    void startRun(const Row &row, std::size_t line);
    void checkSameRun(const Row &row, std::size_t line) const;
    void finishRun();

    SeriesFileKind kind;
    std::vector<SeriesRun> runs;
    std::int64_t runNumber = 0;
    std::size_t runLine = 0;
    std::string previousTimeText;
};

} // namespace SeriesFile
