// The three integers a swing starts from, as the initial-values window offers
// them: the same values reset the model, head the results and describe a run
// of a series.
#pragma once

#include <cstdint>

struct RunParameters {
    std::int32_t angleDeg = 0;    // from the downward vertical, + to the right
    std::int32_t speedCmPerS = 0; // along the bob's path, + to the right
    std::int32_t lengthCm = 0;    // 0 until the first reset: no swing yet
    bool operator==(const RunParameters &) const = default;
};

// The lengths the initial-values window offers, and so the lengths a run of a
// series may have.
inline constexpr std::int32_t MinLengthCm = 10;
inline constexpr std::int32_t MaxLengthCm = 130;

// What the initial-values window holds when the program starts.
inline constexpr RunParameters DefaultInitialValues{10, 0, 100};
