// Stopwatch times that look mistaken, worked out by hand: a missed and a
// doubled press among laps, a time far from the others, a pasted row's
// length cell; each named, and the period worked out without those left out.
#include "sim/TimeSuspects.h"

#include <QTest>
#include <string>
#include <vector>

// Feeds lists of times in ms to findTimeSuspects and compares the place and Slovak sentence of
// each suspect, then checks with realRunFigures what period is left once given places are
// excluded. Each test is a data slot that fills a table and a slot of the same name that Qt Test
// runs once per row. The two halves don't pass data to each other: the left-out places are written
// by hand in the second table. The metatype declarations let these types travel through the
// table's columns.
Q_DECLARE_METATYPE(RealTiming)
Q_DECLARE_METATYPE(std::vector<std::int64_t>)
Q_DECLARE_METATYPE(std::vector<std::size_t>)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

constexpr RealTiming Repeated = RealTiming::RepeatedPeriods;
constexpr RealTiming Split = RealTiming::SplitTimes;

} // namespace

class TestTimeSuspects : public QObject
{
    Q_OBJECT

private slots:
    void suspects_data()
    {
        // The names and types here must match the QFETCH lines in suspects(), and each row must
        // stream its values in this column order, or the run stops at the mismatch.
        QTest::addColumn<std::vector<std::int64_t>>("timesMs");
        QTest::addColumn<RealTiming>("timing");
        QTest::addColumn<std::vector<std::size_t>>("indexes");
        QTest::addColumn<std::vector<std::string>>("phrases");

        // The presses give intervals of 2.01, 2.01, 4.02 and 2.01 s. Index 3 is the press that
        // ends the long one, counted from 0, while the sentence counts intervals from 1.
        QTest::addRow("laps, a missed press")
            << std::vector<std::int64_t>{0, 2010, 4020, 8040, 10050} << Split
            << std::vector<std::size_t>{3}
            << std::vector<std::string>{
                   "3. interval 4.02 s je asi 2 × obvyklý 2.01 s: vynechané stlačenie?"};
        QTest::addRow("laps, two missed presses in one")
            << std::vector<std::int64_t>{0, 2010, 8040, 10050, 12060} << Split
            << std::vector<std::size_t>{2}
            << std::vector<std::string>{
                   "2. interval 6.03 s je asi 3 × obvyklý 2.01 s: vynechané stlačenie?"};
        // Pressed once more halfway through the second lap: two half laps.
        QTest::addRow("laps, a double press")
            << std::vector<std::int64_t>{0, 2010, 3000, 4020, 6030, 8040} << Split
            << std::vector<std::size_t>{2, 3}
            << std::vector<std::string>{
                   "2. interval 0.99 s je kratší ako obvyklý 2.01 s: dvojité stlačenie?",
                   "3. interval 1.02 s je kratší ako obvyklý 2.01 s: dvojité stlačenie?"};
        // The intervals are 2.01, 2.14, 1.88 and 2.01 s: one late press lengthens a lap by 0.13 s
        // and shortens the next by as much, which must stay unnamed.
        QTest::addRow("laps, a hand's lag is no suspect")
            << std::vector<std::int64_t>{0, 2010, 4150, 6030, 8040} << Split
            << std::vector<std::size_t>{} << std::vector<std::string>{};
        // The second interval is twice the first, but with only two there is no usual length to
        // say which is wrong.
        QTest::addRow("two laps have no others")
            << std::vector<std::int64_t>{0, 2010, 6030} << Split << std::vector<std::size_t>{}
            << std::vector<std::string>{};
        // mean 16.672, s 1.9415: G = 3.472 / 1.9415 = 1.79 above 1.715 for n = 5.
        QTest::addRow("13.2 s among 17–18 s")
            << std::vector<std::int64_t>{17520, 17610, 13200, 17480, 17550} << Repeated
            << std::vector<std::size_t>{2}
            << std::vector<std::string>{
                   "3. čas 13.20 s je ďaleko od ostatných (priemer 17.54 s; Grubbsov test, 5 %)"};
        // The mean is 20.1325 s and s about 0.0665 s, so the farthest time, 20.05 s, gives G =
        // 1.24, under the 1.481 for n = 4.
        QTest::addRow("a class's usual scatter")
            << std::vector<std::int64_t>{20120, 20050, 20210, 20150} << Repeated
            << std::vector<std::size_t>{} << std::vector<std::string>{};
        // G = 1.5 reaches Grubbs' 1.481 for n = 4, yet a hundredth in 20 s is no mistake.
        QTest::addRow("a hundredth off")
            << std::vector<std::int64_t>{20120, 20120, 20120, 20130} << Repeated
            << std::vector<std::size_t>{} << std::vector<std::string>{};
        QTest::addRow("two times have no others")
            << std::vector<std::int64_t>{20120, 13200} << Repeated << std::vector<std::size_t>{}
            << std::vector<std::string>{};
        // The row "60 17,52 17,61 17,48" of a length of 60 cm.
        QTest::addRow("the length first")
            << std::vector<std::int64_t>{60000, 17520, 17610, 17480} << Repeated
            << std::vector<std::size_t>{0}
            << std::vector<std::string>{"1. čas 60.00 s vyzerá ako dĺžka L, nie čas"};
        // 250 s is not the 60 cm handed over as the length, so here it is the size that tells:
        // about 12 times the 20.1 s mean of the others.
        QTest::addRow("ten times the others first")
            << std::vector<std::int64_t>{250000, 20100, 20200, 20000} << Repeated
            << std::vector<std::size_t>{0}
            << std::vector<std::string>{"1. čas 250.00 s vyzerá ako dĺžka L, nie čas"};
    }

    void suspects()
    {
        QFETCH(std::vector<std::int64_t>, timesMs);
        QFETCH(RealTiming, timing);
        QFETCH(std::vector<std::size_t>, indexes);
        QFETCH(std::vector<std::string>, phrases);
        // Every row runs with the same length, 6000 hundredths of a cm, which is the 60 cm that
        // the "length first" row relies on.
        const std::vector<TimeSuspect> found = findTimeSuspects(timesMs, timing, 6000);
        std::vector<std::size_t> foundIndexes;
        std::vector<std::string> foundPhrases;
        for (const TimeSuspect &suspect : found) {
            foundIndexes.push_back(suspect.index);
            foundPhrases.push_back(suspect.phrase.slovak());
        }
        QCOMPARE(foundPhrases, phrases);
        QCOMPARE(foundIndexes, indexes);
    }

    // What is left out takes no part: each kept lap still spans p periods.
    void figuresWithoutTheLeftOut_data()
    {
        QTest::addColumn<std::vector<std::int64_t>>("timesMs");
        QTest::addColumn<RealTiming>("timing");
        QTest::addColumn<std::vector<std::size_t>>("leftOut");
        QTest::addColumn<double>("periodS");
        QTest::addColumn<int>("count");

        // Leaving out index 3 drops the lap that ends there, not the press itself: the last lap
        // still runs from 8.04 to 10.05 s. Were the press removed, a lap of 6.03 s would appear
        // instead.
        QTest::addRow("a missed press left out")
            << std::vector<std::int64_t>{0, 2010, 4020, 8040, 10050} << Split
            << std::vector<std::size_t>{3} << 2.010 << 3;
        QTest::addRow("a double press left out")
            << std::vector<std::int64_t>{0, 2010, 3000, 4020, 6030, 8040} << Split
            << std::vector<std::size_t>{2, 3} << 2.010 << 3;
        // Ten periods a time: the mean of the other four, 17.54 s.
        QTest::addRow("an outlier left out")
            << std::vector<std::int64_t>{17520, 17610, 13200, 17480, 17550} << Repeated
            << std::vector<std::size_t>{2} << 1.754 << 4;
    }

    void figuresWithoutTheLeftOut()
    {
        QFETCH(std::vector<std::int64_t>, timesMs);
        QFETCH(RealTiming, timing);
        QFETCH(std::vector<std::size_t>, leftOut);
        QFETCH(double, periodS);
        QFETCH(int, count);
        RealPendulum pendulum;
        pendulum.timing = timing;
        const RealRunFigures figures = realRunFigures(pendulum, timesMs, 1, leftOut);
        QVERIFY(figures.periodS);
        // The tolerance only absorbs floating-point rounding, and the description prints the
        // period found when the check fails.
        QVERIFY2(std::abs(*figures.periodS - periodS) < 1e-9,
                 std::to_string(*figures.periodS).c_str());
        // Counts kept laps or times, not presses: six presses make five laps, and two left out
        // leave 3.
        QCOMPARE(figures.timedCount, count);
        // Left in, the mistake moves T: the test would not tell otherwise.
        const RealRunFigures all = realRunFigures(pendulum, timesMs, 1);
        QVERIFY(std::abs(*all.periodS - periodS) > 0.01);
    }
};

QTEST_MAIN(TestTimeSuspects)
#include "tst_timesuspects.moc"
