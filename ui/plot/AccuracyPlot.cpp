#include "ui/plot/AccuracyPlot.h"

#include "sim/AxisScale.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/PlotStyle.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace AccuracyPlot {

PlotFrame frameFor(const QRect &area, const HandTiming &timing, const QFont &font)
{
    std::size_t lastNumber = 1;
    double low = -0.05, high = 0.05;
    for (const HandTiming::Offset &offset : timing.offsets) {
        lastNumber = std::max(lastNumber, offset.number);
        low = std::min(low, offset.offsetS);
        high = std::max(high, offset.offsetS);
    }
    if (timing.available()) {
        low = std::min(low, timing.lagS - timing.scatterS);
        high = std::max(high, timing.lagS + timing.scatterS);
    }
    // A tenth to spare below, so that no point sits on the frame, and a third
    // above, so that none hides under the legend at the top right.
    const double range = high - low;
    const AxisScale x = roundAxis(0, static_cast<double>(lastNumber) + 1, 6);
    const AxisScale y = roundAxis(low - range / 10, high + range / 3, 5);
    return PlotFrame(area, PlotFrame::marginsFor(QFontMetrics(font), x, y), x, y);
}

} // namespace AccuracyPlot

void paintAccuracyPlot(QPainter &painter, const QRect &area, const HandTiming &timing,
                       const QString &note, const PlotStyle &style, const QFont &font)
{
    using namespace AccuracyPlot;
    const PlotFrame frame = frameFor(area, timing, font);
    if (!frame.isDrawable()) {
        painter.fillRect(area, style.background);
        return;
    }
    PlotPainter plot(painter, frame, style, font);
    //: The accuracy graph's upward axis: each reading less the moment it was meant to catch.
    plot.drawAxes(QStringLiteral("n"), QCoreApplication::translate("AccuracyPlot", "odchýlka [s]"));
    if (!timing.available()) {
        plot.drawNote(note);
        return;
    }
    // The band under the lines and the points, inside the plot only.
    const QRect &inside = frame.plot();
    const double top = std::max<double>(inside.top(), frame.mapY(timing.lagS + timing.scatterS));
    const double bottom =
        std::min<double>(inside.bottom() + 1, frame.mapY(timing.lagS - timing.scatterS));
    if (bottom > top)
        painter.fillRect(QRectF(inside.left() + 1, top, inside.width() - 2, bottom - top),
                         style.lightCurvePen(1).color());
    QPen zero = style.inkPen();
    zero.setStyle(Qt::DashLine);
    plot.drawLine(0, 0, zero);
    plot.drawLine(timing.lagS, 0, style.curvePen(1));
    for (const HandTiming::Offset &offset : timing.offsets)
        plot.drawDot(QPointF(static_cast<double>(offset.number), offset.offsetS), PointRadius,
                     style.curveColours[0]);
    const PlotPainter::LegendEntry legend[] = {
        //: The graph's legend: the mean offset of the readings, the hand's lag.
        {QCoreApplication::translate("AccuracyPlot", "oneskorenie"), style.curvePen(1)},
        //: The graph's legend: one standard deviation either side of the lag.
        {QCoreApplication::translate("AccuracyPlot", "± s"),
         QPen(style.lightCurvePen(1).color(), 6)}};
    plot.drawLegend(legend);
}
