#include "ui/protocol/ProtocolFigure.h"

#include "ui/protocol/LabProtocol.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

QFont captionFont()
{
    QFont font = plotFont();
    font.setPixelSize(std::lround(BodyPointSize * LogicalDpi / 72));
    font.setBold(true);
    return font;
}

// The caption's line above a graph drawn in place, in logical pixels.
double captionHeight()
{
    return QFontMetricsF(captionFont()).height() * 1.6;
}

} // namespace

QFont plotFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(12);
    return font;
}

FigureHandler::FigureHandler(QList<QPair<QString, Paint>> figures, QObject *parent)
    : QObject(parent), figures(std::move(figures))
{
}

QSizeF FigureHandler::intrinsicSize(QTextDocument *document, int, const QTextFormat &)
{
    const double scale = deviceScale(document);
    const double width =
        std::min(document->pageSize().width(), LabProtocol::GraphSize.width() * scale);
    return {width, (LabProtocol::GraphSize.height() + captionHeight()) * scale};
}

void FigureHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                               const QTextFormat &format)
{
    // The layout draws a block whose margin reaches into a page although
    // its graph went on to the next one: clipped away, yet its caption
    // would stay in the page's text, twice.
    // A graph is never split, so it belongs to the page its top is on
    // (within a pixel of the layout's rounding).
    if (painter->hasClipping()) {
        const QRectF page = painter->clipBoundingRect();
        if (rect.top() < page.top() - 1 || rect.top() >= page.bottom() - 1)
            return;
    }
    const auto &[caption, paint] = figures.at(format.intProperty(IndexProperty));
    const double scale = deviceScale(document);
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(scale, scale);
    const QSizeF size = rect.size() / scale;
    painter->setFont(captionFont());
    painter->setPen(Qt::black);
    painter->drawText(QRectF(0, 0, size.width(), captionHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                      caption);
    painter->setRenderHint(QPainter::Antialiasing);
    paint(*painter, QRect(0, std::lround(captionHeight()), std::lround(size.width()),
                          std::lround(size.height() - captionHeight())));
    painter->restore();
}

double FigureHandler::deviceScale(QTextDocument *document)
{
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    return device ? device->logicalDpiY() / LogicalDpi : 1.0;
}
