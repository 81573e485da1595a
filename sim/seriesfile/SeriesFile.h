// A series as one CSV document, and the reading back of it or of a run the
// results window saved. Pure functions on text, so that a fuzzer can drive
// them; the window reads and writes the file and names it in its messages.
#pragma once

#include "sim/Csv.h"
#include "sim/Series.h"
#include "sim/SimText.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class SeriesFileKind {
    // run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit, and
    // lag_s,scatter_s after them when a run keeps its hand's lag (HandLag), and
    // kind,u_length_cm,periods_timed,group after those when a run is a real
    // pendulum's
    Series,
    OneRun, // n,t_s,dt_s,length_cm,angle_deg,speed_cm_s, from the results window
};

// Each template of a refusal is marked SIM_TEXT("SeriesFile", …): a window
// translates it in that context and substitutes the same arguments.
struct SeriesFileError {
    static constexpr const char *SentenceText =
        //: %1: the line's number, %2: why the file is refused (lower case, no full stop)
        SIM_TEXT("SeriesFile", "Riadok %1: %2.");

    std::size_t line = 0; // 1-based; a UTF-8 BOM takes no line
    Phrase reason;        // lower case, no full stop; its arguments are the file's data
    // "Riadok 7: čas merania ide späť (1.20 s po 1.40 s)."
    std::string sentence() const;
};

struct SeriesFileContents {
    SeriesFileKind kind = SeriesFileKind::Series;
    CsvDialect dialect = CsvDialect::Comma;
    // Each valid as a series keeps it; empty when the file is refused. A
    // one-run file says nothing of p, so its run has 1 and the caller may
    // guess better from the swing's period; a series file may hold no run.
    std::vector<SeriesRun> runs;
    std::optional<SeriesFileError> error; // the whole file refused, for the first fault
};

// Header, then a row a reading: the run's and the reading's numbers from 1,
// t_s with 2 decimals (3 for a time that is not whole centiseconds) and the
// run's values repeated on each of its rows; CRLF line ends, no BOM. The runs
// are as a Series holds them (isValidSeriesRun). Where any run keeps its
// hand's lag, every row ends with lag_s and scatter_s to 4 decimals, empty
// for a run without them. Where any run is a real pendulum's, every row ends
// with lag_s … group: kind "model" or "real"; a real pendulum's length_cm and
// u_length_cm to 2 decimals, its estimated amplitude as angle_deg to 1,
// speed_cm_s and the hand's columns empty, p for split times or N as
// periods_timed for times of N periods (the other empty), and its group.
std::string writeSeriesCsv(std::span<const SeriesRun> runs, CsvDialect dialect = CsvDialect::Comma);

// Either kind of file in either dialect, told by its header; a BOM, and CRLF or
// LF line ends, are taken. A t_s past the ms is rounded to the nearest ms, and
// a run's times are counted from its first reading, so a run whose first rows
// were deleted in a spreadsheet starts at 0 again. n and dt_s are not kept.
SeriesFileContents readSeriesCsv(std::string_view text);
