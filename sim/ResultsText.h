// The results as text: numbers with a point whatever the process locale, and
// the readings as a CSV document (RFC 4180) that spreadsheets open as it is.
#pragma once

#include "sim/Csv.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The digits, with a minus when negative.
std::string formatInt(long long value);

// Fixed notation, rounded to nearest; decimals is held to 0..20. A value that
// rounds to zero has no minus sign.
std::string formatFixed(double value, int decimals);

// With `digits` significant digits (at most 20 decimals), as formatFixed
// writes it: 0.000479 to 3 digits is "0.000479", 12.345 is "12.3", 0 is "0".
std::string formatSignificant(double value, int digits);

// The header of a one-run file, which the series file reads back too.
inline constexpr std::string_view ReadingsCsvColumns[] = {"n",         "t_s",       "dt_s",
                                                          "length_cm", "angle_deg", "speed_cm_s"};

// Header ReadingsCsvColumns, then one row a reading:
// t_s is counted from the first reading and rounded as the log shows it,
// dt_s from the one before (empty on the first row); clock differences are
// taken modulo 2^32. With no readings it is the header alone: the caller
// says there is nothing to save instead. A file with a single reading is
// written too, though no series takes a run of fewer than two.
std::string readingsCsv(std::span<const std::uint32_t> readingsMs, int angleDeg, int speedCmPerS,
                        int lengthCm, CsvDialect dialect = CsvDialect::Comma);
