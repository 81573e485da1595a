// The angle of a run against its model time, with the hand readings marked,
// drawn from the run's samples thinned to the plot's columns; on request,
// dashed beside it, the exact frictionless motion from the same start, so
// that the stepped model's drift shows.
#pragma once

#include "sim/ExactSwing.h"
#include "sim/ThinnedCurve.h"
#include "ui/plot/PlotPainter.h"

#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QRect;
class RunRecorder;

// The whole angle graph on `area`, every pixel of it (only the background
// where the area is too small for a plot), in `style` and `font`.
void paintThetaPlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                    const PlotStyle &style, const QFont &font, bool withExactMotion);

// The angle graph's parts, for a window that keeps its curves between refreshes.
namespace ThetaPlot {

// For curves whose largest wrapped angle is largestDeg.
PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, double largestDeg);
// Of the points from `from` on.
double largestWrappedDeg(const std::vector<SampleValue> &points, std::size_t from = 0);

// The values the curves are thinned from: the model's angle, and the exact
// motion's at the same samples' times (NaN outside the swing, or with no table).
double angleOf(const ThetaSample &sample);
std::optional<TabulatedSwing> exactTable(const RunRecorder &recorder);
ThinnedCurve::ValueOf exactAngleOf(const RunRecorder &recorder,
                                   const std::optional<TabulatedSwing> &table);

// Axes, grid, labels and the readings: all but the curves.
void drawStill(PlotPainter &plot, const RunData &run);
// The model's curve, and the exact motion's over it when given.
void drawCurves(PlotPainter &plot, const PlotStyle &style, const std::vector<SampleValue> &angle,
                const std::vector<SampleValue> *exact);

} // namespace ThetaPlot
