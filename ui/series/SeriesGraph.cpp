/*
 * Remembers the last figures handed in and which of the two plots they belong to, and paints that
 * plot either through a cached layer on screen or straight onto an export painter. Both ways end
 * in draw(), which picks the plot by the lesson. New figures or a new size must invalidate the
 * layer, or the old picture would stay on screen.
 */
#include "ui/series/SeriesGraph.h"

#include "ui/plot/PlotStyle.h"
#include "ui/plot/SeriesPlot.h"

#include <QPainter>

SeriesGraph::SeriesGraph(QWidget *parent) : QWidget(parent)
{
    // Qt no longer erases the background first, so the picture has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeriesGraph::showGravity(const GravityLesson &lesson)
{
    this->lesson = SeriesLesson::GravityFromLength;
    gravity = lesson;
    setAccessibleName(tr("Graf závislosti T² od L"));
    layer.invalidate();
    update();
}

void SeriesGraph::showAmplitude(const std::vector<AmplitudePoint> &points)
{
    lesson = SeriesLesson::PeriodAgainstAmplitude;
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
    layer.paint(painter, size(), devicePixelRatioF(), [this](QPainter &layerPainter) {
        draw(layerPainter, rect(), PlotStyle::screen(palette()));
    });
}

void SeriesGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    draw(painter, area, PlotStyle::print());
}

void SeriesGraph::draw(QPainter &painter, const QRect &area, const PlotStyle &style) const
{
    if (lesson == SeriesLesson::GravityFromLength)
        paintGravityPlot(painter, area, gravity, style, font());
    else
        paintAmplitudePlot(painter, area, amplitude, style, font());
}
