// The main window: the pendulum scene, the run's clock and timer, the buttons,
// the count field and the log of readings.
#pragma once

#include "Look.h"
#include "MeasureRecord.h"
#include "Pendulum.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>

class QPainter;
class QPlainTextEdit;
class QTimer;
class QWindow;
class TButton;
class TForm2;
class TSpinEdit;

class TForm1 : public QWidget
{
    Q_OBJECT

public:
    TForm1();

    // Start-up creates the initial-values window after this one; both live
    // for the whole run.
    void SetInitialValuesWindow(TForm2 *form2);

    // One step of the pendulum with its redraw.
    void StepPendulum();

    const PendulumState &Pendulum() const { return pendulum; }
    const MeasureRecord &Record() const { return record; }
    std::uint32_t Elapsed() const { return ElapsedMs; }
    QRect BobBox() const { return Shape3; }

    QPlainTextEdit *Memo1;
    TSpinEdit *SpinEdit2;
    TButton *Button2;
    TButton *Button1;
    TButton *Button3;
    TButton *Button4;
    QTimer *Timer1;

    static constexpr QSize ClientSize{592, 466};
    static constexpr QPoint Pivot{308, 48};

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();

    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Timer1Timer();

    void ResetFromInitialValues();
    QPoint RodEnd(double bobLeft, double bobTop) const;
    QRect RodBounds(double bobLeft, double bobTop) const;

    void drawBevel(QPainter &painter) const;
    void drawHeading(QPainter &painter) const;
    void drawCircle(QPainter &painter, const QRect &box) const;
    void drawLabel(QPainter &painter, const QRect &box, const QString &text) const;
    void DrawRod(QPainter &painter, const QColor &colour, double bobLeft, double bobTop) const;

    PendulumState pendulum;
    MeasureRecord record;
    std::uint32_t ElapsedMs = 0;

    // Pictures painted on the window's own surface, not controls.
    const QRect Bevel1{120, 32, 380, 403};
    const QRect Label1{152, 0, 304, 31};
    const QRect Shape1{300, 40, 16, 16};
    QRect Shape3{288, 340, 40, 40};
    const QRect Label3{16, 368, 79, 16};
    const QRect Label6{512, 344, 47, 13};
    const QRect Label2{504, 368, 69, 13};

    // Built once: the scene is repainted on every 10 ms tick.
    const QFont ControlFont = SansFont(ControlFontPx);
    const QFont HeadingFont = CourierFont(27, true);

    QPointer<TForm2> Form2;
    QPointer<QWindow> lastFocusWindow;
    bool activatedBefore = false;
};
