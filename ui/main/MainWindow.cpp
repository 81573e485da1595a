#include "ui/main/MainWindow.h"

#include "lab/Experiment.h"
#include "ui/common/Fonts.h"
#include "ui/common/Handbook.h"
#include "ui/common/WindowKeys.h"
#include "ui/main/LogView.h"
#include "ui/widgets/FieldRange.h"
#include "ui/widgets/PushButton.h"
#include "ui/widgets/SpinField.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QWindow>
#include <memory>

MainWindow::MainWindow(Experiment &experiment) : experiment(experiment)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Torvela"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(269, 101);
    setFont(sansFont(WindowFontPx));
    pendulumScene.layOutLabels();
    // The scene is painted on the window itself, so the window describes it.
    setAccessibleDescription(
        tr("Matematické kyvadlo: bod závesu, tyč a závažie, ktoré sa kýve pod bodom závesu"));
    createControls();

    resultsAction = new QAction(tr("Výsledky merania…"), this);
    resultsAction->setObjectName(QStringLiteral("resultsAction"));
    resultsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(resultsAction, &QAction::triggered, this, &MainWindow::resultsRequested);
    addAction(resultsAction);
    seriesAction = addSeriesShortcut(this);
    seriesAction->setText(tr("Séria meraní…"));
    seriesAction->setObjectName(QStringLiteral("seriesAction"));
    connect(seriesAction, &QAction::triggered, this, &MainWindow::seriesRequested);
    // F5 takes a reading from any control: a text box types nothing for it,
    // no button or field of this window takes it, and it needs one finger, as
    // a stopwatch does. A held key is one reading, not a burst of them.
    measureAction = new QAction(this);
    measureAction->setObjectName(QStringLiteral("measureAction"));
    measureAction->setShortcut(QKeySequence(Qt::Key_F5));
    measureAction->setAutoRepeat(false);
    connect(measureAction, &QAction::triggered, this, &MainWindow::measure);
    addAction(measureAction);
    Handbook::addShortcut(this, HandbookSection::MainWindow);
    log->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(log, &QWidget::customContextMenuRequested, this, &MainWindow::showLogMenu);

    // The activation handler must know where the focus came from: the
    // initial-values window, or another program. Popups and tool tips take the
    // focus window without activating anything, so they don't count.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now->type() != Qt::Popup && now->type() != Qt::ToolTip)
            lastFocusWindow = now;
    });

    connect(&experiment, &Experiment::stepped, this, &MainWindow::showStep);
    connect(&experiment, &Experiment::logged, log, &LogView::appendLine);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    const QFont controlFont = sansFont(ControlFontPx);

    log = new LogView(QStringLiteral("Memo1"), this);
    log->setObjectName(QStringLiteral("log"));
    log->setGeometry(8, 56, 97, 265);
    log->setFont(controlFont);
    log->setTabChangesFocus(true);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setAccessibleName(tr("Záznam meraní"));
    log->setAccessibleDescription(
        tr("Namerané časy: poradové číslo merania a sekundy od prvého merania"));

    countField = new SpinField(0, 10, 1, 10, this);
    countField->setObjectName(QStringLiteral("countField"));
    countField->setGeometry(16, 392, 73, 26);
    countField->setFont(controlFont);
    countField->setFieldName(PendulumScene::countCaption());
    describeFieldRange(*countField, {});

    const auto makeButton = [&](const QString &name, const QString &text, QRect place,
                                auto handler) {
        auto *button = new PushButton(text, this);
        button->setObjectName(name);
        button->setGeometry(place);
        button->setFont(controlFont);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    settingsButton = makeButton(QStringLiteral("settingsButton"), tr("&Nastavenia"),
                                {504, 32, 75, 25}, [this] { openInitialValues(); });
    startButton = makeButton(QStringLiteral("startButton"), tr("&Start"), {504, 216, 75, 25},
                             [this] { experiment.start(); });
    measureButton = makeButton(QStringLiteral("measureButton"), tr("Meraj"), {504, 248, 73, 25},
                               [this] { measure(); });
    stopButton = makeButton(QStringLiteral("stopButton"), tr("Stop"), {504, 288, 73, 25},
                            [this] { experiment.stop(); });

    setTabOrder(settingsButton, startButton);
    setTabOrder(startButton, log);
    setTabOrder(log, measureButton);
    setTabOrder(measureButton, stopButton);
    setTabOrder(stopButton, countField);
    settingsButton->setFocus();
}

void MainWindow::setInitialValuesWindow(QWidget *window)
{
    initialValuesWindow = window;
}

void MainWindow::setCloseGuard(std::function<bool()> mayClose)
{
    closeGuard = std::move(mayClose);
}

// --- the scene ---------------------------------------------------------------

void MainWindow::showStep(QPointF previousBobCorner)
{
    // Only what changed is repainted: the old rod and bob, then the new ones.
    repaint(pendulumScene.followStep(previousBobCorner));
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    pendulumScene.paint(painter, event->region());
}

// --- run control -------------------------------------------------------------

bool MainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        pendulumScene.dropStillLayer();
        break;
    case QEvent::FontChange:
        pendulumScene.layOutLabels();
        break;
    default:
        break;
    }
    if (event->type() == QEvent::WindowActivate) {
        // focusWindowChanged comes after WindowActivate, so lastFocusWindow
        // is still the window the focus came from.
        const bool fromInitialValues = initialValuesWindow && lastFocusWindow &&
                                       lastFocusWindow == initialValuesWindow->windowHandle();
        if (!activatedBefore || fromInitialValues) {
            activatedBefore = true;
            experiment.applyInitialValues();
        }
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The initial-values window may still be open; closing this one ends the program.
    if (closeGuard && !closeGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::openInitialValues()
{
    if (!initialValuesWindow)
        return;
    initialValuesWindow->show();
    initialValuesWindow->raise();
    initialValuesWindow->activateWindow();
}

void MainWindow::measure()
{
    experiment.measure(countField->value());
}

// --- the results window's entry points -------------------------------------------

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(resultsAction);
    menu.addAction(seriesAction);
    Handbook::addMenuItem(&menu, QLatin1String(HandbookSection::MainWindow));
    menu.exec(event->globalPos());
}

void MainWindow::showLogMenu(const QPoint &position)
{
    // Qt's own edit menu, with the results at its end.
    std::unique_ptr<QMenu> menu(log->createContextMenu(position));
    menu->addSeparator();
    menu->addAction(resultsAction);
    menu->addAction(seriesAction);
    Handbook::addMenuItem(menu.get(), QLatin1String(HandbookSection::MainWindow));
    menu->exec(log->viewport()->mapToGlobal(position));
}
