// The series reader, given any bytes as a file.
//
// Input: the file's text. What is accepted is what a series may hold, and it
// writes back in either dialect and reads again to the same runs. A refusal
// names a line the file has and stays valid UTF-8, which the window shows; its
// template has an argument for each placeholder and a placeholder for each
// argument, so that a translation of it shows all of the file's data.
#include "fuzz/Check.h"
#include "fuzz/PhraseChecks.h"
#include "sim/Series.h"
#include "sim/seriesfile/SeriesFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const SeriesFileContents read = readSeriesCsv(text);
    if (read.error) {
        FUZZ_CHECK(read.runs.empty());
        // One past the last line: where the rows that are missing would be.
        const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        FUZZ_CHECK(read.error->line >= 1 && read.error->line <= lineEnds + 2);
        const Phrase &reason = read.error->reason;
        FUZZ_CHECK(!reason.slovak().empty());
        FUZZ_CHECK(placeholdersMatch(reason));
        for (const std::string &argument : reason.arguments)
            FUZZ_CHECK(isUtf8(argument));
        FUZZ_CHECK(isUtf8(read.error->sentence()));
        return 0;
    }

    FUZZ_CHECK(read.runs.size() <= MaxSeriesRuns);
    FUZZ_CHECK(read.kind == SeriesFileKind::Series || read.runs.size() == 1);
    for (const SeriesRun &run : read.runs)
        FUZZ_CHECK(isValidSeriesRun(run));
    for (const CsvDialect dialect : CsvDialects) {
        const SeriesFileContents back = readSeriesCsv(writeSeriesCsv(read.runs, dialect));
        FUZZ_CHECK(!back.error);
        FUZZ_CHECK(back.kind == SeriesFileKind::Series);
        FUZZ_CHECK(back.dialect == dialect);
        FUZZ_CHECK(back.runs == read.runs);
    }
    return 0;
}
