// The pendulum scene the main window paints on its own surface, behind its
// controls: the still layer (background, frame, heading, pivot), the bob, the
// labels and the rod. The window hands every paint event to paint(), and on
// every step of the model repaints the rectangle followStep() returns.
#pragma once

#include "ui/common/Fonts.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <array>

class Experiment;
class QPainter;
class QRegion;
class QWidget;

class PendulumScene
{
public:
    // Painted on surface, in its palette and font, from experiment's model.
    PendulumScene(const QWidget &surface, const Experiment &experiment);

    static constexpr QPoint PivotCentre{308, 48};
    // The caption painted over the count field, which names the field too.
    static QString countCaption();

    // Where the bob's box stands now, in window pixels.
    QRect bobBox() const { return bob; }

    // The texts painted on the surface, each with the box the fixed layout
    // gives it and the font it is drawn in.
    struct PaintedText {
        QString text;
        QRect box;
        QFont font;
    };
    QList<PaintedText> paintedTexts() const;

    // After the model's step: moves the bob to its new box and returns the
    // rectangle the surface must repaint, the old rod and bob and the new ones.
    QRect followStep(QPointF previousBobCorner);
    void paint(QPainter &painter, const QRegion &region);

    // The surface's font changed, and with it where the labels ink.
    void layOutLabels();
    // The surface's palette or style changed: the still layer is painted anew.
    void dropStillLayer() { stillLayer = QPixmap(); }

private:
    QPoint rodEnd(double bobLeft, double bobTop) const;
    QRect rodBounds(double bobLeft, double bobTop) const;

    void drawStillLayer(QPainter &painter);
    void drawLabels(QPainter &painter, const QRegion &region) const;
    void drawFrame(QPainter &painter) const;
    void drawHeading(QPainter &painter) const;
    void drawCircle(QPainter &painter, const QRect &box) const;
    void drawLabel(QPainter &painter, const QRect &box, const QString &text) const;
    void drawRod(QPainter &painter, double bobLeft, double bobTop) const;

    const QWidget &surface;
    const Experiment &experiment;

    QRect bob{288, 340, 40, 40};

    // Built once: the scene is repainted on every 10 ms tick.
    const QFont captionFont = sansFont(ControlFontPx);
    const QFont headingFont = courierFont(27, true);
    QPixmap stillLayer; // background, frame, heading and pivot

    // The labels painted over the bob, with the box their text inks.
    struct Label {
        QRect box;
        QString text;
        QFont font;
        QRect ink;
    };
    std::array<Label, 3> labels;
};
