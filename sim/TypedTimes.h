// Stopwatch times as a student types them or pastes them from a spreadsheet
// or a phone: read with a message for the first value at fault, naming it
// and its place, so that a dialog can say exactly what to mend.
#pragma once

#include "sim/RealPendulum.h"
#include "sim/SimText.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct TypedTimes {
    std::vector<std::int64_t> timesMs; // as typed, in order, each rounded to the ms; empty on error
    std::optional<Phrase> error; // lower case, no full stop; marked SIM_TEXT("TypedTimes", …)
};

// Numbers separated by new lines, spaces, tabs or semicolons, with a decimal
// comma or a decimal point (one of them in one list), each as seconds, as
// m:ss.ss or as h:mm:ss.ss. Repeated periods need one time or more, each
// above 0; split times two or more, each later than the one before. At most
// MaxTypedTimes.
TypedTimes readTypedTimes(std::string_view text, RealTiming timing);
