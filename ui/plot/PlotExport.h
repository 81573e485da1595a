// A graph as a picture for a report, the same for every graph: opaque white,
// a title line above the plot naming what it shows, at a chosen density.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// The title's height in logical pixels, wrapped to the width: the graph is
// drawn this far down. Without a title, one line's.
int exportTitleHeight(const QFont &font, const QString &title = {}, int width = 0);

// An image of (graphSize + the title line) times scale device pixels, white,
// with the title in bold at its top left and the graph drawn below it by
// paintGraph on the area it is given, in logical pixels.
QImage exportGraph(const QSize &graphSize, qreal scale, const QString &title, const QFont &font,
                   const std::function<void(QPainter &, const QRect &)> &paintGraph);
