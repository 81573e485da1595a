/*
 * Draws the pieces of a graph, taking positions in data units and turning them into pixels through
 * the frame. drawAxes fills the whole area, so it has to run before anything that should stay
 * visible; what is drawn later lies over what came earlier. Methods that change the painter's pen,
 * brush, font or hints save its state and restore it, so their order affects only the layering.
 * Curves, error bars, lines, dots and the legend are clipped to the inside of the plot, while tick
 * labels, titles and marker numbers stand in the margins.
 */
#include "ui/plot/PlotPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// An x label is centred in a box this wide under its tick.
constexpr double XLabelWidth = 80;
// Qt cuts a text that is wider than its box to the box: "-0.0015" would read
// "-0.0". A label too long for its margin had better show whole.
constexpr int TextFlags = Qt::TextDontClip;
constexpr double CapHalfWidth = 3;

// A pen wider than a device pixel (in print) is drawn smooth; on the screen a
// one-pixel pen stays crisp and cheap.
bool isSmooth(const QPen &pen)
{
    // A pen exactly 1 wide stays unsmoothed, and so does a cosmetic pen of any width.
    return !pen.isCosmetic() && pen.widthF() > 1;
}

} // namespace

// The number format is read once here, so the tick labels on both axes share one decimal mark.
PlotPainter::PlotPainter(QPainter &painter, const PlotFrame &frame, const PlotStyle &style,
                         const QFont &font)
    : painter(painter), frame(frame), style(style), font(font), numbers(shownNumbers())
{
}

void PlotPainter::drawAxes(const QString &xTitle, const QString &yTitle)
{
    // The fills come first because they cover everything, and the frame last so that its ink lies
    // over the ends of the grid lines.
    drawBackground();
    drawGrid();
    drawTicks();
    drawTitles(xTitle, yTitle);
    drawFrameRect();
}

void PlotPainter::drawBackground()
{
    painter.fillRect(frame.area(), style.background);
    painter.fillRect(frame.plot(), style.plotFill);
}

void PlotPainter::drawGrid()
{
    const QRect &plot = frame.plot();
    painter.save();
    painter.setPen(style.grid);
    const std::vector<double> xs = tickValues(frame.xAxis());
    // The first and last ticks get no grid line: five ticks give lines at indices 1 to 3. Writing
    // i + 1 < size, not i < size - 1, keeps an empty list from wrapping round to a huge unsigned
    // bound.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i)
        painter.drawLine(QPointF(frame.mapX(xs[i]), plot.top()),
                         QPointF(frame.mapX(xs[i]), plot.bottom()));
    const std::vector<double> ys = tickValues(frame.yAxis());
    for (std::size_t i = 1; i + 1 < ys.size(); ++i)
        painter.drawLine(QPointF(plot.left(), frame.mapY(ys[i])),
                         QPointF(plot.right(), frame.mapY(ys[i])));
    painter.restore();
}

void PlotPainter::drawTicks()
{
    const QRect &plot = frame.plot();
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    painter.save();
    painter.setFont(font);
    painter.setPen(style.ink);
    for (double value : tickValues(frame.xAxis())) {
        const QPointF tick(frame.mapX(value), plot.bottom());
        painter.drawLine(tick, tick + QPointF(0, PlotFrame::TickLength));
        painter.drawText(QRectF(tick.x() - XLabelWidth / 2, tick.y() + PlotFrame::XLabelDrop,
                                XLabelWidth, height),
                         TextFlags | Qt::AlignHCenter | Qt::AlignTop,
                         tickText(value, frame.xAxis(), numbers));
    }
    // Right-aligned labels end YLabelGap (7) pixels left of the plot; the ticks reach out 4, which
    // leaves 3 between them.
    const int labelWidth = plot.left() - frame.area().left() - PlotFrame::YLabelGap;
    for (double value : tickValues(frame.yAxis())) {
        const QPointF tick(plot.left(), frame.mapY(value));
        painter.drawLine(tick, tick - QPointF(PlotFrame::TickLength, 0));
        painter.drawText(QRectF(frame.area().left(), tick.y() - height / 2.0, labelWidth, height),
                         TextFlags | Qt::AlignRight | Qt::AlignVCenter,
                         tickText(value, frame.yAxis(), numbers));
    }
    painter.restore();
}

void PlotPainter::drawTitles(const QString &xTitle, const QString &yTitle)
{
    const QRect &plot = frame.plot();
    const QRect &area = frame.area();
    const int height = QFontMetrics(font).height();
    painter.save();
    painter.setFont(font);
    painter.setPen(style.ink);
    // The x title stands one text line below the tick labels. With a height of 14, labels start 5
    // pixels below the plot's bottom and the title 19, ending at 33, within the 34 that
    // PlotFrame::marginsFor reserves.
    painter.drawText(
        QRect(plot.left(), plot.bottom() + PlotFrame::XLabelDrop + height, plot.width(), height),
        TextFlags | Qt::AlignHCenter | Qt::AlignTop, xTitle);
    painter.drawText(QRect(area.left() + PlotFrame::TopRow, area.top() + PlotFrame::TopRow,
                           plot.left() - area.left(), height),
                     TextFlags | Qt::AlignLeft | Qt::AlignTop, yTitle);
    painter.restore();
}

void PlotPainter::drawFrameRect()
{
    painter.save();
    painter.setPen(style.ink);
    // A brush left on the painter would fill the rectangle and hide the grid.
    painter.setBrush(Qt::NoBrush);
    // An outline covers one pixel more than its rectangle's size, hence the -1: a plot 200 wide
    // from x = 50 gets its right edge at 249, its last column.
    painter.drawRect(QRectF(frame.plot()).adjusted(0, 0, -1, -1));
    painter.restore();
}

// Numbers follow the position in xs, so a marker that goes unlabelled still uses up its number.
// The values have to ascend, since lines and labels are compared only with the last one drawn.
void PlotPainter::drawMarkers(std::span<const double> xs)
{
    const QRect &plot = frame.plot();
    const QFontMetrics metrics(font);
    painter.save();
    painter.setFont(font);
    const QPen linePen(style.marker, 1);
    double lastLineX = -1e9;
    double nextFreeX = -1e9;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = std::round(frame.mapX(xs[i]));
        if (x > plot.right())
            continue;
        // Readings that round to the same pixel column share one line.
        if (x - lastLineX >= 1) {
            lastLineX = x;
            painter.setPen(linePen);
            painter.drawLine(QPointF(x, plot.top() + 1), QPointF(x, plot.bottom() - 1));
        }
        const QString text = QString::number(i + 1);
        const int width = metrics.horizontalAdvance(text);
        // A number that would touch the one before is left out, though its line stays. With labels
        // 7 wide, one at x = 100 sets nextFreeX to 106.5; a marker at 108 would start at 104.5 and
        // is skipped, one at 111 starts at 107.5 and is drawn.
        if (x - width / 2.0 < nextFreeX)
            continue;
        painter.setPen(style.marker);
        painter.drawText(QRectF(x - width / 2.0, frame.area().top() + PlotFrame::TopRow, width,
                                metrics.height()),
                         Qt::AlignCenter, text);
        nextFreeX = x + width / 2.0 + 3;
    }
    painter.restore();
}

// Intersecting keeps any clip the caller has set. The narrower clip stays on the painter, so call
// this only between save and restore.
void PlotPainter::clipToPlot()
{
    // Inside the frame rectangle, which stays whole whatever the data does.
    painter.setClipRect(frame.plot().adjusted(1, 1, -1, -1), Qt::IntersectClip);
}

// A NaN in either coordinate breaks the curve: A, B, NaN, C draws the line AB and C as a lone
// point.
void PlotPainter::drawCurve(std::span<const QPointF> points, const QPen &pen)
{
    painter.save();
    clipToPlot();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, isSmooth(pen));
    QPolygonF piece;
    const auto flush = [&] {
        // A polyline needs two points, so a single one between breaks is drawn as a point or it
        // would vanish.
        if (piece.size() == 1)
            painter.drawPoint(piece.front());
        else if (piece.size() > 1)
            painter.drawPolyline(piece);
        piece.clear();
    };
    for (const QPointF &point : points) {
        if (std::isnan(point.x()) || std::isnan(point.y()))
            flush();
        else
            piece << frame.map(point);
    }
    // The last piece has no break after it to flush it.
    flush();
    painter.restore();
}

void PlotPainter::drawErrorBars(std::span<const PlotErrorPoint> points, const QPen &pen)
{
    painter.save();
    clipToPlot();
    painter.setPen(pen);
    // The absolute value lets an error of either sign give the same bar: y = 2 with -0.5 spans 1.5
    // to 2.5.
    for (const PlotErrorPoint &point : points)
        drawErrorMark(painter, frame.map({point.x, point.y}),
                      frame.mapY(point.y - std::abs(point.yError)),
                      frame.mapY(point.y + std::abs(point.yError)), point.hollow, style.plotFill);
    painter.restore();
}

// Bar and outline use the painter's current pen, and the brush is left changed, so the caller
// saves and restores around it.
void drawErrorMark(QPainter &painter, QPointF point, double lowY, double highY, bool hollow,
                   const QColor &inside)
{
    const double x = point.x();
    // An error of zero maps both ends to the same pixel value, and the mark then stands without
    // bar or caps.
    if (lowY != highY) {
        painter.drawLine(QPointF(x, lowY), QPointF(x, highY));
        painter.drawLine(QPointF(x - CapHalfWidth, lowY), QPointF(x + CapHalfWidth, lowY));
        painter.drawLine(QPointF(x - CapHalfWidth, highY), QPointF(x + CapHalfWidth, highY));
    }
    if (hollow) {
        // Larger than a dot, so that the ring reads as one around the bar.
        painter.setBrush(inside);
        // Drawn after the bar, so that its filling hides the part of the bar inside the ring.
        painter.drawEllipse(point, ErrorMarkRadius + 1, ErrorMarkRadius + 1);
        return;
    }
    painter.setBrush(painter.pen().color());
    painter.drawEllipse(point, ErrorMarkRadius, ErrorMarkRadius);
}

void PlotPainter::drawLine(double intercept, double slope, const QPen &pen)
{
    // The span holds x values in data units; the y values follow from the line's equation. Both
    // axes are linear, so mapping the two ends is enough.
    const std::optional<XSpan> span = lineInside(intercept, slope, frame.xAxis(), frame.yAxis());
    if (!span)
        return;
    painter.save();
    clipToPlot();
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, isSmooth(pen));
    painter.drawLine(frame.map({span->from, intercept + slope * span->from}),
                     frame.map({span->to, intercept + slope * span->to}));
    painter.restore();
}

void PlotPainter::drawDot(const QPointF &point, double radius, const QColor &colour)
{
    painter.save();
    clipToPlot();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Only the centre goes through the frame; the radius is in pixels, so the dot stays round
    // whatever the axes' scales.
    painter.drawEllipse(frame.map(point), radius, radius);
    painter.restore();
}

void PlotPainter::drawLegend(std::span<const LegendEntry> entries)
{
    const QFontMetrics metrics(font);
    constexpr int Stroke = 18, Gap = 4, Spacing = 12, Padding = 4;
    // Each entry adds Spacing after itself, and the start takes the last one back. Texts 40 and 30
    // wide give 8 - 12 + 74 + 64 = 134.
    int width = 2 * Padding - Spacing;
    for (const LegendEntry &entry : entries)
        width += Stroke + Gap + metrics.horizontalAdvance(entry.text) + Spacing;
    const int height = metrics.height() + 2 * Padding;
    const QRect box(frame.plot().right() - Padding - width, frame.plot().top() + Padding, width,
                    height);
    painter.save();
    clipToPlot();
    painter.setFont(font);
    // Hides the grid and whatever else was drawn here before; curves drawn after the legend run
    // over it.
    painter.fillRect(box, style.plotFill);
    painter.setPen(style.grid);
    painter.drawRect(QRectF(box).adjusted(0, 0, -1, -1));
    int x = box.left() + Padding;
    const double middle = box.top() + height / 2.0;
    for (const LegendEntry &entry : entries) {
        // Set for each entry, as one legend may mix thin and wide pens.
        painter.setRenderHint(QPainter::Antialiasing, isSmooth(entry.pen));
        painter.setPen(entry.pen);
        painter.drawLine(QPointF(x, middle), QPointF(x + Stroke, middle));
        x += Stroke + Gap;
        const int textWidth = metrics.horizontalAdvance(entry.text);
        painter.setPen(style.ink);
        painter.drawText(QRect(x, box.top() + Padding, textWidth, metrics.height()),
                         TextFlags | Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        // These steps have to match the sum that gave the box its width, or the texts would run
        // out of it.
        x += textWidth + Spacing;
    }
    painter.restore();
}

void PlotPainter::drawNote(const QString &text)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(style.ink);
    // Without TextDontClip, a note too tall for the plot even when wrapped is cut at its edge.
    painter.drawText(frame.plot(), Qt::AlignCenter | Qt::TextWordWrap, text);
    painter.restore();
}
