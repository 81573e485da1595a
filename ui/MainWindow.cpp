#include "MainWindow.h"

#include "LogView.h"
#include "PushButton.h"
#include "ResultsWindow.h"
#include "SpinField.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

const QString CountCaptionText = QStringLiteral("Počet meraní");
const QString HeadingText = QStringLiteral("Matematické kyvadlo");
const QString CreditAffiliationText = QStringLiteral("Torvela");
const QString CreditAuthorYearText = QStringLiteral("tím, 2026");
const QString StopSeparator = QStringLiteral("---------------");
constexpr int LabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

} // namespace

MainWindow::MainWindow()
{
    setWindowTitle(QStringLiteral("Torvela"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(269, 101);
    setFont(sansFont(WindowFontPx));
    layOutLabels();
    // The scene is painted on the window itself, so the window describes it.
    setAccessibleDescription(QStringLiteral(
        "Matematické kyvadlo: otočný bod, tyč a závažie, ktoré sa kýve pod otočným bodom"));
    createControls();

    resultsAction = new QAction(QStringLiteral("Výsledky merania…"), this);
    resultsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(resultsAction, &QAction::triggered, this, &MainWindow::openResults);
    addAction(resultsAction);
    log->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(log, &QWidget::customContextMenuRequested, this, &MainWindow::showLogMenu);

    // The activation handler must know where the focus came from: the
    // initial-values window, or another program. Popups and tool tips take the
    // focus window without activating anything, so they don't count.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now->type() != Qt::Popup && now->type() != Qt::ToolTip)
            lastFocusWindow = now;
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    log = new LogView(QStringLiteral("Memo1"), this);
    log->setGeometry(8, 56, 97, 265);
    log->setFont(controlFont);
    log->setTabChangesFocus(true);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setAccessibleName(QStringLiteral("Záznam meraní"));
    log->setAccessibleDescription(
        QStringLiteral("Namerané časy: poradové číslo merania a sekundy od prvého merania"));

    countField = new SpinField(0, 10, 1, 10, this);
    countField->setGeometry(16, 392, 73, 26);
    countField->setFont(controlFont);
    countField->setFieldName(CountCaptionText);

    const auto makeButton = [&](const QString &text, QRect place, void (MainWindow::*handler)()) {
        auto *button = new PushButton(text, this);
        button->setGeometry(place);
        button->setFont(controlFont);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    settingsButton = makeButton(QStringLiteral("&Nastavenia"), {504, 32, 75, 25},
                                &MainWindow::openInitialValues);
    startButton = makeButton(QStringLiteral("&Start"), {504, 216, 75, 25}, &MainWindow::start);
    measureButton = makeButton(QStringLiteral("Meraj"), {504, 248, 73, 25}, &MainWindow::measure);
    stopButton = makeButton(QStringLiteral("Stop"), {504, 288, 73, 25}, &MainWindow::stop);

    setTabOrder(settingsButton, startButton);
    setTabOrder(startButton, log);
    setTabOrder(log, measureButton);
    setTabOrder(measureButton, stopButton);
    setTabOrder(stopButton, countField);
    settingsButton->setFocus();

    tickTimer = new QTimer(this);
    tickTimer->setInterval(TickMs);
    tickTimer->setTimerType(Qt::PreciseTimer);
    tickTimer->setSingleShot(true);
    connect(tickTimer, &QTimer::timeout, this, &MainWindow::tick);
}

void MainWindow::setInitialValuesWindow(QWidget *window, std::function<RunParameters()> values)
{
    initialValuesWindow = window;
    initialValues = std::move(values);
}

// --- the scene ---------------------------------------------------------------

void MainWindow::step()
{
    // A click can reach a button before the window system reports the first
    // activation; the model must never step with the zero length of start-up.
    if (model.lengthCm == 0)
        resetFromInitialValues();

    // Only what changed is repainted: the old rod and bob, then the new ones.
    QRegion changed = QRegion(rodBounds(model.bobLeft, model.bobTop)) + inkBounds(bob);
    advance(model, TickMs);
    recorder.stepped(model.stepSeconds, model.theta[1]);
    bob.moveTo(pixelOf(model.bobLeft), pixelOf(model.bobTop));
    changed += rodBounds(model.bobLeft, model.bobTop);
    changed += inkBounds(bob);
    // One rectangle: a clip of several makes the painter test every span
    // against each of them, which costs more than the pixels it saves.
    repaint(changed.boundingRect());
    commitStep(model);
}

QPoint MainWindow::rodEnd(double bobLeft, double bobTop) const
{
    return {pixelOf(bobLeft + bob.width() / 2), pixelOf(bobTop + bob.height() / 2)};
}

QRect MainWindow::rodBounds(double bobLeft, double bobTop) const
{
    return inkBounds(QRect(PivotCentre, rodEnd(bobLeft, bobTop)).normalized());
}

QRect MainWindow::inkBounds(const QRect &box)
{
    // A 1-pixel pen reaches past the shape it strokes: by half a pixel either
    // side, a whole device pixel at twice the density, and the aliased
    // rasterizer can set the pixel just past a circle's box even at 1x. A
    // repaint of only the box would leave that ink behind.
    return box.adjusted(-1, -1, 1, 1);
}

// Painted in stacking order: each later element covers the earlier ones, and
// the rod lies over all of them. Controls that take input are child widgets
// and so always above this surface.
void MainWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    drawStillLayer(painter);
    drawCircle(painter, bob);
    drawLabels(painter, event->region());
    // Until the first step the model has no place for the bob.
    if (model.stepSeconds != 0)
        drawRod(painter, Qt::black, model.bobLeft, model.bobTop);
}

void MainWindow::drawStillLayer(QPainter &painter)
{
    // What lies under the bob never changes: painted once into a pixmap at
    // the screen's density, so that a tick only copies the pixels the
    // repaint's clip lets through.
    const qreal scale = devicePixelRatioF();
    if (stillLayer.isNull() || stillLayer.devicePixelRatio() != scale) {
        stillLayer = QPixmap(size() * scale);
        stillLayer.setDevicePixelRatio(scale);
        QPainter layer(&stillLayer);
        layer.fillRect(rect(), palette().color(QPalette::Window));
        drawFrame(layer);
        drawHeading(layer);
        drawCircle(layer, pivot);
    }
    painter.drawPixmap(QPoint(0, 0), stillLayer);
}

void MainWindow::drawLabels(QPainter &painter, const QRegion &region) const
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

void MainWindow::layOutLabels()
{
    labels = {Label{countCaption, CountCaptionText, controlFont, {}},
              Label{creditAffiliation, CreditAffiliationText, font(), {}},
              Label{creditAuthorYear, CreditAuthorYearText, font(), {}}};
    // Text is drawn unclipped, so its ink may reach past the label's box.
    for (Label &label : labels)
        label.ink =
            label.box
                .united(
                    QFontMetrics(label.font).boundingRect(label.box, LabelTextFlags, label.text))
                .adjusted(-1, -1, 1, 1);
}

void MainWindow::drawFrame(QPainter &painter) const
{
    // An etched frame: a shadow line with a highlight one pixel inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

void MainWindow::drawHeading(QPainter &painter) const
{
    painter.save();
    painter.setFont(headingFont);
    drawLabel(painter, heading, HeadingText);
    painter.restore();
}

void MainWindow::drawCircle(QPainter &painter, const QRect &box) const
{
    const int side = std::min(box.width(), box.height());
    QRect circle(0, 0, side, side);
    circle.moveCenter(box.center());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    // A pen-drawn QRect covers one pixel more than its size.
    painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
}

void MainWindow::drawLabel(QPainter &painter, const QRect &box, const QString &text) const
{
    // Labels are opaque: they hide the bob where it passes behind them.
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, LabelTextFlags, text);
}

void MainWindow::drawRod(QPainter &painter, const QColor &colour, double bobLeft,
                         double bobTop) const
{
    painter.setPen(QPen(colour, 1));
    painter.drawLine(PivotCentre, rodEnd(bobLeft, bobTop));
}

// --- run control -------------------------------------------------------------

bool MainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        stillLayer = QPixmap();
        break;
    case QEvent::FontChange:
        layOutLabels();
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
            applyInitialValues();
        }
    }
    return QWidget::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The initial-values window may still be open; closing this one ends the program.
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::applyInitialValues()
{
    resetFromInitialValues();
    step();
}

void MainWindow::resetFromInitialValues()
{
    const RunParameters values = initialValues ? initialValues() : DefaultInitialValues;
    reset(model, values.angleDeg, values.speedCmPerS, values.lengthCm);
    recorder.swingReset(values);
}

void MainWindow::start()
{
    runClockMs = 0;
    clear(record);
    recorder.runStarted();
    step();
    recorder.sampleTaken(runClockMs, model.theta[0]);
    wallClock.start();
    nextTickDueMs = TickMs;
    tickTimer->start(TickMs);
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
    const MeasureResult reading = takeReading(record, runClockMs, countField->value());
    recorder.readingTaken(runClockMs);
    log->appendLine(QString::fromStdString(reading.line));
    if (reading.stopRun)
        tickTimer->stop();
}

void MainWindow::stop()
{
    tickTimer->stop();
    log->appendLine(StopSeparator);
}

void MainWindow::tick()
{
    runClockMs += TickMs;
    step();
    recorder.sampleTaken(runClockMs, model.theta[0]);
    scheduleNextTick();
}

void MainWindow::scheduleNextTick()
{
    // Model time must keep pace with the wall clock, so the ticks keep to a
    // 10 ms grid: one that comes late is followed by one that comes early,
    // where a repeating timer would let every delay push all later ticks back.
    // A stall longer than a few ticks (a suspended machine) is not made up.
    constexpr qint64 MaxCatchUpMs = 5 * TickMs;
    nextTickDueMs += TickMs;
    const qint64 nowMs = wallClock.elapsed();
    if (nowMs - nextTickDueMs > MaxCatchUpMs)
        nextTickDueMs = nowMs + TickMs;
    tickTimer->start(static_cast<int>(std::max<qint64>(nextTickDueMs - nowMs, 0)));
}

// --- the results window -------------------------------------------------------

void MainWindow::openResults()
{
    if (!resultsWindow) {
        resultsWindow = std::make_unique<ResultsWindow>(recorder);
        placeBeside(*resultsWindow);
    }
    resultsWindow->show();
    resultsWindow->raise();
    resultsWindow->activateWindow();
}

void MainWindow::placeBeside(QWidget &window) const
{
    // To the right if it fits on the screen, else to the left, else as far
    // right as the screen allows.
    const QRect outer = frameGeometry();
    const QRect screen = this->screen()->availableGeometry();
    const int gap = 8;
    const int frameWidth = outer.width() - width();
    const int outerWidth = window.width() + frameWidth;
    int left = outer.right() + 1 + gap;
    if (left + outerWidth > screen.right() + 1)
        left = outer.left() - gap - outerWidth >= screen.left()
                   ? outer.left() - gap - outerWidth
                   : std::max(screen.left(), screen.right() + 1 - outerWidth);
    const int top = std::clamp(outer.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - window.height()));
    window.move(left, top);
}

void MainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(resultsAction);
    menu.exec(event->globalPos());
}

void MainWindow::showLogMenu(const QPoint &position)
{
    // Qt's own edit menu, with the results at its end.
    std::unique_ptr<QMenu> menu(log->createContextMenu(position));
    menu->addSeparator();
    menu->addAction(resultsAction);
    menu->exec(log->viewport()->mapToGlobal(position));
}
