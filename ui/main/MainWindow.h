// The main window: a view of the Experiment. It paints the pendulum scene
// from the model's state, forwards its buttons, count field and the activation
// rule to the Experiment, and keeps the log of readings.
#pragma once

#include "ui/common/Fonts.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

class Experiment;
class LogView;
class QAction;
class QPainter;
class QWindow;
class PushButton;
class SpinField;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Experiment &experiment);
    ~MainWindow() override;

    // The initial-values window, as far as this one needs to know it: the
    // settings button opens it, and focus coming back from it restarts the swing.
    void setInitialValuesWindow(QWidget *window);
    // Asked before the window closes (and so the program ends); false keeps it open.
    void setCloseGuard(std::function<bool()> mayClose);

    // Where the bob's box stands now, in window pixels.
    QRect bobBox() const { return bob; }

    // The texts painted on the window's surface, each with the box the fixed
    // layout gives it and the font it is drawn in.
    struct PaintedText {
        QString text;
        QRect box;
        QFont font;
    };
    QList<PaintedText> paintedTexts() const;

    static constexpr QSize ClientSize{592, 466};
    static constexpr QPoint PivotCentre{308, 48};

signals:
    // Ctrl+R, or the item of either context menu.
    void resultsRequested();
    // Ctrl+E, or the last item of either context menu.
    void seriesRequested();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();

    void openInitialValues();
    void measure();
    void showStep(QPointF previousBobCorner);
    void showLogMenu(const QPoint &position);

    QPoint rodEnd(double bobLeft, double bobTop) const;
    QRect rodBounds(double bobLeft, double bobTop) const;
    static QRect inkBounds(const QRect &box);

    void drawStillLayer(QPainter &painter);
    void drawLabels(QPainter &painter, const QRegion &region) const;
    void layOutLabels();
    void drawFrame(QPainter &painter) const;
    void drawHeading(QPainter &painter) const;
    void drawCircle(QPainter &painter, const QRect &box) const;
    void drawLabel(QPainter &painter, const QRect &box, const QString &text) const;
    void drawRod(QPainter &painter, const QColor &colour, double bobLeft, double bobTop) const;

    Experiment &experiment;

    LogView *log;
    SpinField *countField;
    PushButton *settingsButton;
    PushButton *startButton;
    PushButton *measureButton;
    PushButton *stopButton;
    QAction *measureAction;
    QAction *resultsAction;
    QAction *seriesAction;

    // Pictures painted on the window's own surface, not controls.
    const QRect frame{120, 32, 380, 403};
    const QRect heading{152, 0, 304, 31};
    const QRect pivot{300, 40, 16, 16};
    QRect bob{288, 340, 40, 40};
    const QRect countCaption{16, 368, 79, 16};
    const QRect creditAffiliation{512, 344, 47, 13};
    const QRect creditAuthorYear{504, 368, 69, 13};

    // Built once: the scene is repainted on every 10 ms tick.
    const QFont controlFont = sansFont(ControlFontPx);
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

    QPointer<QWidget> initialValuesWindow;
    QPointer<QWindow> lastFocusWindow;
    bool activatedBefore = false;
    std::function<bool()> closeGuard;
};
