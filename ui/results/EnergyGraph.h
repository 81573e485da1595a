// The energy graph of the current run as a window shows it, following the run
// ten times a second: the curves are kept thinned between refreshes, the axes,
// readings and legend in a picture of their own, and a refresh repaints only
// the columns that changed. What it draws is EnergyPlot's.
#pragma once

#include "ui/plot/EnergyPlot.h"
#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotLayer.h"
#include "ui/results/RunGraph.h"

#include <cstdint>

class RunRecorder;

class EnergyGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit EnergyGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    void follow() override;

    // The line under the plot, drawn in the graph rather than in a label of
    // the window: its figures change at nearly every refresh, and a label's
    // new text lays out the whole window again, which cost more than the graph.
    void setNote(const QString &text);
    const QString &note() const { return noteText; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const RunRecorder &recorder;

    PlotFrame shown;
    EnergyPlot::Curves curves;
    std::uint64_t shownRun = 0;
    std::uint64_t shownSwing = 0;
    std::size_t shownReadings = 0;
    bool shownStill = false; // no motion, as the still layer says
    QString noteText;
    PlotLayer stillLayer;
};
