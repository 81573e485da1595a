// The lab itself: the pendulum, the run's model clock and its 10 ms ticks, the
// hand readings and the record of the run. QtCore only: the windows are views
// of it that forward the user's actions and show what it signals.
#pragma once

#include "MeasureRecord.h"
#include "Pendulum.h"
#include "RunParameters.h"
#include "RunRecorder.h"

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
    static constexpr std::uint32_t TickMs = 10;

    explicit Experiment(QObject *parent = nullptr);

    // Where a swing's initial values come from; without it, the defaults.
    void setInitialValuesSource(std::function<RunParameters()> source);

    // The swing starts over from the initial values (the run's clock goes on).
    void applyInitialValues();
    // One model step and its redraw.
    void step();
    // A new run: the clock from 0, no readings; the swing goes on as it is.
    void start();
    void stop();
    // countLimit: how many readings after the first end the run.
    void measure(std::int32_t countLimit);

    bool isRunning() const { return tickTimer.isActive(); }
    const PendulumState &pendulum() const { return model; }
    const MeasureRecord &measureRecord() const { return record; }
    std::uint32_t elapsedMs() const { return runClockMs; }
    const RunRecorder &runRecorder() const { return recorder; }

signals:
    // The model has advanced: its next angle and the bob's new box corner are
    // set, and become current once every receiver has returned, so a view
    // redraws here. previousBobCorner is where the bob's box stood before.
    void stepped(QPointF previousBobCorner);
    // A line for the log: a reading, or the separator a Stop leaves.
    void logged(const QString &line);

private:
    void resetFromInitialValues();
    void tick();
    void scheduleNextTick();

    PendulumState model;
    MeasureRecord record;
    RunRecorder recorder;
    std::uint32_t runClockMs = 0;
    QTimer tickTimer;
    QElapsedTimer wallClock; // from the last Start
    qint64 nextTickDueMs = 0;
    std::function<RunParameters()> initialValues;
};
