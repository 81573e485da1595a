// The hand held against the bob's real passes: a recorder fed a motion whose
// moments are known in closed form, readings placed against them, and the
// program's own lab stepped by hand and timed at its ticks.
#include "sim/HandTiming.h"
#include "sim/PendulumLab.h"
#include "sim/RunRecorder.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double Pi = std::numbers::pi;

enum class Motion { Swinging, GoingRound, AtRest };
// Readings at the moments of a kind plus a lag (and a seeded spread), or at a
// steady 0.3 of a period that keeps to no moment.
enum class Placing { AtBottomPasses, AtTurningPoints, Steady };
// How a run of the lab's ends after its last reading.
enum class Ending {
    CountLimit,    // the last reading reaches the count field's limit and stops the run
    StopAtOnce,    // Stop pressed on the same tick, before the pass it aimed at
    StopAfterPass, // the run goes on past that pass, then Stop
};

double periodOfLengthS(double lengthCm)
{
    return 2 * Pi * std::sqrt(lengthCm / 100 / 9.80665);
}

// A swing of 10 degrees, theta = A cos(2 pi t / T): it turns at whole half
// periods and passes the bottom a quarter period later. Going round, theta =
// 2 pi t / T: it passes the bottom at every whole period.
struct KnownMotion {
    Motion motion;
    double periodS;

    double thetaRad(double t) const
    {
        switch (motion) {
        case Motion::Swinging:
            return 10 * Pi / 180 * std::cos(2 * Pi * t / periodS);
        case Motion::GoingRound:
            return 2 * Pi * t / periodS;
        case Motion::AtRest:
            break;
        }
        return 0;
    }
    double omegaRadPerS(double t) const
    {
        switch (motion) {
        case Motion::Swinging:
            return -10 * Pi / 180 * 2 * Pi / periodS * std::sin(2 * Pi * t / periodS);
        case Motion::GoingRound:
            return 2 * Pi / periodS;
        case Motion::AtRest:
            break;
        }
        return 0;
    }
    // The k-th moment of a kind, from k = 0.
    double eventS(Placing placing, int k) const
    {
        if (motion == Motion::GoingRound)
            return k * periodS;
        const double half = periodS / 2;
        return placing == Placing::AtTurningPoints ? k * half : half / 2 + k * half;
    }
};

std::uint32_t msOf(double seconds)
{
    return static_cast<std::uint32_t>(std::llround(seconds * 1000));
}

// The motion sampled every 10 ms from fromS up to toS, as the lab samples it.
void feed(RunRecorder &recorder, const KnownMotion &motion, double fromS, double toS)
{
    for (std::uint32_t ms = msOf(fromS); ms <= msOf(toS); ms += 10)
        recorder.sampleTaken(ms, motion.thetaRad(ms / 1000.0), motion.omegaRadPerS(ms / 1000.0));
}

} // namespace

Q_DECLARE_METATYPE(Motion)
Q_DECLARE_METATYPE(Placing)
Q_DECLARE_METATYPE(HandTiming::Missing)
Q_DECLARE_METATYPE(HandTiming::Events)
Q_DECLARE_METATYPE(Ending)

class TestHandTiming : public QObject
{
    Q_OBJECT

private slots:
    void readingsAgainstKnownMoments_data()
    {
        QTest::addColumn<Motion>("motion");
        QTest::addColumn<double>("periodS");
        QTest::addColumn<Placing>("placing");
        QTest::addColumn<double>("lagS");
        QTest::addColumn<double>("spreadS"); // of the seeded normal scatter
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("afterStop");   // further readings against the stopped clock
        QTest::addColumn<int>("beforeReset"); // readings at steady times before a reset
        QTest::addColumn<HandTiming::Missing>("missing");
        QTest::addColumn<HandTiming::Events>("events");
        QTest::addColumn<double>("tolerance");  // of the lag and of the scatter
        QTest::addColumn<double>("earlyShare"); // -1: not checked

        using M = HandTiming::Missing;
        using E = HandTiming::Events;
        // Moments on whole milliseconds, so the readings can lie on them exactly.
        QTest::addRow("at the bottom passes")
            << Motion::Swinging << 1.6 << Placing::AtBottomPasses << 0.0 << 0.0 << 8 << 0 << 0
            << M::Nothing << E::BottomPasses << 1e-6 << -1.0;
        QTest::addRow("at the turning points")
            << Motion::Swinging << 1.6 << Placing::AtTurningPoints << 0.0 << 0.0 << 8 << 0 << 0
            << M::Nothing << E::TurningPoints << 1e-6 << -1.0;
        for (const double lengthCm : {20.0, 50.0, 100.0, 130.0}) {
            // Readings rounded to the ms: half a ms of spread at most.
            const double periodS = periodOfLengthS(lengthCm);
            QTest::addRow("bottom passes + 0.200 s, %g cm", lengthCm)
                << Motion::Swinging << periodS << Placing::AtBottomPasses << 0.2 << 0.0 << 10 << 0
                << 0 << M::Nothing << E::BottomPasses << 1e-3 << 0.0;
            QTest::addRow("turning points + 0.150 s, %g cm", lengthCm)
                << Motion::Swinging << periodS << Placing::AtTurningPoints << 0.15 << 0.0 << 10 << 0
                << 0 << M::Nothing << E::TurningPoints << 1e-3 << 0.0;
        }
        QTest::addRow("bottom passes - 0.050 s: all early")
            << Motion::Swinging << 2.0 << Placing::AtBottomPasses << -0.05 << 0.0 << 6 << 0 << 0
            << M::Nothing << E::BottomPasses << 1e-3 << 1.0;
        // Three standard errors of the mean and of the deviation of 40 draws.
        QTest::addRow("seeded scatter of 0.040 s")
            << Motion::Swinging << 2.0 << Placing::AtBottomPasses << 0.15 << 0.04 << 40 << 0 << 0
            << M::Nothing << E::BottomPasses << 3 * 0.04 / std::sqrt(39.0) << -1.0;
        QTest::addRow("over the top")
            << Motion::GoingRound << 0.8 << Placing::AtBottomPasses << 0.12 << 0.0 << 6 << 0 << 0
            << M::Nothing << E::BottomPasses << 1e-3 << 0.0;
        QTest::addRow("readings after the stop left out")
            << Motion::Swinging << 1.6 << Placing::AtBottomPasses << 0.1 << 0.0 << 5 << 4 << 0
            << M::Nothing << E::BottomPasses << 1e-6 << 0.0;
        QTest::addRow("readings before a reset left out")
            << Motion::Swinging << 1.6 << Placing::AtBottomPasses << 0.1 << 0.0 << 5 << 0 << 3
            << M::Nothing << E::BottomPasses << 1e-6 << 0.0;
        QTest::addRow("two readings")
            << Motion::Swinging << 1.6 << Placing::AtBottomPasses << 0.0 << 0.0 << 2 << 5 << 0
            << M::TooFewReadings << E::BottomPasses << 0.0 << -1.0;
        QTest::addRow("a bob at rest")
            << Motion::AtRest << 1.6 << Placing::Steady << 0.0 << 0.0 << 6 << 0 << 0 << M::BobAtRest
            << E::BottomPasses << 0.0 << -1.0;
        QTest::addRow("readings that follow no passes")
            << Motion::Swinging << 1.6 << Placing::Steady << 0.0 << 0.0 << 10 << 0 << 0
            << M::NoEventsFollowed << E::BottomPasses << 0.0 << -1.0;
        QTest::addRow("over the top, readings at a steady pace")
            << Motion::GoingRound << 0.8 << Placing::Steady << 0.0 << 0.0 << 10 << 0 << 0
            << M::NoEventsFollowed << E::BottomPasses << 0.0 << -1.0;
    }

    void readingsAgainstKnownMoments()
    {
        QFETCH(Motion, motion);
        QFETCH(double, periodS);
        QFETCH(Placing, placing);
        QFETCH(double, lagS);
        QFETCH(double, spreadS);
        QFETCH(int, count);
        QFETCH(int, afterStop);
        QFETCH(int, beforeReset);
        QFETCH(HandTiming::Missing, missing);
        QFETCH(HandTiming::Events, events);
        QFETCH(double, tolerance);
        QFETCH(double, earlyShare);

        const KnownMotion known{motion, periodS};
        RunRecorder recorder;
        recorder.swingReset({10, 0, 100});
        recorder.runStarted();
        double nowS = 0;
        if (beforeReset > 0) {
            feed(recorder, known, 0, 1.0);
            for (int i = 0; i < beforeReset; ++i)
                recorder.readingTaken(msOf(0.11 + 0.27 * i));
            recorder.swingReset({10, 0, 100});
            nowS = 1.01;
        }
        std::mt19937 random(7);
        std::normal_distribution<double> spread(0, spreadS > 0 ? spreadS : 1);
        std::vector<double> readingsS;
        for (int k = 0; k < count; ++k) {
            const double atS =
                placing == Placing::Steady
                    ? nowS + 0.05 + 0.3 * periodS * (k + 1)
                    : known.eventS(placing, k + 2 + int(std::ceil(nowS / periodS * 2))) + lagS +
                          (spreadS > 0 ? spread(random) : 0);
            readingsS.push_back(atS);
        }
        feed(recorder, known, nowS, readingsS.back() + periodS);
        for (const double atS : readingsS)
            recorder.readingTaken(msOf(atS));
        recorder.runStopped();
        // Against the stopped clock: times that would spoil any timing.
        for (int i = 0; i < afterStop; ++i)
            recorder.readingTaken(msOf(readingsS.back() + 0.137 * (i + 1)));

        const HandTiming timing = handTiming(recorder);
        QCOMPARE(timing.missing, missing);
        QVERIFY(!timing.awaitingEventAfterMs);
        if (missing != HandTiming::Missing::Nothing) {
            QVERIFY(timing.offsets.empty());
            return;
        }
        QCOMPARE(timing.events, events);
        QCOMPARE(int(timing.offsets.size()), count);
        for (int i = 0; i < count; ++i)
            QCOMPARE(timing.offsets[i].number, std::size_t(beforeReset + i + 1));
        QVERIFY2(std::abs(timing.lagS - lagS) <= tolerance,
                 qPrintable(QString::number(timing.lagS, 'f', 6)));
        QVERIFY2(std::abs(timing.scatterS - spreadS) <= tolerance,
                 qPrintable(QString::number(timing.scatterS, 'f', 6)));
        if (earlyShare >= 0)
            QCOMPARE(timing.earlyShare, earlyShare);
        const double spacingS = motion == Motion::GoingRound ? periodS : periodS / 2;
        QVERIFY2(std::abs(timing.eventSpacingS - spacingS) < 1e-4,
                 qPrintable(QString::number(timing.eventSpacingS, 'f', 6)));
    }

    // The program's own swing, timed at the first tick after each pass through
    // the bottom: every reading is late by less than a tick.
    void theLabsOwnSwingTimedAtItsTicks_data()
    {
        QTest::addColumn<int>("lengthCm");
        QTest::addColumn<int>("angleDeg");
        QTest::addRow("20 cm, 10 degrees") << 20 << 10;
        QTest::addRow("130 cm, 45 degrees") << 130 << 45;
    }

    void theLabsOwnSwingTimedAtItsTicks()
    {
        QFETCH(int, lengthCm);
        QFETCH(int, angleDeg);
        PendulumLab lab;
        lab.setInitialValuesSource([=] { return RunParameters{angleDeg, 0, lengthCm}; });
        lab.applyInitialValues();
        lab.start();
        int readings = 0;
        double previous = lab.pendulum().theta[0];
        while (readings < 6) {
            lab.tick();
            const double now = lab.pendulum().theta[0];
            if ((previous < 0) != (now < 0)) {
                lab.measure(100);
                ++readings;
            }
            previous = now;
        }
        for (int tick = 0; tick < 100; ++tick)
            lab.tick();
        const HandTiming timing = handTiming(lab.runRecorder());
        QCOMPARE(timing.missing, HandTiming::Missing::Nothing);
        QCOMPARE(timing.events, HandTiming::Events::BottomPasses);
        QCOMPARE(timing.offsets.size(), std::size_t(6));
        for (const HandTiming::Offset &offset : timing.offsets)
            QVERIFY2(offset.offsetS > 0 && offset.offsetS <= 0.010,
                     qPrintable(QString::number(offset.offsetS, 'f', 6)));
        QCOMPARE(timing.earlyShare, 0.0);
    }

    // The program's own swing timed at known ticks around its passes: a dry
    // run of the same lab finds the first tick after each pass, and a second
    // one presses leadTicks + k * driftTicks from it for the k-th reading. A
    // pass lies within the tick before, so each offset lies in
    // [ticks, ticks + 1) * 10 ms. The last reading may end the run before its
    // pass comes: the timing must still hold it against that pass.
    void aHandAgainstTheLabsOwnPasses_data()
    {
        QTest::addColumn<int>("lengthCm");
        QTest::addColumn<int>("angleDeg");
        QTest::addColumn<int>("leadTicks");  // the first reading's ticks from its pass's tick
        QTest::addColumn<int>("driftTicks"); // added to that for each further reading
        QTest::addColumn<int>("count");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("drifts"); // the drift must be found significant

        // Early hands: in a swing the turning points come a quarter period
        // before the passes, so an early hand is also late to them; the
        // nearer lag to a typical hand's tells them apart.
        QTest::addRow("early, the count field ends it, 60 cm")
            << 60 << 10 << -6 << 0 << 8 << Ending::CountLimit << false;
        QTest::addRow("early, the count field ends it, 120 cm")
            << 120 << 10 << -6 << 0 << 8 << Ending::CountLimit << false;
        QTest::addRow("early, Stop at once, 60 cm")
            << 60 << 10 << -6 << 0 << 8 << Ending::StopAtOnce << false;
        QTest::addRow("early, Stop after the pass, 60 cm")
            << 60 << 10 << -6 << 0 << 8 << Ending::StopAfterPass << false;
        QTest::addRow("early by 0.12 s, the count field ends it, 120 cm, 30 degrees")
            << 120 << 30 << -12 << 0 << 10 << Ending::CountLimit << false;
        QTest::addRow("steady late hand, 100 cm")
            << 100 << 10 << 15 << 0 << 10 << Ending::StopAfterPass << false;
        QTest::addRow("steady late hand, the count field ends it, 100 cm")
            << 100 << 10 << 15 << 0 << 10 << Ending::CountLimit << false;
        // 0.1 s growing to 0.3 s over eleven readings: 0.02 s a reading.
        QTest::addRow("lag drifting 0.1 to 0.3 s, 100 cm")
            << 100 << 10 << 10 << 2 << 11 << Ending::StopAfterPass << true;
        QTest::addRow("lag drifting 0.1 to 0.3 s, the count field ends it, 60 cm")
            << 60 << 10 << 10 << 2 << 11 << Ending::CountLimit << true;
        QTest::addRow("lead shrinking 0.02 to 0.12 s, 120 cm")
            << 120 << 10 << -2 << -1 << 11 << Ending::StopAfterPass << true;
    }

    void aHandAgainstTheLabsOwnPasses()
    {
        QFETCH(int, lengthCm);
        QFETCH(int, angleDeg);
        QFETCH(int, leadTicks);
        QFETCH(int, driftTicks);
        QFETCH(int, count);
        QFETCH(Ending, ending);
        QFETCH(bool, drifts);

        const auto startedLab = [=](PendulumLab &lab) {
            lab.setInitialValuesSource([=] { return RunParameters{angleDeg, 0, lengthCm}; });
            lab.applyInitialValues();
            lab.start();
        };
        // The first tick after each pass; the first two passes left for the
        // hand to settle, as a student lets the swing go on a little.
        std::vector<int> passTicks;
        {
            PendulumLab dry;
            startedLab(dry);
            double previous = dry.pendulum().theta[0];
            for (int tick = 1; int(passTicks.size()) < count + 2; ++tick) {
                dry.tick();
                const double now = dry.pendulum().theta[0];
                if ((previous < 0) != (now < 0))
                    passTicks.push_back(tick);
                previous = now;
            }
        }
        std::vector<int> readingTicks;
        for (int k = 0; k < count; ++k)
            readingTicks.push_back(passTicks[std::size_t(k) + 2] + leadTicks + k * driftTicks);
        // Stop after the pass, on the ticks of a steady hand's last reading.
        const int stopTick = std::max(passTicks[std::size_t(count) + 1], readingTicks.back()) + 5;

        PendulumLab lab;
        startedLab(lab);
        const std::int32_t countLimit = ending == Ending::CountLimit ? count - 1 : 999;
        for (int tick = 1; lab.isRunning(); ++tick) {
            lab.tick();
            if (std::find(readingTicks.begin(), readingTicks.end(), tick) != readingTicks.end())
                lab.measure(countLimit);
            if (tick == readingTicks.back() && ending == Ending::StopAtOnce)
                lab.stop();
            if (tick == stopTick && ending == Ending::StopAfterPass)
                lab.stop();
        }
        QCOMPARE(
            lab.elapsedMs(),
            std::uint32_t(10 * (ending == Ending::StopAfterPass ? stopTick : readingTicks.back())));

        const HandTiming timing = handTiming(lab.runRecorder());
        QCOMPARE(timing.missing, HandTiming::Missing::Nothing);
        QCOMPARE(timing.events, HandTiming::Events::BottomPasses);
        QCOMPARE(timing.offsets.size(), std::size_t(count));
        double sumS = 0;
        for (int k = 0; k < count; ++k) {
            const double lowS = (leadTicks + k * driftTicks) * 0.010;
            const double offsetS = timing.offsets[std::size_t(k)].offsetS;
            QVERIFY2(offsetS >= lowS - 1e-4 && offsetS < lowS + 0.010 + 1e-4,
                     qPrintable(QStringLiteral("reading %1: %2 s").arg(k + 1).arg(offsetS)));
            sumS += offsetS;
        }
        QVERIFY(std::abs(timing.lagS - sumS / count) < 1e-9);
        const bool allEarly = leadTicks < 0 && leadTicks + (count - 1) * driftTicks < 0;
        QCOMPARE(timing.earlyShare, allEarly ? 1.0 : 0.0);
        QCOMPARE(timing.lagDriftSignificant, drifts);
        QVERIFY(timing.lagDriftUncertaintySPerReading);
        const double driftS = driftTicks * 0.010;
        const double uS = *timing.lagDriftUncertaintySPerReading;
        QVERIFY2(
            std::abs(timing.lagDriftSPerReading - driftS) <= std::max(2 * uS, 1e-4),
            qPrintable(
                QStringLiteral("%1 +- %2 s a reading").arg(timing.lagDriftSPerReading).arg(uS)));
    }

    // A reading's moment may still be to come: the timing says it waits for
    // one after the last reading, and eventAfter tells when it has come.
    void waitsForAMomentAfterTheLastReading()
    {
        const KnownMotion known{Motion::Swinging, 1.6};
        RunRecorder recorder;
        recorder.swingReset({10, 0, 100});
        recorder.runStarted();
        // Bottom passes at 0.4, 1.2, 2.0 s; the last reading 30 ms early, taken
        // before the sample that shows its pass.
        feed(recorder, known, 0, 1.97);
        for (const double atS : {0.41, 1.21, 1.97})
            recorder.readingTaken(msOf(atS));
        const HandTiming waiting = handTiming(recorder);
        QCOMPARE(waiting.awaitingEventAfterMs, std::optional<std::uint32_t>(1970));
        QVERIFY(!eventAfter(recorder, 1970));
        feed(recorder, known, 1.98, 1.99);
        QVERIFY(!eventAfter(recorder, 1970));
        feed(recorder, known, 2.00, 2.01);
        QVERIFY(eventAfter(recorder, 1970));
        const HandTiming settled = handTiming(recorder);
        QVERIFY(!settled.awaitingEventAfterMs);
        QCOMPARE(settled.missing, HandTiming::Missing::Nothing);
        QCOMPARE(settled.events, HandTiming::Events::BottomPasses);
        QVERIFY(std::abs(settled.offsets.back().offsetS + 0.03) < 1e-6);
        QCOMPARE(settled.earlyShare, 1.0 / 3);
    }
};

QTEST_GUILESS_MAIN(TestHandTiming)
#include "tst_handtiming.moc"
