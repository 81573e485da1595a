// Where a graph stands in its area: the plot rectangle, the two axes in data
// units, and the mapping between data and pixels both ways. A plain value, so a
// graph can keep the frame it last drew and tell when a new one differs.
#pragma once

#include "sim/AxisScale.h"
#include "ui/common/NumberFormat.h"

#include <QMargins>
#include <QPointF>
#include <QRect>

class QFontMetrics;

// A tick's label on a graph, in the window, a saved picture or a protocol
// alike: the decimals its step needs, with the decimal mark of `numbers`.
QString tickText(double value, const AxisScale &axis, const NumberFormat &numbers);

class PlotFrame
{
public:
    PlotFrame() = default;
    // The plot is the area less the margins, which hold the ticks' labels and the titles.
    PlotFrame(const QRect &area, const QMargins &margins, const AxisScale &x, const AxisScale &y);

    // Margins just wide enough for these axes' tick labels (in the program's
    // language), the titles under the plot and at its top left, and a row of
    // marker numbers above it.
    static QMargins marginsFor(const QFontMetrics &metrics, const AxisScale &x, const AxisScale &y);

    // The layout in the margins, in pixels from the plot's edges: ticks stand
    // out of the plot, x labels hang below their ticks, y labels end left of
    // theirs, and the top row (the y title, marker numbers) starts below the
    // area's top.
    static constexpr int TickLength = 4;
    static constexpr int XLabelDrop = 5;
    static constexpr int YLabelGap = 7;
    static constexpr int TopRow = 2;

    const QRect &area() const { return wholeArea; }
    const QRect &plot() const { return plotRect; }
    const AxisScale &xAxis() const { return x; }
    const AxisScale &yAxis() const { return y; }
    // Smaller than this, a graph shows nothing rather than a jumble of labels.
    bool isDrawable() const { return plotRect.width() >= 20 && plotRect.height() >= 20; }

    // Data to pixels, in the area's coordinates.
    double mapX(double value) const;
    double mapY(double value) const;
    QPointF map(const QPointF &data) const { return {mapX(data.x()), mapY(data.y())}; }
    // Pixels to data: what a point under the mouse stands for.
    double unmapX(double pixel) const;
    double unmapY(double pixel) const;
    QPointF unmap(const QPointF &pixel) const { return {unmapX(pixel.x()), unmapY(pixel.y())}; }

    bool operator==(const PlotFrame &) const = default;

private:
    QRect wholeArea;
    QRect plotRect;
    AxisScale x;
    AxisScale y;
};
