#include "ui/plot/PhasePlot.h"

#include "sim/Gravity.h"
#include "sim/RunRecorder.h"
#include "sim/SwingEnergy.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/RunPlot.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Spare = 1.1;
constexpr double RadPerDeg = std::numbers::pi / 180;

// A step of the separatrix's dashed curve, in pixels across.
constexpr int SeparatrixStepPx = 2;

} // namespace

namespace PhasePlot {

PlotFrame frameFor(const QRect &area, const Extent &extent)
{
    // A tenth to spare each way, so that the loop's turning points, and the
    // dot on them, stand clear of the frame.
    const double omega = std::max(extent.omega * Spare, 0.01);
    return PlotFrame(area, RunPlotMargins, angleAxis(extent.degrees, extent.degrees * Spare),
                     roundAxis(-omega, omega, 6));
}

std::vector<QPointF> trajectory(const RunRecorder &recorder, std::optional<std::uint32_t> afterMs,
                                std::uint32_t toMs)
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

Extent extentOf(const RunRecorder &recorder, std::optional<std::uint32_t> afterMs)
{
    Extent extent;
    for (const QPointF &point : trajectory(recorder, afterMs, lastClockMs(recorder.data()))) {
        if (std::isnan(point.x()))
            continue;
        extent.degrees = std::max(extent.degrees, std::abs(point.x()));
        extent.omega = std::max(extent.omega, std::abs(point.y()));
    }
    return extent;
}

std::optional<QPointF> stateAt(const RunRecorder &recorder, std::uint32_t clockMs)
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

void drawStill(PlotPainter &plot, const PlotFrame &frame, const PlotStyle &style,
               const RunRecorder &recorder)
{
    plot.drawAxes(QStringLiteral("θ [°]"), QStringLiteral("ω [rad/s]"));
    const double lengthCm = recorder.record().lastPartParameters().lengthCm;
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
    // The texts keep the translation context of the window's phase portrait,
    // where they were first translated.
    const PlotPainter::LegendEntry legend[] = {
        //: The graph's legend: the path the simulated pendulum took.
        {QCoreApplication::translate("PhaseGraph", "model"), style.curvePen(0)},
        //: The graph's legend: the curve that parts swinging from going round.
        {QCoreApplication::translate("PhaseGraph", "separatrica"), style.dashedCurvePen(1)}};
    plot.drawLegend(legend);
}

} // namespace PhasePlot

void paintPhasePlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                    const PlotStyle &style, const QFont &font)
{
    using namespace PhasePlot;
    const RunData &run = recorder.data();
    const PlotFrame frame = frameFor(area, extentOf(recorder, std::nullopt));
    if (!frame.isDrawable()) {
        painter.fillRect(area, style.background);
        return;
    }
    PlotPainter plot(painter, frame, style, font);
    drawStill(plot, frame, style, recorder);
    if (run.sampleCount() == 0 || !recorder.inSwing(run.sample(run.sampleCount() - 1)))
        return;
    const std::uint32_t newestMs = run.sample(run.sampleCount() - 1).clockMs;
    plot.drawCurve(trajectory(recorder, std::nullopt, newestMs), style.curvePen(0));
    if (const std::optional<QPointF> now = stateAt(recorder, newestMs))
        plot.drawDot(*now, DotRadius, style.marker);
}
