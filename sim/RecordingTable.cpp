/*
 * Reads a delimited text of numbers into columns, a chunk at a time, and gives a table or the
 * fault that stopped it. Both readers pass their bytes to feedLines, which cuts them into numbered
 * lines for one TableParser. The parser keeps the latest title line until a row opens with a
 * number; that row and the title fix the separator, the decimal mark and the columns, and later
 * rows must agree with them. finished then closes the parse and moves the table out. The unit
 * functions find a column's unit in its header and give its quantity and scale.
 */
#include "sim/RecordingTable.h"

#include "sim/Csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// How much is read and parsed between two calls of the progress callback: 1 MiB.
constexpr std::size_t ChunkBytes = std::size_t{1} << 20;
// A number longer than this is no sensor's reading; it is refused unread.
constexpr std::size_t MaxNumberLength = 64;

// A spelling of a unit as unitInHeader compares it, after trimming and lowering A to Z. The match
// is of the whole text, so the order of the entries does not matter.
struct UnitName {
    std::string_view text; // lower case
    RecordingUnit unit;
};

// "°" in UTF-8, and in Latin-1, which older exports from Windows still write.
constexpr UnitName UnitNames[] = {
    {"s", RecordingUnit::Second},
    {"sec", RecordingUnit::Second},
    {"ms", RecordingUnit::Millisecond},
    {"rad/s", RecordingUnit::RadianPerSecond},
    {"deg/s", RecordingUnit::DegreePerSecond},
    {"\u00b0/s", RecordingUnit::DegreePerSecond},
    {"\xb0/s", RecordingUnit::DegreePerSecond},
    {"rad", RecordingUnit::Radian},
    {"deg", RecordingUnit::Degree},
    {"\u00b0", RecordingUnit::Degree},
    {"\xb0", RecordingUnit::Degree},
    {"m", RecordingUnit::Metre},
    {"cm", RecordingUnit::Centimetre},
    {"mm", RecordingUnit::Millimetre},
    {"px", RecordingUnit::Pixel},
    {"pixel", RecordingUnit::Pixel},
    {"pixels", RecordingUnit::Pixel},
};

// Returns a view into the same characters, so it lives no longer than they do; so do the views
// from unquoted and splitFields.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Spaces go both outside and inside the quotes, so that " 1.5 " in quotes still reads as a number,
// and a pair of quotes with nothing between them counts as an empty field. A lone quote is left as
// it is.
std::string_view unquoted(std::string_view field)
{
    field = trimmed(field);
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        field = trimmed(field.substr(1, field.size() - 2));
    return field;
}

// A byte no text table holds: the file is something else.
bool isBinaryByte(unsigned char byte)
{
    // Bytes from 0x80 up pass, since UTF-8 and Latin-1 headers hold them. A line feed needs no
    // exception: the lines are cut at it before they come here.
    return (byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F;
}

// Tab first: a tab-separated file may hold commas and semicolons in its
// decimals and names, while a semicolon file's only commas are its decimals.
char separatorOf(std::string_view line)
{
    if (line.find('\t') != std::string_view::npos)
        return '\t';
    if (line.find(';') != std::string_view::npos)
        return ';';
    // Also the answer for a line with no separator at all, which then splits into one field.
    return ',';
}

// Split at separators outside quotes; false at a byte of binary content.
bool splitFields(std::string_view line, char separator, std::vector<std::string_view> &fields)
{
    // The caller's vector is cleared and reused, which spares an allocation for each row. After a
    // false return it holds only the fields before the binary byte.
    fields.clear();
    bool inQuotes = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isBinaryByte(static_cast<unsigned char>(c)))
            return false;
        if (c == '"')
            inQuotes = !inQuotes;
        else if (c == separator && !inQuotes) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last separator is a field even when it is empty: "1;2;" gives three.
    // start() and row() allow for that extra one.
    fields.push_back(line.substr(start));
    return true;
}

// Empty and NotFinite are kept apart from NotANumber so that row() can give each its own message.
enum class NumberRead { Ok, Empty, NotANumber, NotFinite };

// A decimal comma is read as a point; a plus sign, which from_chars refuses,
// is skipped.
NumberRead parseNumber(std::string_view field, bool commaIsDecimal, double &value)
{
    field = unquoted(field);
    if (field.empty())
        return NumberRead::Empty;
    // This limit also guarantees that the field fits in the copy below, so it must stay ahead of
    // the replacement.
    if (field.size() > MaxNumberLength)
        return NumberRead::NotANumber;
    if (field.front() == '+')
        field.remove_prefix(1);
    // The field is a view of the caller's text, so the comma is replaced in a copy on the stack:
    // "0,25" is parsed as "0.25". Fields without a comma are parsed where they are.
    std::array<char, MaxNumberLength> copy;
    if (commaIsDecimal && field.find(',') != std::string_view::npos) {
        std::replace_copy(field.begin(), field.end(), copy.begin(), ',', '.');
        field = std::string_view(copy.data(), field.size());
    }
    const char *end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The whole field must be used up: "12abc" stops at the a and is no number. A value beyond a
    // double's range, such as 1e999, comes back as an error and ends here too, while "nan" and
    // "inf" parse and are caught by the test for finiteness.
    if (error != std::errc{} || stop != end)
        return NumberRead::NotANumber;
    return std::isfinite(value) ? NumberRead::Ok : NumberRead::NotFinite;
}

// Headers are the only text kept; one that is not UTF-8 is taken for Latin-1.
std::string asUtf8(std::string_view text)
{
    if (!firstInvalidUtf8(text))
        return std::string(text);
    std::string converted;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Latin-1 codes equal the first 256 of Unicode, so each byte from 0x80 up becomes two: the
        // degree sign 0xB0 turns into 0xC2 0xB0.
        if (byte < 0x80) {
            converted += c;
        } else {
            converted += static_cast<char>(0xC0 | (byte >> 6));
            converted += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return converted;
}

// Builds the table from lines given in order, numbered from 1, since 0 stands for "none" in
// headerLine and blankLine. Call line() for each line and finish() once after the last. A fault
// ends the parse: the columns may then differ in length, and the table must not be used.
class TableParser
{
public:
    explicit TableParser(std::size_t totalBytes) : totalBytes(totalBytes) {}

    std::optional<RecordingFault> line(std::string_view text, std::size_t number);
    std::optional<RecordingFault> finish();

    // Filled as the rows come, and moved out by finished() once no fault is left.
    RecordingTable table;

private:
    std::optional<RecordingFault> start(std::string_view firstRow, std::size_t number);
    std::optional<RecordingFault> row(std::size_t number);

    // The size of the whole input, used only to estimate how many rows to reserve for.
    std::size_t totalBytes;
    bool started = false;
    // An owned copy, since the text of a line may be gone by the time the next one arrives.
    std::string header;
    std::size_t headerLine = 0;
    std::size_t blankLine = 0; // the first blank line after the rows began
    // Views into the line being parsed, kept as a member only to reuse its storage. They must not
    // be read after line() returns.
    std::vector<std::string_view> fields;
};

RecordingFault fault(std::size_t line, Phrase reason)
{
    return RecordingFault{line, std::move(reason)};
}

RecordingFault binaryFault(std::size_t line)
{
    return fault(line, {SIM_TEXT("RecordingTable",
                                 "súbor obsahuje binárne dáta, nie textovú tabuľku čísel")});
}

std::optional<RecordingFault> TableParser::line(std::string_view text, std::size_t number)
{
    // Lines are cut at the line feed, so a Windows line still ends in a carriage return here.
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    // Blank lines before the rows are skipped. After they begin, the first is only noted, since it
    // may belong to the end of the file; it becomes a fault when a line with text follows.
    if (trimmed(text).empty()) {
        if (started && blankLine == 0)
            blankLine = number;
        return std::nullopt;
    }
    if (blankLine != 0)
        return fault(blankLine, {SIM_TEXT("RecordingTable", "prázdny riadok uprostred tabuľky")});
    if (started) {
        if (!splitFields(text, table.separator, fields))
            return binaryFault(number);
        return row(number);
    }
    if (!splitFields(text, separatorOf(text), fields))
        return binaryFault(number);
    double value = 0;
    // A line whose first field is a number opens the table. The separator is not settled yet, so
    // the line's own is used, and a comma counts as a decimal mark only where it does not
    // separate: "0,5;1" opens with 0.5, "0,5" with 0.
    if (parseNumber(fields.front(), separatorOf(text) != ',', value) != NumberRead::Ok) {
        // Lines before the first row of numbers are titles; the last names the columns.
        header = text;
        headerLine = number;
        return std::nullopt;
    }
    return start(text, number);
}

std::optional<RecordingFault> TableParser::start(std::string_view firstRow, std::size_t number)
{
    started = true;
    table.hasHeader = headerLine != 0;
    // The titles decide the separator when there are any, otherwise the first row does. A comma
    // cannot both separate and mark decimals, so the decimal mark follows from the choice.
    table.separator = separatorOf(table.hasHeader ? std::string_view(header) : firstRow);
    table.decimalMark = table.separator == ',' ? '.' : ',';
    table.firstRowLine = number;
    // line() split this row by the row's own separator; row() needs the fields as the table's
    // separator cuts them.
    if (!splitFields(firstRow, table.separator, fields))
        return binaryFault(number);
    std::vector<std::string_view> names;
    if (table.hasHeader) {
        std::vector<std::string_view> headerFields;
        // The result can be ignored: line() has already checked this text for binary bytes, and
        // that check does not depend on the separator.
        splitFields(header, table.separator, headerFields);
        // A trailing separator leaves a last column with no name and no values.
        if (headerFields.size() > 1 && unquoted(headerFields.back()).empty())
            headerFields.pop_back();
        names = headerFields;
    } else {
        // Without titles the first row still sets the number of columns; their names are empty,
        // and so their unit is None.
        names.assign(fields.size(), std::string_view());
        if (fields.size() > 1 && unquoted(fields.back()).empty())
            names.pop_back();
    }
    // Rows are about as long as the first: reserving for them all spares the
    // copies, and the doubled capacity, of growing an hour's columns.
    const std::size_t expectedRows = totalBytes / (firstRow.size() + 1) * 11 / 10 + 16;
    for (const std::string_view name : names) {
        RecordingColumn column;
        // The name is converted to UTF-8 before its unit is looked up, and is copied, because the
        // views in names end with the header or the row.
        column.name = asUtf8(unquoted(name));
        column.unit = unitInHeader(column.name);
        column.values.reserve(expectedRows);
        table.columns.push_back(std::move(column));
    }
    if (table.columns.size() < 2)
        return fault(number, {SIM_TEXT("RecordingTable",
                                       "tabuľka má len jeden stĺpec; treba čas a aspoň jednu "
                                       "meranú veličinu")});
    // The first row holds values as well, so it is stored like the others, under the same checks.
    return row(number);
}

std::optional<RecordingFault> TableParser::row(std::size_t number)
{
    const std::size_t columnCount = table.columns.size();
    // One empty field more than the columns is what a separator at the end of the row leaves. It
    // is accepted and, as the loop stops at columnCount, never parsed.
    const bool trailingEmpty = fields.size() == columnCount + 1 && unquoted(fields.back()).empty();
    if (fields.size() != columnCount && !trailingEmpty)
        //: %1: how many fields this row has; %2: how many columns the table has.
        return fault(number, {SIM_TEXT("RecordingTable", "polí v riadku: %1, stĺpcov tabuľky: %2"),
                              {std::to_string(fields.size()), std::to_string(columnCount)}});
    const bool commaIsDecimal = table.decimalMark == ',';
    for (std::size_t i = 0; i < columnCount; ++i) {
        double value = 0;
        switch (parseNumber(fields[i], commaIsDecimal, value)) {
        case NumberRead::Ok:
            // Each column gains one value per row, which keeps the columns equally long. The
            // continue belongs to the loop, not to the switch.
            table.columns[i].values.push_back(value);
            continue;
        case NumberRead::Empty:
            //: %1: the column's number, 1 for the first.
            return fault(number, {SIM_TEXT("RecordingTable", "%1. stĺpec je prázdny"),
                                  {std::to_string(i + 1)}});
        case NumberRead::NotANumber:
            //: %1: the column's number, 1 for the first; %2: the field as the file has it.
            return fault(number, {SIM_TEXT("RecordingTable", "%1. stĺpec: „%2“ nie je číslo"),
                                  {std::to_string(i + 1), shortened(unquoted(fields[i]))}});
        case NumberRead::NotFinite:
            //: %1: the column's number, 1 for the first; %2: the field, such as NaN or inf.
            return fault(number,
                         {SIM_TEXT("RecordingTable", "%1. stĺpec: „%2“ nie je konečné číslo"),
                          {std::to_string(i + 1), shortened(unquoted(fields[i]))}});
        }
    }
    return std::nullopt;
}

// Reached only if no line gave a fault. Rows must have begun; blank lines noted after them are no
// fault, as nothing followed. Otherwise the message depends on whether a title line was seen.
std::optional<RecordingFault> TableParser::finish()
{
    if (started)
        return std::nullopt;
    if (headerLine != 0)
        return fault(headerLine,
                     {SIM_TEXT("RecordingTable", "pod hlavičkou nie je žiadny riadok čísel")});
    return fault(1, {SIM_TEXT("RecordingTable", "súbor je prázdny")});
}

// Feeds the complete lines of `text` to the parser; what follows the last
// line break is left for the next chunk unless this is the last.
std::optional<RecordingFault> feedLines(TableParser &parser, std::string_view text, bool last,
                                        std::size_t &lineNumber, std::size_t &consumed)
{
    // lineNumber runs on from chunk to chunk, so a fault names the line of the whole input.
    // consumed is set only when no line gives a fault.
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos && !last)
            break;
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (auto fault = parser.line(text.substr(position, stop - position), ++lineNumber))
            return fault;
        position = stop + 1;
    }
    // A last line without a break leaves position one past the end, hence the minimum. For
    // "1;2\n3;4\n5" as an earlier chunk, consumed is 8 and the "5" waits; as the last chunk it is
    // all 9.
    consumed = std::min(position, text.size());
    return std::nullopt;
}

RecordingFault tooLarge(std::size_t bytes, std::size_t maxBytes)
{
    //: %1: the file's size in bytes; %2: the most the program reads, in bytes.
    return fault(0, {SIM_TEXT("RecordingTable", "súbor má %1 B, viac ako najviac %2 B"),
                     {groupedCount(bytes), groupedCount(maxBytes)}});
}

// Sets either the table or the fault, never both. A fault from a line takes precedence, and
// finish() is then not asked.
RecordingRead finished(TableParser &parser, std::optional<RecordingFault> fault)
{
    if (!fault)
        fault = parser.finish();
    if (fault)
        return {std::nullopt, std::move(fault), false};
    return {std::move(parser.table), std::nullopt, false};
}

} // namespace

// None maps to Unknown, which lets quantityOfColumn fall back to the name and makes
// recordingSignal refuse a layout with no unit for its angle or angular velocity.
RecordingQuantity quantityOfUnit(RecordingUnit unit)
{
    switch (unit) {
    case RecordingUnit::Second:
    case RecordingUnit::Millisecond:
        return RecordingQuantity::Time;
    case RecordingUnit::RadianPerSecond:
    case RecordingUnit::DegreePerSecond:
        return RecordingQuantity::AngularVelocity;
    case RecordingUnit::Radian:
    case RecordingUnit::Degree:
        return RecordingQuantity::Angle;
    case RecordingUnit::Metre:
    case RecordingUnit::Centimetre:
    case RecordingUnit::Millimetre:
    case RecordingUnit::Pixel:
        return RecordingQuantity::Position;
    case RecordingUnit::None:
        break;
    }
    return RecordingQuantity::Unknown;
}

// The factor that takes a value to seconds, metres, radians or rad/s: 250 ms times 1e-3 is 0.25 s.
// Pixels have no length to convert to and keep the factor 1, as do None and the base units
// themselves.
double unitInBaseUnits(RecordingUnit unit)
{
    constexpr double Degree = 3.14159265358979323846 / 180;
    switch (unit) {
    case RecordingUnit::Millisecond:
    case RecordingUnit::Millimetre:
        return 1e-3;
    case RecordingUnit::Centimetre:
        return 1e-2;
    case RecordingUnit::DegreePerSecond:
    case RecordingUnit::Degree:
        return Degree;
    default:
        return 1;
    }
}

RecordingUnit unitInHeader(std::string_view name)
{
    std::string_view unit;
    // The last bracket is taken, since a name may hold others: "gyro (x) [deg/s]" gives deg/s. A
    // bracket that is never closed gives None, without trying the slash.
    const std::size_t open = name.find_last_of("([");
    if (open != std::string_view::npos) {
        const std::size_t close = name.find_first_of(")]", open);
        if (close == std::string_view::npos)
            return RecordingUnit::None;
        unit = name.substr(open + 1, close - open - 1);
    } else if (const std::size_t slash = name.rfind(" / "); slash != std::string_view::npos) {
        unit = name.substr(slash + 3);
    } else {
        return RecordingUnit::None;
    }
    std::string lower(trimmed(unit));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    for (const UnitName &known : UnitNames) {
        if (known.text == lower)
            return known.unit;
    }
    return RecordingUnit::None;
}

RecordingRead readRecordingText(std::string_view text, const RecordingReadOptions &options)
{
    if (text.size() > options.maxBytes)
        return {std::nullopt, tooLarge(text.size(), options.maxBytes), false};
    TableParser parser(text.size());
    // done counts the bytes already parsed. An empty text skips the loop, and finish() reports it.
    std::size_t lineNumber = 0, done = 0;
    while (done < text.size()) {
        // Chunks end at a line break, so that progress is told as for a file.
        std::size_t end = std::min(text.size(), done + ChunkBytes);
        const bool last = end == text.size();
        std::size_t consumed = 0;
        if (auto fault =
                feedLines(parser, text.substr(done, end - done), last, lineNumber, consumed))
            return finished(parser, std::move(fault));
        // Nothing was consumed because the chunk holds no line break. The piece is extended to the
        // end of its line and passed as the last one, so that feedLines does not wait for more.
        if (consumed == 0 && !last) {
            // A line longer than a chunk: take it whole.
            const std::size_t lineEnd = text.find('\n', done);
            end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
            if (auto fault =
                    feedLines(parser, text.substr(done, end - done), true, lineNumber, consumed))
                return finished(parser, std::move(fault));
        }
        // done has to grow on each turn, or the loop would not end.
        done += consumed == 0 ? end - done : consumed;
        // A progress callback that returns false stops the reading: neither table nor fault is
        // set, and the final flag is true.
        if (options.progress && !options.progress(done, text.size()))
            return {std::nullopt, std::nullopt, true};
    }
    return finished(parser, std::nullopt);
}

RecordingRead readRecordingFile(const std::string &path, const RecordingReadOptions &options)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A failed size query leaves the pointer null, so the size is not used below unless it is
    // valid. The deleter closes the file on every return, and unique_ptr does not call it for
    // null.
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
        error ? nullptr : std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return {std::nullopt,
                fault(0, {SIM_TEXT("RecordingTable", "súbor sa nedá otvoriť na čítanie")}), false};
    if (size > options.maxBytes)
        return {std::nullopt, tooLarge(size, options.maxBytes), false};

    TableParser parser(size);
    // Holds the unfinished line from one chunk to the next; a line longer than a chunk simply
    // gathers here until its break arrives.
    std::string buffer;
    std::size_t lineNumber = 0, bytesRead = 0;
    std::vector<char> chunk(ChunkBytes);
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        bytesRead += got;
        // A short read marks the end. If the size is an exact multiple of the chunk, one more read
        // gives 0 bytes, and that turn still feeds the line left in the buffer.
        const bool last = got < chunk.size();
        buffer.append(chunk.data(), got);
        std::size_t consumed = 0;
        if (auto fault = feedLines(parser, buffer, last, lineNumber, consumed))
            return finished(parser, std::move(fault));
        // Erased only after the lines are parsed, as the parser's fields are views into this
        // buffer.
        buffer.erase(0, consumed);
        if (options.progress && !options.progress(bytesRead, size))
            return {std::nullopt, std::nullopt, true};
        if (last)
            break;
        // A file that grows while it is read is read only as far as it was.
        if (bytesRead >= options.maxBytes)
            return {std::nullopt, tooLarge(bytesRead + 1, options.maxBytes), false};
    }
    return finished(parser, std::nullopt);
}
