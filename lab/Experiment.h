// The lab itself: the pendulum, the run's model clock and its 10 ms ticks, the
// hand readings and the record of the run. QtCore only: the windows are views
// of it that forward the user's actions and show what it signals. The order of
// the calls is PendulumLab's; this adds the timer that paces it and the signals.
#pragma once

#include "sim/MeasureRecord.h"
#include "sim/Pendulum.h"
#include "sim/PendulumLab.h"
#include "sim/RunParameters.h"
#include "sim/RunRecorder.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class Experiment : public QObject
{
    Q_OBJECT

public:
    // One model step a tick, and the run's clock moves on by as much.
    static constexpr std::uint32_t TickMs = PendulumLab::TickMs;

    // What gives the ticks of a run: the timer, on a 10 ms grid of the wall
    // clock, or the caller, through runFor(), so that a test steps the run to
    // the state it wants without waiting on a clock.
    enum class Pacing { ByTimer, ByHand };

    explicit Experiment(Pacing pacing = Pacing::ByTimer, QObject *parent = nullptr);

    // Where a swing's initial values come from; without it, the defaults.
    void setInitialValuesSource(std::function<RunParameters()> source);

    // The swing starts over from the initial values (the run's clock goes on).
    void applyInitialValues();
    // One model step, signalled as stepped() for the views to redraw.
    void step();
    // A new run: the clock from 0, no readings; the swing goes on as it is.
    void start();
    void stop();
    // countLimit: how many readings after the first end the run.
    void measure(std::int32_t countLimit);
    // Paced by hand only: the ticks the timer would give in ms of wall clock
    // (ms / TickMs of them), each with its signals; none once the run stops.
    void runFor(std::uint32_t ms);

    // The run is going: its clock moves on with every tick.
    bool isRunning() const { return lab.isRunning(); }
    const PendulumState &pendulum() const { return lab.pendulum(); }
    const MeasureRecord &measureRecord() const { return lab.measureRecord(); }
    std::uint32_t elapsedMs() const { return lab.elapsedMs(); }
    const RunRecorder &runRecorder() const { return lab.runRecorder(); }

signals:
    // The model has advanced: its next angle and the bob's new box corner are
    // set, and become current once every receiver has returned, so a view
    // redraws here. previousBobCorner is where the bob's box stood before.
    void stepped(QPointF previousBobCorner);
    // A line for the log: a reading, or the separator a Stop leaves.
    void logged(const QString &line);

private:
    void tick();
    void scheduleNextTick();

    const Pacing pacing;
    PendulumLab lab;
    QTimer tickTimer;
    QElapsedTimer wallClock; // from the last Start
    qint64 nextTickDueMs = 0;
};
