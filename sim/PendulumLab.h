// The lab without a clock: the pendulum, the hand readings, the record of the
// run and the run's model clock, moved on in the one order the program keeps.
// Whatever paces it (the Experiment's timer, a test by hand) calls tick(); the
// clock counts model time, 10 ms a tick, whatever the wall clock did.
#pragma once

#include "sim/MeasureRecord.h"
#include "sim/Pendulum.h"
#include "sim/RunParameters.h"
#include "sim/RunRecorder.h"

#include <cstdint>
#include <functional>

class PendulumLab
{
public:
    // One model step a tick, and the run's clock moves on by as much.
    static constexpr std::uint32_t TickMs = 10;

    // Told within every step, once the model has advanced and before the step
    // is committed: the next angle and the bob's new box corner are set while
    // the current ones still hold, so a view can wipe the old bob and draw the
    // new one. The arguments are where the bob's box stood before.
    using StepObserver = std::function<void(double previousBobLeft, double previousBobTop)>;

    // Where a swing's initial values come from; without it, the defaults.
    void setInitialValuesSource(std::function<RunParameters()> source);
    void setStepObserver(StepObserver observer);

    // The swing starts over from the initial values (the run's clock goes on).
    void applyInitialValues();
    // One model step, with or without a run.
    void step();
    // A new run: the clock from 0, no readings, a step and its sample at 0 ms;
    // the swing goes on as it is.
    void start();
    // While the run goes on: the clock moves on by TickMs, a step, its sample.
    // A stopped run's clock stands still, so then it does nothing.
    void tick();
    void stop();
    // A reading of the run's clock. countLimit: how many readings after the
    // first end the run; the reading that reaches it stops the run.
    MeasureResult measure(std::int32_t countLimit);

    bool isRunning() const { return running; }
    std::uint32_t elapsedMs() const { return runClockMs; }
    const PendulumState &pendulum() const { return model; }
    const MeasureRecord &measureRecord() const { return record; }
    const RunRecorder &runRecorder() const { return recorder; }

private:
    void resetFromInitialValues();
    void sample();

    PendulumState model;
    MeasureRecord record;
    RunRecorder recorder;
    std::uint32_t runClockMs = 0;
    bool running = false;
    std::function<RunParameters()> initialValues;
    StepObserver stepObserver;
};
