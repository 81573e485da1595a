// A real pendulum's period and its uncertainty from stopwatch times, timed
// either way, against values worked by hand; T(θₘ) of the same pendulum and
// the deviation from it; and which pendulums a series may hold.
#include "sim/ReadingLine.h"
#include "sim/RealPendulum.h"

#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// Runs table-driven checks of realRunFigures and isValidRealPendulum, with no state kept between
// rows. QTest calls a slot's _data partner first, then the slot once for each row, and the slot
// copies the row's times into a vector, computes the figures and compares them. The expected
// numbers are worked out by hand in the first and third tables, while the laps test takes them
// from readingLine, so the two ways of fitting a line are held together. Empty optionals count as
// results: a figure that cannot be known must be absent, not 0. The metatype declarations let both
// types be table columns.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(RealPendulum)

namespace {

// Typed as the column's type, because QTest checks the type of each value streamed into a row and
// std::nullopt would not match an optional<double> column.
const std::optional<double> None;

// Both sides must agree on whether there is a value before the values are compared, so a figure
// that appears where none is expected fails as surely as a wrong one.
bool near(std::optional<double> actual, std::optional<double> expected)
{
    // After the first test, an empty actual means that expected is empty too, so !actual passes
    // the pair and keeps either from being dereferenced. The tolerance is absolute: 1e-12 s for
    // times.
    return actual.has_value() == expected.has_value() &&
           (!actual || std::abs(*actual - *expected) < 1e-12);
}

// Lengths come in hundredths of a centimetre and angles in tenths of a degree, so pendulum(5000,
// 50, ...) is 50 cm at 5°. The default of ten periods matters to repeated timing only: the split
// rows carry it too, and their T is not divided by it.
RealPendulum pendulum(std::int32_t lengthHundredthsCm, std::int32_t amplitudeTenthsDeg,
                      RealTiming timing, std::int32_t periodsTimed = 10)
{
    // Starts from the defaults, so the fields not set below, such as the length's uncertainty and
    // the group, keep values that validPendulums expects to be valid.
    RealPendulum real;
    real.lengthHundredthsCm = lengthHundredthsCm;
    real.amplitudeTenthsDeg = amplitudeTenthsDeg;
    real.timing = timing;
    real.periodsTimed = periodsTimed;
    return real;
}

} // namespace

class TestRealPendulum : public QObject
{
    Q_OBJECT

private slots:
    void periodFromTheTimes_data()
    {
        // The values of each row are streamed in the order of these columns, and QFETCH finds them
        // by these names, so a column added or moved here has to change in every row.
        QTest::addColumn<RealPendulum>("real");
        QTest::addColumn<QList<qint64>>("timesMs");
        QTest::addColumn<double>("periodsPerInterval");
        QTest::addColumn<int>("count");
        QTest::addColumn<std::optional<double>>("meanS");
        QTest::addColumn<std::optional<double>>("periodS");
        QTest::addColumn<std::optional<double>>("uS");
        QTest::addColumn<std::optional<double>>("sigmaS");

        const RealPendulum repeated = pendulum(5000, 50, RealTiming::RepeatedPeriods);
        const RealPendulum split = pendulum(10'000, 50, RealTiming::SplitTimes);
        // About 4.08 ms, written out here instead of taken from StopwatchSigmaS, which the laps
        // test uses.
        const double floorS = 0.010 / std::sqrt(6.0);

        // By hand: mean 42.64 / 3 = 14.213333 s, T = mean / 10; deviations
        // -0.003333, -0.033333, +0.036667 s, squares summing to 0.0024667 s^2,
        // s = sqrt(0.0024667 / 2) = 0.0351188 s; u(T) = s / sqrt(3) / 10.
        QTest::addRow("ten periods, three times")
            << repeated << QList<qint64>{14'210, 14'180, 14'250} << 1.0 << 3
            << std::optional(42.64 / 3) << std::optional(1.4213333333333333)
            << std::optional(0.0020275875100994) << std::optional(0.0351188458428426);
        // Three times alike to the ms: the stopwatch's 10 ms / sqrt(6) stands in for s.
        QTest::addRow("equal times: the stopwatch's floor")
            << repeated << QList<qint64>{20'120, 20'120, 20'120} << 1.0 << 3 << std::optional(20.12)
            << std::optional(2.012) << std::optional(floorS / std::sqrt(3.0) / 10)
            << std::optional(floorS);
        // A single time has no scatter to estimate, and the floor does not stand in for it: sigma
        // and u(T) both stay empty. T is 28.42 s / 20 = 1.421 s, with N from the pendulum.
        QTest::addRow("one time: T without u(T)")
            << pendulum(5000, 50, RealTiming::RepeatedPeriods, 20) << QList<qint64>{28'420} << 1.0
            << 1 << std::optional(28.42) << std::optional(1.421) << None << None;
        QTest::addRow("no time: nothing")
            << repeated << QList<qint64>{} << 1.0 << 0 << None << None << None << None;

        // By hand: k = 0..3, mean k 1.5, sum (k - 1.5)^2 = 5, mean t 3005 ms;
        // slope 10010 / 5 = 2002 ms; residuals -2, 6, -6, 2 ms, 80 ms^2 over 2
        // degrees of freedom: sigma sqrt(40) ms, u = sqrt(40 / 5) = sqrt(8) ms.
        // The mean interval is 6010 / 3 ms, not the slope.
        QTest::addRow("laps, a scattered hand")
            << split << QList<qint64>{0, 2010, 4000, 6010} << 1.0 << 3 << std::optional(6.010 / 3)
            << std::optional(2.002) << std::optional(std::sqrt(8.0) / 1000)
            << std::optional(std::sqrt(40.0) / 1000);
        // Typed from the stopwatch's start, not from the first reading: the same line.
        QTest::addRow("laps not from zero")
            << split << QList<qint64>{1000, 3010, 5000, 7010} << 1.0 << 3
            << std::optional(6.010 / 3) << std::optional(2.002)
            << std::optional(std::sqrt(8.0) / 1000) << std::optional(std::sqrt(40.0) / 1000);
        // No residual: the floor, then u = floor / sqrt(2), halved with T by p = 2.
        QTest::addRow("even laps of two periods: the floor")
            << split << QList<qint64>{0, 4000, 8000} << 2.0 << 2 << std::optional(4.0)
            << std::optional(2.0) << std::optional(floorS / std::sqrt(2.0) / 2)
            << std::optional(floorS);
        // The laps of the scattered hand again, now half a period each: T = 2.002 / 0.5 = 4.004 s,
        // and u(T) doubles with it. The mean and sigma belong to the intervals and readings as
        // timed, so they do not scale.
        QTest::addRow("half-period laps")
            << split << QList<qint64>{0, 2010, 4000, 6010} << 0.5 << 3 << std::optional(6.010 / 3)
            << std::optional(4.004) << std::optional(2 * std::sqrt(8.0) / 1000)
            << std::optional(std::sqrt(40.0) / 1000);
        // Two points fix a line exactly and leave no degree of freedom, so there is no sigma and,
        // as with a single repeated time, no floor in its place.
        QTest::addRow("two readings: T without u(T)")
            << split << QList<qint64>{0, 2005} << 1.0 << 1 << std::optional(2.005)
            << std::optional(2.005) << None << None;
        // The count is of intervals here, one fewer than the readings, whereas a single repeated
        // time counts as 1.
        QTest::addRow("one reading: no interval")
            << split << QList<qint64>{2005} << 1.0 << 0 << None << None << None << None;
    }
    void periodFromTheTimes()
    {
        QFETCH(RealPendulum, real);
        QFETCH(QList<qint64>, timesMs);
        QFETCH(double, periodsPerInterval);
        QFETCH(int, count);
        QFETCH(std::optional<double>, meanS);
        QFETCH(std::optional<double>, periodS);
        QFETCH(std::optional<double>, uS);
        QFETCH(std::optional<double>, sigmaS);
        // Copied element by element, since qint64 and std::int64_t can be different types of the
        // same width.
        const std::vector<std::int64_t> times(timesMs.begin(), timesMs.end());
        const RealRunFigures figures = realRunFigures(real, times, periodsPerInterval);
        QCOMPARE(figures.timedCount, count);
        QVERIFY2(near(figures.meanS, meanS), "mean");
        QVERIFY2(near(figures.periodS, periodS), "T");
        QVERIFY2(near(figures.periodUncertaintyS, uS), "u(T)");
        QVERIFY2(near(figures.timeSigmaS, sigmaS), "sigma");
        // A deviation in units of u(T) needs a u(T) to divide by, so it must be present in exactly
        // the rows that have one.
        QCOMPARE(figures.deviationInU.has_value(), uS.has_value());
    }

    // Laps are the log's readings by another clock: the same line, the
    // stopwatch's floor in place of the run clock's wherever the hand was
    // steadier than the stopwatch can show.
    void lapsFollowTheReadingsLine_data()
    {
        // The rows fall on both sides of the floor. The steady hand's residuals are -0.2, 0.6,
        // -0.6 and 0.2 ms besides a zero, giving a sigma of about 0.52 ms, below 4.08 ms, so the
        // floor applies. The shaky hand's sigma is about 32 ms and the long lesson's about 24 ms,
        // so their own scatter stands.
        QTest::addColumn<QList<qint64>>("timesMs");
        QTest::addColumn<double>("periodsPerInterval");
        QTest::addRow("a steady hand") << QList<qint64>{0, 1000, 2001, 3000, 4001} << 1.0;
        QTest::addRow("a shaky hand") << QList<qint64>{0, 1050, 2010, 3020, 4020, 5100} << 3.0;
        QTest::addRow("a long lesson")
            << QList<qint64>{3'600'000, 3'602'110, 3'604'190, 3'606'350, 3'608'410} << 0.5;
    }
    void lapsFollowTheReadingsLine()
    {
        QFETCH(QList<qint64>, timesMs);
        QFETCH(double, periodsPerInterval);
        const std::vector<std::int64_t> times(timesMs.begin(), timesMs.end());
        const ReadingLine line = readingLine(times);
        // Dereferencing the sigma needs at least three readings; each row has five or six.
        const double sigmaS = std::max(*line.readingSigmaS, StopwatchSigmaS);
        const RealRunFigures figures =
            realRunFigures(pendulum(10'000, 50, RealTiming::SplitTimes), times, periodsPerInterval);
        QVERIFY(near(figures.periodS, *line.intervalS / periodsPerInterval));
        QVERIFY(near(figures.timeSigmaS, sigmaS));
        // The floor has to reach u(T) as well as sigma, so u is rebuilt from the raised sigma. For
        // the steady hand the spread of the reading numbers is 10, and u(T) is 4.08 / sqrt(10),
        // about 1.29 ms.
        QVERIFY(near(figures.periodUncertaintyS,
                     sigmaS / std::sqrt(line.numberSpread) / periodsPerInterval));
    }

    // T(θₘ) = 2π sqrt(L / g) / AGM(1, cos(θₘ / 2)) at g = 9.80665 m/s^2, worked
    // apart: T0 of 1 m is 2.0064092925890 s, of 50 cm 1.4187456166254 s; the
    // ratio is 1.0004761724860 at 5° and 1.1803405990161 at 90°.
    void exactPeriodAndDeviation_data()
    {
        QTest::addColumn<RealPendulum>("real");
        QTest::addColumn<QList<qint64>>("timesMs");
        QTest::addColumn<double>("exactS");
        QTest::addColumn<std::optional<double>>("percent");
        QTest::addColumn<std::optional<double>>("inU");

        // T 1.4213333 s against 1.4194212 s: 0.1347 % above, 0.943 u(T).
        QTest::addRow("the issue's pendulum")
            << pendulum(5000, 50, RealTiming::RepeatedPeriods)
            << QList<qint64>{14'210, 14'180, 14'250} << 1.4194211842527
            << std::optional(0.1347132973554) << std::optional(0.9430661173159);
        // T 2.006 s, 0.0204 % below; one time, so no deviation in u(T).
        QTest::addRow("one period of 1 m at 0°")
            << pendulum(10'000, 0, RealTiming::RepeatedPeriods, 1) << QList<qint64>{2006}
            << 2.0064092925890 << std::optional((2.006 / 2.0064092925890 - 1) * 100) << None;
        // T(θₘ) depends on the length and amplitude alone, so it is there without any times:
        // 2.0064093 s * 1.1803406 = 2.3682463 s. Both deviations need a measured T and stay empty.
        QTest::addRow("no time: only T(θₘ)") << pendulum(10'000, 900, RealTiming::SplitTimes)
                                             << QList<qint64>{} << 2.3682463462860 << None << None;
    }
    void exactPeriodAndDeviation()
    {
        QFETCH(RealPendulum, real);
        QFETCH(QList<qint64>, timesMs);
        QFETCH(double, exactS);
        QFETCH(std::optional<double>, percent);
        QFETCH(std::optional<double>, inU);
        const std::vector<std::int64_t> times(timesMs.begin(), timesMs.end());
        // One period per interval suits the timed rows, which are repeated timings and take their
        // N from the pendulum.
        const RealRunFigures figures = realRunFigures(real, times, 1);
        QVERIFY(std::abs(figures.exactPeriodS - exactS) < 1e-12);
        // Looser than near, because the deviations magnify an error in T: dividing by a u(T) of
        // about 0.002 s turns 1e-12 s into about 5e-10.
        const auto close = [](std::optional<double> actual, std::optional<double> expected) {
            return actual.has_value() == expected.has_value() &&
                   (!actual || std::abs(*actual - *expected) < 1e-9);
        };
        QVERIFY2(close(figures.deviationPercent, percent), "deviation in %");
        QVERIFY2(close(figures.deviationInU, inU), "deviation in u(T)");
    }

    void validPendulums_data()
    {
        QTest::addColumn<RealPendulum>("real");
        QTest::addColumn<bool>("valid");
        // Changes a default pendulum, so a row differs from a valid one only in the fields it
        // names. The change must take its argument by reference, as P does, or it would alter a
        // copy and leave the row at the defaults.
        const auto with = [](auto change) {
            RealPendulum real;
            change(real);
            return real;
        };
        using P = RealPendulum &;
        // The baseline of the table: if the defaults were not valid, the rows expected to be false
        // would prove nothing about their own field.
        QTest::addRow("as it starts") << RealPendulum{} << true;
        QTest::addRow("1 cm") << with([](P p) { p.lengthHundredthsCm = 100; }) << true;
        QTest::addRow("below 1 cm") << with([](P p) { p.lengthHundredthsCm = 99; }) << false;
        QTest::addRow("100 m") << with([](P p) { p.lengthHundredthsCm = 1'000'000; }) << true;
        QTest::addRow("above 100 m")
            << with([](P p) { p.lengthHundredthsCm = 1'000'001; }) << false;
        QTest::addRow("exact length")
            << with([](P p) { p.lengthUncertaintyHundredthsCm = 0; }) << true;
        QTest::addRow("negative u(L)")
            << with([](P p) { p.lengthUncertaintyHundredthsCm = -1; }) << false;
        // Sets the length as well, to 1 cm, so that the limit on u(L) is tested at L itself: 100
        // against 100 passes, and 101 in the next row does not.
        QTest::addRow("u(L) = L") << with([](P p) {
            p.lengthHundredthsCm = 100;
            p.lengthUncertaintyHundredthsCm = 100;
        }) << true;
        QTest::addRow("u(L) above L") << with([](P p) {
            p.lengthHundredthsCm = 100;
            p.lengthUncertaintyHundredthsCm = 101;
        }) << false;
        QTest::addRow("0°") << with([](P p) { p.amplitudeTenthsDeg = 0; }) << true;
        QTest::addRow("90°") << with([](P p) { p.amplitudeTenthsDeg = 900; }) << true;
        QTest::addRow("above 90°") << with([](P p) { p.amplitudeTenthsDeg = 901; }) << false;
        QTest::addRow("negative angle") << with([](P p) { p.amplitudeTenthsDeg = -1; }) << false;
        QTest::addRow("N = 1") << with([](P p) { p.periodsTimed = 1; }) << true;
        QTest::addRow("N = 1000") << with([](P p) { p.periodsTimed = 1000; }) << true;
        QTest::addRow("N = 0") << with([](P p) { p.periodsTimed = 0; }) << false;
        QTest::addRow("N = 1001") << with([](P p) { p.periodsTimed = 1001; }) << false;
        // The same N = 0 that is refused for repeated periods passes here, so the range 1 to 1000
        // must be checked only for the timing that uses it.
        QTest::addRow("laps keep no N") << with([](P p) {
            p.timing = RealTiming::SplitTimes;
            p.periodsTimed = 0;
        }) << true;
        // The cast makes a value that no enumerator names, as a damaged or foreign record might
        // hold, and it must be refused rather than treated as one of the two timings.
        QTest::addRow("no such timing")
            << with([](P p) { p.timing = static_cast<RealTiming>(2); }) << false;
        // Each č takes two bytes in UTF-8, so this group is 80 bytes long: the limit of 40 counts
        // characters, and a check on the string's size() would refuse it.
        QTest::addRow("40 characters") << with([](P p) {
            for (int i = 0; i < 40; ++i)
                p.group += "č";
        }) << true;
        QTest::addRow("41 characters")
            << with([](P p) { p.group = std::string(41, 'a'); }) << false;
        QTest::addRow("a group beyond the BMP") << with([](P p) { p.group = "4.B 🙂"; }) << true;
        QTest::addRow("a tab") << with([](P p) { p.group = "4.\tB"; }) << false;
        // Spreadsheets take a cell that opens with one of these signs for a formula. Only the
        // first character matters, as the row with a sign inside shows.
        for (const char *formula : {"=A1", "+1", "-B", "@SUM(A1)"})
            QTest::addRow("a formula %s", formula)
                << with([formula](P p) { p.group = formula; }) << false;
        QTest::addRow("a sign inside") << with([](P p) { p.group = "4.B = -1"; }) << true;
        QTest::addRow("DEL") << with([](P p) { p.group = "4.B\x7f"; }) << false;
        // The bytes C2 85 are well-formed UTF-8 for U+0085, so decoding succeeds and the control
        // character itself has to be refused; a test of single bytes below 0x20 would miss it.
        QTest::addRow("a C1 control") << with([](P p) { p.group = "4.B\xc2\x85"; }) << false;
        QTest::addRow("not UTF-8") << with([](P p) { p.group = "4.B\xff"; }) << false;
        // C4 opens a two-byte character, as in č, and the string ends before its second byte. A
        // decoder must notice the end instead of reading on.
        QTest::addRow("a cut character") << with([](P p) { p.group = "4.B\xc4"; }) << false;
    }
    void validPendulums()
    {
        QFETCH(RealPendulum, real);
        QFETCH(bool, valid);
        QCOMPARE(isValidRealPendulum(real), valid);
    }
};

// Supplies a main with a QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in a .cpp; QTest finds the slots through the
// meta-object it holds.
QTEST_GUILESS_MAIN(TestRealPendulum)
#include "tst_realpendulum.moc"
