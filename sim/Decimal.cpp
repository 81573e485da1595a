/*
 * Splits the text of a decimal number into sign, whole digits and fraction, as views of the
 * caller's text, and turns those digits into integers with no floating point on the way.
 */
#include "sim/Decimal.h"

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<DecimalText> lexDecimal(std::string_view text, char mark)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    DecimalText number;
    if (p != end && *p == '-') {
        number.negative = true;
        ++p;
    }
    const char *const wholeStart = p;
    while (p != end && isDigit(*p))
        ++p;
    // A digit is required before the mark, and below after it too: ".5", "5." and "+5" are all
    // refused.
    if (p == wholeStart)
        return std::nullopt;
    // "007.50" leaves "7" as the whole part and "0" leaves it empty, which isZero relies on.
    const char *significant = wholeStart;
    while (significant != p && *significant == '0')
        ++significant;
    number.whole = {significant, p};
    if (p != end && *p == mark) {
        const char *const fractionStart = ++p;
        while (p != end && isDigit(*p))
            ++p;
        if (p == fractionStart)
            return std::nullopt;
        number.fraction = {fractionStart, p};
        number.hasMark = true;
    }
    if (p != end)
        return std::nullopt;
    return number;
}

bool isZero(const DecimalText &number)
{
    return number.whole.empty() && number.fraction.find_first_not_of('0') == std::string_view::npos;
}

// No digits give 0. The caller keeps the count within 64 bits; eighteen digits always fit.
std::int64_t digitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::int64_t scaledMagnitude(const DecimalText &number, int decimals)
{
    std::int64_t value = digitsValue(number.whole);
    const auto count = static_cast<std::size_t>(decimals);
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + (i < number.fraction.size() ? number.fraction[i] - '0' : 0);
    // Half rounds away from zero, by the first dropped digit alone: 1.256 to two decimals gives
    // 126, and 1.2 is padded to 120. The sign is left to the caller.
    if (number.fraction.size() > count && number.fraction[count] >= '5')
        ++value;
    return value;
}
