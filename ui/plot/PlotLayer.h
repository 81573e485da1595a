// The part of a graph that changes seldom (axes, grid, labels, markers), kept
// as a picture in device pixels between paint events, so that a graph which
// grows ten times a second redraws only its curve over it. A curve that only
// grows may be kept in the layer too, and added to piece by piece.
#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

class PlotLayer
{
public:
    // The next paint draws the layer afresh.
    void invalidate() { pixmap = QPixmap(); }

    // Paints the layer at the origin of the target; draws it first with `draw`
    // when it was invalidated or the size or the device pixel ratio changed
    // (a window moved to a denser screen).
    void paint(QPainter &target, const QSize &size, qreal devicePixelRatio,
               const std::function<void(QPainter &)> &draw);

    // Draws more on the kept picture, for a layer that grows (a curve that only
    // ever gets longer); nothing when there is none yet, as the next paint draws it all.
    void drawOn(const std::function<void(QPainter &)> &draw);

private:
    QPixmap pixmap;
    QSize logicalSize;
};
