/*
 * Renders a titled graph into an image by measuring the wrapped title first, sizing the image to
 * fit it, then handing the area below to a callback.
 */
#include "ui/plot/PlotExport.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int TitlePadding = 4;

QFont titleFont(const QFont &font)
{
    // Measuring and drawing both use this font, since a title measured in regular weight could
    // wrap differently in bold.
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace

int exportTitleHeight(const QFont &font, const QString &title, int width)
{
    const QFontMetrics metrics(titleFont(font));
    int textHeight = metrics.height();
    // The measured width is that of the box the title is drawn in, 8 pixels in from either side;
    // at 16 or less nothing is left to wrap in, and one line's height stands.
    if (!title.isEmpty() && width > 4 * TitlePadding)
        textHeight =
            std::max(textHeight, metrics
                                     .boundingRect(QRect(0, 0, width - 4 * TitlePadding, 1 << 20),
                                                   Qt::TextWordWrap, title)
                                     .height());
    return textHeight + 2 * TitlePadding;
}

QImage exportGraph(const QSize &graphSize, qreal scale, const QString &title, const QFont &font,
                   const std::function<void(QPainter &, const QRect &)> &paintGraph)
{
    // A title wider than the graph wraps rather than being cut off.
    const int titleHeight = exportTitleHeight(font, title, graphSize.width());
    const QSize size(graphSize.width(), graphSize.height() + titleHeight);
    // A 600 by 400 graph under a 23-pixel title at scale 2 gives 1200 by 846 device pixels.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont(font));
    painter.setPen(Qt::black);
    painter.drawText(QRect(TitlePadding * 2, 0, size.width() - TitlePadding * 4, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    paintGraph(painter, QRect(QPoint(0, titleHeight), graphSize));
    return image;
}
