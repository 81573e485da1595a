// A million model steps from the edges of the initial-values window's ranges:
// about 2 h 47 min of swinging each, far longer than any run by hand.
#include "sim/Pendulum.h"

#include <QTest>
#include <cmath>

namespace {

constexpr int Steps = 1'000'000;

// Per unit mass, in cm^2/s^2.
double energy(const PendulumState &p)
{
    // Gravity is widened to double before the factor 100 takes it from m/s^2 to cm/s^2, to match
    // lengths in cm. The second term is zero at the bottom and 2 g l on the top, whatever number
    // of turns theta holds.
    const double g = static_cast<double>(Gravity) * 100;
    const double l = p.lengthCm;
    return 0.5 * l * l * p.omega[0] * p.omega[0] + g * l * (1 - std::cos(p.theta[0]));
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void millionSteps_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addRow("90, at rest, 130 cm") << 90 << 0 << 130;
        QTest::addRow("-90, at rest, 10 cm") << -90 << 0 << 10;
        QTest::addRow("90, 200 back, 130 cm") << 90 << -200 << 130;
        QTest::addRow("-90, 200 on, 130 cm") << -90 << 200 << 130;
        // With g near 980.7 cm/s^2, going over from the bottom takes v^2 > 4 g l. On 10 cm that is
        // 40000 against about 39227, so this start clears the top by a mere 2 %, where a small
        // error in the model shows soonest.
        QTest::addRow("over the top rightwards") << 0 << 200 << 10;
        QTest::addRow("over the top leftwards") << 0 << -200 << 10;
        QTest::addRow("over the top from 90") << 90 << 200 << 10;
        QTest::addRow("over the top from -90") << -90 << -200 << 10;
    }

    void millionSteps()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        PendulumState pendulum;
        reset(pendulum, angleDeg, speedCmPerS, lengthCm);
        const double initial = energy(pendulum);

        // The box's corner runs on a circle of 3 px per cm about the pivot's offset.
        const double radius = lengthCm * PixelsPerCm;
        // Rounding the bounds outwards leaves room for pixelOf: a corner on the circle, rounded to
        // a whole pixel either way, still falls inside. A 10 cm rod allows 30 px to each side, a
        // 130 cm rod 390 px.
        const int minLeft = static_cast<int>(std::floor(BobLeftOffset - radius));
        const int maxLeft = static_cast<int>(std::ceil(BobLeftOffset + radius));
        const int minTop = static_cast<int>(std::floor(BobTopOffset - radius));
        const int maxTop = static_cast<int>(std::ceil(BobTopOffset + radius));

        double afterFirst = 0;
        for (int n = 1; n <= Steps; ++n) {
            advance(pendulum, 10);
            const int left = pixelOf(pendulum.bobLeft);
            const int top = pixelOf(pendulum.bobTop);
            // One comparison a step keeps the loop fast; the message is built on failure only.
            if (!std::isfinite(pendulum.theta[1]) || !std::isfinite(pendulum.omega[1]) ||
                !std::isfinite(pendulum.bobLeft) || !std::isfinite(pendulum.bobTop) ||
                left < minLeft || left > maxLeft || top < minTop || top > maxTop)
                QFAIL(qPrintable(QStringLiteral("step %1: theta %2, omega %3, box (%4, %5)")
                                     .arg(n)
                                     .arg(pendulum.theta[1])
                                     .arg(pendulum.omega[1])
                                     .arg(pendulum.bobLeft)
                                     .arg(pendulum.bobTop)));
            // The check above reads index 1, which advance has just filled; energy() reads index
            // 0, so it must wait for this call.
            commitStep(pendulum);
            if (n == 1)
                afterFirst = energy(pendulum);
        }

        const double last = energy(pendulum);
        // The lower of the two bounds decides, so a first step that gains or loses energy cannot
        // hide a later gain. A NaN fails both comparisons.
        QVERIFY2(last <= initial && last <= afterFirst,
                 qPrintable(QStringLiteral("energy %1 at the start, %2 after the first step, "
                                           "%3 after the last")
                                .arg(initial)
                                .arg(afterFirst)
                                .arg(last)));
    }
};

// Q_OBJECT in a .cpp file needs the moc output included below, after the class is complete.
QTEST_GUILESS_MAIN(TestSoak)
#include "tst_soak.moc"
