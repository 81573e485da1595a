// The mathematical pendulum: a point bob on a weightless rod, no friction.
// Plain state and two operations; the window that shows it lives in ui/.
#pragma once

#include "sim/Gravity.h"

#include <cstdint>

inline constexpr long double Pi = 3.1415926535897932385L;

inline constexpr double PixelsPerCm = 3;
// Pivot (308, 48) less half the bob's 40 x 40 box.
inline constexpr double BobLeftOffset = 288;
inline constexpr double BobTopOffset = 28;

struct PendulumState {
    double theta[2] = {}; // rad from the downward vertical, + to the right; [0] now, [1] next
    double omega[2] = {}; // rad/s; same slots
    double lengthCm = 0;
    double stepSeconds = 0;
    double bobLeft = 0; // top-left corner of the bob's box, window px
    double bobTop = 0;
};

// Starts a swing from the initial-values window's integers. Leaves the bob's
// box where it is, so the next step can still wipe the old rod.
// The length must not be zero; nothing here checks it.
void reset(PendulumState &state, std::int32_t angleDeg, std::int32_t speedCmPerS,
           std::int32_t lengthCm);

// One predictor-corrector (Heun) step of d2theta/dt2 = -(g/L) sin theta into
// the slot-1 values, and the bob's box for the new angle. The slot-1 values
// become current only with commitStep, which the scene calls after redrawing.
void advance(PendulumState &state, std::uint32_t intervalMs);
void commitStep(PendulumState &state);

// A box corner or line end in whole window pixels: halves go to the even
// neighbour (340.5 -> 340, 341.5 -> 342). Far-off values are held at +-2^30 so
// the conversion to int is always defined.
int pixelOf(double windowCoordinate);
