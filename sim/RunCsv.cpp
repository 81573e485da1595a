/*
 * Builds the CSV text of one run, a header row and then one row a reading. Fields that hold for
 * the whole run are formatted once, and the loop rewrites just the first three before csvRow joins
 * them. Decimals are written with a point, then switched to the dialect's mark.
 */
#include "sim/RunCsv.h"

#include "sim/ModelClock.h"
#include "sim/NumberText.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// As the log does it: the ms difference over 1000, with 2 decimals.
std::string secondsText(std::uint32_t earlierMs, std::uint32_t laterMs, char decimalMark)
{
    std::string text = formatFixed(secondsBetween(earlierMs, laterMs), 2);
    std::replace(text.begin(), text.end(), '.', decimalMark);
    return text;
}

} // namespace

std::string startStateText(double value, char decimalMark)
{
    std::string text = formatFixed(value, StartStateDecimals);
    std::replace(text.begin(), text.end(), '.', decimalMark);
    return text;
}

std::string readingsCsv(std::span<const std::uint32_t> readingsMs, int angleDeg, int speedCmPerS,
                        int lengthCm, CsvDialect dialect, std::optional<SwingState> continuedFrom)
{
    std::vector<std::string> header(std::begin(ReadingsCsvColumns), std::end(ReadingsCsvColumns));
    if (continuedFrom)
        header.insert(header.end(), std::begin(ContinuedColumns), std::end(ContinuedColumns));
    std::string document = csvRow(header, dialect);
    if (readingsMs.empty())
        return document;

    std::vector<std::string> fields = {
        {}, {}, {}, formatInt(lengthCm), formatInt(angleDeg), formatInt(speedCmPerS)};
    if (continuedFrom) {
        // Same condition and order as ContinuedColumns in the header, or values would land under
        // the wrong names.
        fields.push_back(startStateText(continuedFrom->thetaRad, csvDecimalMark(dialect)));
        fields.push_back(startStateText(continuedFrom->omegaRadPerS, csvDecimalMark(dialect)));
    }
    // An estimate of 40 characters a row; longer rows just cost a reallocation.
    document.reserve(document.size() + readingsMs.size() * 40);
    for (std::size_t i = 0; i < readingsMs.size(); ++i) {
        fields[0] = formatInt(static_cast<long long>(i) + 1);
        fields[1] = secondsText(readingsMs[0], readingsMs[i], csvDecimalMark(dialect));
        // Rounded from the clock values, not from t_s: readings at 0, 1004 and 2008 ms give t_s
        // 0.00, 1.00, 2.01 but dt_s 1.00 twice.
        fields[2] = i == 0 ? std::string()
                           : secondsText(readingsMs[i - 1], readingsMs[i], csvDecimalMark(dialect));
        document += csvRow(fields, dialect);
    }
    return document;
}
