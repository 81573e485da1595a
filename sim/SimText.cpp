#include "sim/SimText.h"

#include "sim/Csv.h"

std::string substitute(std::string_view text, std::span<const std::string> arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(text[i + 1] - '1');
            if (k < arguments.size()) {
                result += arguments[k];
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::string groupedCount(std::size_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += "\u00a0";
        grouped += digits[i];
    }
    return grouped;
}

std::string shortened(std::string_view typed)
{
    constexpr std::size_t MaxCharacters = 20;
    constexpr std::string_view Replacement = "\ufffd";
    std::string text;
    std::size_t characters = 0;
    while (!typed.empty()) {
        if (++characters > MaxCharacters) {
            text += "…";
            break;
        }
        // One character at a time: a byte that is not UTF-8 is one character too.
        const auto lead = static_cast<unsigned char>(typed.front());
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view character = typed.substr(0, length);
        if (character.size() < length || firstInvalidUtf8(character)) {
            text += Replacement;
            typed.remove_prefix(1);
            continue;
        }
        if (lead < 0x20 || lead == 0x7F ||
            (lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F))
            text += Replacement;
        else
            text += character;
        typed.remove_prefix(length);
    }
    return text;
}
