#include "sim/SwingEnergy.h"

#include "sim/RunData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;
constexpr double TurnRad = 2 * pi;

// The cubic through four samples' values, at tS.
template <typename Value>
double cubicAt(std::span<const MotionSample, 4> nodes, Value value, double tS)
{
    double sum = 0;
    for (std::size_t j = 0; j < 4; ++j) {
        double weight = 1;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k != j)
                weight *= (tS - nodes[k].tS) / (nodes[j].tS - nodes[k].tS);
        }
        sum += weight * value(nodes[j]);
    }
    return sum;
}

} // namespace

Energy energyPerKg(double thetaRad, double omegaRadPerS, double lengthCm, double gravityMPerS2)
{
    const double lengthM = lengthCm / 100;
    // 1 - cos theta as 2 sin^2(theta/2), which keeps its digits in a small
    // swing; on the reduced angle, so that a whole number of turns gives exactly 0.
    const double halfSin = std::sin(std::remainder(thetaRad, TurnRad) / 2);
    return {0.5 * lengthM * lengthM * omegaRadPerS * omegaRadPerS,
            2 * gravityMPerS2 * lengthM * halfSin * halfSin};
}

std::optional<double> energyRatio(double energyJPerKg, double initialEnergyJPerKg)
{
    if (initialEnergyJPerKg == 0)
        return std::nullopt;
    return energyJPerKg / initialEnergyJPerKg;
}

double separatrixOmegaRadPerS(double thetaRad, double lengthCm, double gravityMPerS2)
{
    // |cos(theta/2)| as sin((pi - |theta|)/2): pi - |theta| is exact near the
    // top, so the branches meet there at exactly 0.
    const double fromTopRad = pi - std::abs(std::remainder(thetaRad, TurnRad));
    return 2 * std::sqrt(gravityMPerS2 * 100 / lengthCm) * std::sin(fromTopRad / 2);
}

PhasePoint phasePoint(double thetaRad, double omegaRadPerS)
{
    return {wrapAngleDeg(thetaRad), omegaRadPerS};
}

bool wrapsBetween(double fromThetaRad, double toThetaRad)
{
    const double shownDeg = wrapAngleDeg(toThetaRad) - wrapAngleDeg(fromThetaRad);
    const double movedDeg = (toThetaRad - fromThetaRad) * (180 / pi);
    // Written so that a non-finite angle also lifts the pen.
    return !(std::abs(shownDeg - movedDeg) <= 180);
}

std::vector<BottomPass> bottomPasses(std::span<const MotionSample> samples, double lengthCm,
                                     double gravityMPerS2)
{
    std::vector<BottomPass> passes;
    for (std::size_t i = 2; i + 1 < samples.size(); ++i) {
        const MotionSample &from = samples[i - 1], &to = samples[i];
        // A sample exactly on a bottom counts as just above it, so a pass is
        // counted once however the samples fall.
        const double fromTurn = std::floor(from.thetaRad / TurnRad);
        const double toTurn = std::floor(to.thetaRad / TurnRad);
        if (fromTurn == toTurn)
            continue;
        const double bottomRad = std::max(fromTurn, toTurn) * TurnRad;
        const std::span<const MotionSample, 4> nodes = samples.subspan(i - 2).first<4>();
        const auto theta = [](const MotionSample &s) { return s.thetaRad; };
        const auto omega = [](const MotionSample &s) { return s.omegaRadPerS; };
        const auto energy = [&](const MotionSample &s) {
            return energyPerKg(s.thetaRad, s.omegaRadPerS, lengthCm, gravityMPerS2).totalJPerKg();
        };

        double tS = from.tS +
                    (bottomRad - from.thetaRad) / (to.thetaRad - from.thetaRad) * (to.tS - from.tS);
        // Newton on the cubic through the angles takes the time from the chord's
        // O(h^3) to the cubic's O(h^4); omega, near enough its slope, only sets
        // how fast that converges.
        for (int round = 0; round < 3; ++round) {
            const double slope = cubicAt(nodes, omega, tS);
            if (slope == 0)
                break;
            tS = std::clamp(tS - (cubicAt(nodes, theta, tS) - bottomRad) / slope, from.tS, to.tS);
        }
        passes.push_back({tS, to.thetaRad > from.thetaRad ? 1 : -1, cubicAt(nodes, energy, tS)});
    }
    return passes;
}

EnergyLoss energyLoss(std::span<const MotionSample> samples, double lengthCm, double gravityMPerS2)
{
    EnergyLossMeter meter(lengthCm, gravityMPerS2);
    for (const MotionSample &sample : samples)
        meter.feed(sample);
    return meter.loss();
}

EnergyLossMeter::EnergyLossMeter(double lengthCm, double gravityMPerS2)
    : lengthCm(lengthCm), gravityMPerS2(gravityMPerS2)
{
}

double EnergyLossMeter::energyOf(const MotionSample &sample) const
{
    return energyPerKg(sample.thetaRad, sample.omegaRadPerS, lengthCm, gravityMPerS2).totalJPerKg();
}

void EnergyLossMeter::feed(const MotionSample &sample)
{
    std::rotate(recent.begin(), recent.begin() + 1, recent.end());
    recent.back() = sample;
    lastEnergy = energyOf(sample);
    if (fed++ == 0)
        firstEnergy = lastEnergy;
    energySinceLastPeriod += lastEnergy;
    ++samplesSinceLastPeriod;
    if (fed < recent.size())
        return;
    // A pass between the middle two of the last four samples: bottomPasses()
    // over those four finds exactly the pass it finds there over the whole run.
    for (const BottomPass &pass : bottomPasses(recent, lengthCm, gravityMPerS2)) {
        newestPass = pass;
        if (firstPass && pass.direction != firstPass->direction)
            continue;
        if (!firstPass) {
            firstPass = pass;
        } else {
            ++periods;
            lastPeriodPass = pass;
            periodMeanEnergy = energySinceLastPeriod / samplesSinceLastPeriod;
        }
        energySinceLastPeriod = 0;
        samplesSinceLastPeriod = 0;
    }
}

EnergyLoss EnergyLossMeter::loss() const
{
    EnergyLoss loss;
    if (fed == 0)
        return loss;
    if (const auto ratio = energyRatio(lastEnergy, firstEnergy))
        loss.sinceStart = 1 - *ratio;
    loss.periods = periods;
    if (!lastPeriodPass)
        return loss;
    if (const auto ratio = energyRatio(lastPeriodPass->energyJPerKg, firstPass->energyJPerKg)) {
        // expm1 keeps the digits of a loss of a few parts in 10^5.
        loss.perPeriod = -std::expm1(std::log(*ratio) / periods);
    }
    return loss;
}

std::optional<double> EnergyLossMeter::lossSinceReset() const
{
    if (!firstPass || !newestPass)
        return std::nullopt;
    double resetEnergy = firstPass->energyJPerKg;
    const EnergyLoss measured = loss();
    if (measured.perPeriod && lastPeriodPass && firstPass->tS > 0) {
        const double periodS = (lastPeriodPass->tS - firstPass->tS) / measured.periods;
        if (periodS > 0)
            resetEnergy *= std::exp(-std::log1p(-*measured.perPeriod) * firstPass->tS / periodS);
    }
    const std::optional<double> ratio = energyRatio(newestPass->energyJPerKg, resetEnergy);
    if (!ratio)
        return std::nullopt;
    return 1 - *ratio;
}
