// The series store: what it takes and refuses, runs taken out and put back
// as they were, the revision views rely on, and the guess of p. Undo, redo
// and the saved state are the series document's.
#include "sim/Series.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <vector>

// Drives a Series through its calls and checks each result code together with the size, order and
// revision it leaves. Raw clock readings go in through addRun, finished SeriesRun values through
// appendRuns and addRealRun, and takeRuns hands runs out for putBack to insert again. A slot whose
// name ends in _data fills a table, and the slot of the same name runs once for each row, fetching
// columns by name and type; the metatype declarations let the project's types travel in such a
// table. Tests build their own Series, so they share no state, but inside a test the indexes
// depend on the steps before.
Q_DECLARE_METATYPE(QList<std::uint32_t>)
Q_DECLARE_METATYPE(Series::AddResult)
Q_DECLARE_METATYPE(SeriesRun)

namespace {

// Two readings are the fewest addRun takes. They are 2010 ms apart, so the times match those of
// fileRun.
constexpr std::uint32_t TwoReadings[] = {1000, 3010};

// The order is angle, speed, length: 10 degrees, released from rest. Only the length varies, so it
// can serve as a run's name.
RunParameters lengthOnly(std::int32_t lengthCm)
{
    return {10, 0, lengthCm};
}

// Runs told apart by their lengths, which is all a test of their order needs.
std::vector<std::int32_t> lengths(const Series &series)
{
    std::vector<std::int32_t> result;
    for (const SeriesRun &run : series.runs())
        result.push_back(run.parameters.lengthCm);
    return result;
}

// Valid as it stands for a length of 10 to 130 cm: the times start at 0, two halves are a p of 1,
// and the run is in the fit. Tests break one of these to get a refusal.
SeriesRun fileRun(std::int32_t lengthCm)
{
    return {lengthOnly(lengthCm), {0, 2010}, PeriodsPerInterval{2}, true};
}

// Appends equal copies on purpose: appendRuns does not look for duplicates, so any count up to the
// limit goes in with one call. A failed QCOMPARE in here returns only from this helper; the
// failure is recorded, but the calling test goes on.
void fill(Series &series, std::size_t count)
{
    std::vector<SeriesRun> runs(count, fileRun(100));
    QCOMPARE(series.appendRuns(std::move(runs)), Series::AppendResult::Appended);
}

} // namespace

class TestSeries : public QObject
{
    Q_OBJECT

private slots:
    void offeredPeriods()
    {
        // The list is ½ and then the whole numbers 1 to 50, which makes 51. As p is counted in
        // halves, index k from 1 up holds 2k halves: offered[3] has 6 and is labelled 3.
        const auto offered = offeredPeriodsPerInterval();
        QCOMPARE(offered.size(), std::size_t(51));
        QCOMPARE(offered.front().halves, 1);
        QCOMPARE(offered[1].halves, 2);
        QCOMPARE(offered.back().halves, 100);
        QCOMPARE(periodsPerIntervalLabel(offered.front()), std::string("½"));
        QCOMPARE(periodsPerIntervalLabel(offered[3]), std::string("3"));
        // An odd number of halves is offered only for ½ itself, so 3 halves are refused although
        // they lie between two offered values.
        QVERIFY(!isOffered(PeriodsPerInterval{3})); // 1½
        QVERIFY(!isOffered(PeriodsPerInterval{0}));
        QVERIFY(!isOffered(PeriodsPerInterval{102})); // 51
    }

    void guessPeriods_data()
    {
        QTest::addColumn<double>("meanIntervalS");
        QTest::addColumn<double>("periodS");
        // 0 can stand for "no guess" because no offered p has 0 halves.
        QTest::addColumn<int>("halves"); // 0: no guess
        // The guess is the offered p nearest to interval / period: 2.01 / 2.006 is about 1.002, so
        // p is 1, stored as 2 halves.
        QTest::addRow("one period") << 2.01 << 2.006 << 2;
        QTest::addRow("half a period") << 1.02 << 2.006 << 1;
        // 0.1 / 2.0 is 0.05, below every offered value; the guess stops at ½ and does not give up.
        QTest::addRow("far below half") << 0.1 << 2.0 << 1;
        // 1.5 / 2.0 is 0.75, exactly midway between ½ and 1. The inputs are exact in binary, so
        // the tie is a real one and not decided by rounding.
        QTest::addRow("tie of 1/2 and 1 goes up") << 1.5 << 2.0 << 2;
        QTest::addRow("tie of 1 and 2 goes up") << 3.0 << 2.0 << 4;
        // 20.9 / 2.0 is 10.45, still nearer to 10 than to 11.
        QTest::addRow("ten, late presses") << 20.9 << 2.0 << 20;
        // A ratio of 80 is held at the largest offered p, 50, which is 100 halves.
        QTest::addRow("past the last") << 160.0 << 2.0 << 100;
        // From here on the inputs give no usable ratio. An infinite period must be caught as such:
        // 2.0 divided by it is 0, which would otherwise pass for a very small ratio and be guessed
        // as ½.
        QTest::addRow("no period") << 2.0 << 0.0 << 0;
        QTest::addRow("negative interval") << -2.0 << 2.0 << 0;
        QTest::addRow("NaN") << std::nan("") << 2.0 << 0;
        QTest::addRow("infinite period") << 2.0 << std::numeric_limits<double>::infinity() << 0;
    }

    void guessPeriods()
    {
        QFETCH(double, meanIntervalS);
        QFETCH(double, periodS);
        QFETCH(int, halves);
        const std::optional<PeriodsPerInterval> guess =
            guessPeriodsPerInterval(meanIntervalS, periodS);
        // Whether there is a guess is settled first, so the value is read only when one exists.
        QCOMPARE(guess.has_value(), halves != 0);
        if (guess)
            QCOMPARE(guess->halves, halves);
    }

    void addRefuses_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("readings");
        QTest::addColumn<int>("lengthCm");
        QTest::addColumn<Series::AddResult>("result");
        QTest::addRow("no reading")
            << QList<std::uint32_t>{} << 100 << Series::AddResult::TooFewReadings;
        QTest::addRow("one reading")
            << QList<std::uint32_t>{500} << 100 << Series::AddResult::TooFewReadings;
        // A length of 0 is what the parameters hold before any reset; the readings are good, so
        // the length alone causes the refusal.
        QTest::addRow("no reset yet")
            << QList<std::uint32_t>{0, 10} << 0 << Series::AddResult::LengthOutOfRange;
        QTest::addRow("past 130 cm")
            << QList<std::uint32_t>{0, 10} << 131 << Series::AddResult::LengthOutOfRange;
        // The lower limit of 10 cm belongs to the range.
        QTest::addRow("shortest") << QList<std::uint32_t>{0, 10} << 10 << Series::AddResult::Added;
    }

    void addRefuses()
    {
        QFETCH(QList<std::uint32_t>, readings);
        QFETCH(int, lengthCm);
        QFETCH(Series::AddResult, result);
        Series series;
        const std::vector<std::uint32_t> readingsMs(readings.begin(), readings.end());
        // The last row shows that a default p is accepted, so later tests can pass {} for it.
        QCOMPARE(series.addRun(1, lengthOnly(lengthCm), readingsMs, PeriodsPerInterval{}), result);
        const bool added = result == Series::AddResult::Added;
        QCOMPARE(series.size(), std::size_t(added));
        // A new series has revision 0 and a refusal leaves it there; an added run must move it.
        QCOMPARE(series.revision() != 0, added);
    }

    // Times count from the first reading, each step modulo 2^32 as the log takes it.
    void addTakesTimesAcrossTheWrap()
    {
        Series series;
        // The first reading is 6 ms before the clock wraps at 4294967296 and the second 10 ms
        // after, a step of 16. Adding 2010 gives 2026, and the repeated 2020 is a step of 0, which
        // is allowed.
        const std::uint32_t readingsMs[] = {4294967290u, 10, 2020, 2020};
        QCOMPARE(series.addRun(7, {-30, 150, 100}, readingsMs, PeriodsPerInterval{1}),
                 Series::AddResult::Added);
        // addRun puts a new run in the fit without being asked.
        const SeriesRun expected{{-30, 150, 100}, {0, 16, 2026, 2026}, PeriodsPerInterval{1}, true};
        QVERIFY(series.runs().front() == expected);
    }

    // A run counts as already present when its number, its parameters and its readings all match
    // one in the series. Each step below changes one of the three and expects a new run.
    void sameRunAddedTwice()
    {
        Series series;
        std::vector<std::uint32_t> readings = {1000, 3010};
        const RunParameters parameters = lengthOnly(100);
        QCOMPARE(series.addRun(5, parameters, readings, {}), Series::AddResult::Added);
        const std::uint64_t revision = series.revision();
        QCOMPARE(series.addRun(5, parameters, readings, {}), Series::AddResult::AlreadyInSeries);
        // A refused duplicate must not make views refresh.
        QCOMPARE(series.revision(), revision);

        readings.push_back(5020); // the run went on
        QCOMPARE(series.addRun(5, parameters, readings, {}), Series::AddResult::Added);
        QCOMPARE(series.addRun(5, parameters, readings, {}), Series::AddResult::AlreadyInSeries);
        // A reset to other values keeps the readings but makes another run of them.
        QCOMPARE(series.addRun(5, lengthOnly(90), readings, {}), Series::AddResult::Added);
        QCOMPARE(series.addRun(6, lengthOnly(90), readings, {}), Series::AddResult::Added);

        // Once taken out it is no longer in the series and may come again; put
        // back it is there again.
        Series::TakenRuns taken = series.takeRuns({3});
        // Index 3 is the run numbered 6, the last of the four added so far.
        QCOMPARE(taken.size(), std::size_t(1));
        QCOMPARE(series.addRun(6, lengthOnly(90), readings, {}), Series::AddResult::Added);
        // putBack does not check for duplicates: the equal run added meanwhile stays beside the
        // one returned, so 4 - 1 + 1 + 1 makes the five counted below.
        series.putBack(std::move(taken));
        QCOMPARE(series.addRun(6, lengthOnly(90), readings, {}),
                 Series::AddResult::AlreadyInSeries);
        QCOMPARE(series.size(), std::size_t(5));

        // Clearing also forgets which runs were recorded, or the same run could not be added
        // again.
        series.clear();
        QCOMPARE(series.addRun(6, lengthOnly(90), readings, {}), Series::AddResult::Added);
    }

    void bounds()
    {
        Series series;
        // Leaves room for one run. The two appended next would pass the limit by one and are
        // refused together; addRun then still finds the free place, so not even the first of them
        // went in.
        fill(series, MaxSeriesRuns - 1);
        QCOMPARE(series.appendRuns({fileRun(10), fileRun(20)}), Series::AppendResult::TooManyRuns);
        // The runs filled in have the same length and times as this one, yet it is Added: appended
        // runs do not count as recorded ones.
        QCOMPARE(series.addRun(1, lengthOnly(100), TwoReadings, {}), Series::AddResult::Added);
        QCOMPARE(series.addRun(2, lengthOnly(100), TwoReadings, {}), Series::AddResult::Full);
        QCOMPARE(series.size(), MaxSeriesRuns);

        // Equal readings are valid, so only their number can cause the refusal. The limit itself
        // is accepted below.
        const std::vector<std::uint32_t> tooMany(MaxRunReadings + 1, 0);
        QCOMPARE(Series().addRun(1, lengthOnly(100), tooMany, {}),
                 Series::AddResult::TooManyReadings);
        const std::vector<std::uint32_t> most(MaxRunReadings, 0);
        QCOMPARE(Series().addRun(1, lengthOnly(100), most, {}), Series::AddResult::Added);
    }

    void appendRefusesInvalidRuns_data()
    {
        QTest::addColumn<SeriesRun>("run");
        const SeriesRun good = fileRun(100);
        // Each row starts again from the good run and breaks one rule, so the refusal can have
        // only that cause.
        SeriesRun run = good;
        run.timesMs = {0};
        QTest::addRow("one reading") << run;
        run = good;
        run.timesMs = {10, 2010};
        QTest::addRow("not from the first") << run;
        run = good;
        // Equal neighbours would pass; only a time smaller than the one before is refused.
        run.timesMs = {0, 2010, 2000};
        QTest::addRow("going back") << run;
        run = good;
        // MaxReadingTimeMs itself is still allowed, so this is the first time past the range.
        run.timesMs = {0, MaxReadingTimeMs + 1};
        QTest::addRow("too late") << run;
        run = good;
        run.periodsPerInterval.halves = 3;
        QTest::addRow("p not offered") << run;
        run = fileRun(9);
        QTest::addRow("too short") << run;
    }

    void appendRefusesInvalidRuns()
    {
        QFETCH(SeriesRun, run);
        Series series;
        fill(series, 1);
        const std::uint64_t revision = series.revision();
        // The good run comes first in the list to show that appendRuns is all or nothing: had it
        // added runs as it checked them, the size would be 2.
        QCOMPARE(series.appendRuns({fileRun(100), run}), Series::AppendResult::InvalidRun);
        QCOMPARE(series.size(), std::size_t(1));
        QCOMPARE(series.revision(), revision);
    }

    // A real pendulum's run: its times as its timing has them, and only what
    // its timing uses, so that it is kept as a file gives it back.
    void addRealRun_data()
    {
        QTest::addColumn<SeriesRun>("run");
        QTest::addColumn<bool>("added");
        // Each time here is a separate timing of N periods, so the times need not start at 0 or
        // ascend, as a model run's must.
        SeriesRun repeated{{}, {14210, 14180, 14250}, PeriodsPerInterval{2}, true};
        repeated.real = RealPendulum{};
        QTest::addRow("times of N periods") << repeated << true;
        SeriesRun run = repeated;
        run.timesMs = {14210};
        // One such timing already gives a period, so a single time is enough, where a model run
        // needs two readings.
        QTest::addRow("one time of N periods") << run << true;
        run.timesMs = {14210, 0};
        QTest::addRow("a time of 0") << run << false;
        run.timesMs = {};
        QTest::addRow("no time") << run << false;
        run = repeated;
        // The hand's lag is kept for model runs only.
        run.handLag = HandLag{0.01, 0.02};
        QTest::addRow("a hand's lag") << run << false;
        run = repeated;
        run.real->lengthHundredthsCm = MaxRealLengthHundredthsCm + 1;
        QTest::addRow("longer than 100 m") << run << false;
        run = repeated;
        run.timesMs.assign(MaxTypedTimes + 1, 14210);
        QTest::addRow("1001 times") << run << false;
        // Split times are readings of one running clock: they start at 0 and must strictly ascend.
        SeriesRun split{{}, {0, 1425, 2850}, PeriodsPerInterval{1}, true};
        split.real = RealPendulum{};
        split.real->timing = RealTiming::SplitTimes;
        QTest::addRow("split times") << split << true;
        run = split;
        // Equal times, fine in a model run, would make a lap of no duration.
        run.timesMs = {0, 1425, 1425};
        QTest::addRow("a lap no later") << run << false;
        // The starting 0 alone encloses no interval.
        run.timesMs = {0};
        QTest::addRow("one lap") << run << false;
        // Without its real part a run is not taken here, however valid it is for appendRuns.
        QTest::addRow("the model's") << fileRun(100) << false;
    }

    void addRealRun()
    {
        QFETCH(SeriesRun, run);
        QFETCH(bool, added);
        Series series;
        // One model run goes in first, so the real run, if added, has index 1.
        fill(series, 1);
        // What the run's timing leaves unused is set as a dialog may leave it.
        run.parameters = lengthOnly(70);
        if (run.real)
            run.real->periodsTimed = run.real->timing == RealTiming::SplitTimes ? 7 : 10;
        QCOMPARE(series.addRealRun(run),
                 added ? Series::AppendResult::Appended : Series::AppendResult::InvalidRun);
        QCOMPARE(series.size(), std::size_t(added ? 2 : 1));
        if (!added)
            return;
        // A copy, because the run is taken out of the series below and its values are compared
        // after that.
        const SeriesRun kept = series.runs().back();
        QCOMPARE(kept.parameters, RunParameters{});
        QCOMPARE(kept.timesMs, run.timesMs);
        // Split times do not use the number of periods, so the 7 set above comes back as the
        // default 10; for repeated periods 10 is the value given.
        QCOMPARE(kept.real->periodsTimed, 10);
        // p belongs to split times only.
        const bool split = kept.real->timing == RealTiming::SplitTimes;
        // For repeated periods the call is refused and p stays at the 2 halves it came with.
        QCOMPARE(series.setPeriodsPerInterval(1, PeriodsPerInterval{4}), split);
        QCOMPARE(series.runs().back().periodsPerInterval.halves, split ? 4 : 2);
        Series::TakenRuns taken = series.takeRuns({1});
        QCOMPARE(taken.size(), std::size_t(1));
        series.putBack(std::move(taken));
        QCOMPARE(series.runs().back().real, kept.real);
    }

    void takeAndPutBack()
    {
        Series series;
        // Lengths 10 to 60 land at indexes 0 to 5, and each length is also the run's number.
        for (std::int32_t length = 10; length <= 60; length += 10)
            QCOMPARE(series.addRun(length, lengthOnly(length), TwoReadings, {}),
                     Series::AddResult::Added);
        // Marks the runs at 1 and 4, 20 cm and 50 cm, which are taken out first, to see that their
        // settings return with them.
        QVERIFY(series.setInFit(1, false));
        QVERIFY(series.setPeriodsPerInterval(4, PeriodsPerInterval{1}));

        // Out of order, repeated and past the end: only 1 and 4 go.
        Series::TakenRuns first = series.takeRuns({4, 1, 1, 99});
        // The indexes come back sorted and without the repeat or the one out of range; putBack
        // inserts by them.
        QCOMPARE(first.indexes(), (std::vector<std::size_t>{1, 4}));
        QCOMPARE(lengths(series), (std::vector<std::int32_t>{10, 30, 40, 60}));
        // Indexes refer to the series as it is now: 0 and 3 of {10, 30, 40, 60} are 10 and 60.
        Series::TakenRuns second = series.takeRuns({0, 3});
        QCOMPARE(second.size(), std::size_t(2));
        QCOMPARE(lengths(series), (std::vector<std::int32_t>{30, 40}));
        QCOMPARE(series.takeRuns({7}).size(), std::size_t(0));
        QCOMPARE(series.addRun(70, lengthOnly(70), TwoReadings, {}), Series::AddResult::Added);

        // A run added at the end since leaves every index in reach.
        series.putBack(std::move(second));
        // Batches go back in the reverse order of taking. Into {30, 40, 70} go 10 at 0 and then 60
        // at 3. Only then do the indexes 1 and 4 of the first batch fit again, 20 and then 50.
        QCOMPARE(lengths(series), (std::vector<std::int32_t>{10, 30, 40, 60, 70}));
        series.putBack(std::move(first));
        QCOMPARE(lengths(series), (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60, 70}));
        QVERIFY(!series.runs()[1].inFit);
        QCOMPARE(series.runs()[4].periodsPerInterval.halves, 1);
        // The runs put back are the recorded ones they were.
        QCOMPARE(series.addRun(20, lengthOnly(20), TwoReadings, {}),
                 Series::AddResult::AlreadyInSeries);
    }

    // Whether a file holds the series is the document's, from its undo
    // stack; the series tells a view only that it changed.
    void revision()
    {
        Series series;
        std::uint64_t revision = series.revision();
        // Compares with the revision seen at the previous call and then moves that mark, so each
        // call covers only the steps since the last one.
        const auto changedOnce = [&] {
            const bool changed = series.revision() != revision;
            revision = series.revision();
            return changed;
        };

        QCOMPARE(series.addRun(1, lengthOnly(100), TwoReadings, {}), Series::AddResult::Added);
        QVERIFY(changedOnce());

        // Setting the value already held succeeds but is no change. The three refusals after it,
        // for a p not offered and for an index past the end, are covered by the same check.
        QVERIFY(series.setPeriodsPerInterval(0, PeriodsPerInterval{2}));  // as it was
        QVERIFY(series.setInFit(0, true));                                // as it was
        QVERIFY(!series.setPeriodsPerInterval(0, PeriodsPerInterval{5})); // 2½
        QVERIFY(!series.setPeriodsPerInterval(1, PeriodsPerInterval{4}));
        QVERIFY(!series.setInFit(1, false));
        QVERIFY(!changedOnce());

        QVERIFY(series.setPeriodsPerInterval(0, PeriodsPerInterval{100}));
        QVERIFY(changedOnce());
        QVERIFY(series.setInFit(0, false));
        QVERIFY(changedOnce());
        Series::TakenRuns taken = series.takeRuns({0});
        QVERIFY(changedOnce());
        series.putBack(std::move(taken));
        QVERIFY(changedOnce());
        QCOMPARE(series.appendRuns({fileRun(50)}), Series::AppendResult::Appended);
        QVERIFY(changedOnce());

        series.clear();
        QCOMPARE(series.size(), std::size_t(0));
        QVERIFY(changedOnce());
    }
};

// Runs without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
