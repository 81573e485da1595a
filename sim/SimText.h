// The texts sim/ words for the user, kept translatable without Qt: each is a
// Slovak template with %1, %2 … where its data goes, and the data apart, so
// that a window can put the template into the user's language before the
// data goes in. sim itself gives the Slovak.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a template for the translation tools, which read it as
// QT_TRANSLATE_NOOP(context, text); it is the literal itself. The context and
// the text must both be literals.
#define SIM_TEXT(context, text) text

// %1 … %9 each replaced by its argument, all in one pass, so that an argument
// holding "%2" (a field of a file, say) comes out as it is. A % that is not
// followed by the number of an argument stays as it is.
std::string substitute(std::string_view text, std::span<const std::string> arguments);

// A count as Slovak writes it, thousands grouped by a no-break space: 100 000.
std::string groupedCount(std::size_t value);

// A value quoted back in a message: its first 20 characters, control
// characters and bytes that are not UTF-8 replaced, so that the message
// stays one readable line of valid text.
std::string shortened(std::string_view typed);

struct Phrase {
    Phrase() = default;
    Phrase(const char *text, std::vector<std::string> arguments = {})
        : text(text), arguments(std::move(arguments))
    {
    }

    const char *text = ""; // a template marked with SIM_TEXT
    std::vector<std::string> arguments;

    std::string slovak() const { return substitute(text, arguments); }
};
