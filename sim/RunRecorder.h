// What the results window reads of a run: the values the swing started from,
// the model's own period, the hand readings and the angle step by step. The
// main window records; it computes and formats none of the results.
#pragma once

#include "PeriodTimer.h"
#include "RunData.h"
#include "RunParameters.h"

#include <cstdint>
#include <optional>

class RunRecorder
{
public:
    // The model was reset: the swing starts over, and so does its timing.
    void swingReset(const RunParameters &parameters);
    // One model step, however it came; the period timer runs on model time.
    void stepped(double stepSeconds, double thetaRad);
    // Start: a new run, with no readings and no samples yet; the clock runs.
    void runStarted();
    // The clock stands still from here on (Stop, or the reading that ends the run).
    void runStopped();
    void sampleTaken(std::uint32_t clockMs, double thetaRad);
    void readingTaken(std::uint32_t clockMs);

    const RunParameters &parameters() const { return startedFrom; }
    std::optional<double> modelPeriodS() const { return periodTimer.periodS(); }
    const RunData &data() const { return run; }
    // Changes whenever a run starts, so a view can tell a new run from a longer one.
    std::uint64_t runNumber() const { return runsStarted; }
    // Changes with anything above, so a view can skip a refresh that would show the same.
    std::uint64_t revision() const { return changes; }

private:
    RunParameters startedFrom;
    PeriodTimer periodTimer;
    double swingTimeS = 0; // model time since the last reset
    RunData run;
    std::uint64_t runsStarted = 0;
    bool clockRunning = false;
    std::uint64_t changes = 0;
};
