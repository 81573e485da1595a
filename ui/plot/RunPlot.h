// What the graphs of a run share, whoever paints them (a window following the
// run, a saved picture, a page of a report): the margins, the time axis, the
// angle axis, the readings' markers, and the columns a refresh repaints.
#pragma once

#include "sim/AxisScale.h"
#include "sim/RunData.h"
#include "ui/plot/PlotFrame.h"

#include <QMargins>
#include <QRect>
#include <cstdint>

class PlotPainter;

// Fixed rather than fitted to the labels, so the plot keeps its place while
// the scales grow, and the graphs of a run line up when switched between; the
// top row holds the readings' numbers.
inline constexpr QMargins RunPlotMargins(46, 20, 14, 34);

// The latest clock time the run shows: its newest sample or timed reading.
std::uint32_t lastClockMs(const RunData &run);
// 0 to the run's length in about six round steps, at least a second.
AxisScale runTimeAxis(std::uint32_t lastMs);
// The time axis's end in ms, as the thinning takes it.
std::uint32_t timeLimitMs(const PlotFrame &frame);

// An axis of wrapped angles. Once the bob goes round (largestDeg past 90),
// only the whole circle makes a steady scale; otherwise reachDeg (at least 1)
// either side of zero in about six round steps.
AxisScale angleAxis(double largestDeg, double reachDeg);

// A marker at each timed reading. One taken against the stopped clock marks
// no moment of the swing.
void drawReadingMarkers(PlotPainter &plot, const RunData &run);

// The part of the plot a refresh repaints when a curve changed from fromMs to
// toMs: those columns, with room for a line's width either side.
QRect changedColumns(const PlotFrame &frame, std::uint32_t fromMs, std::uint32_t toMs);
