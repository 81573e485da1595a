// The swing's mechanical energy against the run's model time, as a share of
// its value at the swing's first sample, with the kinetic and potential shares
// below it: the step's slow loss, which makes a free swing die down, seen. A
// line of text under the plot gives the loss in figures.
#pragma once

#include "sim/ThinnedCurve.h"
#include "ui/plot/PlotFrame.h"

#include <QRect>
#include <array>
#include <cstdint>

class PlotPainter;
class QColor;
class QFont;
class QPainter;
class QString;
class RunRecorder;
struct PlotStyle;

// The whole energy graph on `area`, every pixel of it (only the background
// where the area is too small for a plot), in `style` and `font`, with `note`
// on the line under the plot.
void paintEnergyPlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                     const PlotStyle &style, const QFont &font, const QString &note);

// The energy graph's parts, for a window that keeps its curves between refreshes.
namespace EnergyPlot {

// E/E0 first, drawn last, over its kinetic and potential parts.
enum Part { Total, Kinetic, Potential };
using Curves = std::array<ThinnedCurve, 3>;

// The plot stands above the note's line.
PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, const QFont &font);
// The strip under the plot that holds the note.
QRect noteRect(const QRect &area, const QFont &font);
void drawNote(QPainter &painter, const QRect &area, const QFont &font, const QColor &ink,
              const QString &note);

// A bob at rest has no energy to compare with.
bool noMotion(const RunRecorder &recorder);
// What the curves are thinned from: the part's share of the swing's energy
// at its start (NaN outside the swing).
ThinnedCurve::ValueOf shareOf(const RunRecorder &recorder, Part part);
void rebuild(Curves &curves, const RunRecorder &recorder, const PlotFrame &frame);

// Axes, grid, labels, the readings and the legend: all but the curves and the note.
void drawStill(PlotPainter &plot, const PlotStyle &style, const RunRecorder &recorder);
// The curves' parts between fromS and toS on the time axis.
void drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &curves, double fromS,
                double toS);

} // namespace EnergyPlot
