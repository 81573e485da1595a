#include "sim/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::string formatInt(long long value)
{
    char buffer[24];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

std::string formatFixed(double value, int decimals)
{
    // to_chars ignores the C and C++ locales, which the GUI sets from the environment.
    // Room for DBL_MAX's 309 digits, a sign, a point and 20 decimals.
    char buffer[340];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, std::clamp(decimals, 0, 20));
    std::string text(buffer, result.ptr);
    if (text.size() > 1 && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string formatSignificant(double value, int digits)
{
    if (value == 0 || !std::isfinite(value))
        return formatFixed(value, 0);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    int decimals = std::max(digits - 1 - magnitude, 0);
    // 9.996 to three digits rounds up to 10.0, one digit more: one decimal fewer.
    const double scale = std::pow(10.0, decimals);
    if (std::abs(std::round(value * scale) / scale) >= std::pow(10.0, magnitude + 1))
        decimals = std::max(decimals - 1, 0);
    return formatFixed(value, decimals);
}
