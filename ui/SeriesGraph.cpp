#include "SeriesGraph.h"

#include "AxisScale.h"
#include "plot/PlotFrame.h"
#include "plot/PlotPainter.h"
#include "plot/PlotStyle.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Enough samples that the curve looks smooth at any width a window has.
constexpr int CurveSamples = 180;

} // namespace

SeriesGraph::SeriesGraph(QWidget *parent) : QWidget(parent), curve(periodRatioCurve(CurveSamples))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeriesGraph::showGravity(const GravityLesson &lesson)
{
    this->lesson = Lesson::GravityFromLength;
    gravity = lesson;
    setAccessibleName(tr("Graf T² proti L"));
    layer.invalidate();
    update();
}

void SeriesGraph::showAmplitude(const std::vector<AmplitudePoint> &points)
{
    lesson = Lesson::PeriodAgainstAmplitude;
    amplitude = points;
    setAccessibleName(tr("Graf T/T₀ proti amplitúde"));
    layer.invalidate();
    update();
}

void SeriesGraph::resizeEvent(QResizeEvent *)
{
    layer.invalidate();
}

void SeriesGraph::paintEvent(QPaintEvent *)
{
    // Nothing here moves while the pendulum swings: the whole picture is the
    // cached layer, drawn again only when the series or the size changes.
    QPainter painter(this);
    layer.paint(painter, size(), devicePixelRatioF(),
                [this](QPainter &layerPainter) { draw(layerPainter, rect(), false); });
}

void SeriesGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    draw(painter, area, true);
}

void SeriesGraph::draw(QPainter &painter, const QRect &area, bool forExport) const
{
    AxisScale x, y;
    if (lesson == Lesson::GravityFromLength) {
        double maxX = 0.1, maxY = 0.1;
        for (const LengthPoint &point : gravity.points) {
            maxX = std::max(maxX, point.lengthM);
            maxY = std::max(maxY,
                            point.periodSquaredS2 + point.periodSquaredUncertaintyS2.value_or(0));
        }
        x = roundAxis(0, maxX * 1.05, 5);
        y = roundAxis(0, maxY * 1.05, 5);
    } else {
        double maxDeg = 30, low = 1, high = 1.02;
        for (const AmplitudePoint &point : amplitude) {
            maxDeg = std::max(maxDeg, point.amplitudeDeg);
            const double error = point.periodRatioUncertainty.value_or(0);
            low = std::min(low, point.periodRatio - error);
            high = std::max({high, point.periodRatio + error, point.exactRatio});
        }
        x = roundAxis(0, std::min(180.0, maxDeg * 1.1), 6);
        for (const RatioCurveSample &sample : curve)
            if (sample.amplitudeDeg <= x.max)
                high = std::max(high, sample.exactRatio);
        y = roundAxis(std::min(low, 1.0) - 0.005, high + 0.005, 5);
    }
    const PlotStyle style = forExport ? PlotStyle::print() : PlotStyle::screen(palette());
    const PlotFrame frame(area, PlotFrame::marginsFor(fontMetrics(), x, y), x, y);
    if (!frame.isDrawable()) {
        painter.fillRect(area, style.background);
        return;
    }
    PlotPainter plot(painter, frame, style, font());
    // The axes' symbols and units read the same in every language.
    if (lesson == Lesson::GravityFromLength) {
        plot.drawAxes(QStringLiteral("L [m]"), QStringLiteral("T² [s²]"));
        drawGravity(plot, style);
    } else {
        plot.drawAxes(QStringLiteral("θₘ [°]"), QStringLiteral("T / T₀"));
        drawAmplitude(plot, style);
    }
}

void SeriesGraph::drawGravity(PlotPainter &plot, const PlotStyle &style) const
{
    // The fit through the origin, the line whose slope gives g.
    if (gravity.fits)
        plot.drawLine(0, gravity.fits->measured.fit.slope, style.seriesPen(2));
    std::vector<PlotErrorPoint> points;
    for (const LengthPoint &point : gravity.points)
        points.push_back(
            {point.lengthM, point.periodSquaredS2, point.periodSquaredUncertaintyS2.value_or(0)});
    plot.drawErrorBars(points, style.inkPen());
}

void SeriesGraph::drawAmplitude(PlotPainter &plot, const PlotStyle &style) const
{
    std::vector<QPointF> exact, approximation;
    for (const RatioCurveSample &sample : curve) {
        exact.emplace_back(sample.amplitudeDeg, sample.exactRatio);
        approximation.emplace_back(sample.amplitudeDeg, sample.smallAngleRatio);
    }
    plot.drawCurve(approximation, style.dashedPen(1));
    plot.drawCurve(exact, style.seriesPen(0));
    std::vector<PlotErrorPoint> points;
    for (const AmplitudePoint &point : amplitude)
        points.push_back(
            {point.amplitudeDeg, point.periodRatio, point.periodRatioUncertainty.value_or(0)});
    plot.drawErrorBars(points, style.inkPen());
}
