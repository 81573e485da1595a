// Standard gravity: one value for the theory, and the one the stepped model
// has always used.
#pragma once

// Exactly, by definition (m/s^2): the theory, the fits and every text use it.
inline constexpr double StandardGravityMPerS2 = 9.80665;

// The stepped model takes g as the float nearest to it, whose exact value
// 9.8066501617431640625 every step uses, widened: the model's figures (and so
// its period) are pinned to that float, not to the exact constant.
inline constexpr float Gravity = static_cast<float>(StandardGravityMPerS2);
static_assert(static_cast<double>(Gravity) == 9.8066501617431640625);
