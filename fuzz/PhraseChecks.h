// What every refusal a fuzz target meets must keep, whatever it is given: a
// message of valid UTF-8, which a window shows, and a template with an
// argument for each placeholder and a placeholder for each argument, so that
// a translation of it shows all of the input's data.
#pragma once

#include "sim/SimText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Decodes each character in full, as a check apart from the readers' own.
inline bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || text.size() - i < std::size_t(length))
            return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 2)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < Least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Each of %1 … %9 in the template names an argument, and each argument is named.
inline bool placeholdersMatch(const Phrase &phrase)
{
    const std::string_view text = phrase.text;
    std::vector<bool> named(phrase.arguments.size());
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%' || text[i + 1] < '1' || text[i + 1] > '9')
            continue;
        const auto k = static_cast<std::size_t>(text[i + 1] - '1');
        if (k >= named.size())
            return false;
        named[k] = true;
    }
    return std::find(named.begin(), named.end(), false) == named.end();
}
