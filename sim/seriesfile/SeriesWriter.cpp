/*
 * Builds the whole document in one string. The runs are looked over first to choose the columns,
 * as one run with a lag, a real pendulum or a start state widens every row. What a run repeats on
 * its rows is then composed once, as the text before the reading's number, the text after its time
 * and the row's end, and the loop over its times puts the reading's own fields between them. The
 * text helpers above it write numbers with the dialect's decimal mark.
 */
#include "sim/seriesfile/SeriesFile.h"

#include "sim/Csv.h"
#include "sim/NumberText.h"
#include "sim/seriesfile/SeriesColumns.h"

#include <algorithm>
#include <cmath>

using namespace SeriesFile;

namespace {

// Adding 1000 to the remainder keeps its leading zeros: 1050 ms leaves 50, "1050" without its
// first digit gives "05", and the text is "1.05". 1234 ms needs the third decimal and gives
// "1.234". Expects ms of zero or more, since the remainder of a negative time is negative.
std::string timeText(std::int64_t ms, char decimalMark)
{
    std::string text = formatInt(ms / 1000);
    text += decimalMark;
    const auto fraction = static_cast<int>(ms % 1000);
    const int decimals = fraction % 10 == 0 ? 2 : 3;
    const std::string digits = std::to_string(1000 + fraction); // "1xyz"
    text.append(digits, 1, decimals);
    return text;
}

// Counts in half periods, so the fraction is either nothing or a 5: 3 halves give "1.5", 4 give
// "2".
std::string periodsText(PeriodsPerInterval periods, char decimalMark)
{
    std::string text = formatInt(periods.halves / 2);
    if (periods.halves % 2 != 0) {
        text += decimalMark;
        text += '5';
    }
    return text;
}

std::string secondsText(double seconds, char decimalMark)
{
    // Rounded before it is split, so a carry reaches the whole seconds: 0.99996 becomes 10000 and
    // then "1.0000". The factor has to agree with HandDecimals.
    const long long scaled = std::llround(std::abs(seconds) * 1e4);
    // The sign is dropped when the value rounds to zero: -0.00003 is written "0.0000", while
    // -0.01234 gives "-0.0123".
    std::string text = seconds < 0 && scaled != 0 ? "-" : "";
    text += formatInt(scaled / 10000);
    text += decimalMark;
    const std::string digits = std::to_string(10000 + scaled % 10000); // "1wxyz"
    text.append(digits, 1, HandDecimals);
    return text;
}

// ",lag,scatter" or ",," for a run without them.
std::string handFields(const std::optional<HandLag> &lag, char separator, char decimalMark)
{
    std::string fields(1, separator);
    if (lag)
        fields += csvField(secondsText(lag->lagS, decimalMark));
    fields += separator;
    if (lag)
        fields += csvField(secondsText(lag->scatterS, decimalMark));
    return fields;
}

} // namespace

std::string writeSeriesCsv(std::span<const SeriesRun> runs, CsvDialect dialect)
{
    const bool withReal =
        std::any_of(runs.begin(), runs.end(), [](const SeriesRun &run) { return run.real; });
    // The real pendulum's layout contains the hand's columns, so withReal brings them in even when
    // no run has a lag.
    const bool withHand = withReal || std::any_of(runs.begin(), runs.end(),
                                                  [](const SeriesRun &run) { return run.handLag; });
    const bool withLeftOut = std::any_of(runs.begin(), runs.end(),
                                         [](const SeriesRun &run) { return !run.leftOut.empty(); });
    const std::span<const std::string_view> columns =
        withLeftOut ? std::span<const std::string_view>(SeriesColumnsWithLeftOut)
        : withReal  ? std::span<const std::string_view>(SeriesColumnsWithReal)
        : withHand  ? std::span<const std::string_view>(SeriesColumnsWithHand)
                    : std::span<const std::string_view>(SeriesColumns);
    const bool withStart = std::any_of(runs.begin(), runs.end(),
                                       [](const SeriesRun &run) { return run.continuedFrom; });
    std::vector<std::string> header(columns.begin(), columns.end());
    if (withStart)
        header.insert(header.end(), std::begin(ContinuedColumns), std::end(ContinuedColumns));
    std::string document = csvRow(header, dialect);
    const char separator = csvSeparator(dialect);
    const char mark = csvDecimalMark(dialect);
    std::size_t readings = 0;
    for (const SeriesRun &run : runs)
        readings += run.timesMs.size();
    // 40 bytes a row is an estimate that spares reallocations; longer rows merely make the string
    // grow.
    document.reserve(document.size() + readings * 40);

    // Each field as csvField has it, numbers too: the semicolon dialect's
    // decimal comma is quoted, as a group's text is where it needs to be.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const SeriesRun &run = runs[r];
        // The run's number is its place in the span, counted from 1.
        const std::string runField = formatInt(static_cast<long long>(r) + 1) + separator;
        std::string rest(1, separator);
        if (run.real) {
            const RealPendulum &real = *run.real;
            const bool repeated = real.timing == RealTiming::RepeatedPeriods;
            // Unused columns keep their separators, so the fields stay aligned with the header.
            // With split times of one period, in the fit, 99.25 cm, 5.0°, an uncertainty of 0.10
            // cm and group A, the comma dialect gives ",99.25,5.0,,1,1,,,real,0.10,,A".
            rest += csvField(hundredthsText(real.lengthHundredthsCm, mark)) + separator +
                    csvField(tenthsText(real.amplitudeTenthsDeg, mark)) + separator + separator +
                    (repeated ? "" : csvField(periodsText(run.periodsPerInterval, mark))) +
                    separator + (run.inFit ? "1" : "0") + separator + separator + separator +
                    std::string(RealKind) + separator +
                    csvField(hundredthsText(real.lengthUncertaintyHundredthsCm, mark)) + separator +
                    (repeated ? formatInt(real.periodsTimed) : "") + separator +
                    csvField(real.group);
        } else {
            rest += formatInt(run.parameters.lengthCm) + separator +
                    formatInt(run.parameters.angleDeg) + separator +
                    formatInt(run.parameters.speedCmPerS) + separator +
                    csvField(periodsText(run.periodsPerInterval, mark)) + separator +
                    (run.inFit ? "1" : "0") +
                    (withHand ? handFields(run.handLag, separator, mark) : "");
            if (withReal)
                rest += std::string(1, separator) + std::string(ModelKind) + separator + separator +
                        separator;
        }
        // The run's state at Start comes last, after the row's own left-out flag.
        std::string start;
        if (withStart) {
            start += separator;
            if (run.continuedFrom)
                start += csvField(startStateText(run.continuedFrom->thetaRad, mark));
            start += separator;
            if (run.continuedFrom)
                start += csvField(startStateText(run.continuedFrom->omegaRadPerS, mark));
        }
        // Added outside the condition, as this string ends the row even when there are no state
        // columns.
        start += "\r\n";
        for (std::size_t i = 0; i < run.timesMs.size(); ++i) {
            document += runField;
            document += formatInt(static_cast<long long>(i) + 1);
            document += separator;
            document += csvField(timeText(run.timesMs[i], mark));
            document += rest;
            if (withLeftOut) {
                document += separator;
                // binary_search needs leftOut in ascending order. It holds indexes from 0 while n
                // counts from 1, so index 2 marks the row with n = 3. A model's row leaves the
                // field empty.
                if (run.real)
                    document +=
                        std::binary_search(run.leftOut.begin(), run.leftOut.end(), i) ? '1' : '0';
            }
            document += start;
        }
    }
    return document;
}
