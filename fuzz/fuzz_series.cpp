// The series reader, given any bytes as a file.
//
// Input: the file's text. What is accepted is what a series may hold, and it
// writes back in either dialect and reads again to the same runs. A refusal
// names a line the file has and stays valid UTF-8, which the window shows; its
// template has an argument for each placeholder and a placeholder for each
// argument, so that a translation of it shows all of the file's data.
#include "Check.h"
#include "Series.h"
#include "SeriesFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Decodes each character in full, as a check apart from the reader's own.
bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || text.size() - i < std::size_t(length))
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 2)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Each of %1 … %9 in the template names an argument, and each argument is named.
bool placeholdersMatch(const Phrase &phrase)
{
    const std::string_view text = phrase.text;
    std::vector<bool> named(phrase.arguments.size());
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9')
            continue;
        const auto k = static_cast<std::size_t>(text[i + 1] - '1');
        if (k >= named.size())
            return false;
        named[k] = true;
    }
    return std::find(named.begin(), named.end(), false) == named.end();
}

} // namespace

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
