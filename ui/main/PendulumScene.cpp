#include "ui/main/PendulumScene.h"

#include "lab/Experiment.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace {

// Texts of the main window, painted on it: their translation context is the
// window's. Translated where they are used: these are made before any
// translator is installed.
//: Caption over the count field: a box 79 px wide, in the 13-pixel sans font.
const char *const CountCaptionText = QT_TRANSLATE_NOOP("MainWindow", "Počet meraní");
//: Heading over the pendulum: a box 304 px wide, in bold 27-pixel Courier New.
const char *const HeadingText = QT_TRANSLATE_NOOP("MainWindow", "Matematické kyvadlo");
const QString CreditAffiliationText = QStringLiteral("Torvela");
//: Credit under the buttons, who made the program and when: a box 69 px wide, in the 11-pixel sans
//: font.
const char *const CreditAuthorYearText = QT_TRANSLATE_NOOP("MainWindow", "tím, 2026");
constexpr int LabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

constexpr QRect Frame{120, 32, 380, 403};
constexpr QRect Heading{152, 0, 304, 31};
constexpr QRect Pivot{300, 40, 16, 16};
constexpr QRect CountCaption{16, 368, 79, 16};
constexpr QRect CreditAffiliation{512, 344, 47, 13};
constexpr QRect CreditAuthorYear{504, 368, 69, 13};

QRect inkBounds(const QRect &box)
{
    // A 1-pixel pen reaches past the shape it strokes: by half a pixel either
    // side, a whole device pixel at twice the density, and the aliased
    // rasterizer can set the pixel just past a circle's box even at 1x. A
    // repaint of only the box would leave that ink behind.
    return box.adjusted(-1, -1, 1, 1);
}

} // namespace

PendulumScene::PendulumScene(const QWidget &surface, const Experiment &experiment)
    : surface(surface), experiment(experiment)
{
}

QString PendulumScene::countCaption()
{
    return translated(CountCaptionText);
}

QRect PendulumScene::followStep(QPointF previousBobCorner)
{
    // One rectangle around them all: a clip of several makes the painter test
    // every span against each of them, which costs more than the pixels it
    // saves. Plain rectangles unite without the heap a QRegion takes on every tick.
    const PendulumState &model = experiment.pendulum();
    QRect changed = rodBounds(previousBobCorner.x(), previousBobCorner.y()) | inkBounds(bob);
    bob.moveTo(pixelOf(model.bobLeft), pixelOf(model.bobTop));
    return changed | rodBounds(model.bobLeft, model.bobTop) | inkBounds(bob);
}

QPoint PendulumScene::rodEnd(double bobLeft, double bobTop) const
{
    return {pixelOf(bobLeft + bob.width() / 2), pixelOf(bobTop + bob.height() / 2)};
}

QRect PendulumScene::rodBounds(double bobLeft, double bobTop) const
{
    return inkBounds(QRect(PivotCentre, rodEnd(bobLeft, bobTop)).normalized());
}

// Painted in stacking order: each later element covers the earlier ones, and
// the rod lies over all of them. The surface's controls are child widgets and
// so always above the scene.
void PendulumScene::paint(QPainter &painter, const QRegion &region)
{
    drawStillLayer(painter);
    drawCircle(painter, bob);
    drawLabels(painter, region);
    // Until the first step the model has no place for the bob.
    const PendulumState &model = experiment.pendulum();
    if (model.stepSeconds != 0)
        drawRod(painter, model.bobLeft, model.bobTop);
}

void PendulumScene::drawStillLayer(QPainter &painter)
{
    // What lies under the bob never changes: painted once into a pixmap at
    // the screen's density, so that a tick only copies the pixels the
    // repaint's clip lets through.
    const qreal scale = surface.devicePixelRatioF();
    if (stillLayer.isNull() || stillLayer.devicePixelRatio() != scale) {
        stillLayer = QPixmap(surface.size() * scale);
        stillLayer.setDevicePixelRatio(scale);
        QPainter layer(&stillLayer);
        layer.fillRect(surface.rect(), surface.palette().color(QPalette::Window));
        drawFrame(layer);
        drawHeading(layer);
        drawCircle(layer, Pivot);
    }
    painter.drawPixmap(QPoint(0, 0), stillLayer);
}

void PendulumScene::drawLabels(QPainter &painter, const QRegion &region) const
{
    // Each only where the repaint reaches it: laying out text on every tick
    // would cost more than all the rest of the picture.
    for (const Label &label : labels) {
        if (!region.intersects(label.ink))
            continue;
        painter.setFont(label.font);
        drawLabel(painter, label.box, label.text);
    }
}

QList<PendulumScene::PaintedText> PendulumScene::paintedTexts() const
{
    QList<PaintedText> texts{{translated(HeadingText), Heading, headingFont}};
    for (const Label &label : labels)
        texts.append({label.text, label.box, label.font});
    return texts;
}

void PendulumScene::layOutLabels()
{
    labels = {Label{CountCaption, countCaption(), captionFont, {}},
              Label{CreditAffiliation, CreditAffiliationText, surface.font(), {}},
              Label{CreditAuthorYear, translated(CreditAuthorYearText), surface.font(), {}}};
    // Text is drawn unclipped, so its ink may reach past the label's box.
    for (Label &label : labels)
        label.ink =
            label.box
                .united(
                    QFontMetrics(label.font).boundingRect(label.box, LabelTextFlags, label.text))
                .adjusted(-1, -1, 1, 1);
}

void PendulumScene::drawFrame(QPainter &painter) const
{
    // An etched frame: a shadow line with a highlight one pixel inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(surface.palette().color(QPalette::Dark));
    painter.drawRect(Frame.adjusted(0, 0, -2, -2));
    painter.setPen(surface.palette().color(QPalette::Light));
    painter.drawRect(Frame.adjusted(1, 1, -1, -1));
}

void PendulumScene::drawHeading(QPainter &painter) const
{
    painter.save();
    painter.setFont(headingFont);
    drawLabel(painter, Heading, translated(HeadingText));
    painter.restore();
}

void PendulumScene::drawCircle(QPainter &painter, const QRect &box) const
{
    const int side = std::min(box.width(), box.height());
    QRect circle(0, 0, side, side);
    circle.moveCenter(box.center());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    // A pen-drawn QRect covers one pixel more than its size.
    painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
}

void PendulumScene::drawLabel(QPainter &painter, const QRect &box, const QString &text) const
{
    // Labels are opaque: they hide the bob where it passes behind them.
    painter.fillRect(box, surface.palette().color(QPalette::Window));
    painter.setPen(surface.palette().color(QPalette::WindowText));
    painter.drawText(box, LabelTextFlags, text);
}

void PendulumScene::drawRod(QPainter &painter, double bobLeft, double bobTop) const
{
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(PivotCentre, rodEnd(bobLeft, bobTop));
}
