// The recording reader, given any bytes as a phone's or a video's export:
// read, its columns guessed, turned into a swing and analysed.
//
// Input: the text. A refusal stays valid UTF-8 with a template that matches
// its arguments, and names a line within the text; a table has equal
// columns of finite numbers; a swing's times rise; an analysis that stands
// has its events in order within the recording and finite figures.
#include "fuzz/Check.h"
#include "fuzz/PhraseChecks.h"
#include "sim/RecordingAnalysis.h"
#include "sim/RecordingSignal.h"
#include "sim/RecordingTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void checkPhrase(const Phrase &phrase)
{
    FUZZ_CHECK(!phrase.slovak().empty());
    FUZZ_CHECK(placeholdersMatch(phrase));
    FUZZ_CHECK(isUtf8(phrase.slovak()));
}

void checkFault(const RecordingFault &fault, std::string_view text)
{
    checkPhrase(fault.reason);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    FUZZ_CHECK(fault.line <= lines + 1);
}

bool isFiniteNumber(double value)
{
    return std::isfinite(value);
}

void checkAnalysis(const RecordingSignal &signal, const RecordingAnalysis &analysis)
{
    if (analysis.refusal) {
        checkPhrase(*analysis.refusal);
        return;
    }
    const auto &events = analysis.eventTimesS;
    FUZZ_CHECK(analysis.halfSwings.size() >= static_cast<std::size_t>(MinHalfSwings));
    FUZZ_CHECK(events.size() == analysis.halfSwings.size() + 1);
    FUZZ_CHECK(std::is_sorted(events.begin(), events.end()));
    FUZZ_CHECK(events.front() >= signal.timesS.front() && events.back() <= signal.timesS.back());
    FUZZ_CHECK(isFiniteNumber(analysis.periodS) && isFiniteNumber(analysis.offset) &&
               isFiniteNumber(analysis.noiseSigma));
    for (const HalfSwing &half : analysis.halfSwings)
        FUZZ_CHECK(isFiniteNumber(half.amplitudeRad) && half.amplitudeRad >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    RecordingRead read = readRecordingText(text);
    if (!read.table) {
        FUZZ_CHECK(read.fault);
        checkFault(*read.fault, text);
        return 0;
    }
    const RecordingTable &table = *read.table;
    FUZZ_CHECK(table.columns.size() >= 2 && table.rowCount() >= 1);
    for (const RecordingColumn &column : table.columns) {
        FUZZ_CHECK(isUtf8(column.name));
        FUZZ_CHECK(column.values.size() == table.rowCount());
        FUZZ_CHECK(std::all_of(column.values.begin(), column.values.end(),
                               [](double value) { return isFiniteNumber(value); }));
    }
    const RecordingLayout layout = guessLayout(table).layout;
    const SignalRead signal = recordingSignal(std::move(*read.table), layout);
    if (!signal.signal) {
        FUZZ_CHECK(signal.fault);
        checkFault(*signal.fault, text);
        return 0;
    }
    const auto &times = signal.signal->timesS;
    FUZZ_CHECK(std::adjacent_find(times.begin(), times.end(), std::greater_equal<>()) ==
               times.end());
    checkAnalysis(*signal.signal, analyseRecording(*signal.signal));
    return 0;
}
