/*
 * Turns whole counts of hundredths or tenths into decimal text by integer arithmetic alone, so no
 * digit is lost to rounding.
 */
#include "sim/seriesfile/SeriesColumns.h"

#include "sim/NumberText.h"

#include <cstddef>

namespace SeriesFile {

namespace {

// A whole number of 10^-decimals units as a decimal: 5025 with 2 is "50.25".
std::string scaledText(std::int64_t value, int decimals, char decimalMark)
{
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    std::string text = formatInt(value / unit);
    text += decimalMark;
    // Adding unit keeps leading zeros: 5005 with 2 gives 105, and dropping the 1 leaves "05".
    // Needs value at 0 or above.
    const std::string digits = std::to_string(unit + value % unit); // "1xy"
    text.append(digits, 1, static_cast<std::size_t>(decimals));
    return text;
}

} // namespace

std::string hundredthsText(std::int64_t value, char decimalMark)
{
    return scaledText(value, 2, decimalMark);
}

std::string tenthsText(std::int64_t value, char decimalMark)
{
    return scaledText(value, 1, decimalMark);
}

} // namespace SeriesFile
