// What the results window reads of a run: the values the run started from,
// the model's own period, the hand readings, the angle and angular velocity
// step by step, and the energy of the swing in force. The Experiment records;
// it computes and formats none of the results.
#pragma once

#include "sim/ExactSwing.h"
#include "sim/PeriodTimer.h"
#include "sim/RunData.h"
#include "sim/RunParameters.h"
#include "sim/RunRecord.h"
#include "sim/SwingEnergy.h"

#include <cstdint>
#include <optional>

class RunRecorder
{
public:
    // The model was reset: the swing starts over, and so does its timing.
    // While a run's clock goes on the run records the change; after it
    // stopped, the values are the next run's and the stopped run keeps its own.
    void swingReset(const RunParameters &parameters);
    // One model step, however it came; the period timer runs on model time.
    void stepped(double stepSeconds, double thetaRad);
    // Start: a new run, with no readings and no samples yet; the clock runs.
    void runStarted();
    // The clock stands still from here on (Stop, or the reading that ends the run).
    void runStopped();
    // The model's state at a tick of the run's clock, after its step.
    void sampleTaken(std::uint32_t clockMs, double thetaRad, double omegaRadPerS);
    void readingTaken(std::uint32_t clockMs);

    // The values of the last reset: the swing in force now, maybe the next run's.
    const RunParameters &swingParameters() const { return swingValues; }
    // The run's own values; before any Start, those of the swing in force.
    const RunRecord &record() const { return runRecord; }
    // Of the run's last swing: after the run stopped, a reset for the next
    // run does not take it away.
    std::optional<double> modelPeriodS() const;
    const RunData &data() const { return run; }
    // Changes whenever a run starts, so a view can tell a new run from a longer one.
    std::uint64_t runNumber() const { return runsStarted; }
    // Changes with anything above, so a view can skip a refresh that would show the same.
    std::uint64_t revision() const { return changes; }

    // The swing in force within the run. A reset during a run starts the swing
    // over, maybe on another rod: the energy, the phase portrait and the exact
    // motion are of the samples since then alone (or since Start, if later).
    // A reset after the run stopped leaves them to the run.
    // Changes whenever the swing in force does, so a view can start over.
    std::uint64_t swingNumber() const { return swingsStarted; }
    // Its first sample's clock time; none until a sample is taken after the last reset or Start.
    std::optional<std::uint32_t> swingStartMs() const { return swingStart; }
    bool inSwing(const ThetaSample &sample) const;
    // The model's time since the last reset at a sample of the swing in force.
    double swingTimeAtS(std::uint32_t clockMs) const;
    // The stepped model's own energy (its g, the rod in force) at a sample.
    Energy energyOf(const ThetaSample &sample) const;
    // E0: at the swing's first sample; none before it.
    std::optional<double> swingStartEnergyJPerKg() const;
    // The frictionless motion from the start of the last reset, with the
    // model's g: what the stepped swing would do if the step lost nothing.
    // Only once there has been a reset.
    ExactSwing exactSwing() const;
    // Measured from the samples of the swing in force.
    EnergyLoss swingEnergyLoss() const { return swingLoss.loss(); }
    std::optional<BottomPass> swingLatestPass() const { return swingLoss.latestPass(); }
    std::optional<double> energyLostSinceReset() const { return swingLoss.lossSinceReset(); }
    std::optional<double> swingLatestPeriodMeanEnergyJPerKg() const
    {
        return swingLoss.latestPeriodMeanEnergyJPerKg();
    }

private:
    void startSwing();

    RunParameters swingValues;
    RunRecord runRecord;
    bool resetSinceStop = false;
    std::uint32_t latestClockMs = 0;
    PeriodTimer periodTimer;
    std::optional<double> stoppedModelPeriodS;
    double swingTimeS = 0; // model time since the last reset
    RunData run;
    std::uint64_t runsStarted = 0;
    bool clockRunning = false;
    std::uint64_t changes = 0;

    std::uint64_t swingsStarted = 0;
    std::optional<std::uint32_t> swingStart;
    double swingStartTimeS = 0; // swingTimeS at swingStart
    double swingStartEnergy = 0;
    EnergyLossMeter swingLoss;
};
