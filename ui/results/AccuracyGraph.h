// How the hand timed the current run, as a window shows it: each reading's
// offset from its moment, worked out again only when the readings change, the
// swing starts over, or the moment after the latest reading has come; every
// other refresh costs a comparison. What it draws is AccuracyPlot's.
#pragma once

#include "sim/HandTiming.h"
#include "ui/results/RunGraph.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

class RunRecorder;

class AccuracyGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit AccuracyGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    void follow() override;

signals:
    // The timing was worked out anew (it may read the same).
    void timingChanged(const HandTiming &timing);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const RunRecorder &recorder;
    HandTiming worked;
    // The run, the swing and the count of timed readings the timing is of.
    std::tuple<std::uint64_t, std::uint64_t, std::size_t> workedFor{0, 0, 0};
    bool workedOnce = false;
};
