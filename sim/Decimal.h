// A decimal number as a file of ours writes it, taken apart into its digits
// before any of it becomes a value, so that a reader can say exactly what is
// wrong with a field and round a time only once.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// An optional minus, digits, and digits after the decimal mark if there is
// one. No exponent, no plus, no spaces. Views into the text lexed.
struct DecimalText {
    bool negative = false;
    std::string_view whole; // without its leading zeros: "" for 0
    std::string_view fraction;
    bool hasMark = false;
};

std::optional<DecimalText> lexDecimal(std::string_view text, char mark);

// Zero whatever its sign and however many zeros it is written with.
bool isZero(const DecimalText &number);

// The magnitude times 10^decimals, rounded half up by the next digit; the
// caller keeps the whole part and the decimals to 18 digits in all.
std::int64_t scaledMagnitude(const DecimalText &number, int decimals);

// The value of a run of digits; the caller keeps it to 18 digits.
std::int64_t digitsValue(std::string_view digits);
