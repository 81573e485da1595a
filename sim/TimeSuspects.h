// Stopwatch times that look mistaken, each named with its place, its value
// and why, so that a student decides whether to leave it out; nothing is
// left out here. A suspect is a hint, never a verdict: a pendulum may well
// have been timed badly once.
#pragma once

#include "sim/RealPendulum.h"
#include "sim/SimText.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

struct TimeSuspect {
    enum class Reason {
        MissedPress,    // a lap of about two or three intervals: a press missed
        DoublePress,    // a lap of about half an interval or less: a press too many
        FarFromOthers,  // a time of N periods the others do not share (Grubbs, 5 %)
        LooksLikeLength // a first cell that is the row's length rather than a time
    };
    // Repeated periods: the time's index. Split times: the interval's, by the
    // index of the reading that ends it (1 for the first interval).
    std::size_t index = 0;
    Reason reason = Reason::FarFromOthers;
    // Its place, value and reason, marked SIM_TEXT("TimeSuspects", …); numbers with a point.
    Phrase phrase;
};

// timesMs as readTypedTimes gives them; lengthHundredthsCm the length typed,
// which a pasted row may begin with. Split times need three intervals and
// repeated periods three times before anything is suspect: fewer have no
// "others" to stand out from.
std::vector<TimeSuspect> findTimeSuspects(std::span<const std::int64_t> timesMs, RealTiming timing,
                                          std::int32_t lengthHundredthsCm);
