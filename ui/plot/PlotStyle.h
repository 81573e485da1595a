// The colours and pens of every graph, one set for the screen and one for an
// exported picture, so that all graphs look alike and a new one picks no colour
// of its own.
#pragma once

#include <QColor>
#include <QPen>
#include <array>

class QPalette;

struct PlotStyle {
    QColor background; // the area around the plot
    QColor plotFill;
    QColor ink; // ticks, labels, titles, the frame, error bars
    QColor grid;
    QColor marker; // reading markers and their numbers
    // The colours of a graph's curves in the order it uses them: the measured
    // or computed curve first, then a second curve or an approximation, then a fit.
    std::array<QColor, 3> curveColours;
    // The width of a curve in logical pixels; 0 for one device pixel.
    qreal curveWidth = 0;

    // On the window's own colours.
    static PlotStyle screen(const QPalette &palette);
    // For a picture in a report: opaque white, black ink.
    static PlotStyle print();

    // The pens of a graph's curves and lines. On the screen one device pixel
    // wide whatever the screen's scale: with an aliased painter the cheapest
    // line there is, for a curve redrawn ten times a second while it grows. In
    // print curveWidth wide, which the painter draws smooth, so a report's
    // figure has clean lines.
    QPen curvePen(int index) const;
    // On the screen one logical pixel wide, so the dashes keep their length on
    // a dense screen; in print as curvePen.
    QPen dashedCurvePen(int index) const;
    // A lighter curve, for the parts of a quantity drawn below it.
    QPen lightCurvePen(int index) const;
    // The error bars and their points.
    QPen inkPen() const;
};
