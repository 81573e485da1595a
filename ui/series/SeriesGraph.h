// The graph of the series window's lesson, as SeriesPlot draws it, kept as a
// picture between the series' changes. It draws what the window hands it; it
// works out nothing.
#pragma once

#include "sim/SeriesLessons.h"
#include "ui/plot/PlotLayer.h"

#include <QWidget>
#include <vector>

struct PlotStyle;

class SeriesGraph : public QWidget
{
    Q_OBJECT

public:
    explicit SeriesGraph(QWidget *parent = nullptr);

    void showGravity(const GravityLesson &lesson);
    void showAmplitude(const std::vector<AmplitudePoint> &points);

    // The whole graph on an image for a report: opaque white, black ink.
    void paintForExport(QPainter &painter, const QRect &area) const;

    QSize sizeHint() const override { return {520, 260}; }
    // Narrow enough that, beside its lesson's text, the window fits the strip
    // a 1280-pixel laptop screen leaves right of the main window.
    QSize minimumSizeHint() const override { return {210, 140}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void draw(QPainter &painter, const QRect &area, const PlotStyle &style) const;

    SeriesLesson lesson = SeriesLesson::GravityFromLength;
    GravityLesson gravity;
    std::vector<AmplitudePoint> amplitude;
    PlotLayer layer;
};
