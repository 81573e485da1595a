#include "sim/ExactSwing.h"

#include "sim/Pendulum.h"

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/jacobi_elliptic.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

// Boost 1.74 (Debian 12) has no jacobi_am yet, so the amplitude over the top
// comes from sn and cn on [-K, K], where cn >= 0, plus pi for each 2K.

namespace {

using std::numbers::pi;

// K(k) from the complementary modulus, which is taken straight from the
// energy: near the separatrix k itself rounds to 1 long before k' does.
double completeK(double complementaryModulus)
{
    return pi / (2 * agm(1, complementaryModulus));
}

} // namespace

ExactSwing::ExactSwing(double thetaRad, double omegaRadPerS, double lengthCm, double gravityMPerS2)
    : startRad(thetaRad)
{
    naturalRate = std::sqrt(gravityMPerS2 * 100 / lengthCm);
    // remainder() is exact, so the start lies exactly on bottomRad + its reduced angle.
    const double reducedRad = std::remainder(thetaRad, 2 * pi);
    bottomRad = thetaRad - reducedRad;

    if (reducedRad == 0 && omegaRadPerS == 0) {
        motionKind = SwingTheory::Kind::Rest;
        return;
    }

    const double halfSin = std::sin(reducedRad / 2);
    const double halfCos = std::cos(reducedRad / 2); // >= 0: |reducedRad| <= pi
    const double speedRatio = omegaRadPerS / (2 * naturalRate);
    const double energy = halfSin * halfSin + speedRatio * speedRatio; // m
    // 1 - m written without the subtraction from 1, which would cancel near the top.
    const double belowSeparatrix = halfCos * halfCos - speedRatio * speedRatio;

    if (std::abs(belowSeparatrix) <= SeparatrixTolerance / 2) {
        // 2(1 - m) is swingTheory()'s distance of cos(amplitude) from -1.
        motionKind = SwingTheory::Kind::Separatrix;
        amplitude = pi;
        // At rest on the top, the side it is on: the motion then stays there.
        direction = omegaRadPerS > 0 || (omegaRadPerS == 0 && reducedRad >= 0) ? 1 : -1;
        phaseRate = naturalRate;
        startPhase = std::asinh(std::tan(direction * reducedRad / 2));
        omegaScale = 2 * naturalRate * direction;
        return;
    }

    if (belowSeparatrix > 0) {
        motionKind = SwingTheory::Kind::Swing;
        modulus = std::sqrt(energy);
        complementaryModulus = std::sqrt(belowSeparatrix);
        amplitude = 2 * std::atan2(modulus, complementaryModulus);
        quarterK = completeK(complementaryModulus);
        phaseRate = naturalRate;
        // sn(u0) = sin(theta/2) / k and cn(u0) = omega / (2 k w0).
        startPhase = boost::math::ellint_1(modulus, std::atan2(halfSin, speedRatio));
        omegaScale = 2 * modulus * naturalRate;
        return;
    }

    motionKind = SwingTheory::Kind::OverTheTop;
    amplitude = pi;
    direction = omegaRadPerS > 0 ? 1 : -1;
    modulus = std::sqrt(1 / energy);
    complementaryModulus = std::sqrt(-belowSeparatrix / energy);
    quarterK = completeK(complementaryModulus);
    phaseRate = std::sqrt(energy) * naturalRate;
    // am(u0) = theta/2 in the direction of motion, within [-pi/2, pi/2].
    startPhase = boost::math::ellint_1(modulus, direction * reducedRad / 2);
    omegaScale = 2 * phaseRate * direction;
}

ExactSwing::State ExactSwing::at(double tS) const
{
    const double phase = startPhase + phaseRate * tS;
    double *const noDn = nullptr; // see dnOf()
    switch (motionKind) {
    case SwingTheory::Kind::Rest:
        return {startRad, 0};
    case SwingTheory::Kind::Swing: {
        const double period = 4 * quarterK;
        const double reduced = phase - period * std::round(phase / period);
        double cn = 0;
        const double sn = boost::math::jacobi_elliptic(modulus, reduced, &cn, noDn);
        // atan2 of sin and cos of theta/2 stays accurate at the turning points,
        // where asin(k sn) would not.
        return {bottomRad + 2 * std::atan2(modulus * sn, dnOf(cn)), omegaScale * cn};
    }
    case SwingTheory::Kind::OverTheTop: {
        const double halfTurns = std::round(phase / (2 * quarterK));
        const double reduced = phase - 2 * quarterK * halfTurns;
        double cn = 0;
        const double sn = boost::math::jacobi_elliptic(modulus, reduced, &cn, noDn);
        const double amplitudeAngle = std::atan2(sn, cn) + halfTurns * pi;
        return {bottomRad + 2 * direction * amplitudeAngle, omegaScale * dnOf(cn)};
    }
    case SwingTheory::Kind::Separatrix:
        // Both stay finite as the phase grows: atan(inf) = pi/2, 1/cosh(inf) = 0.
        return {bottomRad + 2 * direction * std::atan(std::sinh(phase)),
                omegaScale / std::cosh(phase)};
    }
    return {startRad, 0};
}

double ExactSwing::dnOf(double cn) const
{
    // Boost's dn is a quotient of two cosines that both vanish at sn = 1, and
    // 1 - k^2 sn^2 cancels there near the top: k'^2 + k^2 cn^2 keeps its digits.
    return std::sqrt(complementaryModulus * complementaryModulus + modulus * modulus * cn * cn);
}

std::optional<double> ExactSwing::periodS() const
{
    switch (motionKind) {
    case SwingTheory::Kind::Rest:
        return 2 * pi / naturalRate;
    case SwingTheory::Kind::Swing:
        return 4 * quarterK / phaseRate;
    case SwingTheory::Kind::OverTheTop:
        return 2 * quarterK / phaseRate;
    case SwingTheory::Kind::Separatrix:
        break;
    }
    return std::nullopt;
}

TabulatedSwing::TabulatedSwing(const ExactSwing &exact) : exact(exact)
{
    const SwingTheory::Kind kind = exact.kind();
    if (kind != SwingTheory::Kind::Swing && kind != SwingTheory::Kind::OverTheTop)
        return;
    periodS = *exact.periodS();
    nodes.reserve(NodesPerPeriod + 1);
    for (int node = 0; node <= NodesPerPeriod; ++node)
        nodes.push_back(exact.at(periodS * node / NodesPerPeriod));
    turnRad = nodes.back().thetaRad - nodes.front().thetaRad;
}

double TabulatedSwing::thetaRad(double tS) const
{
    if (periodS == 0)
        return exact.thetaRad(tS);
    const double periods = std::floor(tS / periodS);
    const double within = (tS - periods * periodS) / periodS * NodesPerPeriod;
    const int node = std::clamp(static_cast<int>(within), 0, NodesPerPeriod - 1);
    const double s = within - node;
    const double h = periodS / NodesPerPeriod;
    const ExactSwing::State &a = nodes[static_cast<std::size_t>(node)];
    const ExactSwing::State &b = nodes[static_cast<std::size_t>(node) + 1];
    // The cubic Hermite basis on [0, 1], the slopes scaled to the node spacing.
    const double s2 = s * s, s3 = s2 * s;
    const double theta = (2 * s3 - 3 * s2 + 1) * a.thetaRad +
                         (s3 - 2 * s2 + s) * h * a.omegaRadPerS + (-2 * s3 + 3 * s2) * b.thetaRad +
                         (s3 - s2) * h * b.omegaRadPerS;
    return theta + periods * turnRad;
}

ExactSwing exactSwingFromStart(std::int32_t angleDeg, std::int32_t speedCmPerS,
                               std::int32_t lengthCm, double gravityMPerS2)
{
    PendulumState start;
    reset(start, angleDeg, speedCmPerS, lengthCm);
    return ExactSwing(start.theta[0], start.omega[0], start.lengthCm, gravityMPerS2);
}
