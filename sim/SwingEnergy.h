// The energy of a swing and its phase portrait: what the results window plots
// to show how much the stepped model loses against the exact motion.
#pragma once

#include "sim/Gravity.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Mechanical energy per unit mass in J/kg (m^2/s^2), the length taken in cm
// and converted to m: E = 1/2 L^2 omega^2 + g L (1 - cos theta), zero at rest
// at the bottom.
struct Energy {
    double kineticJPerKg = 0;
    double potentialJPerKg = 0;
    double totalJPerKg() const { return kineticJPerKg + potentialJPerKg; }
};

// Pass the model's float Gravity for the stepped model's own energy.
Energy energyPerKg(double thetaRad, double omegaRadPerS, double lengthCm,
                   double gravityMPerS2 = StandardGravityMPerS2);

// E / E0; none when E0 is 0: a run started at rest at the bottom has no
// motion to compare with.
std::optional<double> energyRatio(double energyJPerKg, double initialEnergyJPerKg);

// The separatrix's upper branch, 2 sqrt(g/L) |cos(theta/2)|, at any angle;
// the lower branch is its negative. Exactly 0 on the top.
double separatrixOmegaRadPerS(double thetaRad, double lengthCm,
                              double gravityMPerS2 = StandardGravityMPerS2);

// A point of the phase portrait: the angle as the bob shows it, in (-180, 180].
struct PhasePoint {
    double thetaDeg = 0;
    double omegaRadPerS = 0;
};
PhasePoint phasePoint(double thetaRad, double omegaRadPerS);

// Whether the bob went over the top between two successive angles, so that a
// line through their phase points would cross the whole plot: the pen lifts there.
bool wrapsBetween(double fromThetaRad, double toThetaRad);

// One state of a run: the model's angle unwrapped, as it steps.
struct MotionSample {
    double tS = 0;
    double thetaRad = 0;
    double omegaRadPerS = 0;
};

// A pass through a bottom (theta = 2 pi n) between two samples, its time and
// energy read off cubics through the angles and through the energies of the
// two samples either side. Taken at the same point of every swing, the energy
// is clear of the stepped model's wobble within a swing (at 10 ms and 100 cm
// ten times a period's loss), and as that wobble is flat through the bottom,
// the pass's time matters little.
struct BottomPass {
    double tS = 0;
    int direction = 0; // +1 to the right (theta growing), -1 to the left
    double energyJPerKg = 0;
};

// Samples in time order, close enough that the bob turns less than half a
// turn between two; a pass counts only with two samples on either side of it.
std::vector<BottomPass> bottomPasses(std::span<const MotionSample> samples, double lengthCm,
                                     double gravityMPerS2 = StandardGravityMPerS2);

struct EnergyLoss {
    // Whole periods between the first and the last pass in the direction of
    // the first (a swing there and back, or one turn over the top).
    int periods = 0;
    // The mean relative loss a period, 1 - (E_last / E_first)^(1 / periods)
    // over those passes; none before a whole period.
    std::optional<double> perPeriod;
    // 1 - E / E0 from the first sample to the last, the wobble within a swing
    // included; none with no motion.
    std::optional<double> sinceStart;
};

EnergyLoss energyLoss(std::span<const MotionSample> samples, double lengthCm,
                      double gravityMPerS2 = StandardGravityMPerS2);

// energyLoss() of a run that grows, fed one sample at a time: after each, the
// same figures as energyLoss() over all the samples so far, at a constant
// cost a sample.
class EnergyLossMeter
{
public:
    EnergyLossMeter(double lengthCm = 100, double gravityMPerS2 = StandardGravityMPerS2);

    // Samples in time order, as bottomPasses() wants them.
    void feed(const MotionSample &sample);
    EnergyLoss loss() const;
    // The latest pass through the bottom, either way: where the energy is
    // clear of the wobble within a swing, and changes only twice a period.
    std::optional<BottomPass> latestPass() const { return newestPass; }
    // The mean energy of the samples over the latest whole period: the energy
    // the period just measured was swung with. Near the top the wobble within
    // a swing is large, and the period depends on the energy most there, so
    // neither the energy at a pass nor at one sample would do.
    std::optional<double> latestPeriodMeanEnergyJPerKg() const { return periodMeanEnergy; }
    // 1 - E / E_reset at the latest pass, where E_reset is the energy a pass at
    // the swing's time 0 would have had: the first pass's, carried back by the
    // mean loss a period. The step's energy wobbles within a swing, and is
    // lowest near the bottom, so the energy the swing was reset with (at a
    // turning point, or wherever it was reset) would count that wobble as a
    // loss; read at the bottom on both ends, the figure is the loss a period
    // times the periods since. None before a pass.
    std::optional<double> lossSinceReset() const;

private:
    double energyOf(const MotionSample &sample) const;

    double lengthCm;
    double gravityMPerS2;
    std::array<MotionSample, 4> recent{}; // the newest last
    std::size_t fed = 0;
    double firstEnergy = 0;
    double lastEnergy = 0;
    std::optional<BottomPass> firstPass;
    std::optional<BottomPass> lastPeriodPass; // the latest in the first pass's direction
    std::optional<BottomPass> newestPass;
    int periods = 0;
    double energySinceLastPeriod = 0; // summed over the samples since
    int samplesSinceLastPeriod = 0;
    std::optional<double> periodMeanEnergy;
};
