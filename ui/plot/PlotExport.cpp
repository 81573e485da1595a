#include "PlotExport.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int TitlePadding = 4;

QFont titleFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

} // namespace

int exportTitleHeight(const QFont &font)
{
    return QFontMetrics(titleFont(font)).height() + 2 * TitlePadding;
}

QImage exportGraph(const QSize &graphSize, qreal scale, const QString &title, const QFont &font,
                   const std::function<void(QPainter &, const QRect &)> &paintGraph)
{
    const int titleHeight = exportTitleHeight(font);
    const QSize size(graphSize.width(), graphSize.height() + titleHeight);
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(titleFont(font));
    painter.setPen(Qt::black);
    painter.drawText(QRect(TitlePadding * 2, 0, size.width() - TitlePadding * 4, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    paintGraph(painter, QRect(QPoint(0, titleHeight), graphSize));
    return image;
}
