// The closed-form motion against a fine numerical integration of the same
// equation, and its period against the swing's theory.
#include "sim/ExactSwing.h"
#include "sim/SwingTheory.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using std::numbers::pi;
constexpr double Deg = pi / 180;

double naturalRate(double lengthCm)
{
    return std::sqrt(StandardGravityMPerS2 * 100 / lengthCm);
}

// The speed that puts a start at thetaRad exactly on the separatrix, times factor.
double separatrixOmega(double thetaRad, double lengthCm, double factor)
{
    return 2 * naturalRate(lengthCm) * std::cos(thetaRad / 2) * factor;
}

struct Reference {
    long double theta;
    long double omega;
};

// Classical Runge-Kutta in long double from the start to each checkpoint in
// turn, stepsPerCheckpoint steps between two.
std::vector<Reference> rungeKutta(double thetaRad, double omegaRadPerS, double lengthCm,
                                  double checkpointS, int checkpoints, int stepsPerCheckpoint)
{
    const long double rate2 = StandardGravityMPerS2 * 100.0L / lengthCm;
    const long double h = static_cast<long double>(checkpointS) / stepsPerCheckpoint;
    const auto accel = [rate2](long double theta) { return -rate2 * std::sin(theta); };
    long double theta = thetaRad, omega = omegaRadPerS;
    std::vector<Reference> out{{theta, omega}};
    for (int c = 0; c < checkpoints; ++c) {
        for (int s = 0; s < stepsPerCheckpoint; ++s) {
            const long double k1t = omega, k1w = accel(theta);
            const long double k2t = omega + h / 2 * k1w, k2w = accel(theta + h / 2 * k1t);
            const long double k3t = omega + h / 2 * k2w, k3w = accel(theta + h / 2 * k2t);
            const long double k4t = omega + h * k3w, k4w = accel(theta + h * k3t);
            theta += h / 6 * (k1t + 2 * k2t + 2 * k3t + k4t);
            omega += h / 6 * (k1w + 2 * k2w + 2 * k3w + k4w);
        }
        out.push_back({theta, omega});
    }
    return out;
}

long double largestGap(const std::vector<Reference> &a, const std::vector<Reference> &b)
{
    long double gap = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        gap = std::max(gap, std::abs(a[i].theta - b[i].theta));
    return gap;
}

} // namespace

Q_DECLARE_METATYPE(SwingTheory::Kind)

class TestExactSwing : public QObject
{
    Q_OBJECT

private:
    // The starts the closed form is checked from; durationS spans several
    // periods, or on the separatrix most of the creep up to the top.
    void starts()
    {
        QTest::addColumn<double>("thetaRad");
        QTest::addColumn<double>("omegaRadPerS");
        QTest::addColumn<double>("lengthCm");
        QTest::addColumn<SwingTheory::Kind>("kind");
        QTest::addColumn<double>("durationS");
        using Kind = SwingTheory::Kind;
        QTest::addRow("small swing") << 5 * Deg << 0.0 << 100.0 << Kind::Swing << 10.0;
        QTest::addRow("released at 90") << 90 * Deg << 0.0 << 100.0 << Kind::Swing << 12.0;
        QTest::addRow("released at 170") << 170 * Deg << 0.0 << 60.0 << Kind::Swing << 16.0;
        QTest::addRow("pushed from the bottom") << 0.0 << 1.5 << 100.0 << Kind::Swing << 10.0;
        QTest::addRow("pushed left at 30") << 30 * Deg << -1.5 << 80.0 << Kind::Swing << 10.0;
        QTest::addRow("a turn round, pushed left")
            << -350 * Deg << -0.4 << 50.0 << Kind::Swing << 8.0;
        QTest::addRow("over the top to the right")
            << 0.0 << 7.0 << 100.0 << Kind::OverTheTop << 8.0;
        QTest::addRow("over the top to the left")
            << 45 * Deg << -6.5 << 100.0 << Kind::OverTheTop << 8.0;
        QTest::addRow("turns to the left from -400")
            << -400 * Deg << -12.0 << 30.0 << Kind::OverTheTop << 5.0;
        QTest::addRow("just under the separatrix")
            << 0.0 << separatrixOmega(0, 100, 1 - 1e-5) << 100.0 << Kind::Swing << 27.0;
        QTest::addRow("just over the separatrix")
            << 0.0 << separatrixOmega(0, 100, 1 + 1e-5) << 100.0 << Kind::OverTheTop << 27.0;
        QTest::addRow("just under, going left from 120")
            << 120 * Deg << separatrixOmega(120 * Deg, 40, -(1 - 4e-5)) << 40.0 << Kind::Swing
            << 17.0;
        QTest::addRow("just over, going right from -120")
            << -120 * Deg << separatrixOmega(-120 * Deg, 40, 1 + 4e-5) << 40.0 << Kind::OverTheTop
            << 17.0;
        // The creep up to the top until the integration's own error, grown as
        // exp(w0 t) by the unstable top, nears the tolerance.
        QTest::addRow("separatrix from the bottom")
            << 0.0 << separatrixOmega(0, 100, 1) << 100.0 << Kind::Separatrix << 3.0;
        QTest::addRow("separatrix going left from 90")
            << 90 * Deg << separatrixOmega(90 * Deg, 100, -1) << 100.0 << Kind::Separatrix << 3.0;
        QTest::addRow("balanced on the top") << pi << 0.0 << 100.0 << Kind::Separatrix << 3.0;
        QTest::addRow("at rest a turn round") << 2 * pi << 0.0 << 100.0 << Kind::Rest << 3.0;
    }

private slots:
    void followsTheEquation_data() { starts(); }

    // Step halving until two integrations agree to 1e-10 rad (the finer then
    // within about 1e-11: the error falls 16-fold a halving), then the closed
    // form against it at a hundred points. Near the separatrix the unstable top
    // amplifies rounding, which keeps those starts 2e-5 in energy away from it.
    void followsTheEquation()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, omegaRadPerS);
        QFETCH(double, lengthCm);
        QFETCH(SwingTheory::Kind, kind);
        QFETCH(double, durationS);
        const ExactSwing exact(thetaRad, omegaRadPerS, lengthCm);
        QCOMPARE(exact.kind(), kind);

        constexpr int Checkpoints = 100;
        const double checkpointS = durationS / Checkpoints;
        int steps = 8;
        std::vector<Reference> coarse =
            rungeKutta(thetaRad, omegaRadPerS, lengthCm, checkpointS, Checkpoints, steps);
        std::vector<Reference> fine;
        for (;;) {
            steps *= 2;
            fine = rungeKutta(thetaRad, omegaRadPerS, lengthCm, checkpointS, Checkpoints, steps);
            if (largestGap(coarse, fine) < 1e-10L)
                break;
            QVERIFY2(steps < 1 << 15, "the integration does not converge");
            coarse = std::move(fine);
        }

        const double omegaScale = naturalRate(lengthCm);
        for (int c = 0; c <= Checkpoints; ++c) {
            const double tS = c * checkpointS;
            const ExactSwing::State state = exact.at(tS);
            const double thetaError = static_cast<double>(state.thetaRad - fine[c].theta);
            const double omegaError = static_cast<double>(state.omegaRadPerS - fine[c].omega);
            QVERIFY2(std::abs(thetaError) < 1e-9 && std::abs(omegaError) < 1e-9 * omegaScale,
                     qPrintable(QString("t = %1 s: theta off by %2 rad, omega by %3 rad/s")
                                    .arg(tS)
                                    .arg(thetaError)
                                    .arg(omegaError)));
        }
    }

    void tableAgreesWithTheClosedForm_data() { starts(); }

    // The table a plot reads an hour of samples from: at times spread over
    // the first periods and an hour on, including negative ones, it gives the
    // closed form's angle to far below a pixel.
    void tableAgreesWithTheClosedForm()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, omegaRadPerS);
        QFETCH(double, lengthCm);
        QFETCH(double, durationS);
        const ExactSwing exact(thetaRad, omegaRadPerS, lengthCm);
        const TabulatedSwing table(exact);
        for (int i = -50; i <= 500; ++i) {
            // An irrational step, so the times fall anywhere between the nodes.
            for (const double tS :
                 {i * durationS / 500 * std::numbers::sqrt2 / 1.4, 3600 + i * 0.0137}) {
                const double error = table.thetaRad(tS) - exact.thetaRad(tS);
                if (!(std::abs(error) < 1e-7))
                    QFAIL(qPrintable(QString("t = %1 s: %2 rad").arg(tS).arg(error)));
            }
        }
    }

    void restartsFromAnyState_data() { starts(); }

    // A motion started from a later state of another is the same motion,
    // backwards to the first start as well as onwards: the phase of an
    // arbitrary start, and negative times.
    void restartsFromAnyState()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, omegaRadPerS);
        QFETCH(double, lengthCm);
        QFETCH(double, durationS);
        const ExactSwing exact(thetaRad, omegaRadPerS, lengthCm);
        const double laterS = 0.37 * durationS;
        const ExactSwing::State later = exact.at(laterS);
        const ExactSwing restarted(later.thetaRad, later.omegaRadPerS, lengthCm);
        QCOMPARE(restarted.kind(), exact.kind());
        for (const double tS : {0.0, 0.2 * durationS, durationS}) {
            const double error = restarted.thetaRad(tS - laterS) - exact.thetaRad(tS);
            QVERIFY2(std::abs(error) < 1e-9,
                     qPrintable(QString("t = %1 s: %2 rad").arg(tS).arg(error)));
        }
    }

    void periodAgreesWithTheory_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<int>("lengthCm");
        QTest::addRow("at rest") << 0 << 0 << 100;
        QTest::addRow("released at 10") << 10 << 0 << 100;
        QTest::addRow("released at 90") << 90 << 0 << 130;
        QTest::addRow("released a turn round") << 370 << 0 << 50;
        QTest::addRow("pushed left from the bottom") << 0 << -100 << 100;
        QTest::addRow("pushed further at -90") << -90 << -200 << 130;
        QTest::addRow("just short of the top") << 90 << 198 << 20;
        QTest::addRow("just over the top") << 90 << 200 << 20;
        QTest::addRow("backwards over the top") << 90 << -150 << 10;
        QTest::addRow("balanced on the top") << 180 << 0 << 50;
        // v^2 = 4 g L exactly: L = 10^4 g and v = 200 g in cm and s.
        QTest::addRow("separatrix from the bottom") << 0 << 196133 << 9806650;
        QTest::addRow("1 cm/s under the separatrix") << 0 << 196132 << 9806650;
        QTest::addRow("1 cm/s over the separatrix") << 0 << 196134 << 9806650;
    }

    // The same kind, amplitude and period as the swing's theory, and the motion
    // does repeat after that period, also an hour into a run.
    void periodAgreesWithTheory()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(int, lengthCm);
        const SwingTheory theory = swingTheory(angleDeg, speedCmPerS, lengthCm);
        const ExactSwing exact = exactSwingFromStart(angleDeg, speedCmPerS, lengthCm);
        QCOMPARE(exact.kind(), theory.kind);
        QVERIFY2(std::abs(exact.amplitudeRad() - theory.amplitudeRad) < 1e-9,
                 QByteArray::number(exact.amplitudeRad(), 'g', 17));
        QCOMPARE(exact.periodS().has_value(), theory.periodS.has_value());
        if (!theory.periodS)
            return;
        // Near the separatrix both hang on 1 - m, a difference of nearly equal
        // doubles: 1 cm/s under it they part at 1.5e-12 (the true figure lies between).
        QVERIFY2(std::abs(*exact.periodS() / *theory.periodS - 1) < 1e-11,
                 QByteArray::number(*exact.periodS() / *theory.periodS - 1, 'g', 17));

        const double turnRad =
            theory.kind == SwingTheory::Kind::OverTheTop ? (speedCmPerS > 0 ? 2 * pi : -2 * pi) : 0;
        for (const double tS : {0.0, 0.3, 0.29 * *theory.periodS, 3600.4}) {
            const double gap = exact.thetaRad(tS + *theory.periodS) - exact.thetaRad(tS) - turnRad;
            QVERIFY2(std::abs(gap) < 1e-9,
                     qPrintable(QString("t = %1 s: %2 rad").arg(tS).arg(gap)));
        }
    }

    // Creeping up the separatrix for ever: the top is approached, never passed,
    // and nothing overflows however late it is asked.
    void separatrixNeverPassesTheTop()
    {
        const ExactSwing left(0, -separatrixOmega(0, 100, 1), 100);
        QCOMPARE(left.kind(), SwingTheory::Kind::Separatrix);
        double before = 0;
        for (const double tS : {0.5, 1.0, 2.0, 5.0}) {
            const ExactSwing::State state = left.at(tS);
            QVERIFY2(state.thetaRad < before && state.thetaRad >= -pi,
                     qPrintable(QString::number(state.thetaRad, 'g', 17)));
            QVERIFY(state.omegaRadPerS <= 0 && std::isfinite(state.omegaRadPerS));
            before = state.thetaRad;
        }
        for (const double tS : {1e3, 1e9}) {
            QCOMPARE(left.thetaRad(tS), -pi);
            QCOMPARE(left.omegaRadPerS(tS), 0.0);
        }
        // Run backwards it came up from the top on the other side.
        QVERIFY(std::abs(left.thetaRad(-1e9) - pi) < 1e-12);
    }
};

QTEST_GUILESS_MAIN(TestExactSwing)
#include "tst_exactswing.moc"
