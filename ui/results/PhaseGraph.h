// The phase portrait of the current run as a window shows it, following the
// run ten times a second: the trajectory so far is kept in a picture that
// each refresh adds the new piece to, and the dot is moved. What it draws is
// PhasePlot's.
#pragma once

#include "ui/plot/PhasePlot.h"
#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotLayer.h"
#include "ui/results/RunGraph.h"

#include <QPointF>
#include <cstdint>
#include <optional>

class RunRecorder;

class PhaseGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit PhaseGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // Draws only the trajectory's new piece onto the kept picture, and moves
    // the dot; everything afresh when the scales must grow.
    void follow() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect dotRect(const QPointF &state) const;

    const RunRecorder &recorder;

    PlotFrame shown;
    PhasePlot::Extent shownExtent;
    std::uint64_t shownRun = 0;
    std::uint64_t shownSwing = 0;
    std::optional<std::uint32_t> drawnToMs; // the newest sample in the picture
    std::optional<QPointF> state;           // where the dot is
    PlotLayer layer; // axes, separatrix and the trajectory so far: all but the dot
};
