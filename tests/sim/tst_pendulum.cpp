/*
 * Checks a pendulum simulation stepped 10 ms at a time: its angle and angular velocity, the bob's
 * box in pixels and the rounding to whole pixels. reset loads the starting values into slot 0,
 * advance fills slot 1 and the box, and commitStep then makes slot 1 current. Expected values such
 * as the turn counts depend on the exact integration scheme, so a change to the arithmetic shows
 * up here.
 */
#include "sim/Pendulum.h"

#include <QTest>
#include <cmath>

namespace {

PendulumState startedAt(int angleDeg, int speedCmPerS, int lengthCm)
{
    PendulumState pendulum;
    reset(pendulum, angleDeg, speedCmPerS, lengthCm);
    return pendulum;
}

void step(PendulumState &pendulum)
{
    advance(pendulum, 10);
    commitStep(pendulum);
}

// Whole turns over the top: steps in which the angle crosses an odd multiple of pi.
struct Turns {
    int count = 0, first = 0, last = 0;
};

Turns countTurns(PendulumState pendulum, int steps)
{
    Turns turns;
    for (int n = 1; n <= steps; ++n) {
        const double before = std::floor((pendulum.theta[0] + M_PI) / (2 * M_PI));
        step(pendulum);
        if (std::floor((pendulum.theta[0] + M_PI) / (2 * M_PI)) != before) {
            ++turns.count;
            turns.last = n;
            if (turns.first == 0)
                turns.first = n;
        }
    }
    return turns;
}

} // namespace

class TestPendulum : public QObject
{
    Q_OBJECT

private slots:
    void gravityIsTheFloatNearestToStandardGravity()
    {
        // Standard gravity is 9.80665; the nearest float is about 1.6e-7 larger, enough for this
        // comparison to reject a double constant.
        QCOMPARE(static_cast<double>(Gravity), 9.8066501617431640625);
    }

    void firstStepOfTheDefaultSwing()
    {
        PendulumState pendulum = startedAt(10, 0, 100);
        QCOMPARE(pendulum.theta[0], 0.17453292519943295);
        QCOMPARE(pendulum.omega[0], 0.0);
        QCOMPARE(pendulum.lengthCm, 100.0);

        advance(pendulum, 10);
        QCOMPARE(pendulum.stepSeconds, 0.01);
        QVERIFY(std::abs(pendulum.theta[1] - 0.1744478) < 5e-8);
        QVERIFY(std::abs(pendulum.omega[1] - -0.0170208) < 5e-8);
        // With the box at 288 when the bob hangs straight and 3 pixels to the cm, 288 + 300
        // sin(0.1744478) is 340.069: the box follows the new angle, not the current one.
        QVERIFY(std::abs(pendulum.bobLeft - 340.069) < 5e-4);
        QVERIFY(std::abs(pendulum.bobTop - 323.447) < 5e-4);
        QCOMPARE(std::lrint(pendulum.bobLeft), 340L);
        QCOMPARE(std::lrint(pendulum.bobTop), 323L);
        // The current slots wait for the scene to redraw first.
        QCOMPARE(pendulum.theta[0], 0.17453292519943295);
        commitStep(pendulum);
        QCOMPARE(pendulum.theta[0], pendulum.theta[1]);
        QCOMPARE(pendulum.omega[0], pendulum.omega[1]);
    }

    // The turning points of the default swing: the further steps across which
    // the angular velocity changes sign, and the largest angle of each half-swing.
    void turningPointsOfTheDefaultSwing()
    {
        PendulumState pendulum = startedAt(10, 0, 100);
        // Taken outside the count: the velocity starts at 0, which is not negative, so the first
        // pull to the left would otherwise count as a sign change. Step 100 below is therefore the
        // 101st overall.
        step(pendulum);
        QList<int> signChanges;
        QList<double> extremes;
        double extreme = 0;
        for (int further = 1; further <= 100'000; ++further) {
            const double omegaBefore = pendulum.omega[0];
            step(pendulum);
            if (std::abs(pendulum.theta[0]) > std::abs(extreme))
                extreme = pendulum.theta[0];
            if ((omegaBefore < 0) != (pendulum.omega[0] < 0)) {
                signChanges.append(further);
                extremes.append(extreme);
                extreme = 0;
            }
        }
        QCOMPARE(signChanges.mid(0, 2), (QList<int>{100, 201}));
        const double firstFour[] = {-0.1745112, 0.1745286, -0.1745101, 0.1745240};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(extremes[i] - firstFour[i]) < 5e-8,
                     qPrintable(QString::number(extremes[i], 'f', 8)));

        // The scheme loses a little energy every step, and nothing makes it up.
        const auto amplitudeNear = [&](int further) {
            // Finds the first turning point at or after the step; both lists grow together, so one
            // index serves both. A sign change must still follow the step: 99'800 leaves 200
            // steps, and a half-swing takes about 100.
            const auto at = std::lower_bound(signChanges.begin(), signChanges.end(), further);
            return std::abs(extremes[at - signChanges.begin()]);
        };
        QVERIFY(std::abs(amplitudeNear(10'000) - 0.1743) < 1e-4);
        QVERIFY(std::abs(amplitudeNear(99'800) - 0.1724) < 1e-4);
    }

    void overTheTop_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("turns");
        QTest::addColumn<int>("firstStep");
        QTest::addColumn<int>("lastStep");
        // From the bottom a full turn needs a squared velocity above 4g/L, about 392, and 20 rad/s
        // gives 400, so a small loss ends the turns. Starting at 10 degrees adds a little height,
        // and with it more turns.
        QTest::addRow("from 10 degrees") << 10 << 62 << 31 << 4534;
        QTest::addRow("from straight down") << 0 << 46 << 34 << 3480;
    }

    // Speed 200 cm/s on a 10 cm rod sends the bob round and round until the
    // scheme's loss stops it; the angle is never reduced.
    void overTheTop()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, turns);
        QFETCH(int, firstStep);
        QFETCH(int, lastStep);
        const PendulumState pendulum = startedAt(angleDeg, 200, 10);
        QCOMPARE(pendulum.omega[0], 20.0);
        const Turns counted = countTurns(pendulum, 20'000);
        QCOMPARE(counted.count, turns);
        QCOMPARE(counted.first, firstStep);
        QCOMPARE(counted.last, lastStep);
    }

    void swingsAboutTheLastTurnReached()
    {
        PendulumState pendulum = startedAt(10, 200, 10);
        for (int n = 0; n < 4534; ++n)
            step(pendulum);
        for (int n = 0; n < 20'000; ++n) {
            step(pendulum);
            // The 62 turns add up to 124 pi; staying within pi of that means no further trip over
            // the top.
            QVERIFY(std::abs(pendulum.theta[0] - 124 * M_PI) < M_PI);
        }
    }

    void firstBoxAfterReset_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addColumn<long>("left");
        QTest::addColumn<long>("top");
        QTest::addRow("at rest, 100 cm") << 0 << 0 << 100 << 288L << 328L;
        QTest::addRow("at rest, 10 cm") << 0 << 0 << 10 << 288L << 58L;
        // The box is at 288 + 3 L sin and 28 + 3 L cos, so here left is 288 + 390 = 678.
        QTest::addRow("90 degrees, 130 cm") << 90 << 0 << 130 << 678L << 28L;
        QTest::addRow("-90 degrees, 130 cm") << -90 << 0 << 130 << -102L << 28L;
        QTest::addRow("-45 degrees, 130 cm") << -45 << 0 << 130 << 12L << 304L;
        // Depends on the step itself: the starting angle gives a top of 347.47, and 10 ms of fall
        // brings it just past 347.5, so it rounds to 348.
        QTest::addRow("-35 degrees, 130 cm") << -35 << 0 << 130 << 64L << 348L;
    }

    void firstBoxAfterReset()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        QFETCH(long, left);
        QFETCH(long, top);
        PendulumState pendulum = startedAt(angleDeg, speedCmPerS, lengthCm);
        advance(pendulum, 10);
        QCOMPARE(std::lrint(pendulum.bobLeft), left);
        QCOMPARE(std::lrint(pendulum.bobTop), top);
    }

    void restStaysAtRest()
    {
        PendulumState pendulum = startedAt(0, 0, 100);
        for (int n = 0; n < 1000; ++n) {
            step(pendulum);
            QCOMPARE(pendulum.bobLeft, 288.0);
            QCOMPARE(pendulum.bobTop, 328.0);
        }
    }

    void negativeSpeedSwingsLeft()
    {
        PendulumState pendulum = startedAt(0, -50, 100);
        QCOMPARE(pendulum.omega[0], -0.5);
        double previous = pendulum.theta[0];
        // These 0.2 s lie well inside the first quarter swing of about 0.5 s, so the bob has not
        // turned back yet.
        for (int n = 0; n < 20; ++n) {
            step(pendulum);
            QVERIFY(pendulum.theta[0] < previous);
            previous = pendulum.theta[0];
        }
        QVERIFY(pendulum.bobLeft < 288);
    }

    void pixelRounding_data()
    {
        QTest::addColumn<double>("coordinate");
        QTest::addColumn<int>("pixel");
        QTest::addRow("half rounds down to even") << 340.5 << 340;
        QTest::addRow("half rounds up to even") << 341.5 << 342;
        QTest::addRow("negative half") << -102.5 << -102;
        QTest::addRow("just below a half") << 340.49999 << 340;
        // Converting a double beyond the range of int is undefined, so the value is held within
        // 2^30 either way.
        QTest::addRow("far right is held") << 1e300 << (1 << 30);
        QTest::addRow("far left is held") << -HUGE_VAL << -(1 << 30);
        QTest::addRow("not a number") << std::nan("") << 0;
    }

    void pixelRounding()
    {
        QFETCH(double, coordinate);
        QFETCH(int, pixel);
        QCOMPARE(::pixelOf(coordinate), pixel);
    }

    // The model checks nothing, but even the most extreme integers give
    // finite or at worst infinite values, never undefined behaviour.
    void extremeInitialValues()
    {
        PendulumState pendulum = startedAt(INT32_MIN, INT32_MAX, INT32_MIN);
        advance(pendulum, 10);
        QVERIFY(std::isfinite(pendulum.bobLeft) && std::isfinite(pendulum.bobTop));
        // The speed must not be zero here: 5 / 0 is infinite in floating point, while 0 / 0 would
        // be not a number.
        pendulum = startedAt(0, 5, 0);
        QVERIFY(std::isinf(pendulum.omega[0]));
    }

    void resetKeepsTheOldBoxForTheWipe()
    {
        PendulumState pendulum = startedAt(10, 0, 100);
        step(pendulum);
        const double left = pendulum.bobLeft, top = pendulum.bobTop;
        // Replaces the angle, speed and length but leaves the box alone until the next advance
        // computes a new one.
        reset(pendulum, -30, 100, 50);
        QCOMPARE(pendulum.bobLeft, left);
        QCOMPARE(pendulum.bobTop, top);
    }
};

QTEST_GUILESS_MAIN(TestPendulum)
#include "tst_pendulum.moc"
