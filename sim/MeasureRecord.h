// The hand timing of a run: each press of the measure button is one reading of
// the run's model clock, numbered from the last Start and counted from the
// first press after it.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int MaxStoredReadings = 20;

struct MeasureRecord {
    std::int32_t readingCount = 0;            // presses since the last Start
    std::int32_t startMs = 0;                 // clock at the first press
    double lapMs[MaxStoredReadings + 1] = {}; // ms from the first press to press n; [0] unused
};

struct MeasureResult {
    std::string line; // "2 - 2.01 s"
    bool stopRun = false;
};

void clear(MeasureRecord &record);

// countLimit is how many readings after the first end the run: the run stops
// exactly when that many have been taken, and never once it has been passed.
MeasureResult takeReading(MeasureRecord &record, std::uint32_t elapsedMs, std::int32_t countLimit);

// "N - S.SS s" with a point, whatever the process locale.
std::string formatReading(std::int64_t number, double lapMs);
