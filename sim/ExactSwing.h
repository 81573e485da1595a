// The frictionless mathematical pendulum's motion from any start, in closed
// form, to draw beside the stepped model, which loses a little energy every step.
#pragma once

#include "sim/Gravity.h"
#include "sim/SwingTheory.h"

#include <cstdint>
#include <optional>
#include <vector>

// theta'' = -(g/L) sin theta with theta from the downward vertical, + to the right.
//
// With w0^2 = g/L and m = sin^2(theta/2) + omega^2 / (4 w0^2), the energy in
// units of the separatrix's:
//   m < 1, a swing:    sin(theta/2) = k sn(u, k), cos(theta/2) = dn(u, k),
//                      omega = 2 k w0 cn(u, k),  k = sqrt(m), u = u0 + w0 t;
//   m > 1, round:      theta = 2 am(u, k), omega = 2 w0 sqrt(m) dn(u, k),
//                      k = 1 / sqrt(m), u = u0 + sqrt(m) w0 t (mirrored for omega < 0);
//   m = 1, separatrix: theta = 2 atan(sinh u), omega = 2 w0 / cosh u, u = u0 + w0 t,
//                      the k = 1 limit of both: the top is only reached as t -> infinity.
// u0 is the incomplete elliptic integral F(am(u0), k) of the start's phase.
class ExactSwing
{
public:
    // lengthCm and gravityMPerS2 positive, everything finite. Pass the model's
    // float Gravity to follow the stepped model's g rather than the standard one.
    ExactSwing(double thetaRad, double omegaRadPerS, double lengthCm,
               double gravityMPerS2 = StandardGravityMPerS2);

    struct State {
        double thetaRad = 0; // unwrapped: continuous from the start, +-2 pi a turn
        double omegaRadPerS = 0;
    };

    // tS from the start; negative times run the motion backwards.
    State at(double tS) const;
    double thetaRad(double tS) const { return at(tS).thetaRad; }
    double omegaRadPerS(double tS) const { return at(tS).omegaRadPerS; }

    // Classified as swingTheory() does, with the same separatrix tolerance.
    SwingTheory::Kind kind() const { return motionKind; }
    // In [0, pi]; pi over the top and on the separatrix.
    double amplitudeRad() const { return amplitude; }
    // A whole swing, or one turn over the top; the small-swing period at rest;
    // none on the separatrix.
    std::optional<double> periodS() const;

private:
    double dnOf(double cn) const;

    SwingTheory::Kind motionKind = SwingTheory::Kind::Rest;
    double startRad = 0;             // the start as given, for a bob at rest
    double bottomRad = 0;            // the bottom 2 pi n the motion is measured from
    double direction = 1;            // +1 or -1: over the top and on the separatrix
    double modulus = 0;              // k
    double complementaryModulus = 0; // k' = sqrt(1 - k^2), from the energy
    double quarterK = 0;             // K(k): the phase u covers 4K a swing, 2K a turn
    double phaseRate = 0;            // du/dt, 1/s
    double startPhase = 0;           // u0
    double omegaScale = 0;           // rad/s: omega = omegaScale times cn, dn or sech
    double naturalRate = 0;          // w0 = sqrt(g/L), rad/s
    double amplitude = 0;
};

// The same motion at very many times, for a plot that follows an hour of
// samples: at() costs some microseconds, this some nanoseconds. One period is
// tabulated, the angle and the angular velocity at each node, and read back
// through the Hermite cubic between two nodes; the angle then agrees with at()
// to far less than a pixel (the tests hold it to 1e-7 rad). A motion with no
// period, at rest or on the separatrix, is cheap to compute and is not tabulated.
class TabulatedSwing
{
public:
    explicit TabulatedSwing(const ExactSwing &exact);

    double thetaRad(double tS) const;

    static constexpr int NodesPerPeriod = 1024;

private:
    ExactSwing exact;
    double periodS = 0; // 0: no table
    double turnRad = 0; // what the angle gains a period: 0 in a swing, +-2 pi over the top
    std::vector<ExactSwing::State> nodes; // NodesPerPeriod + 1, over one period from t = 0
};

// The exact motion from the start that reset() gives the stepped model, the
// integers converted exactly as it converts them.
ExactSwing exactSwingFromStart(std::int32_t angleDeg, std::int32_t speedCmPerS,
                               std::int32_t lengthCm, double gravityMPerS2 = StandardGravityMPerS2);
