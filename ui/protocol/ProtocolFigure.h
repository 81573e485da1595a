// A graph of the protocol as an object of its laid-out text: drawn by its
// plot's own painting, as vectors on a page, never split across a page break,
// its caption above it. The page engine places it; the run's and the series'
// protocols paint into it in the plots' font.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <functional>

class QPainter;
class QRect;

// The plots are drawn in logical pixels of a 96 dpi screen, scaled to the page.
inline constexpr double LogicalDpi = 96;
inline constexpr double BodyPointSize = 10.5;

// The plots measure their labels in pixels: a font sized in pixels keeps
// them in step with the painter's scale on any device.
QFont plotFont();

class FigureHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The text object a figure is, and the property saying which figure it is.
    static constexpr int ObjectType = QTextFormat::UserObject + 1;
    static constexpr int IndexProperty = QTextFormat::UserProperty + 1;

    using Paint = std::function<void(QPainter &, const QRect &)>;
    FigureHandler(QList<QPair<QString, Paint>> figures, QObject *parent);

    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &format) override;

private:
    static double deviceScale(QTextDocument *document);

    QList<QPair<QString, Paint>> figures;
};
