// The graph of the series window's lesson: T² against L with the fitted line,
// or T/T₀ against the amplitude with the exact curve and the small-angle
// approximation. It draws what the window hands it; it works out nothing.
#pragma once

#include "SeriesLessons.h"
#include "plot/PlotLayer.h"

#include <QWidget>
#include <optional>
#include <vector>

class PlotPainter;
struct PlotStyle;

class SeriesGraph : public QWidget
{
    Q_OBJECT

public:
    enum class Lesson { GravityFromLength, PeriodAgainstAmplitude };

    explicit SeriesGraph(QWidget *parent = nullptr);

    void showGravity(const GravityLesson &lesson);
    void showAmplitude(const std::vector<AmplitudePoint> &points);

    // The whole graph on an image for a report: opaque white, black ink.
    void paintForExport(QPainter &painter, const QRect &area) const;

    QSize sizeHint() const override { return {520, 260}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void draw(QPainter &painter, const QRect &area, bool forExport) const;
    void drawGravity(PlotPainter &plot, const PlotStyle &style) const;
    void drawAmplitude(PlotPainter &plot, const PlotStyle &style) const;

    Lesson lesson = Lesson::GravityFromLength;
    GravityLesson gravity;
    std::vector<AmplitudePoint> amplitude;
    std::vector<RatioCurveSample> curve; // the exact curve and the approximation
    PlotLayer layer;
};
