#include "PhaseGraph.h"

#include "Gravity.h"
#include "RunRecorder.h"
#include "SwingEnergy.h"
#include "plot/PlotPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QMargins Margins(46, 20, 14, 34);
constexpr double DotRadius = 4;
constexpr double Spare = 1.1;
constexpr double RadPerDeg = std::numbers::pi / 180;

// A step of the separatrix's dashed curve, in pixels across.
constexpr int SeparatrixStepPx = 2;

} // namespace

PhaseGraph::PhaseGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Fázový portrét"));
}

PlotFrame PhaseGraph::frameFor(const QRect &area, const Extent &extent) const
{
    // A tenth to spare each way, so that the loop's turning points, and the
    // dot on them, stand clear of the frame. Once the bob goes round, the
    // angle's whole circle, as on the angle graph.
    const double degrees = std::max(extent.degrees * Spare, 1.0);
    const AxisScale angle =
        extent.degrees > 90 ? AxisScale{-180, 180, 90} : roundAxis(-degrees, degrees, 6);
    const double omega = std::max(extent.omega * Spare, 0.01);
    return PlotFrame(area, Margins, angle, roundAxis(-omega, omega, 6));
}

std::vector<QPointF> PhaseGraph::trajectory(std::optional<std::uint32_t> afterMs,
                                            std::uint32_t toMs) const
{
    const RunData &run = recorder.data();
    // Back from the newest sample to the first to draw: a follow() takes in
    // only the last tenth of a second.
    std::size_t first = run.sampleCount();
    while (first > 0) {
        const ThetaSample sample = run.sample(first - 1);
        if (!recorder.inSwing(sample) ||
            (afterMs && static_cast<std::int32_t>(sample.clockMs - *afterMs) < 0))
            break;
        --first;
    }
    std::vector<QPointF> points;
    std::optional<double> previousRad;
    for (std::size_t i = first; i < run.sampleCount(); ++i) {
        const ThetaSample sample = run.sample(i);
        if (static_cast<std::int32_t>(sample.clockMs - toMs) > 0)
            break;
        if (previousRad && wrapsBetween(*previousRad, sample.thetaRad))
            points.push_back(PlotBreak);
        const PhasePoint point = phasePoint(sample.thetaRad, sample.omegaRadPerS);
        points.emplace_back(point.thetaDeg, point.omegaRadPerS);
        previousRad = sample.thetaRad;
    }
    return points;
}

PhaseGraph::Extent PhaseGraph::extentOf(std::optional<std::uint32_t> afterMs) const
{
    Extent extent;
    for (const QPointF &point : trajectory(afterMs, lastClockMs(recorder.data()))) {
        if (std::isnan(point.x()))
            continue;
        extent.degrees = std::max(extent.degrees, std::abs(point.x()));
        extent.omega = std::max(extent.omega, std::abs(point.y()));
    }
    return extent;
}

std::optional<QPointF> PhaseGraph::stateAt(std::uint32_t clockMs) const
{
    const RunData &run = recorder.data();
    for (std::size_t i = run.sampleCount(); i > 0; --i) {
        const ThetaSample sample = run.sample(i - 1);
        if (sample.clockMs == clockMs) {
            const PhasePoint point = phasePoint(sample.thetaRad, sample.omegaRadPerS);
            return QPointF(point.thetaDeg, point.omegaRadPerS);
        }
        if (static_cast<std::int32_t>(sample.clockMs - clockMs) < 0)
            break;
    }
    return std::nullopt;
}

QRect PhaseGraph::dotRect(const QPointF &at) const
{
    const QPointF centre = shown.map(at);
    const int reach = static_cast<int>(std::ceil(DotRadius)) + 2;
    return QRect(static_cast<int>(std::floor(centre.x())) - reach,
                 static_cast<int>(std::floor(centre.y())) - reach, 2 * reach + 1, 2 * reach + 1);
}

void PhaseGraph::follow()
{
    const RunData &run = recorder.data();
    std::optional<std::uint32_t> newestMs;
    if (run.sampleCount() > 0 && recorder.inSwing(run.sample(run.sampleCount() - 1)))
        newestMs = run.sample(run.sampleCount() - 1).clockMs;

    const bool restart = recorder.runNumber() != shownRun || recorder.swingNumber() != shownSwing ||
                         shown.area() != rect();
    Extent grown = restart ? extentOf(std::nullopt) : shownExtent;
    if (!restart && drawnToMs && newestMs != drawnToMs) {
        const Extent added = extentOf(drawnToMs);
        grown.degrees = std::max(grown.degrees, added.degrees);
        grown.omega = std::max(grown.omega, added.omega);
    }
    const PlotFrame frame = frameFor(rect(), grown);
    if (!restart && frame == shown && (!newestMs || newestMs == drawnToMs))
        return;
    if (restart || frame != shown || !drawnToMs) {
        shownRun = recorder.runNumber();
        shownSwing = recorder.swingNumber();
        shownExtent = grown;
        shown = frame;
        drawnToMs = newestMs;
        state = newestMs ? stateAt(*newestMs) : std::nullopt;
        layer.invalidate();
        update();
        return;
    }
    if (!shown.isDrawable())
        return;

    // The new piece, from the last point drawn, onto the kept picture.
    const std::vector<QPointF> piece = trajectory(drawnToMs, *newestMs);
    const PlotStyle style = PlotStyle::screen(palette());
    layer.drawOn([&](QPainter &painter) {
        PlotPainter plot(painter, shown, style, font());
        plot.drawCurve(piece, style.curvePen(0));
    });
    QRect changed = state ? dotRect(*state) : QRect();
    for (const QPointF &point : piece)
        if (!std::isnan(point.x()))
            changed |= dotRect(point);
    shownExtent = grown;
    drawnToMs = newestMs;
    state = stateAt(*newestMs);
    if (state)
        changed |= dotRect(*state);
    update(changed);
}

void PhaseGraph::resizeEvent(QResizeEvent *)
{
    if (isVisible())
        follow();
}

void PhaseGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!shown.isDrawable()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    const PlotStyle style = PlotStyle::screen(palette());
    layer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &still) {
        PlotPainter plot(still, shown, style, font());
        drawStill(plot, shown, style);
        if (drawnToMs)
            plot.drawCurve(trajectory(std::nullopt, *drawnToMs), style.curvePen(0));
    });
    if (state) {
        PlotPainter plot(painter, shown, style, font());
        plot.drawDot(*state, DotRadius, style.marker);
    }
}

void PhaseGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    const RunData &run = recorder.data();
    const PlotFrame frame = frameFor(area, extentOf(std::nullopt));
    if (!frame.isDrawable())
        return;
    const PlotStyle style = PlotStyle::print();
    PlotPainter plot(painter, frame, style, font());
    drawStill(plot, frame, style);
    if (run.sampleCount() == 0 || !recorder.inSwing(run.sample(run.sampleCount() - 1)))
        return;
    const std::uint32_t newestMs = run.sample(run.sampleCount() - 1).clockMs;
    plot.drawCurve(trajectory(std::nullopt, newestMs), style.curvePen(0));
    if (const std::optional<QPointF> now = stateAt(newestMs))
        plot.drawDot(*now, DotRadius, style.marker);
}

void PhaseGraph::drawStill(PlotPainter &plot, const PlotFrame &frame, const PlotStyle &style) const
{
    plot.drawAxes(QStringLiteral("θ [°]"), QStringLiteral("ω [rad/s]"));
    const double lengthCm = recorder.parameters().lengthCm;
    if (lengthCm <= 0)
        return;
    // Both branches of the separatrix across the whole angle axis; they meet
    // on the top at +-180 degrees.
    const AxisScale &angle = frame.xAxis();
    const int steps = std::max(frame.plot().width() / SeparatrixStepPx, 2);
    std::vector<QPointF> upper, lower;
    for (int step = 0; step <= steps; ++step) {
        const double degrees = angle.min + (angle.max - angle.min) * step / steps;
        const double omega =
            separatrixOmegaRadPerS(degrees * RadPerDeg, lengthCm, static_cast<double>(Gravity));
        upper.emplace_back(degrees, omega);
        lower.emplace_back(degrees, -omega);
    }
    plot.drawCurve(upper, style.dashedCurvePen(1));
    plot.drawCurve(lower, style.dashedCurvePen(1));
    const PlotPainter::LegendEntry legend[] = {
        //: The graph's legend: the path the simulated pendulum took.
        {tr("model"), style.curvePen(0)},
        //: The graph's legend: the curve that parts swinging from going round.
        {tr("separatrica"), style.dashedCurvePen(1)}};
    plot.drawLegend(legend);
}
