// The angle graph of the current run as a window shows it, following the run
// ten times a second: the curves are kept thinned between refreshes, the axes
// and readings in a picture of their own, and a refresh repaints only the
// columns that changed. What it draws is ThetaPlot's.
#pragma once

#include "sim/ThinnedCurve.h"
#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotLayer.h"
#include "ui/plot/ThetaPlot.h"
#include "ui/results/RunGraph.h"

#include <cstdint>
#include <optional>

class RunRecorder;

class ThetaGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit ThetaGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // Repaints only the newest columns, unless the scale or the readings changed.
    void follow() override;

    // The exact motion is off at first: the graph is then as it always was.
    void setExactShown(bool shown);
    bool isExactShown() const { return exactShown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void thinAll();

    const RunRecorder &recorder;

    // What the screen shows, kept between refreshes.
    PlotFrame shown;
    ThinnedCurve angle;      // at most four samples a pixel column
    ThinnedCurve exactAngle; // the exact motion at the same samples' times
    double largestDeg = 0;   // of the thinned curves, wrapped
    std::uint64_t shownRun = 0;
    std::uint64_t shownSwing = 0;
    std::size_t shownReadings = 0;
    bool exactShown = false;
    std::optional<TabulatedSwing> exact; // of the swing shown, while it is drawn
    PlotLayer stillLayer;                // axes, grid, labels and readings: all but the curves
};
