// The phase portrait of the swing in force: the angular velocity against the
// angle the bob shows, with the separatrix that parts swinging from going
// round, and the current state as a dot. A swing draws a closed loop that
// spirals slowly inwards as the step loses energy; over the top, a wave.
#pragma once

#include "ui/plot/PlotPainter.h"

#include <QPointF>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;
class QRect;
class RunRecorder;

// The whole phase portrait on `area`, every pixel of it (only the background
// where the area is too small for a plot), in `style` and `font`.
void paintPhasePlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                    const PlotStyle &style, const QFont &font);

// The phase portrait's parts, for a window that adds to its trajectory piece by piece.
namespace PhasePlot {

inline constexpr double DotRadius = 4;

// How far the trajectory reaches, wrapped degrees and rad/s either side of 0.
struct Extent {
    double degrees = 0;
    double omega = 0;
};

PlotFrame frameFor(const QRect &area, const Extent &extent);
// The swing's samples after afterMs (all, if none) up to toMs, as phase
// points with a break wherever the angle wraps; with the sample before the
// first, so that the piece joins the curve drawn before it.
std::vector<QPointF> trajectory(const RunRecorder &recorder, std::optional<std::uint32_t> afterMs,
                                std::uint32_t toMs);
Extent extentOf(const RunRecorder &recorder, std::optional<std::uint32_t> afterMs);
// The phase point of the sample at clockMs, if the run has one.
std::optional<QPointF> stateAt(const RunRecorder &recorder, std::uint32_t clockMs);

// Axes, grid, labels, the separatrix and the legend: all but the trajectory and the dot.
void drawStill(PlotPainter &plot, const PlotFrame &frame, const PlotStyle &style,
               const RunRecorder &recorder);

} // namespace PhasePlot
