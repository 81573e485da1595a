// The angle of the current run against its model time, with the hand
// readings marked, drawn from the run's bounded samples; on request, dashed
// beside it, the exact frictionless motion from the same start, so that the
// stepped model's drift shows.
#pragma once

#include "ExactSwing.h"
#include "RunGraph.h"
#include "ThinnedCurve.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLayer.h"

#include <cstdint>
#include <optional>

class PlotPainter;
struct PlotStyle;
class RunRecorder;

class ThetaGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit ThetaGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    // Repaints only the newest columns, unless the scale or the readings changed.
    void follow() override;
    void paintForExport(QPainter &painter, const QRect &area) const override;

    // The exact motion is off at first: the graph is then as it always was.
    void setExactShown(bool shown);
    bool isExactShown() const { return exactShown; }


protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Curves {
        const std::vector<SampleValue> &angle;
        const std::vector<SampleValue> *exact; // none when not shown
    };

    PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, double largestDeg) const;
    ThinnedCurve::ValueOf exactValue(const std::optional<TabulatedSwing> &table) const;
    std::optional<TabulatedSwing> exactTable() const;
    void drawStill(PlotPainter &plot) const;
    void drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &curves) const;
    void thinAll();

    const RunRecorder &recorder;

    // What the screen shows, kept between refreshes.
    PlotFrame shown;
    ThinnedCurve angle;      // at most four samples a pixel column
    ThinnedCurve exactAngle; // the exact motion at the same samples' times
    double largestDeg = 0;   // of the thinned curves, wrapped
    std::uint64_t shownRun = ~std::uint64_t{0};
    std::uint64_t shownSwing = ~std::uint64_t{0};
    std::size_t shownReadings = 0;
    bool exactShown = false;
    std::optional<TabulatedSwing> exact; // of the swing shown, while it is drawn
    PlotLayer stillLayer;                // axes, grid, labels and readings: all but the curves
};
