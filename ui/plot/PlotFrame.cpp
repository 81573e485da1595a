#include "ui/plot/PlotFrame.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

PlotFrame::PlotFrame(const QRect &area, const QMargins &margins, const AxisScale &x,
                     const AxisScale &y)
    : wholeArea(area), plotRect(area.marginsRemoved(margins)), x(x), y(y)
{
}

QString tickText(double value, const AxisScale &axis, const NumberFormat &numbers)
{
    return numbers.prose(QString::fromStdString(tickLabel(value, axis.step)));
}

QMargins PlotFrame::marginsFor(const QFontMetrics &metrics, const AxisScale &x, const AxisScale &y)
{
    const NumberFormat numbers = shownNumbers();
    const auto widestLabel = [&metrics, &numbers](const AxisScale &axis) {
        int widest = 0;
        for (double value : tickValues(axis))
            widest = std::max(widest, metrics.horizontalAdvance(tickText(value, axis, numbers)));
        return widest;
    };
    const int height = metrics.height();
    return {widestLabel(y) + YLabelGap + 2, TopRow + height + 4, widestLabel(x) / 2 + 4,
            XLabelDrop + 2 * height + 1};
}

double PlotFrame::mapX(double value) const
{
    return plotRect.left() + (value - x.min) / (x.max - x.min) * plotRect.width();
}

// The middle of the y range falls on the centre of the plot's middle pixel row
// (half a pixel above the middle when the height is even), so a line there, a
// swing's zero, is one crisp row.
double PlotFrame::mapY(double value) const
{
    const double middle = (y.min + y.max) / 2;
    const double half = (y.max - y.min) / 2;
    return plotRect.center().y() + 0.5 - (value - middle) / half * (plotRect.height() / 2.0);
}

double PlotFrame::unmapX(double pixel) const
{
    return x.min + (pixel - plotRect.left()) / plotRect.width() * (x.max - x.min);
}

double PlotFrame::unmapY(double pixel) const
{
    const double middle = (y.min + y.max) / 2;
    const double half = (y.max - y.min) / 2;
    return middle - (pixel - (plotRect.center().y() + 0.5)) / (plotRect.height() / 2.0) * half;
}
