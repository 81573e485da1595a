// The phase portrait of the swing in force: the angular velocity against the
// angle the bob shows, with the separatrix that parts swinging from going
// round, and the current state as a dot. A swing draws a closed loop that
// spirals slowly inwards as the step loses energy; over the top, a wave.
#pragma once

#include "RunGraph.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLayer.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

class PlotPainter;
struct PlotStyle;
class RunRecorder;

class PhaseGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit PhaseGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // Draws only the trajectory's new piece onto the kept picture, and moves
    // the dot; everything afresh when the scales must grow.
    void follow() override;
    void paintForExport(QPainter &painter, const QRect &area) const override;


protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // How far the trajectory reaches, wrapped degrees and rad/s either side of 0.
    struct Extent {
        double degrees = 0;
        double omega = 0;
    };

    PlotFrame frameFor(const QRect &area, const Extent &extent) const;
    // The swing's samples after afterMs (all, if none) up to toMs, as phase
    // points with a break wherever the angle wraps; with the sample before the
    // first, so that the piece joins the curve drawn before it.
    std::vector<QPointF> trajectory(std::optional<std::uint32_t> afterMs, std::uint32_t toMs) const;
    Extent extentOf(std::optional<std::uint32_t> afterMs) const;
    std::optional<QPointF> stateAt(std::uint32_t clockMs) const;
    QRect dotRect(const QPointF &state) const;
    void drawStill(PlotPainter &plot, const PlotFrame &frame, const PlotStyle &style) const;

    const RunRecorder &recorder;

    PlotFrame shown;
    Extent shownExtent;
    std::uint64_t shownRun = ~std::uint64_t{0};
    std::uint64_t shownSwing = ~std::uint64_t{0};
    std::optional<std::uint32_t> drawnToMs; // the newest sample in the picture
    std::optional<QPointF> state;           // where the dot is
    PlotLayer layer; // axes, separatrix and the trajectory so far: all but the dot
};
