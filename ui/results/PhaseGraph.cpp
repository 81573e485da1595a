/*
 * Keeps a picture of the trajectory in step with the recorder. follow() compares the run, swing,
 * widget area and newest sample with what was last drawn, then does nothing, invalidates the layer
 * for a full redraw, or adds only the new piece to it. paintEvent() draws from the fields follow()
 * left, with the dot on top of the layer, so moving the dot never touches the kept curve.
 */
#include "ui/results/PhaseGraph.h"

#include "sim/RunRecorder.h"
#include "ui/plot/PlotPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace PhasePlot;

PhaseGraph::PhaseGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Fázový portrét"));
}

QRect PhaseGraph::dotRect(const QPointF &at) const
{
    const QPointF centre = shown.map(at);
    // The margin covers the dot's soft edge wherever the centre falls within its pixel: a radius
    // of 4 would give a reach of 6 and a square of 13 pixels.
    const int reach = static_cast<int>(std::ceil(DotRadius)) + 2;
    return QRect(static_cast<int>(std::floor(centre.x())) - reach,
                 static_cast<int>(std::floor(centre.y())) - reach, 2 * reach + 1, 2 * reach + 1);
}

void PhaseGraph::follow()
{
    const RunData &run = recorder.data();
    std::optional<std::uint32_t> newestMs;
    // Stays empty when there is no sample, or when the newest is not in the current swing.
    if (run.sampleCount() > 0 && recorder.inSwing(run.sample(run.sampleCount() - 1)))
        newestMs = run.sample(run.sampleCount() - 1).clockMs;

    const bool restart = drawAfresh || recorder.runNumber() != shownRun ||
                         recorder.swingNumber() != shownSwing || shown.area() != rect();
    Extent grown = restart ? extentOf(recorder, std::nullopt) : shownExtent;
    if (!restart && drawnToMs && newestMs != drawnToMs) {
        const Extent added = extentOf(recorder, drawnToMs);
        grown.degrees = std::max(grown.degrees, added.degrees);
        grown.omega = std::max(grown.omega, added.omega);
    }
    const PlotFrame frame = frameFor(rect(), grown);
    if (!restart && frame == shown && (!newestMs || newestMs == drawnToMs))
        return;
    // Without drawnToMs there is no point to continue from, so a swing's first sample also takes
    // this path.
    if (restart || frame != shown || !drawnToMs) {
        drawAfresh = false;
        shownRun = recorder.runNumber();
        shownSwing = recorder.swingNumber();
        shownExtent = grown;
        shown = frame;
        drawnToMs = newestMs;
        state = newestMs ? stateAt(recorder, *newestMs) : std::nullopt;
        layer.invalidate();
        update();
        return;
    }
    if (!shown.isDrawable())
        return;

    // The new piece, from the last point drawn, onto the kept picture.
    const std::vector<QPointF> piece = trajectory(recorder, drawnToMs, *newestMs);
    const PlotStyle style = PlotStyle::screen(palette());
    layer.drawOn([&](QPainter &painter) {
        PlotPainter plot(painter, shown, style, font());
        plot.drawCurve(piece, style.curvePen(0));
    });
    // Starts with the dot's old place, which must be repainted to erase it. The union is a
    // bounding rectangle, so it also covers the lines between the points; NaN points have no pixel
    // position and are skipped.
    QRect changed = state ? dotRect(*state) : QRect();
    for (const QPointF &point : piece)
        if (!std::isnan(point.x()))
            changed |= dotRect(point);
    shownExtent = grown;
    drawnToMs = newestMs;
    state = stateAt(recorder, *newestMs);
    if (state)
        changed |= dotRect(*state);
    update(changed);
}

void PhaseGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (paintedBlank(painter, shown.isDrawable()))
        return;
    const PlotStyle style = PlotStyle::screen(palette());
    layer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &still) {
        PlotPainter plot(still, shown, style, font());
        drawStill(plot, shown, style, recorder);
        // Ends at drawnToMs, not at the recorder's newest sample, so that the next piece from
        // follow() joins on exactly.
        if (drawnToMs)
            plot.drawCurve(trajectory(recorder, std::nullopt, *drawnToMs), style.curvePen(0));
    });
    if (state) {
        PlotPainter plot(painter, shown, style, font());
        plot.drawDot(*state, DotRadius, style.marker);
    }
}
