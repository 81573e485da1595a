#include "ThetaGraph.h"

#include "RunRecorder.h"
#include "plot/PlotPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Fixed rather than fitted to the labels, so the plot keeps its place while
// the scales grow; the top row holds the readings' numbers.
const QMargins Margins(46, 20, 14, 34);

std::uint32_t lastClockMs(const RunData &run)
{
    std::uint32_t lastMs = 0;
    if (run.sampleCount() > 0)
        lastMs = run.sample(run.sampleCount() - 1).clockMs;
    const auto readings = run.timedReadings();
    if (!readings.empty())
        lastMs = std::max(lastMs, *std::max_element(readings.begin(), readings.end()));
    return lastMs;
}

std::uint32_t limitMsOf(const PlotFrame &frame)
{
    return static_cast<std::uint32_t>(std::min(std::ceil(frame.xAxis().max * 1000), 4.0e9));
}

double largestWrappedDeg(const std::vector<ThetaSample> &points, std::size_t from = 0)
{
    double largest = 0;
    for (std::size_t i = from; i < points.size(); ++i)
        largest = std::max(largest, std::abs(wrapAngleDeg(points[i].thetaRad)));
    return largest;
}

// Seconds against wrapped degrees, broken wherever the angle jumps across
// +-180 degrees.
std::vector<QPointF> curveOf(const std::vector<ThetaSample> &samples)
{
    std::vector<QPointF> curve;
    curve.reserve(samples.size() + 8);
    double previousDeg = 0;
    for (const ThetaSample &sample : samples) {
        const double degrees = wrapAngleDeg(sample.thetaRad);
        if (!curve.empty() && std::abs(degrees - previousDeg) > 180)
            curve.push_back(PlotBreak);
        curve.emplace_back(sample.clockMs / 1000.0, degrees);
        previousDeg = degrees;
    }
    return curve;
}

void drawCurve(PlotPainter &plot, const PlotStyle &style, const std::vector<ThetaSample> &samples)
{
    // Aliased and one device pixel wide: smoothing, or a wider pen with its
    // joins worked out point by point, costs more ten times a second than
    // the rest of the window together.
    plot.drawCurve(curveOf(samples), style.seriesPen(0));
}

} // namespace

ThetaGraph::ThetaGraph(const RunRecorder &recorder, QWidget *parent)
    : QWidget(parent), recorder(recorder)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Graf uhla v čase"));
}

QSize ThetaGraph::sizeHint() const
{
    return {560, 240};
}

QSize ThetaGraph::minimumSizeHint() const
{
    return {240, 140};
}

PlotFrame ThetaGraph::frameFor(const QRect &area, std::uint32_t lastMs, double largestDegrees) const
{
    const AxisScale time = roundAxis(0, std::max(lastMs / 1000.0, 1.0), 6);
    // Once the bob goes round, only the whole circle makes a steady scale.
    // Otherwise three steps each side of zero.
    const double extent = std::max(largestDegrees, 1.0);
    const AxisScale angle =
        largestDegrees > 90 ? AxisScale{-180, 180, 90} : roundAxis(-extent, extent, 6);
    return PlotFrame(area, Margins, time, angle);
}

void ThetaGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const bool newRun = recorder.runNumber() != shownRun;
    const PlotFrame frame = frameFor(rect(), lastMs, newRun ? 0 : largestDeg);
    if (newRun || frame.xAxis() != shown.xAxis() || frame.plot() != shown.plot()) {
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

    // Only the newest columns change: the last one thinned is thinned again
    // with what came after it.
    const std::uint32_t limitMs = limitMsOf(shown);
    const int columns = shown.plot().width();
    const int column =
        thinned.empty()
            ? 0
            : static_cast<int>(std::int64_t{thinned.back().clockMs} * columns / limitMs);
    const auto fromMs = static_cast<std::uint32_t>(std::int64_t{column} * limitMs / columns);
    thinned.erase(std::find_if(thinned.begin(), thinned.end(),
                               [fromMs](const ThetaSample &s) { return s.clockMs >= fromMs; }),
                  thinned.end());
    const std::size_t kept = thinned.size();
    const std::vector<ThetaSample> tail = thinForPlot(run, fromMs, limitMs + 1, columns - column);
    thinned.insert(thinned.end(), tail.begin(), tail.end());
    largestDeg = std::max(largestDeg, largestWrappedDeg(thinned, kept));

    const PlotFrame grown = frameFor(rect(), lastMs, largestDeg);
    if (grown.yAxis() != shown.yAxis() || run.timedReadings().size() != shownReadings) {
        shown = grown;
        shownReadings = run.timedReadings().size();
        stillLayer.invalidate();
        update();
        return;
    }
    const int left = static_cast<int>(std::floor(shown.mapX(fromMs / 1000.0))) - 3;
    const int right = static_cast<int>(std::ceil(shown.mapX(lastMs / 1000.0))) + 3;
    update(QRect(left, shown.plot().top() - 2, right - left, shown.plot().height() + 4));
}

void ThetaGraph::thinAll()
{
    thinned =
        thinForPlot(recorder.data(), 0, limitMsOf(shown) + 1, std::max(shown.plot().width(), 1));
    largestDeg = largestWrappedDeg(thinned);
}

void ThetaGraph::resizeEvent(QResizeEvent *)
{
    shownRun = ~std::uint64_t{0};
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
    // Everything but the curve changes only with the scale or the readings.
    stillLayer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &layer) {
        PlotPainter plot(layer, shown, style, font());
        drawStill(plot);
    });
    PlotPainter plot(painter, shown, style, font());
    drawCurve(plot, style, thinned);
}

void ThetaGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    const RunData &run = recorder.data();
    PlotFrame frame = frameFor(area, lastClockMs(run), 0);
    const std::vector<ThetaSample> points =
        thinForPlot(run, 0, limitMsOf(frame) + 1, std::max(frame.plot().width(), 1));
    frame = frameFor(area, lastClockMs(run), largestWrappedDeg(points));
    if (!frame.isDrawable())
        return;
    const PlotStyle style = PlotStyle::print();
    PlotPainter plot(painter, frame, style, font());
    drawStill(plot);
    drawCurve(plot, style, points);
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
