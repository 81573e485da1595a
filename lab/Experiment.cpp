#include "lab/Experiment.h"

#include <algorithm>

namespace {

const QString StopSeparator = QStringLiteral("---------------");

} // namespace

Experiment::Experiment(Pacing pacing, QObject *parent) : QObject(parent), pacing(pacing)
{
    lab.setStepObserver([this](double previousBobLeft, double previousBobTop) {
        emit stepped(QPointF(previousBobLeft, previousBobTop));
    });
    tickTimer.setInterval(TickMs);
    tickTimer.setTimerType(Qt::PreciseTimer);
    tickTimer.setSingleShot(true);
    connect(&tickTimer, &QTimer::timeout, this, &Experiment::tick);
}

void Experiment::setInitialValuesSource(std::function<RunParameters()> source)
{
    lab.setInitialValuesSource(std::move(source));
}

void Experiment::applyInitialValues()
{
    lab.applyInitialValues();
}

void Experiment::step()
{
    lab.step();
}

void Experiment::start()
{
    lab.start();
    if (pacing == Pacing::ByHand)
        return;
    wallClock.start();
    nextTickDueMs = TickMs;
    tickTimer.start(TickMs);
}

void Experiment::stop()
{
    tickTimer.stop();
    lab.stop();
    emit logged(StopSeparator);
}

void Experiment::measure(std::int32_t countLimit)
{
    const MeasureResult reading = lab.measure(countLimit);
    emit logged(QString::fromStdString(reading.line));
    if (reading.stopRun)
        tickTimer.stop();
}

void Experiment::runFor(std::uint32_t ms)
{
    Q_ASSERT_X(pacing == Pacing::ByHand, "Experiment::runFor", "the timer paces this run");
    for (std::uint32_t ticks = ms / TickMs; ticks > 0 && lab.isRunning(); --ticks)
        tick();
}

void Experiment::tick()
{
    lab.tick();
    if (pacing == Pacing::ByTimer)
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
