// The main window: the pendulum scene, the run's clock and timer, the buttons,
// the count field and the log of readings.
#pragma once

#include "Fonts.h"
#include "RunParameters.h"
#include "LogView.h"
#include "MeasureRecord.h"
#include "Pendulum.h"
#include "RunRecorder.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QPainter;
class QTimer;
class QWindow;
class PushButton;
class ResultsWindow;
class SpinField;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The initial-values window, as far as this one needs to know it: the
    // settings button opens it, focus coming back from it restarts the swing,
    // and the swing starts from the values it offers.
    void setInitialValuesWindow(QWidget *window, std::function<RunParameters()> values);

    // One step of the pendulum with its redraw.
    void step();

    const PendulumState &pendulum() const { return model; }
    const MeasureRecord &measureRecord() const { return record; }
    std::uint32_t elapsedMs() const { return runClockMs; }
    QRect bobBox() const { return bob; }
    const RunRecorder &runRecorder() const { return recorder; }
    // Created the first time it is opened, so start-up costs nothing for it.
    ResultsWindow *resultsWindowIfOpened() const { return resultsWindow.get(); }

    LogView *log;
    SpinField *countField;
    PushButton *settingsButton;
    PushButton *startButton;
    PushButton *measureButton;
    PushButton *stopButton;
    QTimer *tickTimer;
    // Opens the results window; Ctrl+R, and the last item of both context menus.
    QAction *resultsAction;

    // One model step a tick, and the run's clock moves on by as much.
    static constexpr std::uint32_t TickMs = 10;
    static constexpr QSize ClientSize{592, 466};
    static constexpr QPoint PivotCentre{308, 48};

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();

    void applyInitialValues();
    void start();
    void openInitialValues();
    void measure();
    void stop();
    void tick();
    void scheduleNextTick();
    void openResults();
    void showLogMenu(const QPoint &position);
    void placeBeside(QWidget &window) const;

    void resetFromInitialValues();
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

    PendulumState model;
    MeasureRecord record;
    std::uint32_t runClockMs = 0;
    QElapsedTimer wallClock; // from the last Start
    qint64 nextTickDueMs = 0;
    RunRecorder recorder;
    std::unique_ptr<ResultsWindow> resultsWindow;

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
    std::function<RunParameters()> initialValues;
    QPointer<QWindow> lastFocusWindow;
    bool activatedBefore = false;
};
