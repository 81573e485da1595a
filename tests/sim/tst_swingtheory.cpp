/*
 * Checks the closed-form theory of the pendulum, then uses it to judge the period timer. The
 * theory is held against known means, table values, hand-worked amplitudes and a numerical
 * integral that shares none of its formulas. ModelRun then steps the simulation and its times and
 * angles are fed to a PeriodTimer, whose result must match the theory or, once friction-like
 * losses have changed the motion, the model's own turning points. Hand-made sample lists settle
 * the timer's edge cases last. Angles are never folded back into one turn, and samples go to the
 * timer in order of time, starting with the one before the first step.
 */
#include "sim/Pendulum.h"
#include "sim/PeriodTimer.h"
#include "sim/SwingTheory.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using std::numbers::pi;
// In centimetres, like the lengths and speeds the quadrature is given.
constexpr double GravityCmPerS2 = 980.665;

// The stepped model at the program's 10 ms tick; the only place here that
// names the model's functions and fields.
class ModelRun
{
public:
    ModelRun(int angleDeg, int speedCmPerS, int lengthCm)
    {
        reset(state, angleDeg, speedCmPerS, lengthCm);
    }
    void step()
    {
        // advance works out the next state and commitStep makes it the current one; the accessors
        // read index 0, so both must run before the count moves the time on.
        advance(state, 10);
        commitStep(state);
        ++steps;
    }
    double thetaRad() const { return state.theta[0]; }
    double omegaRadPerS() const { return state.omega[0]; }
    // Multiplying the count keeps the time free of the rounding that adding 0.01 thousands of
    // times would gather.
    double timeS() const { return steps * 0.01; }

private:
    PendulumState state;
    int steps = 0;
};

// One turn over the top, as the time the bob takes over each bit of angle:
// dt = dtheta / omega(theta), omega from the energy; Simpson's rule.
double turnTimeByQuadratureS(int angleDeg, int speedCmPerS, int lengthCm)
{
    const double theta0 = angleDeg * pi / 180;
    const double omega0 = static_cast<double>(speedCmPerS) / lengthCm;
    const double gOverL = GravityCmPerS2 / lengthCm;
    // Energy conservation gives omega^2 = omega0^2 + 2 g/L (cos theta - cos theta0). The root
    // exists all the way round only if the bob really goes over; the least value is on the top.
    // For 199 cm/s on 10 cm it is 396.01 - 392.27 = 3.74 there, or 1.9 rad/s. The speed's sign
    // drops out in the square, so a backward turn also gets a positive time.
    const auto dtdTheta = [&](double theta) {
        return 1 / std::sqrt(omega0 * omega0 + 2 * gOverL * (std::cos(theta) - std::cos(theta0)));
    };
    // Simpson's rule needs an even number of intervals: the ends weigh 1, odd points 4 and even
    // points 2, all times h / 3. The range 0 to 2 pi serves any starting angle, as the integrand
    // repeats each turn.
    const int intervals = 200'000;
    const double h = 2 * pi / intervals;
    double sum = dtdTheta(0) + dtdTheta(2 * pi);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 ? 4 : 2) * dtdTheta(i * h);
    return sum * h / 3;
}

bool near(double actual, double expected, double relative)
{
    // The bound scales with the expected value, so an expected zero would accept nothing but zero.
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

QByteArray describe(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 12) : QByteArray("none");
}

struct Sample {
    double tS;
    double thetaRad;
};

} // namespace

// These let the types travel through addColumn and QFETCH. They have to stand at global scope,
// after Sample is defined.
Q_DECLARE_METATYPE(SwingTheory::Kind)
Q_DECLARE_METATYPE(QList<Sample>)

class TestSwingTheory : public QObject
{
    Q_OBJECT

private slots:
    void agmOfKnownPairs_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("mean");
        // 1 / Gauss's constant, and the classic worked example.
        QTest::addRow("1 and sqrt 2") << 1.0 << std::sqrt(2.0) << 1.19814023473559220744;
        // Worked through: 24 and 6 give 15 and 12, then 13.5 and 13.4164, then about 13.4582. The
        // swapped row shows that the order of the arguments does not matter.
        QTest::addRow("24 and 6") << 24.0 << 6.0 << 13.4581714817256154207668;
        QTest::addRow("6 and 24") << 6.0 << 24.0 << 13.4581714817256154207668;
        QTest::addRow("equal") << 0.3 << 0.3 << 0.3;
        // The geometric mean is zero from the first round on while the arithmetic one keeps
        // halving, so the limit is 0. The tolerance is relative and shrinks to nothing here: the
        // result must be exactly 0.
        QTest::addRow("a zero") << 1.0 << 0.0 << 0.0;
    }

    void agmOfKnownPairs()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, mean);
        QVERIFY2(std::abs(agm(a, b) - mean) <= 4e-16 * mean,
                 QByteArray::number(agm(a, b), 'g', 17));
    }

    void smallSwingPeriod() { QCOMPARE(smallSwingPeriodS(100), 2.0064092925890407); }

    // T / T0 = 2 K(sin(amplitude / 2)) / pi, from tables of the complete elliptic integral.
    void exactPeriodAgainstEllipticTables_data()
    {
        QTest::addColumn<double>("amplitudeDeg");
        QTest::addColumn<double>("ratio");
        QTest::addRow("0") << 0.0 << 1.0;
        QTest::addRow("10") << 10.0 << 1.001907;
        // The same figure follows from 1 / agm(1, cos(30 degrees)): the means of 1 and 0.866025
        // settle at 0.931809, and its inverse is 1.073182.
        QTest::addRow("60") << 60.0 << 1.073182;
        QTest::addRow("90") << 90.0 << 1.180341;
        QTest::addRow("150") << 150.0 << 1.762204;
    }

    void exactPeriodAgainstEllipticTables()
    {
        QFETCH(double, amplitudeDeg);
        QFETCH(double, ratio);
        // The ratio depends on the amplitude alone, so a short and a long rod must give the same
        // number. The bound of 1e-6 is as fine as the six decimals of the table allow.
        for (const double lengthCm : {10.0, 130.0}) {
            const double actual =
                exactPeriodS(lengthCm, amplitudeDeg * pi / 180) / smallSwingPeriodS(lengthCm);
            QVERIFY2(std::abs(actual - ratio) < 1e-6, QByteArray::number(actual, 'f', 9));
        }
    }

    void motionFromInitialValues_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addColumn<SwingTheory::Kind>("kind");
        QTest::addColumn<double>("amplitudeRad");
        using Kind = SwingTheory::Kind;
        // The amplitude is measured from the nearest bottom, so 360 degrees at rest is no motion
        // and 370 degrees is a swing of 10. At 90 degrees on 20 cm the top needs v^2 = 2 g L =
        // 39226.6, or 198.06 cm/s, which parts the rows at 198 and 200.
        QTest::addRow("at rest") << 0 << 0 << 100 << Kind::Rest << 0.0;
        QTest::addRow("at rest a turn round") << 360 << 0 << 100 << Kind::Rest << 0.0;
        QTest::addRow("released at 90") << 90 << 0 << 130 << Kind::Swing << pi / 2;
        QTest::addRow("released at -30") << -30 << 0 << 50 << Kind::Swing << pi / 6;
        QTest::addRow("released a turn round") << 370 << 0 << 50 << Kind::Swing << pi / 18;
        // 1 - cos(amplitude) = v^2 / (2 g L)
        QTest::addRow("pushed from the bottom")
            << 0 << 100 << 100 << Kind::Swing << 0.32070253652495784;
        QTest::addRow("pushed left from the bottom")
            << 0 << -100 << 100 << Kind::Swing << 0.32070253652495784;
        QTest::addRow("pushed at 60") << 60 << 100 << 50 << Kind::Swing << 1.161429688677083;
        QTest::addRow("pushed further at -90")
            << -90 << -200 << 130 << Kind::Swing << 1.7283264742906528;
        QTest::addRow("just short of the top")
            << 90 << 198 << 20 << Kind::Swing << 3.107645783582327;
        QTest::addRow("just over the top") << 90 << 200 << 20 << Kind::OverTheTop << pi;
        QTest::addRow("fastest on the shortest rod") << 0 << 200 << 10 << Kind::OverTheTop << pi;
        QTest::addRow("balanced on the top") << 180 << 0 << 50 << Kind::Separatrix << pi;
        // v^2 = 4 g L exactly: L = 10^4 g and v = 200 g in cm and s.
        QTest::addRow("separatrix from the bottom")
            << 0 << 196133 << 9806650 << Kind::Separatrix << pi;
        QTest::addRow("1 cm/s under the separatrix")
            << 0 << 196132 << 9806650 << Kind::Swing << 3.1352060517406;
        QTest::addRow("1 cm/s over the separatrix")
            << 0 << 196134 << 9806650 << Kind::OverTheTop << pi;
    }

    void motionFromInitialValues()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        QFETCH(SwingTheory::Kind, kind);
        QFETCH(double, amplitudeRad);
        const SwingTheory theory = swingTheory(angleDeg, speedCmPerS, lengthCm);
        QCOMPARE(theory.kind, kind);
        QVERIFY2(std::abs(theory.amplitudeRad - amplitudeRad) < 1e-9,
                 QByteArray::number(theory.amplitudeRad, 'g', 17));
        switch (kind) {
        case SwingTheory::Kind::Rest:
            // A bob at rest gets the limit of the period for vanishing amplitude, not an empty
            // value.
            QCOMPARE(theory.periodS, std::optional(smallSwingPeriodS(lengthCm)));
            break;
        case SwingTheory::Kind::Swing:
            QVERIFY(theory.periodS);
            QVERIFY2(near(*theory.periodS, exactPeriodS(lengthCm, theory.amplitudeRad), 1e-9),
                     describe(theory.periodS));
            break;
        // There is no amplitude to work a period from here, so the value need only be finite and
        // positive; turnTimeAgainstQuadrature checks its size.
        case SwingTheory::Kind::OverTheTop:
            QVERIFY(theory.periodS && std::isfinite(*theory.periodS) && *theory.periodS > 0);
            break;
        // On the separatrix the bob would take for ever to reach the top, so the period must be
        // absent, not merely large.
        case SwingTheory::Kind::Separatrix:
            QVERIFY2(!theory.periodS, describe(theory.periodS));
            break;
        }
    }

    void turnTimeAgainstQuadrature_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addRow("from the bottom") << 0 << 200 << 10;
        QTest::addRow("from 10 degrees") << 10 << 200 << 10;
        QTest::addRow("from -90 degrees") << -90 << 200 << 10;
        QTest::addRow("backwards from 90 degrees") << 90 << -150 << 10;
        QTest::addRow("barely over") << 0 << 199 << 10;
        QTest::addRow("faster on a longer rod") << 30 << 300 << 20;
    }

    void turnTimeAgainstQuadrature()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        const SwingTheory theory = swingTheory(angleDeg, speedCmPerS, lengthCm);
        // This has to come first: for a bob that does not go over, the quadrature would take the
        // root of a negative number.
        QCOMPARE(theory.kind, SwingTheory::Kind::OverTheTop);
        const double expected = turnTimeByQuadratureS(angleDeg, speedCmPerS, lengthCm);
        QVERIFY2(near(*theory.periodS, expected, 1e-9),
                 describe(theory.periodS) + " vs " + QByteArray::number(expected, 'g', 12));
    }

    // The timer on the stepped model: the period it measures and the largest
    // angle reached both agree with the closed form. The tolerance is tighter
    // than the gap between the exact and the small-swing period at 10 degrees.
    void timerOnTheModel_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addRow("released at 10") << 10 << 0 << 100;
        QTest::addRow("released at 60") << 60 << 0 << 50;
        QTest::addRow("released at -90") << -90 << 0 << 130;
        QTest::addRow("pushed from the bottom") << 0 << 100 << 100;
        QTest::addRow("pushed left at -45") << -45 << -50 << 30;
    }

    void timerOnTheModel()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        const SwingTheory theory = swingTheory(angleDeg, speedCmPerS, lengthCm);
        ModelRun run(angleDeg, speedCmPerS, lengthCm);
        PeriodTimer timer;
        // The starting sample goes in before any step, so that a pass within the first step has a
        // sample on either side.
        timer.feed(run.timeS(), run.thetaRad());
        double largestRad = 0;
        int passes = 0;
        std::optional<double> before = timer.periodS();
        while (run.timeS() < 12) {
            run.step();
            timer.feed(run.timeS(), run.thetaRad());
            // Taken on both sides, since a pushed bob may reach its widest angle on the left or on
            // the right.
            largestRad = std::max(largestRad, std::abs(run.thetaRad()));
            // A pass is recognised by a changed period, the step from none to the first value
            // included. The slowest row, 130 cm from -90 degrees, takes 2.70 s: nine passes fit in
            // 12 s, and the third brings the first period, so seven changes are due where five are
            // asked for.
            if (timer.periodS() != before)
                ++passes;
            before = timer.periodS();
        }
        // A new period with every pass once two in one direction have been seen.
        QVERIFY2(passes >= 5, QByteArray::number(passes));
        QVERIFY2(near(*timer.periodS(), *theory.periodS, 1e-3),
                 describe(timer.periodS()) + " vs " + describe(theory.periodS));
        QVERIFY2(near(largestRad, theory.amplitudeRad, 1e-3), QByteArray::number(largestRad));
    }

    void timerNeedsTwoPassesInOneDirection()
    {
        // The period is 2.010 s here, so the passes fall near 0.50, 1.51 and 2.51 s. The loops
        // stop at 2.4 and 2.6 s, on either side of the third.
        ModelRun run(10, 0, 100);
        PeriodTimer timer;
        timer.feed(run.timeS(), run.thetaRad());
        // Released at the right, the bob passes the bottom going left after a
        // quarter period, going right after three quarters, left again after five.
        while (run.timeS() < 2.4) {
            run.step();
            timer.feed(run.timeS(), run.thetaRad());
            QVERIFY2(!timer.periodS(), qPrintable(QString::number(run.timeS())));
        }
        while (run.timeS() < 2.6) {
            run.step();
            timer.feed(run.timeS(), run.thetaRad());
        }
        QVERIFY(timer.periodS());

        // The next run starts again at time 0, so the timer has to forget its earlier samples and
        // passes before it is fed.
        timer.reset();
        QVERIFY(!timer.periodS());
        ModelRun rest(0, 0, 100);
        for (int n = 0; n < 1000; ++n) {
            rest.step();
            timer.feed(rest.timeS(), rest.thetaRad());
        }
        // The angle must stay exactly 0, as QCOMPARE against 0.0 is that strict; the timer then
        // sees a bob lying on the bottom for 10 s and must not take it for passes.
        QCOMPARE(rest.thetaRad(), 0.0);
        QVERIFY(!timer.periodS());
    }

    // The scheme's error per turn is far larger at 0.2 rad per step than in a
    // gentle swing, hence the looser bound; a timer that missed the passes
    // above 2 pi, or counted a turn twice, would be off by far more.
    void timerOverTheTop_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addRow("from the bottom") << 0;
        QTest::addRow("from 10 degrees") << 10;
    }

    void timerOverTheTop()
    {
        QFETCH(int, angleDeg);
        const SwingTheory theory = swingTheory(angleDeg, 200, 10);
        ModelRun run(angleDeg, 200, 10);
        PeriodTimer timer;
        timer.feed(run.timeS(), run.thetaRad());
        // The angle keeps growing over the turns, so this stops just past the third bottom, at 6
        // pi, and the latest period is the turn from 4 pi to 6 pi.
        while (run.thetaRad() < 3 * 2 * pi) {
            run.step();
            timer.feed(run.timeS(), run.thetaRad());
        }
        QVERIFY2(near(*timer.periodS(), *theory.periodS, 1e-2),
                 describe(timer.periodS()) + " vs " + describe(theory.periodS));
    }

    // Once the turns stop, the bob swings about 124 pi; the timer must follow
    // it there, agreeing with the full swings read off the model's turning points.
    void timerAfterTheTurnsStop()
    {
        ModelRun run(10, 200, 10);
        PeriodTimer timer;
        timer.feed(run.timeS(), run.thetaRad());
        std::optional<double> lastTurnBackS, turnBackBeforeS; // omega from - to +
        double omegaBefore = run.omegaRadPerS();
        while (run.timeS() < 300) {
            run.step();
            timer.feed(run.timeS(), run.thetaRad());
            if (omegaBefore < 0 && run.omegaRadPerS() >= 0) {
                // Keeping the last two such moments gives one full swing, from one left turning
                // point to the next.
                turnBackBeforeS = lastTurnBackS;
                // The moment omega was zero, by a straight line back from the end of the step.
                // From -0.3 to 0.1 rad/s it lies 0.01 * 0.1 / 0.4 = 0.0025 s before the sample.
                lastTurnBackS =
                    run.timeS() - 0.01 * run.omegaRadPerS() / (run.omegaRadPerS() - omegaBefore);
            }
            omegaBefore = run.omegaRadPerS();
        }
        // Less than half a turn from 124 pi, the bottom reached after 62 turns, so the bob is near
        // that bottom and not a neighbouring one.
        QVERIFY(std::abs(run.thetaRad() - 124 * pi) < pi);
        const double swingS = *lastTurnBackS - *turnBackBeforeS;
        QVERIFY2(near(*timer.periodS(), swingS, 1e-3),
                 describe(timer.periodS()) + " vs " + QByteArray::number(swingS, 'g', 12));
    }

    void timerOnSampledSequences_data()
    {
        QTest::addColumn<QList<Sample>>("samples");
        QTest::addColumn<double>("periodS"); // -1: none
        const double turn = 2 * pi;

        QTest::addRow("still at the bottom") << QList<Sample>{{0, 0}, {1, 0}, {2, 0}} << -1.0;
        QTest::addRow("one pass each way") << QList<Sample>{{0, -1}, {1, 1}, {2, -1}} << -1.0;
        // The pass on the bottom sample counts at 1 s and again at 4 s, hence 3. In the next row
        // the bob stays there for two samples and the first of them sets the time: 5 - 1 = 4.
        QTest::addRow("a sample on the bottom is one pass")
            << QList<Sample>{{0, -1}, {1, 0}, {2, 1}, {3, -1}, {4, 0}, {5, 1}} << 3.0;
        QTest::addRow("on the bottom for several samples")
            << QList<Sample>{{0, -1}, {1, 0}, {2, 0}, {3, 1}, {4, -1}, {5, 0}, {6, 1}} << 4.0;
        // Down to the bottom and back up: no pass downwards, so the only
        // downward pass cannot make a period.
        QTest::addRow("touching the bottom is no pass")
            << QList<Sample>{{0, -1}, {1, 1}, {2, 0.5}, {3, 0}, {4, 0.5}, {5, -1}} << -1.0;
        // Upward passes fall at 0.5, 2.5 and 5 s, downward ones at 1.5, 3.75 and 6.5 s. The last
        // is downward, so the period is 6.5 - 3.75 = 2.75 and not the 2.5 of the upward pair.
        QTest::addRow("the latest direction decides")
            << QList<Sample>{{0, -1}, {1, 1}, {2, -1}, {3, 1}, {4.5, -1}, {5.5, 1}, {7.5, -1}}
            << 2.75;
        // Going from -1 to 3 the bottom lies a quarter into the step, at 0.25 s; the next upward
        // pass is at 2.5 s, which leaves 2.25.
        QTest::addRow("linear within a step")
            << QList<Sample>{{0, -1}, {1, 3}, {2, -1}, {3, 1}} << 2.25;
        // In one second the bob passes five bottoms, 2 pi to 10 pi, at an even pace, so the last
        // two are 0.2 s apart.
        QTest::addRow("a step over several turns keeps the last two")
            << QList<Sample>{{0, 1}, {1, 1 + 5 * turn}} << (turn / (5 * turn));

        // Every fourth sample is exactly on a bottom: k pi/2 == (k/4) 2 pi in doubles.
        QList<Sample> quarterTurnsUp, quarterTurnsDown, offsetTurnsDown;
        for (int k = 0; k <= 13; ++k) {
            quarterTurnsUp.append({0.1 * k, k * (pi / 2)});
            quarterTurnsDown.append({0.1 * k, -k * (pi / 2)});
            offsetTurnsDown.append({0.1 * k, -k * (pi / 2) + 0.25});
        }
        QTest::addRow("turning up, on every bottom") << quarterTurnsUp << 0.4;
        QTest::addRow("turning down, on every bottom") << quarterTurnsDown << 0.4;
        QTest::addRow("turning down between samples") << offsetTurnsDown << 0.4;

        QList<Sample> aboutZero, about124Pi;
        for (int k = 0; k <= 500; ++k) {
            const double tS = 0.01 * k;
            aboutZero.append({tS, 0.3 * std::sin(2 * pi * (tS + 0.1) / 1.3)});
            // Both swings stay under half a turn from their own bottom, so the 62 turns between
            // them must make no difference. The shift of 0.1 s in the sine starts them off the
            // bottom.
            about124Pi.append({tS, 124 * pi + 2.5 * std::sin(2 * pi * (tS + 0.1) / 1.3)});
        }
        QTest::addRow("swinging about 0") << aboutZero << 1.3;
        QTest::addRow("swinging about 124 pi") << about124Pi << 1.3;
    }

    void timerOnSampledSequences()
    {
        QFETCH(QList<Sample>, samples);
        QFETCH(double, periodS);
        PeriodTimer timer;
        for (const Sample &sample : samples)
            timer.feed(sample.tS, sample.thetaRad);
        // A double column cannot hold an absent value, so a negative period stands for none.
        if (periodS < 0) {
            QVERIFY2(!timer.periodS(), describe(timer.periodS()));
        } else {
            QVERIFY2(timer.periodS() && std::abs(*timer.periodS() - periodS) < 1e-6,
                     describe(timer.periodS()));
        }
    }
};

QTEST_GUILESS_MAIN(TestSwingTheory)
#include "tst_swingtheory.moc"
