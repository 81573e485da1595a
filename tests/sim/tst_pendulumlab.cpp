// The lab without a clock: what each operation does to the run's clock, its
// samples and the model, the order within a step that lets a view redraw
// before the step is committed, and the reading that ends a run.
#include "sim/PendulumLab.h"

#include <QTest>
#include <limits>
#include <vector>

namespace {

enum class Operation { ApplyInitialValues, Step, Start, Tick, Stop, Measure };

// What a lab has done, counted from outside through its step observer.
struct CountedLab {
    PendulumLab lab;
    int steps = 0;
    CountedLab()
    {
        lab.setStepObserver([this](double, double) { ++steps; });
    }
    void apply(Operation operation)
    {
        switch (operation) {
        case Operation::ApplyInitialValues:
            return lab.applyInitialValues();
        case Operation::Step:
            return lab.step();
        case Operation::Start:
            return lab.start();
        case Operation::Tick:
            return lab.tick();
        case Operation::Stop:
            return lab.stop();
        case Operation::Measure:
            lab.measure(std::numeric_limits<std::int32_t>::max());
            return;
        }
    }
};

using Operations = std::vector<Operation>;

} // namespace

Q_DECLARE_METATYPE(Operations)

class TestPendulumLab : public QObject
{
    Q_OBJECT

private slots:
    void clockStepsAndSamples_data()
    {
        using enum Operation;
        QTest::addColumn<Operations>("operations");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("clockMs");
        QTest::addColumn<bool>("running");
        QTest::addRow("initial values") << Operations{ApplyInitialValues} << 1 << 0 << 0 << false;
        QTest::addRow("a step") << Operations{Step} << 1 << 0 << 0 << false;
        QTest::addRow("start") << Operations{Start} << 1 << 1 << 0 << true;
        QTest::addRow("three ticks")
            << Operations{ApplyInitialValues, Start, Tick, Tick, Tick} << 5 << 4 << 30 << true;
        QTest::addRow("a tick before any start") << Operations{Tick} << 0 << 0 << 0 << false;
        QTest::addRow("a tick after stop")
            << Operations{Start, Tick, Stop, Tick} << 2 << 2 << 10 << false;
        QTest::addRow("a reading moves nothing")
            << Operations{Start, Tick, Measure} << 2 << 2 << 10 << true;
        QTest::addRow("start again from 0")
            << Operations{Start, Tick, Tick, Start} << 4 << 1 << 0 << true;
        QTest::addRow("a reset during the run")
            << Operations{Start, Tick, ApplyInitialValues, Tick} << 4 << 3 << 20 << true;
    }

    // Start samples at 0 ms after its step, a tick moves the clock 10 ms and
    // samples after its step, and a stopped run's clock stands still.
    void clockStepsAndSamples()
    {
        QFETCH(Operations, operations);
        QFETCH(int, steps);
        QFETCH(int, samples);
        QFETCH(int, clockMs);
        QFETCH(bool, running);
        CountedLab counted;
        for (Operation operation : operations)
            counted.apply(operation);
        const PendulumLab &lab = counted.lab;
        QCOMPARE(counted.steps, steps);
        const RunData &run = lab.runRecorder().data();
        QCOMPARE(run.sampleCount(), std::size_t(samples));
        QCOMPARE(lab.elapsedMs(), std::uint32_t(clockMs));
        QCOMPARE(lab.isRunning(), running);
        for (std::size_t i = 0; i < run.sampleCount(); ++i)
            QCOMPARE(run.sample(i).clockMs, std::uint32_t(clockMs - 10 * (samples - 1 - int(i))));
        if (samples > 0)
            QCOMPARE(run.sample(run.sampleCount() - 1).thetaRad, lab.pendulum().theta[0]);
    }

    // Within a step the observer sees the model advanced but not committed,
    // and the box the bob stood in before; the recorder has the step already.
    void observerSeesTheStepBeforeItsCommit()
    {
        PendulumLab lab;
        lab.setInitialValuesSource([] { return RunParameters{30, 0, 80}; });
        lab.applyInitialValues();
        const PendulumState before = lab.pendulum();
        PendulumState expected = before;
        advance(expected, PendulumLab::TickMs);

        const std::uint64_t revisionBefore = lab.runRecorder().revision();
        int calls = 0;
        lab.setStepObserver([&](double previousBobLeft, double previousBobTop) {
            ++calls;
            QCOMPARE(previousBobLeft, before.bobLeft);
            QCOMPARE(previousBobTop, before.bobTop);
            QCOMPARE(lab.pendulum().theta[0], before.theta[0]);
            QCOMPARE(lab.pendulum().theta[1], expected.theta[1]);
            QCOMPARE(lab.pendulum().bobLeft, expected.bobLeft);
            QCOMPARE(lab.pendulum().bobTop, expected.bobTop);
            QVERIFY(lab.runRecorder().revision() != revisionBefore);
        });
        lab.step();
        QCOMPARE(calls, 1);
        commitStep(expected);
        QCOMPARE(lab.pendulum().theta[0], expected.theta[0]);
        QCOMPARE(lab.pendulum().omega[0], expected.omega[0]);
    }

    // A step before any reset (a click before the first activation) starts
    // the swing from the initial values instead of stepping a zero length.
    void stepBeforeAnyResetStartsFromTheInitialValues()
    {
        PendulumLab lab;
        lab.setInitialValuesSource([] { return RunParameters{-20, 40, 50}; });
        lab.step();
        PendulumState expected;
        reset(expected, -20, 40, 50);
        advance(expected, PendulumLab::TickMs);
        commitStep(expected);
        QCOMPARE(lab.pendulum().lengthCm, 50.0);
        QCOMPARE(lab.pendulum().theta[0], expected.theta[0]);
        QCOMPARE(lab.runRecorder().swingParameters(), (RunParameters{-20, 40, 50}));

        PendulumLab withoutSource;
        withoutSource.step();
        QCOMPARE(withoutSource.pendulum().lengthCm, double(DefaultInitialValues.lengthCm));
    }

    void measureEndsTheRunOnTheCount_data()
    {
        QTest::addColumn<int>("countLimit");
        QTest::addRow("after one interval") << 1;
        QTest::addRow("after three") << 3;
        QTest::addRow("after twenty-five, past the stored laps") << 25;
    }

    // The reading that makes countLimit intervals stops the run; the clock
    // then stands still, and later readings give its time again, untimed.
    void measureEndsTheRunOnTheCount()
    {
        QFETCH(int, countLimit);
        PendulumLab lab;
        lab.applyInitialValues();
        lab.start();
        for (int reading = 1; reading <= countLimit; ++reading) {
            for (int tick = 0; tick < 7; ++tick)
                lab.tick();
            const MeasureResult result = lab.measure(countLimit);
            QVERIFY(!result.stopRun);
            QVERIFY(lab.isRunning());
            QCOMPARE(result.line, formatReading(reading, (reading - 1) * 70));
        }
        lab.tick();
        const MeasureResult last = lab.measure(countLimit);
        QVERIFY(last.stopRun);
        QVERIFY(!lab.isRunning());
        const std::uint32_t stoppedAt = lab.elapsedMs();
        QCOMPARE(stoppedAt, std::uint32_t(countLimit * 70 + 10));
        QCOMPARE(last.line, formatReading(countLimit + 1, countLimit * 70 - 60));

        lab.tick();
        const MeasureResult after = lab.measure(countLimit);
        QVERIFY(!after.stopRun);
        QCOMPARE(lab.elapsedMs(), stoppedAt);
        QCOMPARE(after.line, formatReading(countLimit + 2, countLimit * 70 - 60));
        const RunData &run = lab.runRecorder().data();
        QCOMPARE(run.readings().size(), std::size_t(countLimit + 2));
        QCOMPARE(run.timedReadings().size(), std::size_t(countLimit + 1));
        QCOMPARE(lab.measureRecord().readingCount, countLimit + 2);
    }
};

QTEST_GUILESS_MAIN(TestPendulumLab)
#include "tst_pendulumlab.moc"
