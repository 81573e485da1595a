// The readings of one run as a CSV document (RFC 4180) that spreadsheets open
// as it is: what the results window saves.
#pragma once

#include "sim/Csv.h"
#include "sim/RunRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The header of a one-run file, which the series file reads back too.
inline constexpr std::string_view ReadingsCsvColumns[] = {"n",         "t_s",       "dt_s",
                                                          "length_cm", "angle_deg", "speed_cm_s"};

// After the header's other columns, in a one-run file and in a series file,
// when a run of the model went on from the swing before: its state at Start,
// which its amplitude is of (its angle and speed are then not its start). A
// file without them is read as runs started from their values.
inline constexpr std::string_view ContinuedColumns[] = {"start_theta_rad", "start_omega_rad_s"};
inline constexpr int StartStateDecimals = 9;
// A state's angle or angular velocity as those columns write it.
std::string startStateText(double value, char decimalMark);

// Header ReadingsCsvColumns (and ContinuedColumns with continuedFrom), then one row a reading:
// t_s is counted from the first reading and rounded as the log shows it,
// dt_s from the one before (empty on the first row); clock differences are
// taken modulo 2^32. With no readings it is the header alone: the caller
// says there is nothing to save instead. A file with a single reading is
// written too, though no series takes a run of fewer than two.
std::string readingsCsv(std::span<const std::uint32_t> readingsMs, int angleDeg, int speedCmPerS,
                        int lengthCm, CsvDialect dialect = CsvDialect::Comma,
                        std::optional<SwingState> continuedFrom = std::nullopt);
