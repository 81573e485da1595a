#include "ThetaGraph.h"

#include "RunRecorder.h"
#include "plot/PlotPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fixed rather than fitted to the labels, so the plot keeps its place while
// the scales grow; the top row holds the readings' numbers.
const QMargins Margins(46, 20, 14, 34);

double largestWrappedDeg(const std::vector<SampleValue> &points, std::size_t from = 0)
{
    double largest = 0;
    for (std::size_t i = from; i < points.size(); ++i)
        largest = std::max(largest, std::abs(wrapAngleDeg(points[i].value)));
    return largest;
}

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

double angleOf(const ThetaSample &sample)
{
    return sample.thetaRad;
}

} // namespace

ThetaGraph::ThetaGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Graf uhla v čase"));
}

PlotFrame ThetaGraph::frameFor(const QRect &area, std::uint32_t lastMs, double largestDegrees) const
{
    // Once the bob goes round, only the whole circle makes a steady scale.
    // Otherwise three steps each side of zero.
    const double extent = std::max(largestDegrees, 1.0);
    const AxisScale angle =
        largestDegrees > 90 ? AxisScale{-180, 180, 90} : roundAxis(-extent, extent, 6);
    return PlotFrame(area, Margins, timeAxis(lastMs), angle);
}

std::optional<TabulatedSwing> ThetaGraph::exactTable() const
{
    if (recorder.parameters().lengthCm <= 0 || !recorder.swingStartMs())
        return std::nullopt;
    return TabulatedSwing(recorder.exactSwing());
}

ThinnedCurve::ValueOf ThetaGraph::exactValue(const std::optional<TabulatedSwing> &table) const
{
    return [this, &table](const ThetaSample &sample) {
        if (!table || !recorder.inSwing(sample))
            return std::numeric_limits<double>::quiet_NaN();
        return table->thetaRad(recorder.swingTimeAtS(sample.clockMs));
    };
}

void ThetaGraph::setExactShown(bool shownNow)
{
    if (exactShown == shownNow)
        return;
    exactShown = shownNow;
    shownRun = ~std::uint64_t{0}; // everything afresh
    follow();
}

void ThetaGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const bool newRun = recorder.runNumber() != shownRun;
    // The exact motion starts over with each swing, and can be drawn from
    // its first sample on.
    const bool newSwing = exactShown && recorder.swingNumber() != shownSwing;
    const bool exactDue =
        exactShown && !exact && recorder.swingStartMs() && recorder.parameters().lengthCm > 0;
    const PlotFrame frame = frameFor(rect(), lastMs, newRun ? 0 : largestDeg);
    if (newRun || newSwing || exactDue || frame.xAxis() != shown.xAxis() ||
        frame.plot() != shown.plot()) {
        shownRun = recorder.runNumber();
        shown = frame;
        thinAll();
        shown = frameFor(rect(), lastMs, largestDeg);
        shownReadings = run.timedReadings().size();
        stillLayer.invalidate();
        update();
        return;
    }
    if (shown.plot().width() <= 0)
        return;

    const std::uint32_t limitMs = limitMsOf(shown);
    const int columns = shown.plot().width();
    const std::size_t keptAngle = angle.points().size();
    std::uint32_t fromMs = angle.extend(run, limitMs, columns, angleOf);
    largestDeg = std::max(
        largestDeg, largestWrappedDeg(angle.points(), std::min(keptAngle, angle.points().size())));
    if (exactShown) {
        const std::size_t keptExact = exactAngle.points().size();
        fromMs = std::min(fromMs, exactAngle.extend(run, limitMs, columns, exactValue(exact)));
        largestDeg = std::max(largestDeg,
                              largestWrappedDeg(exactAngle.points(),
                                                std::min(keptExact, exactAngle.points().size())));
    }

    const PlotFrame grown = frameFor(rect(), lastMs, largestDeg);
    if (grown.yAxis() != shown.yAxis() || run.timedReadings().size() != shownReadings) {
        shown = grown;
        shownReadings = run.timedReadings().size();
        stillLayer.invalidate();
        update();
        return;
    }
    // A dashed line wider than a device pixel, stroked under a clip, does not
    // always lay its dashes where the same line stroked whole does (measured at
    // twice the density): while the exact motion is drawn, the plot is
    // repainted whole.
    if (exactShown) {
        update(shown.plot().adjusted(-2, -2, 2, 2));
        return;
    }
    const int left = static_cast<int>(std::floor(shown.mapX(fromMs / 1000.0))) - 3;
    const int right = static_cast<int>(std::ceil(shown.mapX(lastMs / 1000.0))) + 3;
    update(QRect(left, shown.plot().top() - 2, right - left, shown.plot().height() + 4));
}

void ThetaGraph::thinAll()
{
    const std::uint32_t limitMs = limitMsOf(shown);
    const int columns = shown.plot().width();
    angle.rebuild(recorder.data(), limitMs, columns, angleOf);
    largestDeg = largestWrappedDeg(angle.points());
    shownSwing = recorder.swingNumber();
    exact.reset();
    exactAngle.clear();
    if (!exactShown)
        return;
    exact = exactTable();
    exactAngle.rebuild(recorder.data(), limitMs, columns, exactValue(exact));
    largestDeg = std::max(largestDeg, largestWrappedDeg(exactAngle.points()));
}

void ThetaGraph::resizeEvent(QResizeEvent *)
{
    shownRun = ~std::uint64_t{0};
    // Hidden (another view shown), the next follow() draws it afresh.
    if (isVisible())
        follow();
}

void ThetaGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!shown.isDrawable()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    const PlotStyle style = PlotStyle::screen(palette());
    // Everything but the curves changes only with the scale or the readings.
    stillLayer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &layer) {
        PlotPainter plot(layer, shown, style, font());
        drawStill(plot);
    });
    PlotPainter plot(painter, shown, style, font());
    drawCurves(plot, style, {angle.points(), exactShown ? &exactAngle.points() : nullptr});
}

void ThetaGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    PlotFrame frame = frameFor(area, lastMs, 0);
    const std::uint32_t limitMs = limitMsOf(frame);
    const int columns = frame.plot().width();
    ThinnedCurve angleCurve, exactCurve;
    angleCurve.rebuild(run, limitMs, columns, angleOf);
    double largest = largestWrappedDeg(angleCurve.points());
    std::optional<TabulatedSwing> table;
    if (exactShown) {
        table = exactTable();
        exactCurve.rebuild(run, limitMs, columns, exactValue(table));
        largest = std::max(largest, largestWrappedDeg(exactCurve.points()));
    }
    frame = frameFor(area, lastMs, largest);
    if (!frame.isDrawable())
        return;
    const PlotStyle style = PlotStyle::print();
    PlotPainter plot(painter, frame, style, font());
    drawStill(plot);
    drawCurves(plot, style, {angleCurve.points(), exactShown ? &exactCurve.points() : nullptr});
}

void ThetaGraph::drawStill(PlotPainter &plot) const
{
    plot.drawAxes(QStringLiteral("t [s]"), QStringLiteral("θ [°]"));
    // Only the timed readings: one taken against the stopped clock marks no
    // moment of the swing. A run may hold many more readings than the plot has
    // pixels; the painter draws one line a column.
    const auto readings = recorder.data().timedReadings();
    std::vector<double> seconds(readings.size());
    std::transform(readings.begin(), readings.end(), seconds.begin(),
                   [](std::uint32_t ms) { return ms / 1000.0; });
    plot.drawMarkers(seconds);
}

void ThetaGraph::drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &curves) const
{
    // On the screen aliased and one device pixel wide: smoothing, or a wider
    // pen with its joins worked out point by point, costs more ten times a
    // second than the rest of the window together.
    plot.drawCurve(curveOf(curves.angle), style.curvePen(0));
    // Dashed over the model's curve, whose line shows through the gaps.
    if (curves.exact)
        plot.drawCurve(curveOf(*curves.exact), style.dashedCurvePen(1));
}
