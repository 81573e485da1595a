// The cheapest honest program that draws Torvela's swinging picture: the same
// window size, the same motion on the same precise 10 ms timer, the same
// repainted region, and in it only what the swing needs: two black discs and
// the rod. bench/tick_cost compares Torvela's CPU (and the X server's) with it.
//
//     torvela_floor [--whole-window]
//
// --whole-window repaints the whole window on every tick instead, to show
// how the X server's share grows with the repainted area.
#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <numbers>

namespace {

constexpr QPoint Pivot{308, 48};
constexpr QRect PivotDisc{300, 40, 16, 16};
constexpr int Bob = 40;
constexpr double RadiusPx = 100 * 3; // Torvela's default rod, 100 cm at 3 px/cm
constexpr double StepSeconds = 0.010;
constexpr double GravityOverLength = 9.80665 / 1.00; // g / L, 1/s^2, for the 1 m rod

class Floor : public QWidget
{
public:
    explicit Floor(bool wholeWindow) : wholeWindow(wholeWindow)
    {
        setWindowTitle(QStringLiteral("Torvela floor"));
        setFixedSize(592, 466);
        bob = bobBox();
        timer.setInterval(10);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, &Floor::step);
        timer.start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::black);
        painter.drawEllipse(PivotDisc.adjusted(0, 0, -1, -1));
        painter.drawEllipse(bob.adjusted(0, 0, -1, -1));
        painter.drawLine(Pivot, rodEnd());
    }

private:
    QPoint rodEnd() const { return bob.topLeft() + QPoint(Bob / 2, Bob / 2); }

    // The rod's box and the bob's: what one picture of the swing covers.
    QRegion swept() const
    {
        return QRegion(QRect(Pivot, rodEnd()).normalized().adjusted(-1, -1, 1, 1)) + bob;
    }

    QRect bobBox() const
    {
        const double left = Pivot.x() - Bob / 2 + std::sin(theta) * RadiusPx;
        const double top = Pivot.y() - Bob / 2 + std::cos(theta) * RadiusPx;
        return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), Bob, Bob};
    }

    // The same predictor-corrector step as Torvela's model, so the swing
    // (and with it the repainted area) has the same size and decay.
    void step()
    {
        QRegion changed = swept();
        const double a1 = -GravityOverLength * std::sin(theta);
        const double omegaPredicted = omega + StepSeconds * a1;
        const double a2 = -GravityOverLength * std::sin(theta + StepSeconds * omegaPredicted);
        theta += (omega + omegaPredicted) * (StepSeconds / 2);
        omega += (a1 + a2) * (StepSeconds / 2);
        bob = bobBox();
        changed += swept();
        if (wholeWindow)
            repaint();
        else
            repaint(changed);
    }

    const bool wholeWindow;
    double theta = 10 * std::numbers::pi / 180;
    double omega = 0;
    QRect bob;
    QTimer timer;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Floor floor(argc > 1 && QByteArrayView(argv[1]) == "--whole-window");
    floor.show();
    return application.exec();
}
