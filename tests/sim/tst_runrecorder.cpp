// What the run recorder keeps of the swing in force and what the run summary
// makes of it, on runs of the program's own lab stepped by hand: the energy of the
// recorded samples against the model's own state, the loss a period, a reset
// during a run, the exact motion lined up with the model's, and the words the
// results give on the timing and on a model period that differs.
#include "sim/ExactSwing.h"
#include "sim/Pendulum.h"
#include "sim/PendulumLab.h"
#include "sim/RunRecorder.h"
#include "sim/RunSummary.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double ModelGravity = Gravity;

// The program's lab stepped by hand, with the model's state at each sample
// kept beside it: a reset steps once, Start steps and samples at 0 ms, every
// tick steps and samples 10 ms later.
struct Lab : PendulumLab {
    std::vector<PendulumState> sampled; // the model's state at each sample

    void applyInitialValues(const RunParameters &values)
    {
        setInitialValuesSource([values] { return values; });
        PendulumLab::applyInitialValues();
    }
    void start()
    {
        sampled.clear();
        PendulumLab::start();
        sampled.push_back(pendulum());
    }
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            PendulumLab::tick();
            sampled.push_back(pendulum());
        }
    }
    // A reading that never ends the run.
    void measure() { PendulumLab::measure(std::numeric_limits<std::int32_t>::max()); }
};

double modelEnergy(const PendulumState &state)
{
    return energyPerKg(state.theta[0], state.omega[0], state.lengthCm, ModelGravity).totalJPerKg();
}

} // namespace

Q_DECLARE_METATYPE(RunParameters)
Q_DECLARE_METATYPE(RunSummary::Timing)

class TestRunRecorder : public QObject
{
    Q_OBJECT

private slots:
    void energyOfTheRecordedSamples_data()
    {
        QTest::addColumn<RunParameters>("start");
        QTest::addRow("10 degrees, 100 cm") << RunParameters{10, 0, 100};
        QTest::addRow("near the top, 20 cm") << RunParameters{90, 198, 20};
        QTest::addRow("over the top, 10 cm") << RunParameters{0, 200, 10};
        QTest::addRow("pushed left, 130 cm") << RunParameters{-45, -150, 130};
    }

    // E / E0 of every recorded sample is the model's own, from its state at
    // that tick and at the run's first; the kinetic and potential shares add
    // up to it.
    void energyOfTheRecordedSamples()
    {
        QFETCH(RunParameters, start);
        Lab lab;
        lab.applyInitialValues(start);
        lab.start();
        lab.tick(2000);
        const RunData &run = lab.runRecorder().data();
        QCOMPARE(run.sampleCount(), lab.sampled.size());
        const std::optional<double> initial = lab.runRecorder().swingStartEnergyJPerKg();
        QVERIFY(initial);
        // Omega is kept as a float.
        QVERIFY(std::abs(*initial / modelEnergy(lab.sampled.front()) - 1) < 1e-6);
        for (std::size_t i = 0; i < run.sampleCount(); ++i) {
            const Energy energy = lab.runRecorder().energyOf(run.sample(i));
            const double recorded = *energyRatio(energy.totalJPerKg(), *initial);
            const double model = modelEnergy(lab.sampled[i]) / modelEnergy(lab.sampled.front());
            if (!(std::abs(recorded - model) < 1e-6))
                QFAIL(qPrintable(QString("sample %1: E/E0 %2, the model's %3")
                                     .arg(i)
                                     .arg(recorded, 0, 'g', 12)
                                     .arg(model, 0, 'g', 12)));
        }
        // The step loses, it never gains.
        const double last =
            lab.runRecorder().energyOf(run.sample(run.sampleCount() - 1)).totalJPerKg();
        QVERIFY(last < *initial);
    }

    // At 10 degrees and 100 cm, the loss a period the recorder measures from
    // its samples, fed as they came, agrees with the one read straight off the
    // model's state at its right turning points (omega from + to -).
    void lossAPeriodAgreesWithTheModelsState()
    {
        Lab lab;
        lab.applyInitialValues({10, 0, 100});
        lab.start();
        // Released at rest: the reset's state is the first right turning point.
        std::vector<double> turningEnergies{
            energyPerKg(10 * std::numbers::pi / 180, 0, 100, ModelGravity).totalJPerKg()};
        for (int tick = 0; tick < 3000; ++tick) {
            const PendulumState before = lab.pendulum();
            lab.tick();
            if (before.omega[0] > 0 && lab.pendulum().omega[0] <= 0) {
                const double f = before.omega[0] / (before.omega[0] - lab.pendulum().omega[0]);
                turningEnergies.push_back((1 - f) * modelEnergy(before) +
                                          f * modelEnergy(lab.pendulum()));
            }
        }
        const EnergyLoss loss = lab.runRecorder().swingEnergyLoss();
        QVERIFY(loss.perPeriod);
        QVERIFY2(loss.periods >= 12, qPrintable(QString::number(loss.periods)));
        QVERIFY(static_cast<int>(turningEnergies.size()) > loss.periods);
        const double direct =
            -std::expm1(std::log(turningEnergies[std::size_t(loss.periods)] / turningEnergies[0]) /
                        loss.periods);
        QVERIFY2(std::abs(*loss.perPeriod / direct - 1) < 1e-3,
                 qPrintable(QString("%1 against %2").arg(*loss.perPeriod).arg(direct)));

        // The summary passes it on, with the loss since the reset read at the
        // passes through the bottom as the loss a period is, so that the two
        // agree: the loss a period times the periods since the reset. Read
        // against the energy the swing was set with (at a turning point) it
        // would count the step's wobble within a swing, and come out some 70 %
        // larger here.
        const RunSummary summary = summarize(lab.runRecorder());
        QCOMPARE(summary.swingEnergyLoss.perPeriod, loss.perPeriod);
        std::size_t after = lab.sampled.size() - 1;
        while (after > 0 &&
               (lab.sampled[after - 1].theta[0] > 0) == (lab.sampled[after].theta[0] > 0))
            --after;
        QVERIFY(after > 0);
        // Tick i of the run is 10 ms after tick i - 1; the run started within
        // two steps of the reset.
        const double f = lab.sampled[after - 1].theta[0] /
                         (lab.sampled[after - 1].theta[0] - lab.sampled[after].theta[0]);
        const double passS = (after - 1 + f) * 0.010;
        const double periods = passS / *lab.runRecorder().modelPeriodS();
        QVERIFY(summary.energyLostSinceReset);
        const double expected = *loss.perPeriod * periods;
        QVERIFY2(std::abs(*summary.energyLostSinceReset / expected - 1) < 0.1,
                 qPrintable(QString("%1 since the reset, %2 a period over %3 periods")
                                .arg(*summary.energyLostSinceReset)
                                .arg(*loss.perPeriod)
                                .arg(periods)));
    }

    // A reset during a run starts the swing over, on another rod: the energy,
    // its loss and the exact motion are of the samples since then alone,
    // timed from the reset.
    void aResetDuringARunStartsTheSwingOver()
    {
        Lab lab;
        lab.applyInitialValues({10, 0, 100});
        lab.start();
        lab.tick(300);
        const std::uint64_t firstSwing = lab.runRecorder().swingNumber();
        const std::uint32_t lastOfFirstMs = lab.elapsedMs();
        lab.applyInitialValues({60, 0, 50});
        QVERIFY(lab.runRecorder().swingNumber() != firstSwing);
        QVERIFY(!lab.runRecorder().swingStartMs());
        QVERIFY(!lab.runRecorder().swingStartEnergyJPerKg());
        lab.tick(400);

        const RunRecorder &recorder = lab.runRecorder();
        QCOMPARE(recorder.swingStartMs(), std::optional<std::uint32_t>(lastOfFirstMs + 10));
        const RunData &run = recorder.data();
        const std::size_t firstOfSecond = 301;
        QVERIFY(!recorder.inSwing(run.sample(firstOfSecond - 1)));
        QVERIFY(recorder.inSwing(run.sample(firstOfSecond)));
        QVERIFY(
            std::abs(*recorder.swingStartEnergyJPerKg() / modelEnergy(lab.sampled[firstOfSecond]) -
                     1) < 1e-6);
        // The reset's step and the tick's: 20 ms of the new swing at its first sample.
        QCOMPARE(recorder.swingTimeAtS(lastOfFirstMs + 10), 0.02);
        QCOMPARE(recorder.swingTimeAtS(lab.elapsedMs()), 0.02 + 3.99);

        // The exact motion from the reset's start stays with the model, which
        // drifts from it only by what the step loses: well under a degree in 4 s.
        const ExactSwing exact = recorder.exactSwing();
        QCOMPARE(exact.kind(), SwingTheory::Kind::Swing);
        QVERIFY(std::abs(exact.amplitudeRad() - std::numbers::pi / 3) < 1e-12);
        for (std::size_t i = firstOfSecond; i < run.sampleCount(); ++i) {
            const ThetaSample sample = run.sample(i);
            const double drift =
                exact.thetaRad(recorder.swingTimeAtS(sample.clockMs)) - sample.thetaRad;
            if (!(std::abs(drift) < 0.5 * std::numbers::pi / 180))
                QFAIL(qPrintable(QString("at %1 ms: %2 rad").arg(sample.clockMs).arg(drift)));
        }
        const EnergyLoss loss = recorder.swingEnergyLoss();
        QVERIFY(loss.sinceStart);
        const double sinceSwingStart =
            1 - modelEnergy(lab.pendulum()) / modelEnergy(lab.sampled[firstOfSecond]);
        QVERIFY2(std::abs(*loss.sinceStart - sinceSwingStart) < 1e-6,
                 qPrintable(QString::number(*loss.sinceStart)));

        // A new run starts the swing over too, from its first sample.
        lab.start();
        QCOMPARE(recorder.swingStartMs(), std::optional<std::uint32_t>(0));
        QCOMPARE(recorder.swingTimeAtS(0), 4.02);
    }

    void timingHint_data()
    {
        QTest::addColumn<double>("readingEveryPeriods");
        QTest::addColumn<RunSummary::Timing>("timing");
        QTest::addRow("every half period") << 0.5 << RunSummary::Timing::EveryHalfPeriod;
        QTest::addRow("every period") << 1.0 << RunSummary::Timing::EveryPeriod;
        QTest::addRow("every three quarters") << 0.75 << RunSummary::Timing::Unknown;
        QTest::addRow("just within the hint") << 1.04 << RunSummary::Timing::EveryPeriod;
        QTest::addRow("just outside it") << 0.44 << RunSummary::Timing::Unknown;
    }

    // Readings spaced by a share of the model's period name what was timed.
    void timingHint()
    {
        QFETCH(double, readingEveryPeriods);
        QFETCH(RunSummary::Timing, timing);
        Lab lab;
        lab.applyInitialValues({20, 0, 100});
        lab.start();
        lab.tick(500);
        const double periodS = *lab.runRecorder().modelPeriodS();
        const int everyTicks = static_cast<int>(std::lround(readingEveryPeriods * periodS * 100));
        for (int reading = 0; reading < 6; ++reading) {
            lab.measure();
            lab.tick(everyTicks);
        }
        const RunSummary summary = summarize(lab.runRecorder());
        QCOMPARE(summary.reference, RunSummary::Reference::Model);
        QVERIFY(summary.intervalRatio);
        QCOMPARE(summary.timing, timing);
    }

    void periodGap_data()
    {
        QTest::addColumn<RunParameters>("start");
        QTest::addColumn<double>("runS");
        QTest::addColumn<bool>("needsWord");
        QTest::addRow("10 degrees, 100 cm") << RunParameters{10, 0, 100} << 10.0 << false;
        QTest::addRow("60 degrees, 50 cm") << RunParameters{60, 0, 50} << 10.0 << false;
        QTest::addRow("close to the top, 20 cm") << RunParameters{90, 198, 20} << 8.0 << true;
        QTest::addRow("just over the top, 10 cm") << RunParameters{0, 200, 10} << 8.0 << true;
    }

    // The model's period against the physics': past 1 % the results say why,
    // and the exact period at the energy the model has now comes close to the
    // model's own, which is what makes the step's loss the reason.
    void periodGap()
    {
        QFETCH(RunParameters, start);
        QFETCH(double, runS);
        QFETCH(bool, needsWord);
        Lab lab;
        lab.applyInitialValues(start);
        lab.start();
        lab.tick(static_cast<int>(runS * 100));
        const RunSummary summary = summarize(lab.runRecorder());
        QVERIFY(summary.modelPeriodS && summary.modelPeriodGap);
        QCOMPARE(*summary.modelPeriodGap, *summary.modelPeriodS / *summary.theory.periodS - 1);
        QCOMPARE(summary.periodGapNeedsWord, needsWord);
        QCOMPARE(std::abs(*summary.modelPeriodGap) > PeriodGapTolerance, needsWord);
        QVERIFY(summary.energyLostSinceReset && *summary.energyLostSinceReset > 0);
        QVERIFY(summary.periodAtPresentEnergyS);
        QVERIFY2(std::abs(*summary.periodAtPresentEnergyS / *summary.modelPeriodS - 1) < 0.03,
                 qPrintable(QString("%1 s at present energy, the model's %2 s")
                                .arg(*summary.periodAtPresentEnergyS)
                                .arg(*summary.modelPeriodS)));
        // Where the gap needs a word, the energy explains it: the model's
        // period is nearer the one at its present energy than the start's. A
        // gap of less than 1 % is mostly the step's error in the phase.
        if (needsWord)
            QVERIFY(std::abs(*summary.periodAtPresentEnergyS - *summary.modelPeriodS) <=
                    std::abs(*summary.theory.periodS - *summary.modelPeriodS));
    }

    // A bob at rest at the bottom has no energy to measure a loss against.
    void noMotionNoLoss()
    {
        Lab lab;
        lab.applyInitialValues({0, 0, 100});
        lab.start();
        lab.tick(300);
        QCOMPARE(lab.runRecorder().swingStartEnergyJPerKg(), std::optional<double>(0.0));
        const RunSummary summary = summarize(lab.runRecorder());
        QVERIFY(!summary.energyLostSinceReset);
        QVERIFY(!summary.swingEnergyLoss.perPeriod);
        QVERIFY(!summary.swingEnergyLoss.sinceStart);
        QVERIFY(!summary.periodAtPresentEnergyS);
        QVERIFY(!summary.periodGapNeedsWord);
    }
};

QTEST_GUILESS_MAIN(TestRunRecorder)
#include "tst_runrecorder.moc"
