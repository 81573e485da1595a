// The readings of one run as a CSV document (RFC 4180) that spreadsheets open
// as it is: what the results window saves.
#pragma once

#include "sim/Csv.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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
