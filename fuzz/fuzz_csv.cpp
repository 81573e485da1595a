// The readings as CSV: any field text, and any clock readings.
//
// Input: a selector byte. Even: fields for csvRow, each a length byte and that
// many bytes. Odd: length, angle and speed as int32, then uint32 readings.
#include "fuzz/Check.h"
#include "sim/Csv.h"
#include "sim/RunCsv.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Record = std::vector<std::string>;

// An RFC 4180 reader, strict: every record ends with CRLF, a quote may only
// open a field or be doubled inside a quoted one.
std::optional<std::vector<Record>> parseCsv(std::string_view text)
{
    // Empty text gives an empty list of records, not a refusal, because the outer loop never runs.
    std::vector<Record> records;
    std::size_t i = 0;
    while (i < text.size()) {
        Record record;
        // One pass reads one field. A comma starts another pass even at the end of the text, so
        // "a,\r\n" gives two fields, the second empty.
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                for (++i;; ++i) {
                    if (i == text.size())
                        return std::nullopt;
                    if (text[i] == '"') {
                        // Two quotes in a row stand for one, so "a""b" in quotes reads as a"b. A
                        // single quote ends the field. Commas and line breaks before it are kept
                        // as data.
                        if (i + 1 < text.size() && text[i + 1] == '"')
                            ++i;
                        else
                            break;
                    }
                    field += text[i];
                }
                ++i;
            } else {
                while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                    if (text[i] == '"' || text[i] == '\n')
                        return std::nullopt;
                    field += text[i++];
                }
            }
            record.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            // Whatever follows a field other than a comma must be CRLF. This refuses a lone CR,
            // text after a closing quote and a last record with no line end.
            if (text.substr(i, 2) != "\r\n")
                return std::nullopt;
            i += 2;
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// Copies the value's bytes in host order and moves the cursor past them. When too few bytes are
// left it changes nothing, so the caller's value keeps what it held.
template <typename T> bool take(const std::uint8_t *&data, std::size_t &size, T &value)
{
    if (size < sizeof value)
        return false;
    std::memcpy(&value, data, sizeof value);
    data += sizeof value;
    size -= sizeof value;
    return true;
}

// The whole text must be the number: an empty field, a leading space or trailing characters give
// nullopt.
template <typename T> std::optional<T> number(const std::string &text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "S.SS" as hundredths.
std::optional<std::uint64_t> hundredths(const std::string &text)
{
    // For "12.34" the point is at 2 and 5 - 2 = 3, the point and two decimals; the result is 12 *
    // 100 + 34 = 1234. Both parts are read as unsigned, so a minus sign is refused.
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == 0 || text.size() - point != 3)
        return std::nullopt;
    const auto whole = number<std::uint64_t>(text.substr(0, point));
    const auto part = number<std::uint64_t>(text.substr(point + 1));
    if (!whole || !part)
        return std::nullopt;
    return *whole * 100 + *part;
}

// Rounding to hundredths moves a time by at most 5 ms: 1234 ms written as "1.23" reads back as
// 123, and 1230 - 1234 = -4. The difference is taken in 64 signed bits so that it can be negative.
void checkMs(const std::string &text, std::uint32_t ms)
{
    const std::optional<std::uint64_t> h = hundredths(text);
    FUZZ_CHECK(h.has_value());
    const std::int64_t offByMs = std::int64_t(*h * 10) - ms;
    FUZZ_CHECK(offByMs >= -5 && offByMs <= 5);
}

void checkRow(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> fields;
    std::uint8_t length = 0;
    while (take(data, size, length)) {
        // A length beyond the input is cut to what is left: 200 with 3 bytes remaining makes a
        // field of 3.
        const std::size_t n = length < size ? length : size;
        fields.emplace_back(reinterpret_cast<const char *>(data), n);
        data += n;
        size -= n;
    }
    // No fields would be a blank line, which reads as one empty field.
    if (fields.empty())
        return;

    for (const std::string &field : fields) {
        const std::string written = csvField(field);
        // A field must be changed by csvField exactly when it holds one of these characters. The
        // semicolon counts too, although the separator here is a comma.
        const bool special = field.find_first_of(",;\"\r\n") != std::string::npos;
        FUZZ_CHECK(special == (written != field));
        const auto back = parseCsv(written + "\r\n");
        FUZZ_CHECK(back && back->size() == 1 && back->front().size() == 1);
        FUZZ_CHECK(back->front().front() == field);
    }

    // Nothing is appended here, so csvRow must end the row with CRLF itself or parseCsv refuses
    // it.
    const auto back = parseCsv(csvRow(fields));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->size() == 1);
    FUZZ_CHECK(back->front() == fields);

    // The program's own reader takes the row back too, but for the one row it
    // reads as a blank line: a single empty field.
    if (fields.size() == 1 && fields.front().empty())
        return;
    const std::string row = csvRow(fields);
    CsvReader reader(row, ',');
    FUZZ_CHECK(reader.next());
    FUZZ_CHECK(
        std::equal(reader.fields().begin(), reader.fields().end(), fields.begin(), fields.end()));
    // Line breaks inside quoted fields must not split the row into a second record.
    FUZZ_CHECK(!reader.next());
}

void checkDocument(const std::uint8_t *data, std::size_t size)
{
    std::int32_t lengthCm = 0, angleDeg = 0, speedCmPerS = 0;
    // The results can be ignored: on short input the remaining values stay 0 and no readings
    // follow, which leaves the header row to check.
    take(data, size, lengthCm);
    take(data, size, angleDeg);
    take(data, size, speedCmPerS);
    // Longer runs repeat the same rows and only slow the search.
    std::vector<std::uint32_t> readings;
    for (std::uint32_t ms = 0; readings.size() < 64 && take(data, size, ms);)
        readings.push_back(ms);

    const auto back = parseCsv(readingsCsv(readings, angleDeg, speedCmPerS, lengthCm));
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(back->size() == readings.size() + 1);
    // The extra parentheses keep the commas in the braces from splitting the macro's argument.
    FUZZ_CHECK(
        (back->front() == Record{"n", "t_s", "dt_s", "length_cm", "angle_deg", "speed_cm_s"}));
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const Record &row = (*back)[i + 1];
        FUZZ_CHECK(row.size() == 6);
        // A field that does not parse gives nullopt, which equals no number, so the check fails on
        // it as well.
        FUZZ_CHECK(number<std::uint64_t>(row[0]) == i + 1);
        // Unsigned subtraction wraps, so the readings need not rise: from 4294967290 to 4 is 10
        // ms.
        checkMs(row[1], readings[i] - readings[0]);
        // The first reading has none before it, so its interval must be empty rather than zero.
        if (i == 0)
            FUZZ_CHECK(row[2].empty());
        else
            checkMs(row[2], readings[i] - readings[i - 1]);
        FUZZ_CHECK(number<std::int32_t>(row[3]) == lengthCm);
        FUZZ_CHECK(number<std::int32_t>(row[4]) == angleDeg);
        FUZZ_CHECK(number<std::int32_t>(row[5]) == speedCmPerS);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t selector = 0;
    if (!take(data, size, selector))
        return 0;
    if (selector % 2 == 0)
        checkRow(data, size);
    else
        checkDocument(data, size);
    return 0;
}
