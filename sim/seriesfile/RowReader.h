// The fields of one row of a series file, each read by what its column holds,
// and the values a row gives its run. A field that cannot be read is thrown
// as a Refusal on the row's line.
#pragma once

#include "sim/Csv.h"
#include "sim/Decimal.h"
#include "sim/RealPendulum.h"
#include "sim/RunParameters.h"
#include "sim/Series.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace SeriesFile {

// The first fault found, in the text's CSV form or in its values alike;
// readSeriesCsv turns it into the file's refusal.
using Refusal = CsvFault;

class RowReader
{
public:
    RowReader(char decimalMark, std::size_t line) : mark(decimalMark), line(line) {}

    std::int64_t positiveWhole(std::string_view column, std::string_view field) const;
    std::int32_t whole(std::string_view column, std::string_view field) const;
    // Rounded to the nearest ms, a half up.
    std::int64_t timeMs(std::string_view column, std::string_view field) const;
    PeriodsPerInterval periods(std::string_view column, std::string_view field) const;
    bool flag(std::string_view column, std::string_view field) const;
    // A hand's figure in s: none where empty; at most HandDecimals decimals
    // are kept, as written, and a value of a million seconds or more is none
    // a hand gives.
    std::optional<double> handSeconds(std::string_view column, std::string_view field,
                                      bool mayBeNegative) const;
    // A real pendulum's value in whole 10^-decimals units, rounded half up;
    // never negative.
    std::int64_t scaled(std::string_view column, std::string_view field, int decimals) const;
    // A run's state at Start in rad or rad/s: none where empty; at most
    // StartStateDecimals decimals are kept, as written.
    std::optional<double> startState(std::string_view column, std::string_view field) const;
    // Empty where a row of the other kind of run has a value.
    void empty(std::string_view column, std::string_view field, std::string_view kind) const;
    // dt_s: derived from t_s and not kept, but still a number where given.
    void ignoredNumber(std::string_view column, std::string_view field) const;

private:
    DecimalText decimal(std::string_view column, std::string_view field) const;
    // fault: a template of the column's name, %1, and the field, %2.
    [[noreturn]] void refuse(std::string_view column, std::string_view field,
                             const char *fault) const;

    char mark;
    std::size_t line;
};

struct Row {
    std::int64_t run = 1;
    std::int64_t timeMs = 0;
    RunParameters parameters;
    PeriodsPerInterval periods;
    bool inFit = true;
    std::optional<HandLag> handLag;
    std::optional<RealPendulum> real;
    std::optional<SwingState> continuedFrom;
    bool leftOut = false;
};

} // namespace SeriesFile
