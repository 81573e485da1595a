/*
 * Checks what a run stores and what is worked out from it: interval statistics, the bounds on
 * readings and samples, the thinning of samples for a plot, and the wrapping of angles. Clock
 * times are unsigned 32-bit milliseconds that may wrap, so several tables cross 2^32 and the tests
 * measure time as an offset from the first sample. The thinning tests build a RunData from sines,
 * thin it, and compare the points with the full samples, column by column for thinForPlot and over
 * the whole curve for ThinnedCurve, which is extended while the run grows.
 */
#include "sim/RunData.h"
#include "sim/ThinnedCurve.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// Gives the failure messages an optional's value in 12 digits, or "none".
QByteArray describe(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 12) : QByteArray("none");
}

// A negative expected value stands for "no value", which lets the tables use plain doubles; it
// works because none of the quantities compared can be negative. Otherwise a value must be present
// and lie within the tolerance.
bool sameOptional(std::optional<double> actual, double expected, double tolerance)
{
    if (expected < 0)
        return !actual;
    return actual && std::abs(*actual - expected) <= tolerance;
}

} // namespace

Q_DECLARE_METATYPE(QList<std::uint32_t>)

class TestRunData : public QObject
{
    Q_OBJECT

private slots:
    void intervalStatistics_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("meanS");   // -1: none
        QTest::addColumn<double>("stdDevS"); // -1: none
        QTest::addColumn<double>("tolerance");
        QTest::addRow("no readings") << QList<std::uint32_t>{} << 0 << -1.0 << -1.0 << 0.0;
        QTest::addRow("one reading") << QList<std::uint32_t>{500} << 0 << -1.0 << -1.0 << 0.0;
        // A single interval has a mean but no sample deviation, which would divide by n - 1 = 0.
        QTest::addRow("one interval")
            << QList<std::uint32_t>{500, 2510} << 1 << 2.01 << -1.0 << 1e-12;
        // Intervals 2.01, 1.99, 2.02, 1.98: sum of squared deviations 0.001.
        QTest::addRow("four intervals") << QList<std::uint32_t>{1000, 3010, 5000, 7020, 9000} << 4
                                        << 2.0 << std::sqrt(0.001 / 3) << 1e-12;
        // 4294966296 is 1000 ms short of 2^32, so the first interval is 1000 + 1010 = 2010 ms and
        // the second 1990. Two deviations of 0.01 s give 0.0002 over n - 1 = 1.
        QTest::addRow("across the clock's wrap") << QList<std::uint32_t>{4294966296u, 1010u, 3000u}
                                                 << 2 << 2.0 << std::sqrt(0.0002) << 1e-12;
        // Intervals of 46 days differing by 1 ms: a sum of squares would drown
        // the spread in rounding.
        QTest::addRow("long intervals, small spread")
            << QList<std::uint32_t>{0u, 4000000001u, 3705032704u, 3410065409u, 3115098112u} << 4
            << 4000000.0 << std::sqrt(4e-6 / 3) << 1e-9;
    }

    void intervalStatistics()
    {
        QFETCH(QList<std::uint32_t>, readingsMs);
        QFETCH(int, count);
        QFETCH(double, meanS);
        QFETCH(double, stdDevS);
        QFETCH(double, tolerance);
        const std::vector<std::uint32_t> readings(readingsMs.begin(), readingsMs.end());
        const IntervalStatistics statistics = ::intervalStatistics(readings);
        QCOMPARE(statistics.count, count);
        QVERIFY2(sameOptional(statistics.meanS, meanS, tolerance), describe(statistics.meanS));
        QVERIFY2(sameOptional(statistics.sampleStdDevS, stdDevS, tolerance),
                 describe(statistics.sampleStdDevS));
        // The standard error is the deviation over the root of the count and is missing whenever
        // the deviation is. The -1 is passed on as it is, which also avoids dividing by zero when
        // there are no intervals.
        QVERIFY2(sameOptional(statistics.standardErrorS,
                              stdDevS < 0 ? -1.0 : stdDevS / std::sqrt(count), tolerance),
                 describe(statistics.standardErrorS));
    }

    void readingsStopAtTheBound()
    {
        RunData run;
        for (std::uint32_t n = 0; n < MaxRunReadings; ++n)
            run.addReading(10 * n);
        // A run that is exactly full has lost nothing; the flag is raised only by a reading that
        // finds no room.
        QVERIFY(!run.readingsTruncated());
        run.addReading(7);
        run.addReading(8);
        QVERIFY(run.readingsTruncated());
        QCOMPARE(run.readings().size(), MaxRunReadings);
        // The earliest readings are the ones kept: the last is still the one from the loop, not 7
        // or 8. Samples are treated the other way round, the oldest giving way.
        QCOMPARE(run.readings().back(), 10 * (MaxRunReadings - 1));

        run.clear();
        QVERIFY(!run.readingsTruncated());
        QCOMPARE(run.readings().size(), std::size_t{0});
        run.addReading(42);
        QCOMPARE(run.readings().size(), std::size_t{1});
        QCOMPARE(run.readings()[0], 42u);
    }

    // Once the clock stands still, no later reading is a timing, even one
    // that claims a running clock; a new run times again from its first.
    void timedReadingsEndAtTheFirstStill()
    {
        RunData run;
        run.addReading(0);
        run.addReading(1000);
        // The false says that the clock stands still. This reading and the one after it are
        // stored, but they are left out of the timed ones, so only the interval from 0 to 1000 ms
        // counts.
        run.addReading(1000, false);
        run.addReading(1000);
        QCOMPARE(run.readings().size(), std::size_t{4});
        QCOMPARE(run.timedReadings().size(), std::size_t{2});
        QCOMPARE(run.timedReadings().back(), 1000u);
        QCOMPARE(::intervalStatistics(run.timedReadings()).count, 1);

        run.clear();
        // A still clock at the very first reading leaves nothing timed, although the reading comes
        // straight after a clear.
        run.addReading(5, false);
        QCOMPARE(run.timedReadings().size(), std::size_t{0});
        run.clear();
        run.addReading(5);
        QCOMPARE(run.timedReadings().size(), std::size_t{1});
    }

    // An hour of samples is kept: past it the oldest go, the order stays, and
    // the memory taken grows with the run up to the bound and no further.
    void samplesKeepTheLatestHour()
    {
        RunData run;
        QCOMPARE(run.sampleCapacity(), std::size_t{0});
        const std::size_t extra = 1234;
        for (std::size_t n = 0; n < MaxSamples + extra; ++n) {
            run.addSample(static_cast<std::uint32_t>(10 * n), 0.001 * n, -0.002 * n);
            // With 1000 samples in, room for 10,000 or more would mean that memory is taken ahead
            // of need.
            if (n == 999)
                QVERIFY(run.sampleCapacity() < 10'000);
        }
        QCOMPARE(run.sampleCount(), MaxSamples);
        // The capacity stops exactly at the bound; growth by plain doubling could overshoot it.
        QCOMPARE(run.sampleCapacity(), MaxSamples);
        for (std::size_t i = 0; i < run.sampleCount(); ++i) {
            const ThetaSample sample = run.sample(i);
            // After 1234 samples too many, index 0 is the sample at 12340 ms. Theta comes back
            // exactly as given, while omega is stored as a float, so the expected value is
            // narrowed in the same way.
            if (sample.clockMs != 10 * (i + extra) || sample.thetaRad != 0.001 * (i + extra) ||
                sample.omegaRadPerS != static_cast<float>(-0.002 * (i + extra)))
                QFAIL(qPrintable(QString("sample %1 is at %2 ms").arg(i).arg(sample.clockMs)));
        }

        // The oldest sample no longer sits at the start of the storage here, so the clear must
        // also reset where index 0 points.
        run.clear();
        QCOMPARE(run.sampleCount(), std::size_t{0});
        run.addSample(5, 1.5, -2.25);
        QCOMPARE(run.sampleCount(), std::size_t{1});
        QCOMPARE(run.sample(0).clockMs, 5u);
        QCOMPARE(run.sample(0).thetaRad, 1.5);
        QCOMPARE(run.sample(0).omegaRadPerS, -2.25f);
    }

    // The points kept are real samples in time order, at most four to a
    // column, and every column's extremes survive.
    void thinningKeepsTheShape_data()
    {
        QTest::addColumn<std::uint32_t>("firstClockMs");
        QTest::addColumn<int>("fromOffsetMs"); // from the first sample
        QTest::addColumn<int>("toOffsetMs");
        QTest::addColumn<int>("columns");
        QTest::addRow("whole run, 100 columns") << 0u << 0 << 60'000 << 100;
        QTest::addRow("a window") << 0u << 12'345 << 23'456 << 37;
        // The window runs from 2000 to 14000 ms in columns of 1200 ms, so the first two columns
        // end before the first sample at 5000 ms and stay empty.
        QTest::addRow("window reaching before the first sample") << 5000u << -3000 << 9000 << 10;
        QTest::addRow("across the clock's wrap") << 4294960000u << 0 << 60'000 << 200;
        // 50 samples fall into 640 columns, so no column holds more than one and most hold none.
        QTest::addRow("more columns than samples") << 0u << 1000 << 1500 << 640;
    }

    void thinningKeepsTheShape()
    {
        QFETCH(std::uint32_t, firstClockMs);
        QFETCH(int, fromOffsetMs);
        QFETCH(int, toOffsetMs);
        QFETCH(int, columns);
        // A minute of a swing with a fast ripple, so each column has inner extremes.
        RunData run;
        // The ripple repeats about every 17 samples, or 170 ms, so a 300 ms column holds nearly
        // two of its periods.
        for (std::uint32_t n = 0; n < 6000; ++n)
            run.addSample(firstClockMs + 10 * n, std::sin(n * 0.01) + 0.1 * std::sin(n * 0.37),
                          std::cos(n * 0.01));
        // A negative offset turns into a large unsigned number, and the sum wraps back: 5000 with
        // -3000 gives 2000.
        const std::uint32_t fromMs = firstClockMs + static_cast<std::uint32_t>(fromOffsetMs);
        const std::uint32_t toMs = firstClockMs + static_cast<std::uint32_t>(toOffsetMs);
        const std::vector<ThetaSample> points = thinForPlot(run, fromMs, toMs, columns);

        // The unsigned difference is right across the wrap, and read as signed it puts times
        // before the first sample below zero. Clock 2704 after a start at 4294960000 is 2704 +
        // 7296 = 10000 ms.
        const auto offsetOf = [&](std::uint32_t clockMs) {
            return static_cast<std::int64_t>(static_cast<std::int32_t>(clockMs - firstClockMs));
        };
        // Works out the column apart from thinForPlot. In the window from 12345 to 23456 with 37
        // columns, offset 20000 gives 7655 * 37 / 11111 = 25.
        const auto columnOf = [&](std::uint32_t clockMs) {
            return (offsetOf(clockMs) - fromOffsetMs) * columns / (toOffsetMs - fromOffsetMs);
        };
        std::map<std::int64_t, std::vector<double>> inWindow;
        for (std::size_t i = 0; i < run.sampleCount(); ++i) {
            const ThetaSample sample = run.sample(i);
            // The window includes its start and excludes its end, so each sample belongs to one
            // column at most.
            if (offsetOf(sample.clockMs) >= fromOffsetMs && offsetOf(sample.clockMs) < toOffsetMs)
                inWindow[columnOf(sample.clockMs)].push_back(sample.thetaRad);
        }
        QVERIFY(!inWindow.empty());

        std::map<std::int64_t, std::vector<double>> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Samples are 10 ms apart, so a real one has an offset divisible by 10, and a tenth of
            // it is its index. A negative offset becomes a huge index and fails the next check.
            QVERIFY(offsetOf(points[i].clockMs) % 10 == 0);
            const std::size_t index = offsetOf(points[i].clockMs) / 10;
            QVERIFY(index < run.sampleCount());
            QCOMPARE(points[i].thetaRad, run.sample(index).thetaRad);
            // Strictly later, so a sample that is both first and lowest in its column may appear
            // only once.
            if (i > 0)
                QVERIFY(offsetOf(points[i].clockMs) > offsetOf(points[i - 1].clockMs));
            kept[columnOf(points[i].clockMs)].push_back(points[i].thetaRad);
        }
        // A column that held samples must not vanish, nor may an empty one gain points.
        QCOMPARE(kept.size(), inWindow.size());
        for (const auto &[column, thetas] : inWindow) {
            const std::vector<double> &picked = kept[column];
            // Four are enough: the first, the last, the lowest and the highest.
            QVERIFY(picked.size() <= 4);
            // With one or two samples, the first and the last are all there is, so nothing may be
            // dropped.
            if (thetas.size() <= 2)
                QCOMPARE(picked, thetas);
            QCOMPARE(picked.front(), thetas.front());
            QCOMPARE(picked.back(), thetas.back());
            QCOMPARE(*std::min_element(picked.begin(), picked.end()),
                     *std::min_element(thetas.begin(), thetas.end()));
            QCOMPARE(*std::max_element(picked.begin(), picked.end()),
                     *std::max_element(thetas.begin(), thetas.end()));
        }
    }

    void thinningWithNothingToDraw()
    {
        RunData run;
        QVERIFY(thinForPlot(run, 0, 1000, 100).empty());
        for (std::uint32_t n = 0; n < 100; ++n)
            run.addSample(10 * n, 0.5, 0);
        // In turn: no columns, a window of no width, and a window that opens 10 ms after the last
        // sample at 990 ms.
        QVERIFY(thinForPlot(run, 0, 1000, 0).empty());
        QVERIFY(thinForPlot(run, 500, 500, 100).empty());
        QVERIFY(thinForPlot(run, 1000, 2000, 100).empty());
    }

    // A curve of a value drawn from the samples, followed ten times a second
    // as a graph follows a run: its points are samples' values in time order,
    // from the first sample that has one to the newest, with no stretch left
    // out and the extremes kept, whether or not it starts with the run.
    void followedCurveKeepsEverySample_data()
    {
        QTest::addColumn<int>("firstValuedMs"); // NaN before
        QTest::addColumn<int>("columns");
        QTest::addRow("from the start") << 0 << 300;
        QTest::addRow("from mid-run") << 12'340 << 300;
        QTest::addRow("from mid-run, few columns") << 12'340 << 7;
    }

    void followedCurveKeepsEverySample()
    {
        QFETCH(int, firstValuedMs);
        QFETCH(int, columns);
        // NaN marks a sample without a value. Rebuild and every extend get the same function, so
        // points made at different moments stay comparable.
        const auto valueOf = [firstValuedMs](const ThetaSample &sample) {
            return sample.clockMs < std::uint32_t(firstValuedMs)
                       ? qQNaN()
                       : sample.thetaRad * sample.omegaRadPerS;
        };
        const std::uint32_t limitMs = 40'000;
        RunData run;
        ThinnedCurve curve;
        // Rebuilt on an empty run, so that every point has to come from the calls to extend.
        curve.rebuild(run, limitMs, columns, valueOf);
        for (std::uint32_t n = 0; n <= limitMs / 10; ++n) {
            run.addSample(10 * n, std::sin(n * 0.013) + 0.2 * std::sin(n * 0.41),
                          std::cos(n * 0.007));
            if (n % 10 == 0) {
                // extend returns the time from which the curve has changed. It must not be later
                // than the newest sample, or a caller that redraws from there would miss that
                // sample.
                const std::uint32_t changedFromMs = curve.extend(run, limitMs, columns, valueOf);
                QVERIFY(changedFromMs <= 10 * n);
            }
        }
        // The loop's last pass, n = 4000, has already extended the curve, so this call finds no
        // new sample and must neither repeat nor lose a point.
        curve.extend(run, limitMs, columns, valueOf);

        double lowest = qInf(), highest = -qInf();
        for (std::size_t i = 0; i < run.sampleCount(); ++i) {
            const double value = valueOf(run.sample(i));
            if (!std::isnan(value)) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
        const std::vector<SampleValue> &points = curve.points();
        QVERIFY(!points.empty());
        // Rounds up to the next sample time: 12340 stays as it is, while 12341 would become 12350.
        QCOMPARE(points.front().clockMs, std::uint32_t((firstValuedMs + 9) / 10 * 10));
        QCOMPARE(points.back().clockMs, limitMs);
        // With 300 columns this is 133 ms, so neighbouring points may lie at most 276 ms apart; a
        // wider gap would mean a stretch left out.
        const std::uint32_t columnMs = limitMs / columns;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The run starts at 0 ms, so the time over 10 is the sample's index.
            QCOMPARE(points[i].value, valueOf(run.sample(points[i].clockMs / 10)));
            if (i > 0) {
                QVERIFY(points[i].clockMs > points[i - 1].clockMs);
                QVERIFY2(points[i].clockMs - points[i - 1].clockMs <= 2 * columnMs + 10,
                         qPrintable(QString("gap before %1 ms").arg(points[i].clockMs)));
            }
        }
        const auto [low, high] = std::minmax_element(
            points.begin(), points.end(),
            [](const SampleValue &a, const SampleValue &b) { return a.value < b.value; });
        // Compared exactly, since points are values of samples and not averages, which would
        // flatten a peak.
        QCOMPARE(low->value, lowest);
        QCOMPARE(high->value, highest);
        // Allows four points a column and four for each 100 ms followed: with 300 columns 1200 +
        // 1600 = 2800, against 4001 samples.
        QVERIFY(points.size() <= std::size_t(4 * columns + 4 * (limitMs / 100)));
    }

    void wrapAngle_data()
    {
        QTest::addColumn<double>("thetaRad");
        QTest::addColumn<double>("degrees");
        QTest::addRow("zero") << 0.0 << 0.0;
        QTest::addRow("quarter right") << Pi / 2 << 90.0;
        QTest::addRow("quarter left") << -Pi / 2 << -90.0;
        // The top belongs to the positive end: both Pi and -Pi give 180, never -180. After 3 * Pi,
        // rounding in the product could tip the result to the other side, 360 degrees away.
        QTest::addRow("top from the right") << Pi << 180.0;
        QTest::addRow("top from the left") << -Pi << 180.0;
        QTest::addRow("top after a turn") << 3 * Pi << 180.0;
        QTest::addRow("a turn") << 2 * Pi << 0.0;
        QTest::addRow("a turn back") << -2 * Pi << 0.0;
        // 0.01 rad is about 0.573 degrees, so 180.573 - 360 gives -179.427.
        QTest::addRow("just past the top") << Pi + 0.01 << -179.427042204869;
        // 124 * Pi is 62 whole turns, which leaves 0.5 rad; the error of the large product must
        // stay below 1e-9 degrees.
        QTest::addRow("about 124 pi") << 124 * Pi + 0.5 << 28.6478897565412;
        QTest::addRow("about -124 pi") << -124 * Pi - 0.5 << -28.6478897565412;
    }

    void wrapAngle()
    {
        QFETCH(double, thetaRad);
        QFETCH(double, degrees);
        const double wrapped = wrapAngleDeg(thetaRad);
        // The range has no tolerance: 180 plus a rounding error would pass the next check but
        // fails here.
        QVERIFY2(wrapped > -180 && wrapped <= 180, QByteArray::number(wrapped, 'g', 17));
        QVERIFY2(std::abs(wrapped - degrees) < 1e-9, QByteArray::number(wrapped, 'g', 17));
    }
};

QTEST_GUILESS_MAIN(TestRunData)
#include "tst_rundata.moc"
