/*
 * Writes fields as CSV rows, finds malformed UTF-8, and reads CSV text back one record at a time.
 * The reader moves a single position forward through the text and counts lines as it goes; next()
 * gathers a record's fields from readField, which passes a field that opens with a quote to
 * readQuotedField. Fields are views into the caller's text, which must therefore outlive the
 * reader, or into strings that the following next() reuses. A fault in the form is thrown as a
 * CsvFault with its line.
 */
#include "sim/Csv.h"

#include <cstdint>
#include <cstring>

std::string csvField(std::string_view text)
{
    // The final '\0' only ends the list for find_first_of; it is not itself searched for.
    const char special[] = {',', ';', '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos)
        return std::string(text);
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        // A field a"b is written as "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvRow(std::span<const std::string> fields, CsvDialect dialect)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += csvSeparator(dialect);
        row += csvField(fields[i]);
    }
    row += "\r\n";
    return row;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // A file is nearly all ASCII: eight bytes at a time while no high bit is set.
        if (size - i >= 8) {
            std::uint64_t eight = 0;
            // Copied rather than read in place, as the bytes may not be aligned for a 64-bit load.
            // Byte order does not matter: the mask tests the high bit of each byte alike.
            std::memcpy(&eight, bytes + i, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Narrowed for four leads: after E0 or F0 a lower second byte would be an overlong form,
        // after ED a higher one a surrogate, after F4 a higher one a value past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        // The length is tested first, so a sequence cut off by the end of the text is never read
        // past it. The offset returned is the lead byte's, even when a later byte is at fault.
        if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return i;
        i += length;
    }
    return std::nullopt;
}

CsvReader::CsvReader(std::string_view text, char separator) : text(text), separator(separator)
{
    // Indexed as unsigned char, since a plain char may be negative for bytes above 0x7F.
    for (const char c : {separator, '"', '\r', '\n'})
        special[static_cast<unsigned char>(c)] = true;
}

bool CsvReader::next()
{
    if (atBlankLine()) {
        const std::size_t blankLine = line;
        while (atBlankLine())
            skipLineEnd();
        if (position < text.size())
            throw CsvFault{blankLine, {SIM_TEXT("SeriesFile", "prázdny riadok uprostred súboru")}};
    }
    if (position == text.size())
        return false;
    // Noted before the fields are read, because a quoted field may run over several lines.
    recordLine = line;
    views.clear();
    // The strings are kept and filled again, which is why views from the record before go bad.
    unescapedCount = 0;
    for (;;) {
        views.push_back(readField());
        if (position < text.size() && text[position] == separator) {
            // A separator always calls for one more field, so "a," gives "a" and an empty field.
            ++position;
            continue;
        }
        if (position < text.size())
            skipLineEnd();
        return true;
    }
}

bool CsvReader::atBlankLine() const
{
    // A lone CR does not count as blank; skipLineEnd refuses it.
    return position < text.size() && (text[position] == '\n' || text.substr(position, 2) == "\r\n");
}

void CsvReader::skipLineEnd()
{
    if (text[position] == '\r') {
        if (text.substr(position, 2) != "\r\n")
            throw CsvFault{line,
                           {SIM_TEXT("SeriesFile", "znak CR bez LF za ním; riadky majú "
                                                   "končiť CRLF alebo LF")}};
        ++position;
    }
    ++position;
    ++line;
}

std::string_view CsvReader::readField()
{
    if (position < text.size() && text[position] == '"')
        return readQuotedField();
    const std::size_t start = position;
    while (position < text.size() && !special[static_cast<unsigned char>(text[position])])
        ++position;
    if (position < text.size() && text[position] == '"')
        throw CsvFault{
            line, {SIM_TEXT("SeriesFile", "úvodzovka vnútri poľa, ktoré nezačína úvodzovkou")}};
    return text.substr(start, position - start);
}

std::string_view CsvReader::readQuotedField()
{
    // The scan for a closing quote may run to the end of the text, so the fault names the line of
    // the opening one.
    const std::size_t openedOn = line;
    const std::size_t start = ++position;
    bool doubled = false;
    for (;; ++position) {
        if (position == text.size())
            throw CsvFault{openedOn,
                           {SIM_TEXT("SeriesFile", "úvodzovky otvorené na tomto "
                                                   "riadku sa nikde nezatvárajú")}};
        if (text[position] == '"') {
            // A quote followed by another is content and both are stepped over; a quote on its own
            // closes the field, with position left on it.
            if (text.substr(position, 2) != "\"\"")
                break;
            doubled = true;
            ++position;
        } else if (text[position] == '\n') {
            // Line ends inside quotes stay in the field as they are, but must still be counted for
            // later faults.
            ++line;
        }
    }
    const std::string_view inside = text.substr(start, position - start);
    ++position;
    if (position < text.size() && text[position] != separator && text[position] != '\r' &&
        text[position] != '\n')
        throw CsvFault{line,
                       {SIM_TEXT("SeriesFile", "za zatváracou úvodzovkou musí byť "
                                               "oddeľovač alebo koniec riadka")}};
    if (!doubled)
        return inside;
    if (unescapedCount == unescaped.size())
        unescaped.emplace_back();
    std::string &field = unescaped[unescapedCount++];
    field.clear();
    for (std::size_t i = 0; i < inside.size(); ++i) {
        field += inside[i];
        // Quotes inside come only in pairs, so the one after a copied quote is its double: a""b
        // becomes a"b.
        if (inside[i] == '"')
            ++i;
    }
    return field;
}
