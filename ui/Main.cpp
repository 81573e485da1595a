#include "Main.h"

#include "Button.h"
#include "Data.h"
#include "Look.h"
#include "Spin.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

const QString CountCaption = QStringLiteral("Počet meraní");
const QString Heading = QStringLiteral("Matematické kyvadlo");
const QString CreditAffiliation = QStringLiteral("Torvela");
const QString CreditAuthorYear = QStringLiteral("tím, 2026");
const QString StopSeparator = QStringLiteral("---------------");

} // namespace

TForm1::TForm1()
{
    setWindowTitle(QStringLiteral("Torvela"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    move(269, 101);
    setFont(SansFont(WindowFontPx));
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

void TForm1::createControls()
{
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), this);
    Memo1->setGeometry(8, 56, 97, 265);
    Memo1->setFont(ControlFont);
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setAccessibleName(QStringLiteral("Záznam meraní"));
    Memo1->setAccessibleDescription(
        QStringLiteral("Namerané časy: poradové číslo merania a sekundy od prvého merania"));

    SpinEdit2 = new TSpinEdit(0, 10, 1, 10, this);
    SpinEdit2->setGeometry(16, 392, 73, 26);
    SpinEdit2->setFont(ControlFont);
    SpinEdit2->setFieldName(CountCaption);

    const auto makeButton = [&](const QString &text, QRect place, void (TForm1::*handler)()) {
        auto *button = new TButton(text, this);
        button->setGeometry(place);
        button->setFont(ControlFont);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    Button2 = makeButton(QStringLiteral("&Nastavenia"), {504, 32, 75, 25}, &TForm1::Button2Click);
    Button1 = makeButton(QStringLiteral("&Start"), {504, 216, 75, 25}, &TForm1::Button1Click);
    Button3 = makeButton(QStringLiteral("Meraj"), {504, 248, 73, 25}, &TForm1::Button3Click);
    Button4 = makeButton(QStringLiteral("Stop"), {504, 288, 73, 25}, &TForm1::Button4Click);

    setTabOrder(Button2, Button1);
    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, SpinEdit2);
    Button2->setFocus();

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    // Model time must keep pace with the wall clock.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::SetInitialValuesWindow(TForm2 *form2)
{
    Form2 = form2;
}

// --- the scene ---------------------------------------------------------------

void TForm1::StepPendulum()
{
    // A click can reach a button before the window system reports the first
    // activation; the model must never step with the zero length of start-up.
    if (pendulum.LengthCm == 0)
        ResetFromInitialValues();

    // Only what changed is repainted: the old rod and bob, then the new ones.
    QRegion changed = QRegion(RodBounds(pendulum.BobLeft, pendulum.BobTop)) + Shape3;
    Advance(pendulum, static_cast<std::uint32_t>(Timer1->interval()));
    Shape3.moveTo(PixelOf(pendulum.BobLeft), PixelOf(pendulum.BobTop));
    changed += RodBounds(pendulum.BobLeft, pendulum.BobTop);
    changed += Shape3;
    repaint(changed);
    CommitStep(pendulum);
}

QPoint TForm1::RodEnd(double bobLeft, double bobTop) const
{
    return {PixelOf(bobLeft + Shape3.width() / 2), PixelOf(bobTop + Shape3.height() / 2)};
}

QRect TForm1::RodBounds(double bobLeft, double bobTop) const
{
    return QRect(Pivot, RodEnd(bobLeft, bobTop)).normalized().adjusted(-1, -1, 1, 1);
}

// Painted in stacking order: each later element covers the earlier ones, and
// the rod lies over all of them. Controls that take input are child widgets
// and so always above this surface.
void TForm1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    drawBevel(painter);
    drawHeading(painter);
    drawCircle(painter, Shape1);
    drawCircle(painter, Shape3);
    painter.setFont(ControlFont);
    drawLabel(painter, Label3, CountCaption);
    painter.setFont(font());
    drawLabel(painter, Label6, CreditAffiliation);
    drawLabel(painter, Label2, CreditAuthorYear);
    // Until the first step the model has no place for the bob.
    if (pendulum.StepSeconds != 0)
        DrawRod(painter, Qt::black, pendulum.BobLeft, pendulum.BobTop);
}

void TForm1::drawBevel(QPainter &painter) const
{
    // An etched frame: a shadow line with a highlight one pixel inside it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(Bevel1.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(Bevel1.adjusted(1, 1, -1, -1));
}

void TForm1::drawHeading(QPainter &painter) const
{
    painter.save();
    painter.setFont(HeadingFont);
    drawLabel(painter, Label1, Heading);
    painter.restore();
}

void TForm1::drawCircle(QPainter &painter, const QRect &box) const
{
    const int side = std::min(box.width(), box.height());
    QRect circle(0, 0, side, side);
    circle.moveCenter(box.center());
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    // A pen-drawn QRect covers one pixel more than its size.
    painter.drawEllipse(circle.adjusted(0, 0, -1, -1));
}

void TForm1::drawLabel(QPainter &painter, const QRect &box, const QString &text) const
{
    // Labels are opaque: they hide the bob where it passes behind them.
    painter.fillRect(box, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}

void TForm1::DrawRod(QPainter &painter, const QColor &colour, double bobLeft, double bobTop) const
{
    painter.setPen(QPen(colour, 1));
    painter.drawLine(Pivot, RodEnd(bobLeft, bobTop));
}

// --- run control -------------------------------------------------------------

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        // focusWindowChanged comes after WindowActivate, so lastFocusWindow
        // is still the window the focus came from.
        const bool fromInitialValues =
            Form2 && lastFocusWindow && lastFocusWindow == Form2->windowHandle();
        if (!activatedBefore || fromInitialValues) {
            activatedBefore = true;
            FormActivate();
        }
    }
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The initial-values window may still be open; closing this one ends the program.
    event->accept();
    QCoreApplication::quit();
}

void TForm1::FormActivate()
{
    ResetFromInitialValues();
    StepPendulum();
}

void TForm1::ResetFromInitialValues()
{
    // A typed value reaches here unclamped when applied by Enter, the close
    // box or a click on this window; clamping keeps a zero or absurd length
    // out of the model and every box corner inside the pixel range.
    const auto valueOf = [](const TSpinEdit *field) {
        return std::clamp(field->Value(), field->minimum(), field->maximum());
    };
    Reset(pendulum, valueOf(Form2->SpinEdit3), valueOf(Form2->SpinEdit1),
          valueOf(Form2->SpinEdit2));
}

void TForm1::Button1Click()
{
    ElapsedMs = 0;
    Clear(record);
    StepPendulum();
    Timer1->start();
}

void TForm1::Button2Click()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::Button3Click()
{
    const MeasureResult reading = Measure(record, ElapsedMs, SpinEdit2->Value());
    Memo1->appendPlainText(QString::fromStdString(reading.line));
    if (reading.stopRun)
        Timer1->stop();
}

void TForm1::Button4Click()
{
    Timer1->stop();
    Memo1->appendPlainText(StopSeparator);
}

void TForm1::Timer1Timer()
{
    ElapsedMs += static_cast<std::uint32_t>(Timer1->interval());
    StepPendulum();
}
