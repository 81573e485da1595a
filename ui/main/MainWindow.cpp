#include "ui/main/MainWindow.h"

#include "lab/Experiment.h"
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
#include <algorithm>

namespace {

// Translated where they are used: these are made before any translator is installed.
//: Caption over the count field: a box 79 px wide, in the 13-pixel sans font.
const char *const CountCaptionText = QT_TRANSLATE_NOOP("MainWindow", "Počet meraní");
//: Heading over the pendulum: a box 304 px wide, in bold 27-pixel Courier New.
const char *const HeadingText = QT_TRANSLATE_NOOP("MainWindow", "Matematické kyvadlo");
const QString CreditAffiliationText = QStringLiteral("Torvela");
//: Credit under the buttons, who made the program and when: a box 69 px wide, in the 11-pixel sans
//: font.
const char *const CreditAuthorYearText = QT_TRANSLATE_NOOP("MainWindow", "tím, 2026");
constexpr int LabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

} // namespace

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
    layOutLabels();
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
    countField->setFieldName(tr(CountCaptionText));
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
    const PendulumState &model = experiment.pendulum();
    QRegion changed =
        QRegion(rodBounds(previousBobCorner.x(), previousBobCorner.y())) + inkBounds(bob);
    bob.moveTo(pixelOf(model.bobLeft), pixelOf(model.bobTop));
    changed += rodBounds(model.bobLeft, model.bobTop);
    changed += inkBounds(bob);
    // One rectangle: a clip of several makes the painter test every span
    // against each of them, which costs more than the pixels it saves.
    repaint(changed.boundingRect());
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
    const PendulumState &model = experiment.pendulum();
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

QList<MainWindow::PaintedText> MainWindow::paintedTexts() const
{
    QList<PaintedText> texts{{tr(HeadingText), heading, headingFont}};
    for (const Label &label : labels)
        texts.append({label.text, label.box, label.font});
    return texts;
}

void MainWindow::layOutLabels()
{
    labels = {Label{countCaption, tr(CountCaptionText), controlFont, {}},
              Label{creditAffiliation, CreditAffiliationText, font(), {}},
              Label{creditAuthorYear, tr(CreditAuthorYearText), font(), {}}};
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
    drawLabel(painter, heading, tr(HeadingText));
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
    menu.exec(event->globalPos());
}

void MainWindow::showLogMenu(const QPoint &position)
{
    // Qt's own edit menu, with the results at its end.
    std::unique_ptr<QMenu> menu(log->createContextMenu(position));
    menu->addSeparator();
    menu->addAction(resultsAction);
    menu->addAction(seriesAction);
    menu->exec(log->viewport()->mapToGlobal(position));
}
