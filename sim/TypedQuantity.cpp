#include "sim/TypedQuantity.h"

#include "sim/Decimal.h"

#include <array>
#include <string>
#include <vector>

namespace {

// A spreadsheet's cell or a phone's keyboard may bring no-break spaces.
std::string_view trimmed(std::string_view text)
{
    const auto isSpace = [](std::string_view rest) -> std::size_t {
        if (rest.empty())
            return 0;
        if (rest.front() == ' ' || rest.front() == '\t')
            return 1;
        return rest.starts_with("\u00a0") ? 2 : 0;
    };
    while (const std::size_t length = isSpace(text))
        text.remove_prefix(length);
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        else if (text.ends_with("\u00a0"))
            text.remove_suffix(2);
        else
            return text;
    }
}

bool endsWithUnit(std::string_view &text, std::string_view unit)
{
    if (unit.empty() || !text.ends_with(unit))
        return false;
    text.remove_suffix(unit.size());
    text = trimmed(text);
    return true;
}

// Either decimal mark, as the times beside take: one of them, at most once.
std::optional<DecimalText> lexEitherMark(std::string_view number)
{
    const bool comma = number.find(',') != std::string_view::npos;
    return lexDecimal(number, comma ? ',' : '.');
}

// "12.5" from 1250 hundredths: a message's number, without trailing zeros.
std::string scaledText(std::int64_t value, int decimals)
{
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    std::string text = std::to_string(value / unit);
    std::string fraction = std::to_string(unit + value % unit).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += '.' + fraction;
    return text;
}

// A length as a teacher says it: whole metres from a metre up, else cm.
std::string lengthText(std::int64_t hundredthsCm)
{
    if (hundredthsCm >= 10'000 && hundredthsCm % 10'000 == 0)
        return scaledText(hundredthsCm / 10'000, 0) + " m";
    return scaledText(hundredthsCm, 2) + " cm";
}

// Digits beyond 15 in all are far outside every field's range, and keep the
// scaling inside 64 bits.
constexpr std::size_t MaxDigits = 15;

std::optional<std::int64_t> scaledValue(const DecimalText &number, int decimals)
{
    if (number.whole.size() + static_cast<std::size_t>(decimals) > MaxDigits)
        return std::nullopt;
    return scaledMagnitude(number, decimals);
}

Phrase notANumber(std::string_view typed, const char *symbol, bool length)
{
    if (length)
        //: %1: the field's symbol (L, u(L)), %2: the text as typed
        return {SIM_TEXT("TypedQuantity", "%1 „%2“ nie je číslo: zadaj číslo, prípadne s "
                                          "jednotkou mm, cm alebo m."),
                {symbol, shortened(typed)}};
    //: %1: the field's symbol (θₘ, N), %2: the text as typed
    return {SIM_TEXT("TypedQuantity", "%1 „%2“ nie je číslo."), {symbol, shortened(typed)}};
}

} // namespace

TypedQuantity readTypedLength(std::string_view text, const char *symbol,
                              std::int64_t minHundredthsCm, std::int64_t maxHundredthsCm)
{
    std::string_view number = trimmed(text);
    if (number.empty())
        //: %1: the field's symbol (L, u(L))
        return {std::nullopt, Phrase{SIM_TEXT("TypedQuantity", "Zadaj %1."), {symbol}}};
    // Longest first: "mm" and "cm" also end in "m".
    struct Unit {
        std::string_view name;
        int decimals; // to hundredths of a cm
    };
    constexpr std::array<Unit, 3> units{{{"mm", 1}, {"cm", 2}, {"m", 4}}};
    int decimals = 2;
    bool withUnit = false;
    for (const Unit &unit : units)
        if (endsWithUnit(number, unit.name)) {
            decimals = unit.decimals;
            withUnit = true;
            break;
        }
    const std::optional<DecimalText> lexed = lexEitherMark(number);
    if (!lexed)
        return {std::nullopt, notANumber(text, symbol, true)};
    const std::optional<std::int64_t> value = scaledValue(*lexed, decimals);
    const bool negative = lexed->negative && !isZero(*lexed);
    if (value && !negative && *value >= minHundredthsCm && *value <= maxHundredthsCm)
        return {value, std::nullopt};

    const std::vector<std::string> range{symbol, lengthText(minHundredthsCm),
                                         lengthText(maxHundredthsCm)};
    if (!withUnit && !negative && value && *value < minHundredthsCm) {
        const std::optional<std::int64_t> asMetres = scaledValue(*lexed, 4);
        if (asMetres && *asMetres >= minHundredthsCm && *asMetres <= maxHundredthsCm)
            //: %1: the field's symbol (L), %2 and %3: its shortest and longest length,
            //: %4: the number as typed, %5: that number in metres, as a length in cm
            return {std::nullopt,
                    Phrase{SIM_TEXT("TypedQuantity",
                                    "%1 musí byť od %2 do %3; %4 vyzerá ako metre — %5?"),
                           {range[0], range[1], range[2], shortened(trimmed(text)),
                            lengthText(*asMetres)}}};
    }
    //: %1: the field's symbol (L, u(L)), %2 and %3: its shortest and longest length,
    //: %4: the length as read from the text, in cm
    return {std::nullopt,
            Phrase{SIM_TEXT("TypedQuantity", "%1 musí byť od %2 do %3; zadané je %4."),
                   {range[0], range[1], range[2],
                    negative ? "−" + lengthText(value.value_or(0))
                    : value  ? lengthText(*value)
                             : shortened(trimmed(text))}}};
}

TypedQuantity readTypedNumber(std::string_view text, const char *symbol, std::string_view unit,
                              int decimals, std::int64_t minScaled, std::int64_t maxScaled)
{
    std::string_view number = trimmed(text);
    if (number.empty())
        return {std::nullopt, Phrase{SIM_TEXT("TypedQuantity", "Zadaj %1."), {symbol}}};
    endsWithUnit(number, unit);
    const std::optional<DecimalText> lexed = lexEitherMark(number);
    if (!lexed)
        return {std::nullopt, notANumber(text, symbol, false)};
    if (decimals == 0 && lexed->hasMark &&
        lexed->fraction.find_first_not_of('0') != std::string_view::npos)
        //: %1: the field's symbol (N), %2: the number as typed
        return {std::nullopt, Phrase{SIM_TEXT("TypedQuantity", "%1 musí byť celé číslo, nie %2."),
                                     {symbol, shortened(number)}}};
    const std::optional<std::int64_t> value = scaledValue(*lexed, decimals);
    const bool negative = lexed->negative && !isZero(*lexed);
    if (value && !negative && *value >= minScaled && *value <= maxScaled)
        return {value, std::nullopt};
    const std::string unitText(unit);
    if (decimals == 0 && value == 0 && minScaled > 0)
        //: %1: the field's symbol (N): a count of periods, %2: the most it may be (1 000)
        return {std::nullopt,
                Phrase{SIM_TEXT("TypedQuantity", "%1 = 0: čas nuly periód nič nemeria; %1 musí byť "
                                                 "od 1 do %2."),
                       {symbol, groupedCount(static_cast<std::size_t>(maxScaled))}}};
    //: %1: the field's symbol (θₘ, N), %2 and %3: the least and the most it may be,
    //: %4: the number as typed
    return {std::nullopt,
            Phrase{SIM_TEXT("TypedQuantity", "%1 musí byť od %2 do %3; zadané je %4."),
                   {symbol, scaledText(minScaled, decimals) + unitText,
                    (decimals == 0 ? groupedCount(static_cast<std::size_t>(maxScaled))
                                   : scaledText(maxScaled, decimals)) +
                        unitText,
                    shortened(number) + unitText}}};
}
