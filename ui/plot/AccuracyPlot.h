// How a hand timed the run: each reading's offset from the moment it was
// meant to catch, against its number, with the mean offset (the lag) as a
// line, the band of one standard deviation either side of it (the scatter),
// and zero, where a perfect hand would put every point.
#pragma once

#include "sim/HandTiming.h"
#include "ui/plot/PlotFrame.h"

#include <QString>

class QFont;
class QPainter;
class QRect;
struct PlotStyle;

namespace AccuracyPlot {

inline constexpr double PointRadius = 3;

// The readings' numbers across, the offsets in seconds up, zero always in sight.
PlotFrame frameFor(const QRect &area, const HandTiming &timing, const QFont &font);

} // namespace AccuracyPlot

// The whole view on `area`, every pixel of it; where the timing is not
// available, the axes and `note` (why) in the middle.
void paintAccuracyPlot(QPainter &painter, const QRect &area, const HandTiming &timing,
                       const QString &note, const PlotStyle &style, const QFont &font);
