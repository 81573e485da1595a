// The angle of the current run against its model time, with the hand
// readings marked, drawn from the run's bounded samples.
#pragma once

#include "RunData.h"

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

class RunRecorder;

class ThetaGraph : public QWidget
{
    Q_OBJECT

public:
    explicit ThetaGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // Takes in what the run added since the last call and repaints only that,
    // unless the scale or the readings changed.
    void follow();

    // The whole graph drawn afresh on an image for export: opaque white, black ink.
    void paintForExport(QPainter &painter, const QRect &area) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // A scale the axes run to: from 0 (time) or -limit (angle) to limit.
    struct Axis {
        double limit = 1;
        double step = 1;
        bool operator==(const Axis &) const = default;
    };

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Where the graph stands in an area: the plot and its two scales.
    struct Frame {
        QRect area;
        QRect plot;
        Axis time;
        Axis angle;
        double xOf(double seconds) const;
        double yOf(double degrees) const;
    };

    Frame frameFor(const QRect &area, std::uint32_t lastMs, double largestDeg) const;
    void drawAxes(QPainter &painter, const Frame &frame, const QColor &ink,
                  const QColor &background) const;
    void drawReadings(QPainter &painter, const Frame &frame) const;
    void drawCurve(QPainter &painter, const Frame &frame,
                   const std::vector<ThetaSample> &points) const;
    void thinAll();

    const RunRecorder &recorder;

    // What the screen shows, kept between refreshes.
    Frame shown;
    std::vector<ThetaSample> thinned; // at most four samples a pixel column
    double largestDeg = 0;            // of the thinned samples, wrapped
    std::uint64_t shownRun = ~std::uint64_t{0};
    std::size_t shownReadings = 0;
    QPixmap stillLayer; // axes, grid, labels and readings: all but the curve
};
