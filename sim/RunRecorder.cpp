/*
 * Follows the model through its events and keeps what a run is known by: its record of values, its
 * readings and samples, and the period and energy of the swing in force. Two times run side by
 * side: model time, added up step by step since the last reset, and the run's clock in ms, which
 * comes in with samples and readings. The first sample after a reset or Start ties the two
 * together. A step has to be reported before the sample taken after it, as the sample is given the
 * model time reached so far.
 */
#include "sim/RunRecorder.h"

#include "sim/Gravity.h"
#include "sim/Pendulum.h"

namespace {

// The stepped model's g, the float it steps with.
constexpr double ModelGravity = Gravity;

} // namespace

void RunRecorder::swingReset(const RunParameters &parameters)
{
    swingValues = parameters;
    periodTimer.reset();
    swingTimeS = 0;
    if (clockRunning) {
        // Pushed before startSwing, which takes the energy meter's length from the record's last
        // part.
        runRecord.changes.push_back({latestClockMs, run.readings().size(), parameters});
        startSwing();
    } else if (runsStarted == 0) {
        runRecord.start.parameters = parameters;
        startSwing();
    } else {
        // Makes the next Start count as a fresh swing instead of one that goes on.
        resetSinceStop = true;
    }
    ++changes;
}

void RunRecorder::stepped(double stepSeconds, double thetaRad)
{
    swingTimeS += stepSeconds;
    periodTimer.feed(swingTimeS, thetaRad);
    ++changes;
}

void RunRecorder::runStarted()
{
    // The first run has a reset before it: the lab resets before its first step.
    runRecord = {{swingValues, {}, runsStarted > 0 && !resetSinceStop}, {}};
    resetSinceStop = false;
    latestClockMs = 0;
    stoppedModelPeriodS.reset();
    run.clear();
    clockRunning = true;
    ++runsStarted;
    // The period timer and swingTimeS are left alone: Start does not reset the pendulum, so its
    // model time goes on.
    startSwing();
    ++changes;
}

void RunRecorder::startSwing()
{
    ++swingsStarted;
    swingStart.reset();
    swingLoss = EnergyLossMeter(runRecord.lastPartParameters().lengthCm, ModelGravity);
}

void RunRecorder::sampleTaken(std::uint32_t clockMs, double thetaRad, double omegaRadPerS)
{
    if (run.sampleCount() == 0)
        runRecord.start.atStart = {thetaRad, omegaRadPerS};
    latestClockMs = clockMs;
    run.addSample(clockMs, thetaRad, omegaRadPerS);
    const ThetaSample sample = run.sample(run.sampleCount() - 1);
    if (!swingStart) {
        swingStart = clockMs;
        swingStartTimeS = swingTimeS;
        swingStartEnergy = energyOf(sample).totalJPerKg();
    }
    // As stored, so that the figures are those of the samples a view reads.
    swingLoss.feed({swingTimeS, sample.thetaRad, sample.omegaRadPerS});
    ++changes;
}

void RunRecorder::runStopped()
{
    // Only the call that really stops the clock keeps the period; a second one would replace it
    // with what the timer saw since.
    if (clockRunning)
        stoppedModelPeriodS = periodTimer.periodS();
    clockRunning = false;
    ++changes;
}

void RunRecorder::readingTaken(std::uint32_t clockMs)
{
    run.addReading(clockMs, clockRunning);
    ++changes;
}

// With a first sample at 4294967290, clock 10 is 16 ms later and in the swing. This holds for
// samples less than 2^31 ms from the start.
bool RunRecorder::inSwing(const ThetaSample &sample) const
{
    // Clock differences as signed: the run's clock may wrap.
    return swingStart && static_cast<std::int32_t>(sample.clockMs - *swingStart) >= 0;
}

double RunRecorder::swingTimeAtS(std::uint32_t clockMs) const
{
    const std::uint32_t fromMs = swingStart.value_or(clockMs);
    return swingStartTimeS + static_cast<std::int32_t>(clockMs - fromMs) / 1000.0;
}

std::optional<double> RunRecorder::modelPeriodS() const
{
    return clockRunning || runsStarted == 0 ? periodTimer.periodS() : stoppedModelPeriodS;
}

Energy RunRecorder::energyOf(const ThetaSample &sample) const
{
    return energyPerKg(sample.thetaRad, sample.omegaRadPerS,
                       runRecord.lastPartParameters().lengthCm, ModelGravity);
}

std::optional<double> RunRecorder::swingStartEnergyJPerKg() const
{
    if (!swingStart)
        return std::nullopt;
    return swingStartEnergy;
}

ExactSwing RunRecorder::exactSwing() const
{
    const RunParameters &swing = runRecord.lastPartParameters();
    return exactSwingFromStart(swing.angleDeg, swing.speedCmPerS, swing.lengthCm, ModelGravity);
}
