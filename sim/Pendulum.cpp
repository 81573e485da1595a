#include "Pendulum.h"

#include <algorithm>
#include <cmath>

// Intermediates are carried in long double and rounded to double where a
// value is stored, so the swing decays at the same rate, step for step, as the
// figures it was checked against.

void Reset(PendulumState &state, std::int32_t angleDeg, std::int32_t speedCmPerS,
           std::int32_t lengthCm)
{
    state.Theta[0] = static_cast<double>(angleDeg * Pi / 180);
    state.LengthCm = lengthCm;
    state.Omega[0] = static_cast<double>(static_cast<long double>(speedCmPerS) / lengthCm);
}

void Advance(PendulumState &s, std::uint32_t intervalMs)
{
    s.StepSeconds = static_cast<double>(static_cast<long double>(intervalMs) / 1000);
    const long double h = s.StepSeconds;
    const auto k = [&s] { return -(static_cast<long double>(Gravity) * 100) / s.LengthCm; };

    const double a1 = static_cast<double>(k() * std::sin(static_cast<long double>(s.Theta[0])));
    const double wPred = static_cast<double>(s.Omega[0] + h * a1);
    const double a2 = static_cast<double>(k() * std::sin(s.Theta[0] + h * wPred));
    s.Omega[1] = static_cast<double>(s.Omega[0] + (static_cast<long double>(a1) + a2) * (h / 2));
    s.Theta[1] =
        static_cast<double>(s.Theta[0] + (static_cast<long double>(s.Omega[0]) + wPred) * (h / 2));

    const long double radiusPx = static_cast<long double>(s.LengthCm) * PixelsPerCm;
    s.BobLeft = static_cast<double>(BobLeftOffset +
                                    std::sin(static_cast<long double>(s.Theta[1])) * radiusPx);
    s.BobTop = static_cast<double>(BobTopOffset +
                                   std::cos(static_cast<long double>(s.Theta[1])) * radiusPx);
}

void CommitStep(PendulumState &state)
{
    state.Theta[0] = state.Theta[1];
    state.Omega[0] = state.Omega[1];
}

int PixelOf(double windowCoordinate)
{
    constexpr double limit = 1 << 30;
    if (std::isnan(windowCoordinate))
        return 0;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    return static_cast<int>(std::nearbyint(std::clamp(windowCoordinate, -limit, limit)));
}
