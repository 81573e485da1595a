// The columns of each form of series file, and the decimals of the values a
// real pendulum keeps in whole units of its last digit. The reader tells a
// file's form by its header, and the writer writes the narrowest form that
// holds every run. A run from the results window has ReadingsCsvColumns.
#pragma once

#include "sim/RunCsv.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace SeriesFile {

inline constexpr std::string_view SeriesColumns[] = {
    "run", "n", "t_s", "length_cm", "angle_deg", "speed_cm_s", "periods_per_interval", "in_fit"};
// The same, when a run recorded in the program keeps its hand's lag and
// scatter: a file of such a series keeps them too, so a series restored or
// opened again has lost nothing. Files without them are written as before.
inline constexpr std::string_view SeriesColumnsWithHand[] = {
    "run",    "n",     "t_s",      "length_cm", "angle_deg", "speed_cm_s", "periods_per_interval",
    "in_fit", "lag_s", "scatter_s"};
// And when the series holds a real pendulum: its kind, the length's
// uncertainty, N for times of N periods, and who measured it. Its length has
// decimals and its angle_deg is the amplitude as estimated (released at rest
// from it); the run's other rows are as the model's.
inline constexpr std::string_view SeriesColumnsWithReal[] = {"run",
                                                             "n",
                                                             "t_s",
                                                             "length_cm",
                                                             "angle_deg",
                                                             "speed_cm_s",
                                                             "periods_per_interval",
                                                             "in_fit",
                                                             "lag_s",
                                                             "scatter_s",
                                                             "kind",
                                                             "u_length_cm",
                                                             "periods_timed",
                                                             "group"};
// After any of the forms above come ContinuedColumns (sim/RunCsv.h) when a
// run of the model went on from the swing before, empty on the other runs' rows.
// And when a real pendulum's run leaves some of its times out: each row says
// whether its time (or, in split times, the lap ending at it) is left out, 1
// or 0, empty on a model's row. Older files have no such column and leave
// nothing out; a series that leaves nothing out is written without it.
inline constexpr std::string_view SeriesColumnsWithLeftOut[] = {"run",
                                                                "n",
                                                                "t_s",
                                                                "length_cm",
                                                                "angle_deg",
                                                                "speed_cm_s",
                                                                "periods_per_interval",
                                                                "in_fit",
                                                                "lag_s",
                                                                "scatter_s",
                                                                "kind",
                                                                "u_length_cm",
                                                                "periods_timed",
                                                                "group",
                                                                "left_out"};
inline constexpr std::string_view ModelKind = "model";
inline constexpr std::string_view RealKind = "real";
// The hand's figures are written to a tenth of a ms, and a restored run keeps
// them as written.
inline constexpr int HandDecimals = 4;

// A whole number of hundredths as a decimal: 5025 is "50.25".
std::string hundredthsText(std::int64_t value, char decimalMark);
// A whole number of tenths as a decimal: 453 is "45.3".
std::string tenthsText(std::int64_t value, char decimalMark);

} // namespace SeriesFile
