#include "sim/Pendulum.h"

#include <algorithm>
#include <cmath>

// Intermediates are carried in long double and rounded to double where a
// value is stored, so the swing decays at the same rate, step for step, as the
// figures it was checked against.

void reset(PendulumState &state, std::int32_t angleDeg, std::int32_t speedCmPerS,
           std::int32_t lengthCm)
{
    state.theta[0] = static_cast<double>(angleDeg * Pi / 180);
    state.lengthCm = lengthCm;
    state.omega[0] = static_cast<double>(static_cast<long double>(speedCmPerS) / lengthCm);
}

void advance(PendulumState &s, std::uint32_t intervalMs)
{
    s.stepSeconds = static_cast<double>(static_cast<long double>(intervalMs) / 1000);
    const long double h = s.stepSeconds;
    const auto k = [&s] { return -(static_cast<long double>(Gravity) * 100) / s.lengthCm; };

    const double a1 = static_cast<double>(k() * std::sin(static_cast<long double>(s.theta[0])));
    const double wPred = static_cast<double>(s.omega[0] + h * a1);
    const double a2 = static_cast<double>(k() * std::sin(s.theta[0] + h * wPred));
    s.omega[1] = static_cast<double>(s.omega[0] + (static_cast<long double>(a1) + a2) * (h / 2));
    s.theta[1] =
        static_cast<double>(s.theta[0] + (static_cast<long double>(s.omega[0]) + wPred) * (h / 2));

    const long double radiusPx = static_cast<long double>(s.lengthCm) * PixelsPerCm;
    s.bobLeft = static_cast<double>(BobLeftOffset +
                                    std::sin(static_cast<long double>(s.theta[1])) * radiusPx);
    s.bobTop = static_cast<double>(BobTopOffset +
                                   std::cos(static_cast<long double>(s.theta[1])) * radiusPx);
}

void commitStep(PendulumState &state)
{
    state.theta[0] = state.theta[1];
    state.omega[0] = state.omega[1];
}

int pixelOf(double windowCoordinate)
{
    constexpr double limit = 1 << 30;
    if (std::isnan(windowCoordinate))
        return 0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::clamp(windowCoordinate, -limit, limit)));
}
