// The graphs of a series' lessons: T² against L with the fitted line, or T/T₀
// against the amplitude with the exact curve and the small-angle
// approximation. They draw what they are handed; they work out nothing but
// the exact curve, which depends on no run.
#pragma once

#include "sim/SeriesLessons.h"

#include <QCoreApplication>

#include <vector>

class QFont;
class QPainter;
class QRect;
struct PlotStyle;

// Each fills `area`, every pixel of it (only the background where the area is
// too small for a plot), in `style` and `font`; the margins fit the labels.
void paintGravityPlot(QPainter &painter, const QRect &area, const GravityLesson &lesson,
                      const PlotStyle &style, const QFont &font);
void paintAmplitudePlot(QPainter &painter, const QRect &area,
                        const std::vector<AmplitudePoint> &points, const PlotStyle &style,
                        const QFont &font);

// Whether the error bars of a lesson's graph on `area` end within their
// points' marks, where they cannot be seen: none, some or all of the bars
// (points without an uncertainty have none). A caption then says so.
enum class BarsInMarks { None, Some, All };
BarsInMarks gravityBarsInMarks(const QRect &area, const GravityLesson &lesson, const QFont &font);
BarsInMarks amplitudeBarsInMarks(const QRect &area, const std::vector<AmplitudePoint> &points,
                                 const QFont &font);

// What the marks of a lesson's graph stand for, in one row across `area`:
// the runs' points with their error bars and each line in its pen. A picture
// or a page that leaves the window needs it; the window's own sentences say it.
class SeriesLegend
{
    Q_DECLARE_TR_FUNCTIONS(SeriesLegend)

public:
    static int height(const QFont &font);
    static void paint(QPainter &painter, const QRect &area, SeriesLesson lesson,
                      const PlotStyle &style, const QFont &font, SeriesRunKinds kinds = {});
};
