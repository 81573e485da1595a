// The angle of the current run against its model time, with the hand
// readings marked, drawn from the run's bounded samples.
#pragma once

#include "RunData.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLayer.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class PlotPainter;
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, double largestDeg) const;
    void drawStill(PlotPainter &plot) const;
    void thinAll();

    const RunRecorder &recorder;

    // What the screen shows, kept between refreshes.
    PlotFrame shown;
    std::vector<ThetaSample> thinned; // at most four samples a pixel column
    double largestDeg = 0;            // of the thinned samples, wrapped
    std::uint64_t shownRun = ~std::uint64_t{0};
    std::size_t shownReadings = 0;
    PlotLayer stillLayer; // axes, grid, labels and readings: all but the curve
};
