#include "MainWindow.h"

#include "LogView.h"
#include "PushButton.h"
#include "SpinField.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

const QString CountCaptionText = QStringLiteral("Počet meraní");
const QString HeadingText = QStringLiteral("Matematické kyvadlo");
const QString CreditAffiliationText = QStringLiteral("Torvela");
const QString CreditAuthorYearText = QStringLiteral("tím, 2026");
const QString StopSeparator = QStringLiteral("---------------");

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
    // The scene is painted on the window itself, so the window describes it.
    setAccessibleDescription(QStringLiteral(
        "Matematické kyvadlo: otočný bod, tyč a závažie, ktoré sa kýve pod otočným bodom"));
    createControls();

    // The activation handler must know where the focus came from: the
    // initial-values window, or another program. Popups and tool tips take the
    // focus window without activating anything, so they don't count.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now->type() != Qt::Popup && now->type() != Qt::ToolTip)
            lastFocusWindow = now;
    });
}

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
    tickTimer->setInterval(10);
    // Model time must keep pace with the wall clock.
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, &QTimer::timeout, this, &MainWindow::tick);
}

void MainWindow::setInitialValuesWindow(QWidget *window, std::function<InitialValues()> values)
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
    QRegion changed = QRegion(rodBounds(model.bobLeft, model.bobTop)) + bob;
    advance(model, static_cast<std::uint32_t>(tickTimer->interval()));
    bob.moveTo(pixelOf(model.bobLeft), pixelOf(model.bobTop));
    changed += rodBounds(model.bobLeft, model.bobTop);
    changed += bob;
    repaint(changed);
    commitStep(model);
}

QPoint MainWindow::rodEnd(double bobLeft, double bobTop) const
{
    return {pixelOf(bobLeft + bob.width() / 2), pixelOf(bobTop + bob.height() / 2)};
}

QRect MainWindow::rodBounds(double bobLeft, double bobTop) const
{
    return QRect(PivotCentre, rodEnd(bobLeft, bobTop)).normalized().adjusted(-1, -1, 1, 1);
}

// Painted in stacking order: each later element covers the earlier ones, and
// the rod lies over all of them. Controls that take input are child widgets
// and so always above this surface.
void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawFrame(painter);
    drawHeading(painter);
    drawCircle(painter, pivot);
    drawCircle(painter, bob);
    painter.setFont(controlFont);
    drawLabel(painter, countCaption, CountCaptionText);
    painter.setFont(font());
    drawLabel(painter, creditAffiliation, CreditAffiliationText);
    drawLabel(painter, creditAuthorYear, CreditAuthorYearText);
    // Until the first step the model has no place for the bob.
    if (model.stepSeconds != 0)
        drawRod(painter, Qt::black, model.bobLeft, model.bobTop);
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
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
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
    const InitialValues values = initialValues ? initialValues() : InitialValues{};
    reset(model, values.angleDeg, values.speedCmPerS, values.lengthCm);
}

void MainWindow::start()
{
    runClockMs = 0;
    clear(record);
    step();
    tickTimer->start();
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
    log->appendPlainText(QString::fromStdString(reading.line));
    if (reading.stopRun)
        tickTimer->stop();
}

void MainWindow::stop()
{
    tickTimer->stop();
    log->appendPlainText(StopSeparator);
}

void MainWindow::tick()
{
    runClockMs += static_cast<std::uint32_t>(tickTimer->interval());
    step();
}
