/*
 * Checks the pendulum functions against fixed constants, elliptic-integral ratios, the energy
 * equation and a numerical integral. The tests build on each other: the small-swing period is
 * pinned to a number, the exact period is compared as a ratio to it, and the motion rows then
 * compare a swing's period with the exact one. For motion over the top those rows only ask for a
 * finite positive time; its value is compared with the quadrature in the last test. Lengths are in
 * cm, speeds in cm/s and periods in seconds.
 */
#include "SwingTheory.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using std::numbers::pi;
constexpr double GravityCmPerS2 = 980.665;

// One turn over the top, as the time the bob takes over each bit of angle:
// dt = dtheta / omega(theta), omega from the energy; Simpson's rule.
double turnTimeByQuadratureS(int angleDeg, int speedCmPerS, int lengthCm)
{
    const double theta0 = angleDeg * pi / 180;
    // The cast keeps the division of two ints from dropping the fraction: 199 / 10 must give 19.9
    // rad/s, not 19.
    const double omega0 = static_cast<double>(speedCmPerS) / lengthCm;
    const double gOverL = GravityCmPerS2 / lengthCm;
    const auto dtdTheta = [&](double theta) {
        // The root stays real and above zero only when the bob clears the top. For 199 cm/s at the
        // bottom of a 10 cm rod, omega squared there is 396.01 - 392.27 = 3.74. The speed enters
        // squared, so its direction does not change the time.
        return 1 / std::sqrt(omega0 * omega0 + 2 * gOverL * (std::cos(theta) - std::cos(theta0)));
    };
    // Simpson's rule needs an even number of intervals.
    const int intervals = 200'000;
    const double h = 2 * pi / intervals;
    // The range is a full turn from the bottom whatever the start angle, because the integrand
    // repeats every 2 pi. The two ends have weight 1, odd points 4 and even inner points 2.
    double sum = dtdTheta(0) + dtdTheta(2 * pi);
    for (int i = 1; i < intervals; ++i)
        sum += (i % 2 ? 4 : 2) * dtdTheta(i * h);
    return sum * h / 3;
}

bool near(double actual, double expected, double relative)
{
    // The tolerance scales with the expected value, so an expected zero accepts only an exact
    // zero. A NaN fails, as the comparison is then false.
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

QByteArray describe(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 12) : QByteArray("none");
}

} // namespace

Q_DECLARE_METATYPE(SwingTheory::Kind)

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
        QTest::addRow("24 and 6") << 24.0 << 6.0 << 13.4581714817256154207668;
        // The same pair swapped: the mean must not depend on the order of its arguments.
        QTest::addRow("6 and 24") << 6.0 << 24.0 << 13.4581714817256154207668;
        QTest::addRow("equal") << 0.3 << 0.3 << 0.3;
        QTest::addRow("a zero") << 1.0 << 0.0 << 0.0;
    }

    void agmOfKnownPairs()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, mean);
        // About two or three units in the last place of a double. In the row with a zero the
        // tolerance is itself zero, so the result must be exactly 0.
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
        QTest::addRow("60") << 60.0 << 1.073182;
        QTest::addRow("90") << 90.0 << 1.180341;
        QTest::addRow("150") << 150.0 << 1.762204;
    }

    void exactPeriodAgainstEllipticTables()
    {
        QFETCH(double, amplitudeDeg);
        QFETCH(double, ratio);
        // The ratio depends on the amplitude alone, so a short and a long rod must give the same
        // number.
        for (const double lengthCm : {10.0, 130.0}) {
            const double actual =
                exactPeriodS(lengthCm, amplitudeDeg * pi / 180) / smallSwingPeriodS(lengthCm);
            // The tolerance matches the six decimals the ratios are given to.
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
        QTest::addRow("at rest") << 0 << 0 << 100 << Kind::Rest << 0.0;
        QTest::addRow("at rest a turn round") << 360 << 0 << 100 << Kind::Rest << 0.0;
        QTest::addRow("released at 90") << 90 << 0 << 130 << Kind::Swing << pi / 2;
        QTest::addRow("released at -30") << -30 << 0 << 50 << Kind::Swing << pi / 6;
        // The amplitude is measured from the nearest bottom position and has no sign: 370 degrees
        // counts as 10, which is pi / 18.
        QTest::addRow("released a turn round") << 370 << 0 << 50 << Kind::Swing << pi / 18;
        // 1 - cos(amplitude) = v^2 / (2 g L)
        QTest::addRow("pushed from the bottom")
            << 0 << 100 << 100 << Kind::Swing << 0.32070253652495784;
        QTest::addRow("pushed left from the bottom")
            << 0 << -100 << 100 << Kind::Swing << 0.32070253652495784;
        // The starting height adds to the push: 1 - cos(amplitude) = 0.5 + 10000 / 98066.5 =
        // 0.60197, so the amplitude is 1.1614.
        QTest::addRow("pushed at 60") << 60 << 100 << 50 << Kind::Swing << 1.161429688677083;
        QTest::addRow("pushed further at -90")
            << -90 << -200 << 130 << Kind::Swing << 1.7283264742906528;
        // The top needs 1 - cos to reach 2. From 90 degrees, 198 cm/s gives 1 + 39204 / 39226.6 =
        // 1.9994, while 200 cm/s in the next row gives 2.0197 and goes over.
        QTest::addRow("just short of the top")
            << 90 << 198 << 20 << Kind::Swing << 3.107645783582327;
        QTest::addRow("just over the top") << 90 << 200 << 20 << Kind::OverTheTop << pi;
        QTest::addRow("fastest on the shortest rod") << 0 << 200 << 10 << Kind::OverTheTop << pi;
        QTest::addRow("balanced on the top") << 180 << 0 << 50 << Kind::Separatrix << pi;
        // v^2 = 4 g L exactly: L = 10^4 g and v = 200 g in cm and s.
        QTest::addRow("separatrix from the bottom")
            << 0 << 196133 << 9806650 << Kind::Separatrix << pi;
        // One cm/s less leaves the amplitude only about 0.0064 rad short of pi, so a loose
        // tolerance when choosing the kind would fail this row or the next.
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
            QCOMPARE(theory.periodS, std::optional(smallSwingPeriodS(lengthCm)));
            break;
        case SwingTheory::Kind::Swing:
            // Must come before the dereference below: on failure QVERIFY leaves the method.
            QVERIFY(theory.periodS);
            // Uses the amplitude just checked above, so the period and the amplitude of one result
            // have to agree.
            QVERIFY2(near(*theory.periodS, exactPeriodS(lengthCm, theory.amplitudeRad), 1e-9),
                     describe(theory.periodS));
            break;
        case SwingTheory::Kind::OverTheTop:
            QVERIFY(theory.periodS && std::isfinite(*theory.periodS) && *theory.periodS > 0);
            break;
        case SwingTheory::Kind::Separatrix:
            // On the separatrix the bob takes endless time to reach the top, so there is no period
            // to report.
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
        // A row that does not go over the top stops here, before the quadrature would take the
        // root of a negative number.
        QCOMPARE(theory.kind, SwingTheory::Kind::OverTheTop);
        const double expected = turnTimeByQuadratureS(angleDeg, speedCmPerS, lengthCm);
        QVERIFY2(near(*theory.periodS, expected, 1e-9),
                 describe(theory.periodS) + " vs " + QByteArray::number(expected, 'g', 12));
    }
};

QTEST_GUILESS_MAIN(TestSwingTheory)
#include "tst_swingtheory.moc"
