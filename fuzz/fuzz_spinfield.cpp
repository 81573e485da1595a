// Whatever a person types or pastes into an integer field.
//
// Input: one byte choosing how the rest is read (even: UTF-8, odd: UTF-16 in
// host order, unpaired surrogates and all), then the text.
#include "fuzz/Check.h"
#include "ui/widgets/SpinField.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

QString decode(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return {};
    const bool utf16 = data[0] & 1;
    ++data;
    --size;
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromUtf16(units.data(), qsizetype(units.size()));
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The same reading by another road: the digits without their leading zeros,
// counted, then converted by Qt.
std::optional<std::int32_t> referenceParse(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        i = 1;
    }
    QStringView digits = text.mid(i);
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (!isAsciiDigit(c))
            return std::nullopt;
    while (digits.size() > 1 && digits[0] == u'0')
        digits = digits.mid(1);
    if (digits.size() > 10)
        return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok);
    FUZZ_CHECK(ok);
    const qlonglong value = negative ? -magnitude : magnitude;
    if (value < Min32 || value > Max32)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void checkRange(QStringView text, const std::optional<std::int32_t> &parsed, std::int32_t minimum,
                std::int32_t maximum)
{
    // Read as it stands, out of range or not.
    FUZZ_CHECK(readSpinValue(text, minimum) == parsed.value_or(minimum));

    const std::optional<QString> clamped = clampedSpinText(text, minimum, maximum);
    if (!parsed || (*parsed >= minimum && *parsed <= maximum)) {
        FUZZ_CHECK(!clamped);
        return;
    }
    FUZZ_CHECK(clamped.has_value());
    const std::optional<std::int32_t> written = parseSpinText(*clamped);
    FUZZ_CHECK(written.has_value());
    FUZZ_CHECK(*written == (*parsed > maximum ? maximum : minimum));
    // Leaving the field again changes nothing more.
    FUZZ_CHECK(!clampedSpinText(*clamped, minimum, maximum));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = decode(data, size);

    const std::optional<std::int32_t> parsed = parseSpinText(text);
    FUZZ_CHECK(parsed == referenceParse(text));
    if (parsed) {
        const QString canonical = QString::number(*parsed);
        FUZZ_CHECK(parseSpinText(canonical) == parsed);
        // The text is that number with at most a '+' or leading zeros more.
        QStringView digits = text;
        const bool negative = digits.startsWith(u'-');
        if (negative || digits.startsWith(u'+'))
            digits = digits.mid(1);
        while (digits.size() > 1 && digits[0] == u'0')
            digits = digits.mid(1);
        QString expected = digits.toString();
        if (negative && expected != u"0")
            expected.prepend(u'-');
        FUZZ_CHECK(canonical == expected);
    }

    const std::pair<std::int32_t, std::int32_t> fieldRanges[] = {
        {-200, 200}, {10, 130}, {-90, 90}, {0, 10}, {Min32, Max32}, {7, 7}};
    for (const auto &[minimum, maximum] : fieldRanges)
        checkRange(text, parsed, minimum, maximum);
    if (parsed) {
        // Ranges that end at the value itself or just beside it.
        checkRange(text, parsed, *parsed, *parsed);
        if (*parsed < Max32)
            checkRange(text, parsed, *parsed + 1, Max32);
        if (*parsed > Min32)
            checkRange(text, parsed, Min32, *parsed - 1);
    }

    for (const QChar separator : {QChar(u'.'), QChar(u','), QChar(u'\u066B')}) {
        for (const QChar c : text) {
            const bool accepted = isAcceptedSpinChar(c, separator);
            if (c == u'\r' || c == u'\n')
                FUZZ_CHECK(!accepted);
            else if (isAsciiDigit(c) || c == u'+' || c == u'-' || c == separator)
                FUZZ_CHECK(accepted);
            else if (accepted)
                // Only the keys that type no text (Backspace, Tab, ...) get through.
                FUZZ_CHECK(c.category() == QChar::Other_Control);
        }
    }
    return 0;
}
