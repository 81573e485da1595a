// CSV as RFC 4180 has it, in the two dialects a spreadsheet reads: the fields
// written, and a document read back record by record with the line each
// starts on, after a check that the text is UTF-8.
#pragma once

#include "sim/SimText.h"

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A spreadsheet set up for Slovak or Czech reads a comma as the decimal mark,
// so it expects semicolons between the fields; the comma dialect is the
// default, the one that other programs read.
enum class CsvDialect { Comma, Semicolon };

inline constexpr CsvDialect CsvDialects[] = {CsvDialect::Comma, CsvDialect::Semicolon};

constexpr char csvSeparator(CsvDialect dialect)
{
    return dialect == CsvDialect::Semicolon ? ';' : ',';
}
constexpr char csvDecimalMark(CsvDialect dialect)
{
    return dialect == CsvDialect::Semicolon ? ',' : '.';
}

// Quoted, with its quotes doubled, when it holds a comma, a semicolon, a quote,
// CR or LF. Either separator in either dialect: a spreadsheet's import splits
// on both unless told otherwise (LibreOffice Calc's does at first), and would
// cut the semicolon dialect's decimal comma in two.
std::string csvField(std::string_view text);

// The fields joined with the separator, ended with CRLF.
std::string csvRow(std::span<const std::string> fields, CsvDialect dialect = CsvDialect::Comma);

// The offset of the first byte that is not well-formed UTF-8: no overlong
// forms, no surrogates, nothing past U+10FFFF.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

// A fault in the text's CSV form, on a 1-based line. Its reason is marked
// SIM_TEXT("SeriesFile", …): a file the program reads is a series file, and
// the window words every refusal of one in that context.
struct CsvFault {
    std::size_t line = 0;
    Phrase reason;
};

// The record reader of RFC 4180, with LF taken for CRLF. It tells the line a
// record starts on, which is where a fault in its values is reported. A field
// is a view of the text, or of a copy only where doubled quotes were undone.
class CsvReader
{
public:
    CsvReader(std::string_view text, char separator);

    // False at the end of the text; blank lines at the very end are its end
    // too. Throws CsvFault on a blank line before more records, a lone CR, or
    // a quote out of place.
    bool next();

    // Valid until the next call of next().
    std::span<const std::string_view> fields() const { return views; }
    std::size_t recordStart() const { return recordLine; }

private:
    bool atBlankLine() const;
    void skipLineEnd();
    std::string_view readField();
    std::string_view readQuotedField();

    std::string_view text;
    char separator;
    std::array<bool, 256> special{};
    std::size_t position = 0;
    std::size_t line = 1;
    std::size_t recordLine = 1;
    std::vector<std::string_view> views;
    // A deque keeps its strings in place as it grows, so earlier views stay good.
    std::deque<std::string> unescaped;
    std::size_t unescapedCount = 0;
};
