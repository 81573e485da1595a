#include "SimText.h"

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
