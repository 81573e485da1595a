/*
 * Caches a drawing in a pixmap and copies it to the target, redrawing it only when the cache no
 * longer fits.
 */
#include "ui/plot/PlotLayer.h"

#include <QPainter>

void PlotLayer::paint(QPainter &target, const QSize &size, qreal devicePixelRatio,
                      const std::function<void(QPainter &)> &draw)
{
    if (pixmap.isNull() || pixmap.devicePixelRatio() != devicePixelRatio || logicalSize != size) {
        // A new pixmap's contents are undefined, so draw has to cover every pixel; the ratio set
        // next lets it work in logical pixels.
        pixmap = QPixmap(size * devicePixelRatio);
        pixmap.setDevicePixelRatio(devicePixelRatio);
        logicalSize = size;
        QPainter layer(&pixmap);
        draw(layer);
    }
    target.drawPixmap(QPoint(0, 0), pixmap);
}

void PlotLayer::drawOn(const std::function<void(QPainter &)> &draw)
{
    if (pixmap.isNull())
        return;
    QPainter layer(&pixmap);
    draw(layer);
}
