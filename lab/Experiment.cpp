#include "Experiment.h"

#include <algorithm>

namespace {

const QString StopSeparator = QStringLiteral("---------------");

} // namespace

Experiment::Experiment(QObject *parent) : QObject(parent)
{
    tickTimer.setInterval(TickMs);
    tickTimer.setTimerType(Qt::PreciseTimer);
    tickTimer.setSingleShot(true);
    connect(&tickTimer, &QTimer::timeout, this, &Experiment::tick);
}

void Experiment::setInitialValuesSource(std::function<RunParameters()> source)
{
    initialValues = std::move(source);
}

void Experiment::applyInitialValues()
{
    resetFromInitialValues();
    step();
}

void Experiment::resetFromInitialValues()
{
    const RunParameters values = initialValues ? initialValues() : DefaultInitialValues;
    reset(model, values.angleDeg, values.speedCmPerS, values.lengthCm);
    recorder.swingReset(values);
}

void Experiment::step()
{
    // A click can reach a button before the window system reports the first
    // activation; the model must never step with the zero length of start-up.
    if (model.lengthCm == 0)
        resetFromInitialValues();

    const QPointF previousBobCorner(model.bobLeft, model.bobTop);
    advance(model, TickMs);
    recorder.stepped(model.stepSeconds, model.theta[1]);
    emit stepped(previousBobCorner);
    commitStep(model);
}

void Experiment::start()
{
    runClockMs = 0;
    clear(record);
    recorder.runStarted();
    step();
    recorder.sampleTaken(runClockMs, model.theta[0], model.omega[0]);
    wallClock.start();
    nextTickDueMs = TickMs;
    tickTimer.start(TickMs);
}

void Experiment::stop()
{
    tickTimer.stop();
    recorder.runStopped();
    emit logged(StopSeparator);
}

void Experiment::measure(std::int32_t countLimit)
{
    const MeasureResult reading = takeReading(record, runClockMs, countLimit);
    recorder.readingTaken(runClockMs);
    emit logged(QString::fromStdString(reading.line));
    if (reading.stopRun) {
        tickTimer.stop();
        recorder.runStopped();
    }
}

void Experiment::tick()
{
    runClockMs += TickMs;
    step();
    recorder.sampleTaken(runClockMs, model.theta[0], model.omega[0]);
    scheduleNextTick();
}

void Experiment::scheduleNextTick()
{
    // Model time must keep pace with the wall clock, so the ticks keep to a
    // 10 ms grid: one that comes late is followed by one that comes early,
    // where a repeating timer would let every delay push all later ticks back.
    // A stall longer than a few ticks (a suspended machine) is not made up.
    constexpr qint64 MaxCatchUpMs = 5 * TickMs;
    nextTickDueMs += TickMs;
    const qint64 nowMs = wallClock.elapsed();
    if (nowMs - nextTickDueMs > MaxCatchUpMs)
        nextTickDueMs = nowMs + TickMs;
    tickTimer.start(static_cast<int>(std::max<qint64>(nextTickDueMs - nowMs, 0)));
}
