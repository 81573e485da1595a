// One painter for every graph: each draw function puts one kind of element on
// a frame, in data units, and leaves the QPainter as it found it, so a graph's
// paintEvent reads as the list of what it shows, in z-order.
#pragma once

#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotStyle.h"

#include <QFont>
#include <QPointF>
#include <QString>
#include <limits>
#include <span>

class QPainter;

// A point of a curve that is no point: the curve breaks there and no line is
// drawn across, as where an angle wraps from 180 to -180 degrees.
inline constexpr QPointF PlotBreak(std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::quiet_NaN());

// The radius of a measured point's disc, in device pixels.
inline constexpr double ErrorMarkRadius = 2.5;

// One measured point in device coordinates, as every graph and legend marks
// it: a small disc, and a vertical bar from lowY to highY with short caps
// where they differ; in the painter's pen, the disc filled with its colour.
// hollow: a ring filled with `inside`, a real pendulum's point beside the
// model's filled ones.
void drawErrorMark(QPainter &painter, QPointF point, double lowY, double highY, bool hollow = false,
                   const QColor &inside = {});

// A measured value with its uncertainty, in data units.
struct PlotErrorPoint {
    double x = 0;
    double y = 0;
    double yError = 0; // half the bar's length
    bool hollow = false;
};

class PlotPainter
{
public:
    PlotPainter(QPainter &painter, const PlotFrame &frame, const PlotStyle &style,
                const QFont &font);

    // The still picture a graph stands on, in this order: background, grid,
    // ticks with their labels, titles, frame rectangle.
    void drawAxes(const QString &xTitle, const QString &yTitle);

    // The area in the background colour and the plot filled.
    void drawBackground();
    // Lines at the inner ticks of both axes.
    void drawGrid();
    // Tick marks out of the plot with their labels, on both axes.
    void drawTicks();
    // The x title centred below the tick labels, the y title at the top left.
    void drawTitles(const QString &xTitle, const QString &yTitle);
    void drawFrameRect();

    // A thin vertical line at each x (in data units, in order), numbered from
    // 1 in the top row where the number finds room; lines closer than a pixel
    // share one, so a hundred thousand markers cost no more than the plot's width.
    void drawMarkers(std::span<const double> xs);

    // Straight lines through the points, inside the frame; a PlotBreak (or any
    // point with a NaN coordinate) breaks the line, and a lone point between
    // breaks is drawn as a dot. Dashed with a dashed pen. A pen wider than one
    // pixel (in print) is drawn smooth, a thinner one crisp and cheap.
    void drawCurve(std::span<const QPointF> points, const QPen &pen);

    // A disc of the given radius in pixels at a point, as the current state on a curve.
    void drawDot(const QPointF &point, double radius, const QColor &colour);

    // The curves' names, each after a short stroke of its pen, in one row in a
    // box at the plot's top right corner: keep the data clear of it.
    struct LegendEntry {
        QString text;
        QPen pen;
    };
    void drawLegend(std::span<const LegendEntry> entries);

    // A line of text in the middle of the plot, where there is nothing to draw.
    void drawNote(const QString &text);

    // Each point as a small disc with a vertical bar of twice its error and
    // short caps, inside the frame.
    void drawErrorBars(std::span<const PlotErrorPoint> points, const QPen &pen);

    // The line y = intercept + slope * x, where it crosses the plot; smooth
    // or crisp as a curve.
    void drawLine(double intercept, double slope, const QPen &pen);

private:
    void clipToPlot();

    QPainter &painter;
    const PlotFrame &frame;
    const PlotStyle &style;
    QFont font;
    NumberFormat numbers; // the tick labels'
};
