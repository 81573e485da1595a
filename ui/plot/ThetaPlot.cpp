#include "ui/plot/ThetaPlot.h"

#include "sim/RunRecorder.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/RunPlot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Seconds against wrapped degrees, broken wherever the angle jumps across
// +-180 degrees.
std::vector<QPointF> curveOf(const std::vector<SampleValue> &points)
{
    std::vector<QPointF> curve;
    curve.reserve(points.size() + 8);
    double previousDeg = 0;
    for (const SampleValue &point : points) {
        const double degrees = wrapAngleDeg(point.value);
        if (!curve.empty() && std::abs(degrees - previousDeg) > 180)
            curve.push_back(PlotBreak);
        curve.emplace_back(point.clockMs / 1000.0, degrees);
        previousDeg = degrees;
    }
    return curve;
}

} // namespace

namespace ThetaPlot {

PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, double largestDeg)
{
    return PlotFrame(area, RunPlotMargins, runTimeAxis(lastMs), angleAxis(largestDeg, largestDeg));
}

double largestWrappedDeg(const std::vector<SampleValue> &points, std::size_t from)
{
    double largest = 0;
    for (std::size_t i = from; i < points.size(); ++i)
        largest = std::max(largest, std::abs(wrapAngleDeg(points[i].value)));
    return largest;
}

double angleOf(const ThetaSample &sample)
{
    return sample.thetaRad;
}

std::optional<TabulatedSwing> exactTable(const RunRecorder &recorder)
{
    if (recorder.record().lastPartParameters().lengthCm <= 0 || !recorder.swingStartMs())
        return std::nullopt;
    return TabulatedSwing(recorder.exactSwing());
}

ThinnedCurve::ValueOf exactAngleOf(const RunRecorder &recorder,
                                   const std::optional<TabulatedSwing> &table)
{
    return [&recorder, &table](const ThetaSample &sample) {
        if (!table || !recorder.inSwing(sample))
            return std::numeric_limits<double>::quiet_NaN();
        return table->thetaRad(recorder.swingTimeAtS(sample.clockMs));
    };
}

void drawStill(PlotPainter &plot, const RunData &run)
{
    plot.drawAxes(QStringLiteral("t [s]"), QStringLiteral("θ [°]"));
    drawReadingMarkers(plot, run);
}

void drawCurves(PlotPainter &plot, const PlotStyle &style, const std::vector<SampleValue> &angle,
                const std::vector<SampleValue> *exact)
{
    // On the screen aliased and one device pixel wide: smoothing, or a wider
    // pen with its joins worked out point by point, costs more ten times a
    // second than the rest of the window together.
    plot.drawCurve(curveOf(angle), style.curvePen(0));
    // Dashed over the model's curve, whose line shows through the gaps.
    if (exact)
        plot.drawCurve(curveOf(*exact), style.dashedCurvePen(1));
}

} // namespace ThetaPlot

void paintThetaPlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                    const PlotStyle &style, const QFont &font, bool withExactMotion)
{
    using namespace ThetaPlot;
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    // The thinning needs only the time axis and the plot's columns, which
    // the angle's scale, found from the thinned curves, leaves as they are.
    PlotFrame frame = frameFor(area, lastMs, 0);
    const std::uint32_t limitMs = timeLimitMs(frame);
    const int columns = frame.plot().width();
    ThinnedCurve angle, exact;
    angle.rebuild(run, limitMs, columns, angleOf);
    double largest = largestWrappedDeg(angle.points());
    std::optional<TabulatedSwing> table;
    if (withExactMotion) {
        table = exactTable(recorder);
        exact.rebuild(run, limitMs, columns, exactAngleOf(recorder, table));
        largest = std::max(largest, largestWrappedDeg(exact.points()));
    }
    frame = frameFor(area, lastMs, largest);
    if (!frame.isDrawable()) {
        painter.fillRect(area, style.background);
        return;
    }
    PlotPainter plot(painter, frame, style, font);
    drawStill(plot, run);
    drawCurves(plot, style, angle.points(), withExactMotion ? &exact.points() : nullptr);
}
