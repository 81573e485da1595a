// The main window: a view of the Experiment. It shows the pendulum scene
// on its surface, forwards its buttons, count field and the activation
// rule to the Experiment, and keeps the log of readings.
#pragma once

#include "ui/main/PendulumScene.h"

#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>

class Experiment;
class LogView;
class QAction;
class QWindow;
class PushButton;
class SpinField;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(Experiment &experiment);
    ~MainWindow() override;

    // F5's reading, for the program's other windows to take it too: a student
    // whose focus is on the live results still times the next pass.
    QAction *measureShortcut() const { return measureAction; }

    // The initial-values window, as far as this one needs to know it: the
    // settings button opens it, and focus coming back from it restarts the swing.
    void setInitialValuesWindow(QWidget *window);
    // Asked before the window closes (and so the program ends); false keeps it open.
    void setCloseGuard(std::function<bool()> mayClose);

    // What the window paints on its surface.
    const PendulumScene &scene() const { return pendulumScene; }

    static constexpr QSize ClientSize{592, 466};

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

    Experiment &experiment;
    PendulumScene pendulumScene{*this, experiment};

    LogView *log;
    SpinField *countField;
    PushButton *settingsButton;
    PushButton *startButton;
    PushButton *measureButton;
    PushButton *stopButton;
    QAction *measureAction;
    QAction *resultsAction;
    QAction *seriesAction;

    QPointer<QWidget> initialValuesWindow;
    QPointer<QWindow> lastFocusWindow;
    bool activatedBefore = false;
    std::function<bool()> closeGuard;
};
