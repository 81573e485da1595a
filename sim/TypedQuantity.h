// A single value a student types into a field of the real-run dialog: a
// length that may carry its unit, an angle, a count. Read here, in one place,
// so that each field refuses what it cannot hold with the same words and
// never puts another value in its place.
#pragma once

#include "sim/SimText.h"

#include <cstdint>
#include <optional>
#include <string_view>

struct TypedQuantity {
    // In whole 10^-decimals of the field's unit (hundredths of a cm for a
    // length), rounded half up; none when the text is refused.
    std::optional<std::int64_t> scaled;
    // A full sentence, marked SIM_TEXT("TypedQuantity", …); its numbers are
    // written with a point, the typed text as typed.
    std::optional<Phrase> error;
};

// A length in cm: "60", "60,5", "60,5cm", "0,6 m", "600 mm", a decimal comma
// or point. A bare number is in cm. No sign, exponent or expression: a field
// that computed "=1+1" or read "1e2" as 100 would hold what nobody meant.
// symbol names the field in the message ("L", "u(L)"). A bare number
// below minHundredthsCm that fits the range as metres is said to look like
// metres, with the length it would be.
TypedQuantity readTypedLength(std::string_view text, const char *symbol,
                              std::int64_t minHundredthsCm, std::int64_t maxHundredthsCm);

// A plain number in the field's unit, which may follow it ("5°"); decimals 0
// for a count, which then refuses a fraction.
TypedQuantity readTypedNumber(std::string_view text, const char *symbol, std::string_view unit,
                              int decimals, std::int64_t minScaled, std::int64_t maxScaled);
