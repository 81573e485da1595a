#include "sim/SwingTheory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double GravityCmPerS2 = StandardGravityMPerS2 * 100;

} // namespace

double agm(double a, double b)
{
    if (a == 0 || b == 0)
        return 0;
    // Convergence is quadratic: a handful of rounds reach full precision; the
    // cap only guards against the last bit flickering between a and b.
    for (int round = 0; round < 64 && a != b; ++round) {
        const double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        if (mean == a)
            break;
        a = mean;
    }
    return a;
}

double smallSwingPeriodS(double lengthCm)
{
    return 2 * std::numbers::pi * std::sqrt(lengthCm / GravityCmPerS2);
}

double exactPeriodS(double lengthCm, double amplitudeRad)
{
    return smallSwingPeriodS(lengthCm) / agm(1, std::cos(amplitudeRad / 2));
}

namespace {

SwingTheory movingSwingTheory(double theta0, double speed, double lengthCmD)
{
    const double t0 = smallSwingPeriodS(lengthCmD);
    // cos of the amplitude, from the energy; below -1 the bob has energy to spare at the top.
    const double cosAmplitude =
        std::min(1.0, std::cos(theta0) - speed * speed / (2 * GravityCmPerS2 * lengthCmD));

    if (std::abs(cosAmplitude + 1) <= SeparatrixTolerance)
        return {SwingTheory::Kind::Separatrix, std::numbers::pi, std::nullopt};

    if (cosAmplitude > -1) {
        // cos(amplitude / 2) taken straight from the energy stays accurate near the top.
        const double cosHalf = std::sqrt((1 + cosAmplitude) / 2);
        return {SwingTheory::Kind::Swing, std::acos(cosAmplitude), t0 / agm(1, cosHalf)};
    }

    // With w_b the angular speed at the bottom and k^2 = 4(g/L) / w_b^2, one
    // turn lasts 4 K(k) / w_b = 2 pi / (w_b AGM(1, sqrt(1 - k^2))); both
    // written through cosAmplitude so they agree with the test above.
    const double bottomOmega2 = 2 * GravityCmPerS2 / lengthCmD * (1 - cosAmplitude);
    const double complementaryK = std::sqrt((-1 - cosAmplitude) / (1 - cosAmplitude));
    const double turnS = 2 * std::numbers::pi / (std::sqrt(bottomOmega2) * agm(1, complementaryK));
    return {SwingTheory::Kind::OverTheTop, std::numbers::pi, turnS};
}

} // namespace

SwingTheory swingTheory(int angleDeg, int speedCmPerS, int lengthCm)
{
    if (speedCmPerS == 0 && angleDeg % 360 == 0)
        return {SwingTheory::Kind::Rest, 0, smallSwingPeriodS(lengthCm)};
    return movingSwingTheory(angleDeg * std::numbers::pi / 180, speedCmPerS, lengthCm);
}

SwingTheory swingTheoryFromState(double thetaRad, double omegaRadPerS, double lengthCm)
{
    if (omegaRadPerS == 0 && std::cos(thetaRad) == 1)
        return {SwingTheory::Kind::Rest, 0, smallSwingPeriodS(lengthCm)};
    return movingSwingTheory(thetaRad, omegaRadPerS * lengthCm, lengthCm);
}
