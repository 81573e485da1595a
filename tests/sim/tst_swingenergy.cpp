// The energy and the phase portrait of a swing, on the exact motion, where
// nothing may be lost, and on the stepped model, whose loss is measured twice.
#include "sim/ExactSwing.h"
#include "sim/Pendulum.h"
#include "sim/SwingEnergy.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using std::numbers::pi;
constexpr double Deg = pi / 180;
// Energies of the stepped model must be reckoned with the model's own gravity. With another value
// the kinetic and potential parts would not balance, and the total would rise and fall within a
// swing without any real loss.
constexpr double ModelGravity = Gravity;

QByteArray describe(std::optional<double> value)
{
    // An absent value becomes a word, so a failure message can be built without dereferencing an
    // empty optional.
    return value ? QByteArray::number(*value, 'g', 12) : QByteArray("none");
}

// The exact motion every 10 ms, as a run of the model would be sampled.
std::vector<MotionSample> exactSamples(const ExactSwing &exact, double durationS)
{
    std::vector<MotionSample> samples;
    // Times are multiplied out from the step number, not summed, so rounding does not build up
    // over a long run. Both ends count: a duration of 0.025 s gives the three samples at 0, 0.01
    // and 0.02 s.
    for (int step = 0; step * 0.01 <= durationS; ++step) {
        const ExactSwing::State state = exact.at(step * 0.01);
        samples.push_back({step * 0.01, state.thetaRad, state.omegaRadPerS});
    }
    return samples;
}

} // namespace

class TestSwingEnergy : public QObject
{
    Q_OBJECT

private slots:
    void energyParts_data()
    {
        // Expected values are worked by hand from v = L omega and the height L (1 - cos theta),
        // with L in metres. In the row at -90 degrees and 200 cm, v = 2 * -1 m/s gives 0.5 * 4 = 2
        // J/kg, and the height of 2 m gives 2 g. In the 600 degree row v = 0.3 m/s gives 0.045,
        // and 1 - cos(-120 degrees) = 1.5 on 0.1 m gives 0.15 g.
        QTest::addColumn<double>("thetaRad");
        QTest::addColumn<double>("omegaRadPerS");
        QTest::addColumn<double>("lengthCm");
        QTest::addColumn<double>("kineticJPerKg");
        QTest::addColumn<double>("potentialJPerKg");
        constexpr double g = StandardGravityMPerS2;
        QTest::addRow("at rest at the bottom") << 0.0 << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::addRow("at rest a turn round") << 2 * pi << 0.0 << 100.0 << 0.0 << 0.0;
        QTest::addRow("level with the pivot") << 90 * Deg << 0.0 << 100.0 << 0.0 << g;
        QTest::addRow("on the top, 50 cm") << pi << 0.0 << 50.0 << 0.0 << g;
        QTest::addRow("through the bottom") << 0.0 << 2.0 << 50.0 << 0.5 << 0.0;
        QTest::addRow("left and moving left") << -90 * Deg << -1.0 << 200.0 << 2.0 << 2 * g;
        QTest::addRow("600 degrees, that is -120")
            << 600 * Deg << 3.0 << 10.0 << 0.045 << 0.1 * g * 1.5;
        // 1 - cos(1e-5) = 5e-11, which 1 - cos would get from cancellation only.
        QTest::addRow("a hair off the bottom") << 1e-5 << 0.0 << 100.0 << 0.0 << 5e-11 * g;
    }

    void energyParts()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, omegaRadPerS);
        QFETCH(double, lengthCm);
        QFETCH(double, kineticJPerKg);
        QFETCH(double, potentialJPerKg);
        const Energy energy = energyPerKg(thetaRad, omegaRadPerS, lengthCm);
        // The tolerance is relative, which is what makes the row just off the bottom bite:
        // rounding in 1 - cos is about 1e-16, or 2e-6 of 5e-11, far over 1e-9. Where 0 is
        // expected, 1e-300 leaves room for nothing but zero in practice; a whole turn put straight
        // into 2 sin^2(theta/2) would leave about 3e-32 and fail.
        const auto close = [](double actual, double expected) {
            return std::abs(actual - expected) <= 1e-9 * std::abs(expected) + 1e-300;
        };
        QVERIFY2(close(energy.kineticJPerKg, kineticJPerKg),
                 QByteArray::number(energy.kineticJPerKg, 'g', 17));
        QVERIFY2(close(energy.potentialJPerKg, potentialJPerKg),
                 QByteArray::number(energy.potentialJPerKg, 'g', 17));
        QCOMPARE(energy.totalJPerKg(), energy.kineticJPerKg + energy.potentialJPerKg);
    }

    // The model's own start: at rest at the bottom, or a whole turn round,
    // there is no energy to compare with.
    void noMotionWithoutEnergy_data()
    {
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("speedCmPerS");
        QTest::addColumn<bool>("moves");
        QTest::addRow("at rest at the bottom") << 0 << 0 << false;
        QTest::addRow("at rest a turn round") << 360 << 0 << false;
        QTest::addRow("at rest two turns back") << -720 << 0 << false;
        QTest::addRow("released at 1 degree") << 1 << 0 << true;
        QTest::addRow("1 cm/s from the bottom") << 0 << 1 << true;
    }

    void noMotionWithoutEnergy()
    {
        QFETCH(int, angleDeg);
        QFETCH(int, speedCmPerS);
        QFETCH(bool, moves);
        PendulumState model;
        reset(model, angleDeg, speedCmPerS, 100);
        // Index 0 holds the start after reset and the new state after commitStep, so the same
        // expression serves before and after the step.
        const double initial =
            energyPerKg(model.theta[0], model.omega[0], 100, ModelGravity).totalJPerKg();
        advance(model, 10);
        commitStep(model);
        const double later =
            energyPerKg(model.theta[0], model.omega[0], 100, ModelGravity).totalJPerKg();
        const std::optional<double> ratio = energyRatio(later, initial);
        QCOMPARE(ratio.has_value(), moves);
        // The comparison above returns from the test on a mismatch, so the ratio is known to hold
        // a value when it is dereferenced here.
        if (moves)
            QVERIFY2(std::abs(*ratio - 1) < 1e-3, describe(ratio));
    }

    void separatrix_data()
    {
        QTest::addColumn<double>("thetaRad");
        QTest::addColumn<double>("lengthCm");
        QTest::addColumn<double>("omegaRadPerS");
        // The small-swing rate sqrt(g/L) for 100 cm, about 3.13 rad/s; the first 100 turns metres
        // into centimetres, the second is the length. The rows follow from omega = 2 sqrt(g/L)
        // |cos(theta/2)|: a quarter of the length doubles the rate, hence 4 w0 at 25 cm, and level
        // with the pivot cos(45 degrees) leaves sqrt(2) w0.
        const double w0 = std::sqrt(StandardGravityMPerS2 * 100 / 100);
        QTest::addRow("bottom") << 0.0 << 100.0 << 2 * w0;
        QTest::addRow("bottom, 25 cm") << 0.0 << 25.0 << 4 * w0;
        QTest::addRow("top") << pi << 100.0 << 0.0;
        QTest::addRow("top from the left") << -pi << 100.0 << 0.0;
        QTest::addRow("top a turn round") << 3 * pi << 100.0 << 0.0;
        QTest::addRow("level with the pivot") << pi / 2 << 100.0 << std::sqrt(2.0) * w0;
        // cos(theta/2) < 0 here; the upper branch stays >= 0.
        QTest::addRow("level, a turn round") << (360 + 90) * Deg << 100.0 << std::sqrt(2.0) * w0;
    }

    // The upper branch at known angles, and its point at every angle carries
    // exactly the energy of the bob at rest on the top.
    void separatrix()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, lengthCm);
        QFETCH(double, omegaRadPerS);
        const double omega = separatrixOmegaRadPerS(thetaRad, lengthCm);
        // A relative error has no meaning against zero. QCOMPARE on doubles is itself relative, so
        // against 0.0 it takes an exact zero only; the 4e-16 that 2 w0 cos(pi/2) leaves with a
        // rounded pi would fail.
        if (omegaRadPerS == 0)
            QCOMPARE(omega, 0.0);
        else
            QVERIFY2(std::abs(omega / omegaRadPerS - 1) < 1e-15,
                     QByteArray::number(omega, 'g', 17));
        // The bob at rest on the top has 2 g L, or 19.6133 J/kg on 100 cm. At the bottom the same
        // amount is all kinetic: 0.5 (2 w0)^2 = 2 w0^2 = 19.6133.
        const double topEnergy = energyPerKg(pi, 0, lengthCm).totalJPerKg();
        const double energy = energyPerKg(thetaRad, omega, lengthCm).totalJPerKg();
        QVERIFY2(std::abs(energy / topEnergy - 1) < 1e-15, QByteArray::number(energy, 'g', 17));
    }

    void phaseOfASmallSwingIsAnEllipse_data()
    {
        QTest::addColumn<double>("amplitudeDeg");
        QTest::addColumn<double>("lengthCm");
        // Released at the amplitude, or pushed from the bottom to reach it.
        QTest::addColumn<bool>("pushed");
        QTest::addRow("2 degrees, 100 cm") << 2.0 << 100.0 << false;
        QTest::addRow("10 degrees, 100 cm") << 10.0 << 100.0 << false;
        QTest::addRow("10 degrees, 20 cm") << 10.0 << 20.0 << false;
        QTest::addRow("pushed to 8 degrees, 150 cm") << 8.0 << 150.0 << true;
    }

    // Semi-axes amplitude and amplitude sqrt(g/L), every point within 1 % of it.
    void phaseOfASmallSwingIsAnEllipse()
    {
        QFETCH(double, amplitudeDeg);
        QFETCH(double, lengthCm);
        QFETCH(bool, pushed);
        const double amplitudeRad = amplitudeDeg * Deg;
        const double w0 = std::sqrt(StandardGravityMPerS2 * 100 / lengthCm);
        // Energy gives the push that just reaches the amplitude: 0.5 omega^2 = w0^2 (1 - cos a) =
        // 2 w0^2 sin^2(a/2), so omega = 2 w0 sin(a/2). For 8 degrees on 150 cm, w0 = 2.557 and
        // omega = 0.357 rad/s.
        const ExactSwing exact(pushed ? 0 : amplitudeRad,
                               pushed ? 2 * w0 * std::sin(amplitudeRad / 2) : 0, lengthCm);
        double widestDeg = 0, fastest = 0;
        // The points are spread evenly in time over one period. A swing below the top has a
        // period, so the optional can be dereferenced for these rows.
        for (int i = 0; i < 500; ++i) {
            const ExactSwing::State state = exact.at(*exact.periodS() * i / 500);
            const PhasePoint point = phasePoint(state.thetaRad, state.omegaRadPerS);
            widestDeg = std::max(widestDeg, std::abs(point.thetaDeg));
            fastest = std::max(fastest, std::abs(point.omegaRadPerS));
            // Dividing by the semi-axes turns the ellipse into the unit circle. The angle is in
            // degrees and the rate in rad/s, so the first axis is taken in degrees and the second
            // is built from radians. At 10 degrees the true peak rate is 2 sin(a/2) / a = 0.9987
            // of the second axis, well inside 1 %.
            const double radius =
                std::hypot(point.thetaDeg / amplitudeDeg, point.omegaRadPerS / (amplitudeRad * w0));
            QVERIFY2(std::abs(radius - 1) < 0.01, qPrintable(QString::number(radius)));
        }
        // Points huddled on one part of the ellipse would pass the radius check too, so the
        // extremes must also be reached. With 500 points the nearest one is at most a thousandth
        // of a period off a peak, which costs about 2e-5 of it.
        QVERIFY2(std::abs(widestDeg / amplitudeDeg - 1) < 0.01,
                 qPrintable(QString::number(widestDeg)));
        QVERIFY2(std::abs(fastest / (amplitudeRad * w0) - 1) < 0.01,
                 qPrintable(QString::number(fastest)));
    }

    void wrapsBetween_data()
    {
        // Angles run on past a full turn, and a wrap is the crossing of an odd multiple of 180
        // degrees, where the plotted angle jumps from one edge to the other. From 1255 to 1265 the
        // bob crosses 1260 = 7 * 180. A step of a whole turn wraps even though it ends near where
        // it began, and a NaN counts as a wrap.
        QTest::addColumn<double>("fromDeg");
        QTest::addColumn<double>("toDeg");
        QTest::addColumn<bool>("wraps");
        QTest::addRow("swinging") << 10.0 << 20.0 << false;
        QTest::addRow("through the bottom") << -3.0 << 4.0 << false;
        QTest::addRow("near the top") << 170.0 << 179.0 << false;
        QTest::addRow("over the top to the right") << 175.0 << 185.0 << true;
        QTest::addRow("over the top to the left") << -175.0 << -185.0 << true;
        QTest::addRow("through the bottom a turn round") << 355.0 << 365.0 << false;
        QTest::addRow("over the top three turns round") << 1255.0 << 1265.0 << true;
        QTest::addRow("a whole turn in one step") << 10.0 << 380.0 << true;
        QTest::addRow("not a number") << 10.0 << qQNaN() << true;
    }

    void wrapsBetween()
    {
        QFETCH(double, fromDeg);
        QFETCH(double, toDeg);
        QFETCH(bool, wraps);
        // The leading :: is needed: inside the class the plain name finds this slot, which hides
        // the free function under test.
        QCOMPARE(::wrapsBetween(fromDeg * Deg, toDeg * Deg), wraps);
    }

    void exactMotionLosesNothing_data()
    {
        // The last two rows do go over the top, which takes omega^2 > 2 g/L (1 + cos theta): 42.25
        // against 33.5 for the third, 225 against 196.1 for the fourth.
        QTest::addColumn<double>("thetaRad");
        QTest::addColumn<double>("omegaRadPerS");
        QTest::addColumn<double>("lengthCm");
        QTest::addRow("released at 60") << 60 * Deg << 0.0 << 100.0;
        QTest::addRow("pushed left from the bottom") << 0.0 << -2.0 << 50.0;
        QTest::addRow("over the top to the left") << 45 * Deg << -6.5 << 100.0;
        QTest::addRow("turning, 20 cm") << 0.0 << 15.0 << 20.0;
    }

    // Sampled every 10 ms, the exact motion passes the bottom when it does, in
    // the right directions, with its energy, and loses none of it a period.
    void exactMotionLosesNothing()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, omegaRadPerS);
        QFETCH(double, lengthCm);
        const ExactSwing exact(thetaRad, omegaRadPerS, lengthCm);
        const double periodS = *exact.periodS();
        // Six periods hold at least 12 bottom passes of a swing, two a period, or 6 of a turning
        // bob, one a turn. The extra 0.05 s brings in a last pass that falls right at the end.
        const std::vector<MotionSample> samples = exactSamples(exact, 6 * periodS + 0.05);
        const double initial = energyPerKg(thetaRad, omegaRadPerS, lengthCm).totalJPerKg();

        const std::vector<BottomPass> passes = bottomPasses(samples, lengthCm);
        const bool turning = exact.kind() == SwingTheory::Kind::OverTheTop;
        QVERIFY2(passes.size() >= (turning ? 6u : 12u), qPrintable(QString::number(passes.size())));
        for (const BottomPass &pass : passes) {
            // The remainder is the signed distance to the nearest multiple of 2 pi, so a pass
            // after several turns is judged like one near zero.
            const double offBottom = std::remainder(exact.thetaRad(pass.tS), 2 * pi);
            QVERIFY2(std::abs(offBottom) < 1e-7,
                     qPrintable(QString("at %1 s: %2 rad").arg(pass.tS).arg(offBottom)));
            QCOMPARE(pass.direction, exact.omegaRadPerS(pass.tS) > 0 ? 1 : -1);
            QVERIFY2(std::abs(pass.energyJPerKg / initial - 1) < 1e-12,
                     QByteArray::number(pass.energyJPerKg / initial - 1, 'g', 6));
        }

        const EnergyLoss loss = energyLoss(samples, lengthCm);
        // A swing's period runs between passes in the same direction: 12 passes are six each way,
        // and six span five periods. A turning bob goes one way, so neighbouring passes are a
        // period apart.
        QCOMPARE(loss.periods, turning ? static_cast<int>(passes.size()) - 1 : 5);
        QVERIFY2(loss.perPeriod && std::abs(*loss.perPeriod) < 1e-9, describe(loss.perPeriod));
        QVERIFY2(loss.sinceStart && std::abs(*loss.sinceStart) < 1e-12, describe(loss.sinceStart));

        // Fed sample by sample, the same; and a period's mean energy is the energy.
        EnergyLossMeter meter(lengthCm);
        for (const MotionSample &sample : samples)
            meter.feed(sample);
        QCOMPARE(meter.loss().periods, loss.periods);
        QCOMPARE(meter.latestPass()->tS, passes.back().tS);
        const std::optional<double> mean = meter.latestPeriodMeanEnergyJPerKg();
        QVERIFY2(mean && std::abs(*mean / initial - 1) < 1e-12, describe(mean));
    }

    // The stepped model at 10 degrees and 100 cm: the loss a period read from
    // its samples at the bottom passes agrees with the one read straight off
    // its state at the right turning points (omega from + to -), one period
    // apart, over the same number of periods.
    void modelLossAgreesWithItsState()
    {
        PendulumState model;
        reset(model, 10, 0, 100);
        const auto energyOf = [](double thetaRad, double omegaRadPerS) {
            return energyPerKg(thetaRad, omegaRadPerS, 100, ModelGravity).totalJPerKg();
        };
        std::vector<MotionSample> samples{{0, model.theta[0], model.omega[0]}};
        // The release at rest on the right is itself a turning point and fills index 0. With omega
        // exactly 0 there, the test for omega > 0 in the loop does not count it a second time.
        std::vector<double> turningEnergies{energyOf(model.theta[0], model.omega[0])};
        // 25 s at about 2.01 s a swing hold 12 whole periods. The bottom is passed 13 times
        // leftwards and 12 times rightwards, so the loss spans 11 or 12 periods depending on the
        // direction used.
        for (int step = 1; step <= 2500; ++step) {
            // A copy: the push_back below may move the samples.
            const MotionSample before = samples.back();
            advance(model, 10);
            commitStep(model);
            samples.push_back({step * 0.01, model.theta[0], model.omega[0]});
            if (before.omegaRadPerS > 0 && model.omega[0] <= 0) {
                // The energy is flat at a turning point; a linear blend suffices.
                const double f = before.omegaRadPerS / (before.omegaRadPerS - model.omega[0]);
                // f is the part of the step gone when omega reaches zero. From 0.03 to -0.01 rad/s
                // it is 0.03 / 0.04 = 0.75, so the later state weighs three quarters.
                turningEnergies.push_back((1 - f) * energyOf(before.thetaRad, before.omegaRadPerS) +
                                          f * energyOf(model.theta[0], model.omega[0]));
            }
        }

        const EnergyLoss loss = energyLoss(samples, 100, ModelGravity);
        QVERIFY(loss.perPeriod && loss.sinceStart);
        QVERIFY2(loss.periods >= 11, qPrintable(QString::number(loss.periods)));
        // This guards the index used next: with n periods the entries 0 to n must exist.
        QVERIFY(static_cast<int>(turningEnergies.size()) > loss.periods);
        // The constant loss per period that turns the first energy into the last: 1 - (E_n /
        // E_0)^(1/n). A fall to 0.81 over two periods gives 0.1. Written with expm1, a loss far
        // below 1 keeps its digits.
        const double direct = -std::expm1(
            std::log(turningEnergies[loss.periods] / turningEnergies[0]) / loss.periods);
        // The stepped model has to lose a measurable amount, or the relative comparison that
        // follows would divide by something close to zero.
        QVERIFY2(direct > 1e-5, QByteArray::number(direct, 'g', 6));
        QVERIFY2(std::abs(*loss.perPeriod / direct - 1) < 1e-3,
                 describe(loss.perPeriod) + " vs " + QByteArray::number(direct, 'g', 12));
        // The first period alone, read off the state directly.
        const double firstPeriod = 1 - turningEnergies[1] / turningEnergies[0];
        QVERIFY2(std::abs(*loss.perPeriod / firstPeriod - 1) < 2e-3,
                 describe(loss.perPeriod) + " vs " + QByteArray::number(firstPeriod, 'g', 12));
        QVERIFY2(*loss.sinceStart > 0, describe(loss.sinceStart));
    }
};

QTEST_GUILESS_MAIN(TestSwingEnergy)
#include "tst_swingenergy.moc"
