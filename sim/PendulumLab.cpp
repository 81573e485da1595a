#include "sim/PendulumLab.h"

void PendulumLab::setInitialValuesSource(std::function<RunParameters()> source)
{
    initialValues = std::move(source);
}

void PendulumLab::setStepObserver(StepObserver observer)
{
    stepObserver = std::move(observer);
}

void PendulumLab::applyInitialValues()
{
    resetFromInitialValues();
    step();
}

void PendulumLab::resetFromInitialValues()
{
    const RunParameters values = initialValues ? initialValues() : DefaultInitialValues;
    reset(model, values.angleDeg, values.speedCmPerS, values.lengthCm);
    recorder.swingReset(values);
}

void PendulumLab::step()
{
    // A click can reach a button before the window system reports the first
    // activation; the model must never step with the zero length of start-up.
    if (model.lengthCm == 0)
        resetFromInitialValues();

    const double previousBobLeft = model.bobLeft;
    const double previousBobTop = model.bobTop;
    advance(model, TickMs);
    recorder.stepped(model.stepSeconds, model.theta[1]);
    // Views redraw from the old box to the new one, which needs both; the step
    // becomes current only after they have.
    if (stepObserver)
        stepObserver(previousBobLeft, previousBobTop);
    commitStep(model);
}

void PendulumLab::start()
{
    running = true;
    runClockMs = 0;
    clear(record);
    recorder.runStarted();
    step();
    sample();
}

void PendulumLab::tick()
{
    if (!running)
        return;
    runClockMs += TickMs;
    step();
    sample();
}

void PendulumLab::sample()
{
    recorder.sampleTaken(runClockMs, model.theta[0], model.omega[0]);
}

void PendulumLab::stop()
{
    running = false;
    recorder.runStopped();
}

MeasureResult PendulumLab::measure(std::int32_t countLimit)
{
    MeasureResult reading = takeReading(record, runClockMs, countLimit);
    recorder.readingTaken(runClockMs);
    if (reading.stopRun)
        stop();
    return reading;
}
