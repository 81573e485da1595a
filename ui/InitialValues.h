// The three integers a swing starts from, as the initial-values window offers
// them to the main window.
#pragma once

#include <cstdint>

struct InitialValues {
    std::int32_t angleDeg = 10;   // from the downward vertical, + to the right
    std::int32_t speedCmPerS = 0; // along the bob's path, + to the right
    std::int32_t lengthCm = 100;
};
