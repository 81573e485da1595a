// A real pendulum's recording as a table of numbers: a phone app's export of
// its gyroscope, or a video analysis's positions or angles over time. Read in
// whichever dialect the program that wrote it chose (comma, tab or semicolon
// between fields, a decimal point or comma, plain or E notation), with each
// column's unit taken from its header where the header names one. What the
// columns mean is RecordingSignal's business; this only reads numbers, and
// refuses a file that is not a table of them with the line at fault.
//
// An hour at 500 samples a second is 1.8 million rows: the numbers are parsed
// in place, with no string made per field, and a file is read in chunks so
// that its text is never held whole.
#pragma once

#include "sim/SimText.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RecordingUnit {
    None, // the header names none, or there is no header
    Second,
    Millisecond,
    RadianPerSecond,
    DegreePerSecond,
    Radian,
    Degree,
    Metre,
    Centimetre,
    Millimetre,
    Pixel,
};

enum class RecordingQuantity { Unknown, Time, AngularVelocity, Angle, Position };

RecordingQuantity quantityOfUnit(RecordingUnit unit);
// What one of the unit is in s, rad/s, rad or m; 1 for a pixel and for None.
double unitInBaseUnits(RecordingUnit unit);
// The unit in a column's name: "Time (s)", "omega [deg/s]", "x / cm".
RecordingUnit unitInHeader(std::string_view name);

struct RecordingColumn {
    std::string name; // the header's text without its quotes; "" in a file without a header
    RecordingUnit unit = RecordingUnit::None;
    std::vector<double> values;
};

// line is 1-based; 0 where the fault is the file's as a whole (its size).
struct RecordingFault {
    std::size_t line = 0;
    Phrase reason; // marked SIM_TEXT("RecordingTable", …)
};

struct RecordingTable {
    char separator = ',';
    char decimalMark = '.';
    bool hasHeader = false;
    std::size_t firstRowLine = 1; // the rows are the lines from here on, one each
    std::vector<RecordingColumn> columns;

    std::size_t rowCount() const { return columns.empty() ? 0 : columns.front().values.size(); }
    std::size_t lineOfRow(std::size_t row) const { return firstRowLine + row; }
};

struct RecordingReadOptions {
    // A larger file is refused before a byte of it is read.
    std::size_t maxBytes = std::size_t{1} << 30;
    // Called every chunk with the bytes read so far and the total; false
    // stops the reading, which then hands back neither table nor fault.
    std::function<bool(std::size_t bytesRead, std::size_t bytesTotal)> progress;
};

struct RecordingRead {
    std::optional<RecordingTable> table;
    std::optional<RecordingFault> fault;
    bool cancelled = false;
};

RecordingRead readRecordingText(std::string_view text, const RecordingReadOptions &options = {});
// The same from a file, read a chunk at a time.
RecordingRead readRecordingFile(const std::string &path, const RecordingReadOptions &options = {});
