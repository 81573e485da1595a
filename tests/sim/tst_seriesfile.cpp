// The series file: its exact form, the round trip in both dialects, the
// one-run files of the results window, and each refusal with its line.
#include "sim/Csv.h"
#include "sim/RunCsv.h"
#include "sim/Series.h"
#include "sim/SeriesFigures.h"
#include "sim/seriesfile/SeriesFile.h"

#include <QTest>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Checks the text format of a series in both directions: writeSeriesCsv against exact documents,
// readSeriesCsv against expected runs or an expected error with its line, and the two together in
// round trips. The small builders below make texts and runs, so that a table row shows only what
// is special about it. Files from readingsCsv, which hold one run, go through the same reader, and
// what is read is also handed to a Series or to seriesRowFigures to see that it can be used. The
// _data slots supply rows to the slots they are named after; no state passes between tests.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(CsvDialect)
Q_DECLARE_METATYPE(SeriesRun)
Q_DECLARE_METATYPE(std::vector<SeriesRun>)
Q_DECLARE_METATYPE(std::vector<std::int64_t>)
Q_DECLARE_METATYPE(QList<std::uint32_t>)

namespace {

// The shortest header, in the comma dialect and without a line end. The longer headers are this
// one with columns added at the end, which is why tests can build them by appending.
const std::string SeriesHeader =
    "run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit";
// Has no column for the run number, p or in_fit, so the reader must supply the last two itself.
const std::string OneRunHeader = "n,t_s,dt_s,length_cm,angle_deg,speed_cm_s";
const std::string HeaderReason = "prvý riadok nie je hlavičkou súboru série (run,n,t_s,…) ani "
                                 "súboru meraní jedného behu (n,t_s,dt_s,…)";

// Every line gets its CRLF, the last one too, so an empty string in the list makes a blank line.
std::string crlf(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        (text += line) += "\r\n";
    return text;
}

// A series file of one run of the given times, as seconds texts.
std::string oneRunOfTimes(std::initializer_list<std::string_view> times)
{
    std::string text = SeriesHeader + "\r\n";
    int n = 0;
    for (const std::string_view t : times)
        text += "1," + std::to_string(++n) + "," + std::string(t) + ",100,10,0,1,1\r\n";
    return text;
}

// p is given in halves, so 1 means ½ and 2 means 1. Parameters are angle, speed, length, while the
// file's columns put the length first.
SeriesRun run(RunParameters parameters, std::vector<std::int64_t> timesMs, int halves, bool inFit)
{
    return {parameters, std::move(timesMs), PeriodsPerInterval{halves}, inFit};
}

// What most of the slightly altered files in readsVariants must still read as.
const SeriesRun TwoReadingsRun = run({10, 0, 100}, {0, 2010}, 2, true);

// The kind column decides which other fields a row must fill and which it must leave empty.
const std::string RealHeader = "run,n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,"
                               "in_fit,lag_s,scatter_s,kind,u_length_cm,periods_timed,group";

// A pendulum on the desk: ten periods timed three times, or laps every period.
SeriesRun realRun(RealTiming timing, std::vector<std::int64_t> timesMs, std::string group,
                  int halves = 2)
{
    // Lengths are kept in hundredths of a centimetre and the amplitude in tenths of a degree: 5025
    // is written 50.25, 50 is 0.50 and 75 is 7.5.
    RealPendulum real;
    real.lengthHundredthsCm = 5025;
    real.lengthUncertaintyHundredthsCm = 50;
    real.amplitudeTenthsDeg = 75;
    real.timing = timing;
    real.group = std::move(group);
    // The model's parameters stay at their defaults, since a real pendulum has its own length and
    // amplitude in its real part.
    SeriesRun run{{}, std::move(timesMs), PeriodsPerInterval{halves}, true};
    run.real = real;
    return run;
}

std::vector<SeriesRun> variedRuns()
{
    // Angle and speed may take any 32-bit value, so both ends are tried; the length is held to 10
    // to 130 cm, and both of those ends appear too.
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    // Chosen to strain the writer: times that need a third decimal, equal neighbours, steps of 1
    // ms, the largest time allowed, and both states of in_fit.
    return {run({-30, 150, 100}, {0, 2010, 2015}, 1, true),
            run({10, 0, 20}, {0, 1005000}, 6, false),
            run({Min, Max, 130}, {0, 0, 1, 999, 1000, MaxReadingTimeMs}, 100, false),
            run({90, -200, 10}, {0, 7}, 2, true)};
}

} // namespace

class TestSeriesFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenForm_data()
    {
        QTest::addColumn<CsvDialect>("dialect");
        QTest::addColumn<std::string>("document");
        // Times have two decimals and a third only when the milliseconds need it: 2010 ms is 2.01,
        // 2015 ms is 2.015. p is written as a number, 1 half as 0.5 and 6 halves as 3.
        QTest::addRow("comma") << CsvDialect::Comma
                               << crlf({SeriesHeader, "1,1,0.00,100,-30,150,0.5,1",
                                        "1,2,2.01,100,-30,150,0.5,1", "1,3,2.015,100,-30,150,0.5,1",
                                        "2,1,0.00,20,10,0,3,0", "2,2,1005.00,20,10,0,3,0"});
        // Fields with a decimal comma are quoted, whole numbers are not. A p of 3 therefore stands
        // bare where 0,5 has quotes.
        QTest::addRow("semicolon")
            << CsvDialect::Semicolon
            << crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit",
                     "1;1;\"0,00\";100;-30;150;\"0,5\";1", "1;2;\"2,01\";100;-30;150;\"0,5\";1",
                     "1;3;\"2,015\";100;-30;150;\"0,5\";1", "2;1;\"0,00\";20;10;0;3;0",
                     "2;2;\"1005,00\";20;10;0;3;0"});
    }

    // A run that keeps its hand's lag adds two columns to every row; a run
    // without one has them empty, and a series of none is written as before.
    void writtenFormWithTheHand()
    {
        // Only the first run has a lag, but the columns are there for the whole file, since every
        // row must have as many fields as the header.
        std::vector<SeriesRun> runs = {run({10, 0, 100}, {0, 1005, 2010}, 1, true),
                                       run({10, 0, 70}, {0, 840}, 1, false)};
        // Both values are written with four decimals, so 0.05 becomes 0,0500 and the sign of an
        // early press is kept.
        runs[0].handLag = HandLag{-0.0123, 0.05};
        QCOMPARE(writeSeriesCsv(runs, CsvDialect::Semicolon),
                 crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit;"
                       "lag_s;scatter_s",
                       "1;1;\"0,00\";100;10;0;\"0,5\";1;\"-0,0123\";\"0,0500\"",
                       "1;2;\"1,005\";100;10;0;\"0,5\";1;\"-0,0123\";\"0,0500\"",
                       "1;3;\"2,01\";100;10;0;\"0,5\";1;\"-0,0123\";\"0,0500\"",
                       "2;1;\"0,00\";70;10;0;\"0,5\";0;;", "2;2;\"0,84\";70;10;0;\"0,5\";0;;"}));
    }

    // A series with a real pendulum ends every row with its columns: a model
    // run has them empty, a real one the hand's; its group is quoted as its
    // text needs.
    void writtenFormWithRealPendulums()
    {
        // One run of each sort. Repeated periods fill periods_timed and leave p empty; split times
        // do the opposite. A real run has no speed in either case.
        std::vector<SeriesRun> runs = {
            run({10, 0, 70}, {0, 840}, 1, false),
            realRun(RealTiming::RepeatedPeriods, {14210, 14180}, "3.A; Jana"),
            realRun(RealTiming::SplitTimes, {0, 1425, 2850}, "", 1)};
        runs[0].handLag = HandLag{0.02, 0.05};
        // Set here and not left to the default, because the number is part of the expected text.
        runs[1].real->periodsTimed = 10;
        runs[1].inFit = false;
        QCOMPARE(writeSeriesCsv(runs, CsvDialect::Semicolon),
                 crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit;"
                       "lag_s;scatter_s;kind;u_length_cm;periods_timed;group",
                       "1;1;\"0,00\";70;10;0;\"0,5\";0;\"0,0200\";\"0,0500\";model;;;",
                       "1;2;\"0,84\";70;10;0;\"0,5\";0;\"0,0200\";\"0,0500\";model;;;",
                       "2;1;\"14,21\";\"50,25\";\"7,5\";;;0;;;real;\"0,50\";10;\"3.A; Jana\"",
                       "2;2;\"14,18\";\"50,25\";\"7,5\";;;0;;;real;\"0,50\";10;\"3.A; Jana\"",
                       "3;1;\"0,00\";\"50,25\";\"7,5\";;\"0,5\";1;;;real;\"0,50\";;",
                       "3;2;\"1,425\";\"50,25\";\"7,5\";;\"0,5\";1;;;real;\"0,50\";;",
                       "3;3;\"2,85\";\"50,25\";\"7,5\";;\"0,5\";1;;;real;\"0,50\";;"}));
    }

    // Files written before real pendulums came read as they did: the same
    // runs from either earlier header.
    void earlierFilesReadAsTheyDid()
    {
        // The header alone tells the reader which columns to expect; kinds, lags and left-out
        // times that it does not name get their defaults, so the runs compare equal to ones built
        // without them.
        const SeriesFileContents plain = readSeriesCsv(
            crlf({SeriesHeader, "1,1,0.00,100,-30,150,0.5,1", "1,2,2.01,100,-30,150,0.5,1",
                  "2,1,0.00,20,10,0,3,0", "2,2,1005.00,20,10,0,3,0"}));
        QVERIFY(!plain.error);
        QVERIFY(plain.runs == std::vector<SeriesRun>({run({-30, 150, 100}, {0, 2010}, 1, true),
                                                      run({10, 0, 20}, {0, 1005000}, 6, false)}));
        // A p of 1 in the file is 2 halves in the run, and the lag is repeated on each row of its
        // run.
        const SeriesFileContents withHand = readSeriesCsv(
            crlf({SeriesHeader + ",lag_s,scatter_s", "1,1,0.00,70,10,0,1,1,0.0123,0.0500",
                  "1,2,1.68,70,10,0,1,1,0.0123,0.0500"}));
        QVERIFY(!withHand.error);
        SeriesRun lagged = run({10, 0, 70}, {0, 1680}, 2, true);
        lagged.handLag = HandLag{0.0123, 0.05};
        QVERIFY(withHand.runs == std::vector<SeriesRun>{lagged});
        // Decimal commas were not quoted then.
        const SeriesFileContents bareCommas = readSeriesCsv(
            crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit",
                  "1;1;0,00;100;-30;150;0,5;1", "1;2;2,01;100;-30;150;0,5;1"}));
        // The separator is taken from the header, so in a file with semicolons a bare comma can
        // only be a decimal mark.
        QVERIFY(!bareCommas.error);
        QVERIFY(bareCommas.runs == std::vector{run({-30, 150, 100}, {0, 2010}, 1, true)});
    }

    // Times left out add a last column, a flag on each real row and empty on
    // a model's; a lap left out is flagged on the reading that ends it.
    void writtenFormWithTimesLeftOut()
    {
        std::vector<SeriesRun> runs = {run({10, 0, 70}, {0, 840}, 1, false),
                                       realRun(RealTiming::SplitTimes, {0, 1425, 4275}, "", 1)};
        // leftOut holds indexes from 0, so 2 is the reading with n = 3, and the lap from 1.425 to
        // 4.275 is the one dropped.
        runs[1].leftOut = {2};
        const std::string document = writeSeriesCsv(runs);
        // One left-out time brings in every real-pendulum column as well; lag_s and scatter_s are
        // there too, although no run has a lag.
        QCOMPARE(document, crlf({RealHeader + ",left_out", "1,1,0.00,70,10,0,0.5,0,,,model,,,,",
                                 "1,2,0.84,70,10,0,0.5,0,,,model,,,,",
                                 "2,1,0.00,50.25,7.5,,0.5,1,,,real,0.50,,,0",
                                 "2,2,1.425,50.25,7.5,,0.5,1,,,real,0.50,,,0",
                                 "2,3,4.275,50.25,7.5,,0.5,1,,,real,0.50,,,1"}));
        // Nothing left out writes the file as before, without the column.
        runs[1].leftOut.clear();
        // The column depends on what is left out at the time of writing, not on there being a real
        // run.
        QVERIFY(writeSeriesCsv(runs).find("left_out") == std::string::npos);
        // A lap has no reading before the first to leave out, and some time must stay.
        const SeriesFileContents first = readSeriesCsv(
            crlf({RealHeader + ",left_out", "1,1,0.00,50.25,7.5,,0.5,1,,,real,0.50,,,1",
                  "1,2,1.425,50.25,7.5,,0.5,1,,,real,0.50,,,0"}));
        // The first split time only starts the clock, so a flag on it would name no lap.
        QVERIFY(first.error);
        const SeriesFileContents all = readSeriesCsv(
            crlf({RealHeader + ",left_out", "1,1,14.21,50.25,7.5,,,1,,,real,0.50,10,,1",
                  "1,2,14.18,50.25,7.5,,,1,,,real,0.50,10,,1"}));
        QVERIFY(all.error);
        QCOMPARE(all.error->sentence(),
                 std::string("Riadok 2: beh 1 vynecháva všetky svoje časy."));
    }

    void writtenForm()
    {
        QFETCH(CsvDialect, dialect);
        QFETCH(std::string, document);
        // The same two runs are written for both rows of the table, so the documents differ by
        // dialect alone.
        const std::vector<SeriesRun> runs = {run({-30, 150, 100}, {0, 2010, 2015}, 1, true),
                                             run({10, 0, 20}, {0, 1005000}, 6, false)};
        QCOMPARE(writeSeriesCsv(runs, dialect), document);
    }

    void roundTrip_data()
    {
        QTest::addColumn<CsvDialect>("dialect");
        QTest::addColumn<std::vector<SeriesRun>>("runs");
        // One run for each offered p. Every multiple of 3 halves is out of the fit, so both flags
        // are mixed along the file.
        std::vector<SeriesRun> everyP;
        for (const PeriodsPerInterval p : offeredPeriodsPerInterval())
            everyP.push_back(run({1, 2, 50}, {0, 1990, 4000}, p.halves, p.halves % 3 != 0));
        // A run at the limit of readings. The extra i % 3 ms makes many times need a third
        // decimal, and the steps stay positive: the smallest is 2010 - 2 = 2008 ms.
        std::vector<std::int64_t> longTimes(MaxRunReadings);
        for (std::size_t i = 0; i < longTimes.size(); ++i)
            longTimes[i] = static_cast<std::int64_t>(i) * 2010 + static_cast<std::int64_t>(i % 3);
        const std::vector<SeriesRun> fullRun = {run({5, 0, 64}, longTimes, 2, true)};
        for (const CsvDialect dialect : CsvDialects) {
            const char *name = dialect == CsvDialect::Comma ? "comma" : "semicolon";
            // A header with no rows is a valid, empty series; the one-run form without a reading
            // is refused further down.
            QTest::addRow("%s: no run", name) << dialect << std::vector<SeriesRun>{};
            QTest::addRow("%s: varied", name) << dialect << variedRuns();
            QTest::addRow("%s: every p", name) << dialect << everyP;
            QTest::addRow("%s: a full run", name) << dialect << fullRun;
            // addRow copies what it is given, so the vectors can be changed and used again for the
            // next row without touching the earlier ones.
            std::vector<SeriesRun> withHand = variedRuns();
            // The lag and scatter have at most four decimals, as many as the file keeps; a finer
            // value would come back rounded and fail the exact comparison.
            withHand[0].handLag = HandLag{0.2053, 0.0481};
            withHand[2].handLag = HandLag{-0.01, 0};
            QTest::addRow("%s: hands' lags", name) << dialect << withHand;
            // The group holds quotes and a comma, which must survive quoting in either dialect.
            // The four times fall, rise and repeat, as separate timings may.
            std::vector<SeriesRun> withReal = withHand;
            withReal.push_back(realRun(RealTiming::RepeatedPeriods, {20120, 20050, 20210, 20050},
                                       "skupina \"B\", Eva"));
            withReal.push_back(realRun(RealTiming::SplitTimes, {0, 2005, 4010, 6020}, "", 1));
            // The largest length with amplitude and uncertainty of 0, so that a zero is read back
            // as a value and not as an empty field.
            withReal.back().real->lengthHundredthsCm = MaxRealLengthHundredthsCm;
            withReal.back().real->amplitudeTenthsDeg = 0;
            withReal.back().real->lengthUncertaintyHundredthsCm = 0;
            QTest::addRow("%s: real pendulums", name) << dialect << withReal;
            // The run before the last has repeated periods, so its first time may be left out; two
            // of its four remain. The last has split times, where index 0 is not allowed.
            withReal[withReal.size() - 2].leftOut = {0, 3};
            withReal.back().leftOut = {2};
            QTest::addRow("%s: times left out", name) << dialect << withReal;
            // A model's run that went on from the swing before keeps its
            // state at Start, in the columns after every other.
            std::vector<SeriesRun> continued = withHand;
            // Runs 0 and 2 have a lag and this one has none, so the start state is also tried
            // where the hand's columns are empty.
            continued[1].continuedFrom = SwingState{-0.123456789, 0.5};
            QTest::addRow("%s: a run gone on", name) << dialect << continued;
            // Here the start state meets rows of real pendulums and the left_out column. Both
            // values must come back exactly, since the runs are compared with ==.
            withReal[1].continuedFrom = SwingState{0.2, -1.000000001};
            QTest::addRow("%s: gone on, times left out", name) << dialect << withReal;
        }
    }

    void roundTrip()
    {
        QFETCH(CsvDialect, dialect);
        QFETCH(std::vector<SeriesRun>, runs);
        const std::string document = writeSeriesCsv(runs, dialect);
        const SeriesFileContents back = readSeriesCsv(document);
        // The sentence exists only when there is an error, so the message asks for it under the
        // same condition.
        QVERIFY2(!back.error, back.error ? back.error->sentence().c_str() : "");
        QCOMPARE(back.kind, SeriesFileKind::Series);
        QCOMPARE(back.dialect, dialect);
        QVERIFY(back.runs == runs);
        // Writing what was read must give the same bytes, so saving an opened file again does not
        // alter it.
        QCOMPARE(writeSeriesCsv(back.runs, dialect), document);
        // What was read is what a series keeps.
        Series series;
        // Whatever the reader accepts must also pass the checks of the series, or an opened file
        // could not be shown.
        QCOMPARE(series.appendRuns(back.runs), Series::AppendResult::Appended);
    }

    // The results window's file of a run that went on from the swing before
    // keeps its state at Start, so that opened into a series the run has the
    // amplitude it had, not that of its angle and speed.
    void aOneRunFileKeepsItsStartState()
    {
        const SwingState state{-0.123456789, 0.5};
        const std::uint32_t readingsMs[] = {1000, 2000, 3010};
        for (const CsvDialect dialect : CsvDialects) {
            // The arguments after the readings are angle, speed and length, then the dialect and
            // the state at Start.
            const std::string document = readingsCsv(readingsMs, 10, 0, 60, dialect, state);
            const SeriesFileContents back = readSeriesCsv(document);
            QVERIFY2(!back.error, back.error ? back.error->sentence().c_str() : "");
            // The kind is still OneRun: the columns for the state do not make it a series file.
            QCOMPARE(back.kind, SeriesFileKind::OneRun);
            QCOMPARE(back.runs.size(), std::size_t{1});
            QVERIFY(back.runs[0].continuedFrom == state);
            QCOMPARE(back.runs[0].parameters.lengthCm, 60);
            // Times are counted from the first reading, so 1000, 2000 and 3010 become 0, 1000 and
            // 2010.
            QCOMPARE(back.runs[0].timesMs, (std::vector<std::int64_t>{0, 1000, 2010}));
        }
    }

    // The results window's file in either dialect opens as one run, its times
    // as the file rounds them.
    void readsOneRunFiles_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        QTest::addColumn<std::vector<std::int64_t>>("timesMs");
        for (const CsvDialect dialect : CsvDialects) {
            const char *name = dialect == CsvDialect::Comma ? "comma" : "semicolon";
            // A log that starts in the middle of a run is moved to 0: 27440 - 7340 is 20100.
            QTest::addRow("%s: mid-run start", name)
                << QList<std::uint32_t>{7340, 9350, 11360, 27440}
                << std::vector<std::int64_t>{0, 2010, 4020, 20100};
            // The true steps from the first reading are 16 and 2026 ms. This form keeps hundredths
            // of a second, so they are written as 0.02 and 2.03 and read back as 20 and 2030.
            QTest::addRow("%s: across the wrap", name)
                << QList<std::uint32_t>{4294967290u, 10, 2020}
                << std::vector<std::int64_t>{0, 20, 2030};
        }
    }

    void readsOneRunFiles()
    {
        QFETCH(QList<std::uint32_t>, readingsMs);
        QFETCH(std::vector<std::int64_t>, timesMs);
        const std::vector<std::uint32_t> readings(readingsMs.begin(), readingsMs.end());
        for (const CsvDialect dialect : CsvDialects) {
            const SeriesFileContents read =
                readSeriesCsv(readingsCsv(readings, -30, 150, 100, dialect));
            QVERIFY2(!read.error, read.error ? read.error->sentence().c_str() : "");
            QCOMPARE(read.kind, SeriesFileKind::OneRun);
            QCOMPARE(read.dialect, dialect);
            // The file says nothing of p or the fit; the reader gives the run a p of 1, which is 2
            // halves, and puts it in the fit.
            QVERIFY(read.runs == std::vector{run({-30, 150, 100}, timesMs, 2, true)});
        }
    }

    void oneRunFileInTheSpreadsheetDialect()
    {
        const std::uint32_t readingsMs[] = {7340, 9350};
        // The first reading has no interval before it, so dt_s is empty there and not 0. The
        // second is 9350 - 7340 = 2010 ms.
        QCOMPARE(readingsCsv(readingsMs, -30, 150, 100, CsvDialect::Semicolon),
                 std::string("n;t_s;dt_s;length_cm;angle_deg;speed_cm_s\r\n"
                             "1;\"0,00\";;100;-30;150\r\n"
                             "2;\"2,01\";\"2,01\";100;-30;150\r\n"));
    }

    // What a text editor or a spreadsheet may leave of a good file.
    void readsVariants_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<SeriesRun>("expected");
        const std::string row1 = "1,1,0.00,100,10,0,1,1";
        const std::string row2 = "1,2,2.01,100,10,0,1,1";
        // The last row counts even without a line end.
        QTest::addRow("LF, none after the last row")
            << SeriesHeader + "\n" + row1 + "\n" + row2 << TwoReadingsRun;
        // Blank lines are forgiven only after the last row; one between rows is refused in the
        // table of bad files.
        QTest::addRow("BOM and blank lines at the end")
            << "\xEF\xBB\xBF" + crlf({SeriesHeader, row1, row2, "", ""}) << TwoReadingsRun;
        // Quotes around a number or a header name carry no meaning, so a spreadsheet that quotes
        // everything does no harm.
        QTest::addRow("fields and header quoted")
            << crlf({"\"run\",n,t_s,length_cm,angle_deg,speed_cm_s,periods_per_interval,in_fit",
                     "\"1\",\"1\",\"0.00\",100,10,0,1,1", row2})
            << TwoReadingsRun;
        // The first time left becomes the new 0: 4.02 and 6.03 read as 0 and 2010 ms.
        QTest::addRow("first rows deleted, n not renumbered")
            << oneRunOfTimes({"4.02", "6.03"}) << TwoReadingsRun;
        // A minus sign on zero is accepted, while -1.00 is refused as negative.
        QTest::addRow("-0.00 and leading zeros")
            << oneRunOfTimes({"-0.00", "0002.010"}) << TwoReadingsRun;
        QTest::addRow("fewer decimals")
            << oneRunOfTimes({"0", "2.1", "3"}) << run({10, 0, 100}, {0, 2100, 3000}, 2, true);
        // 0.0004 rounds to 0 ms, 2.0105 up to 2011 and 2.01149 down to 2011. The last time rounds
        // down to the largest allowed; one ten-thousandth more would round out of range, as a row
        // of the bad files shows.
        QTest::addRow("rounded to the ms, a half up")
            << oneRunOfTimes({"0.0004", "2.0105", "2.01149", "999999999999.9994"})
            << run({10, 0, 100}, {0, 2011, 2011, MaxReadingTimeMs}, 2, true);
        // p is compared by value: 0.50 and 0.5 in one run are no change, nor are 3.0 and 3.
        QTest::addRow("p with decimals")
            << crlf({SeriesHeader, "1,1,0.00,100,10,0,0.50,0", "1,2,2.01,100,10,0,0.5,0",
                     "2,1,0.00,100,10,0,3.0,1", "2,2,2.01,100,10,0,3,1"})
            << run({10, 0, 100}, {0, 2010}, 1, false);
        // Run numbers need not start at 1.
        QTest::addRow("semicolons")
            << crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit",
                     "4;1;0,00;100;10;0;1;1", "4;2;2,01;100;10;0;1;1"})
            << TwoReadingsRun;
    }

    void readsVariants()
    {
        QFETCH(std::string, text);
        QFETCH(SeriesRun, expected);
        const SeriesFileContents read = readSeriesCsv(text);
        QVERIFY2(!read.error, read.error ? read.error->sentence().c_str() : "");
        // front() needs a run to exist; only the first one is compared, which is enough for the
        // file with two.
        QVERIFY(!read.runs.empty());
        QVERIFY(read.runs.front() == expected);
    }

    // A series keeps its times in 64 bits: readings further apart than the
    // run clock's 2^32 ms (49.7 days) are worked out as the file has them,
    // not wrapped as the live clock's differences are.
    void intervalsAsTheFileHasThem_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("meanS");
        QTest::addColumn<double>("periodS");
        // Like oneRunOfTimes, but with a p of 2, so the expected period is half the mean interval
        // and a mistaken p would show.
        const auto ofTimes = [](std::initializer_list<std::string_view> times) {
            std::string text = SeriesHeader + "\r\n";
            int n = 0;
            for (const std::string_view t : times)
                text += "1," + std::to_string(++n) + "," + std::string(t) + ",100,10,0,2,1\r\n";
            return text;
        };
        // Three readings make two intervals of 4.02 s, and 4.02 / 2 is 2.01.
        QTest::addRow("seconds apart") << ofTimes({"0.00", "4.02", "8.04"}) << 2 << 4.02 << 2.01;
        // 4294967295 ms is the largest difference 32 bits can hold; the next row is one more,
        // which would wrap to 0.
        QTest::addRow("just under 2^32 ms")
            << ofTimes({"0.00", "4294967.295"}) << 1 << 4294967.295 << 2147483.6475;
        QTest::addRow("exactly 2^32 ms")
            << ofTimes({"0.00", "4294967.296"}) << 1 << 4294967.296 << 2147483.648;
        // 50 days are 4320000000 ms, past 2^32. Wrapped, they would come out as about 25033 s.
        QTest::addRow("50 days") << ofTimes({"0.00", "4320000.00"}) << 1 << 4320000.0 << 2160000.0;
        // A long interval and a short one in a single run: (4320000 + 4) / 2 is 2160002 s.
        QTest::addRow("50 days, then seconds")
            << ofTimes({"0.00", "4320000.00", "4320004.00"}) << 2 << 2160002.0 << 1080001.0;
        // Just under 10^15 ms, a whole number that a double still holds exactly.
        QTest::addRow("the longest time a file may hold")
            << ofTimes({"0.00", "999999999999.999"}) << 1 << 999999999999.999 << 499999999999.9995;
    }

    void intervalsAsTheFileHasThem()
    {
        QFETCH(std::string, text);
        QFETCH(int, count);
        QFETCH(double, meanS);
        QFETCH(double, periodS);
        const SeriesFileContents read = readSeriesCsv(text);
        QVERIFY2(!read.error, read.error ? read.error->sentence().c_str() : "");
        QCOMPARE(read.runs.size(), std::size_t(1));
        const SeriesRowFigures figures = seriesRowFigures(read.runs.front());
        // The count in the table is of intervals, one fewer than the readings.
        QCOMPARE(figures.summary.readingCount, std::size_t(count) + 1);
        QCOMPARE(figures.summary.intervals.count, count);
        // The mean and the period are optional, so each is checked before it is read.
        QVERIFY(figures.summary.intervals.meanS.has_value());
        QCOMPARE(*figures.summary.intervals.meanS, meanS);
        QVERIFY(figures.periodS.has_value());
        QCOMPARE(*figures.periodS, periodS);
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<std::string>("reason");
        const std::string S = SeriesHeader;
        const std::string r1 = "1,1,0.00,100,10,0,1,1";
        const std::string r2 = "1,2,2.01,100,10,0,1,1";
        const auto second = [&](std::string_view row) { return crlf({S, r1, row}); };

        // The file as a whole
        QTest::addRow("empty") << std::string() << 1 << std::string("súbor je prázdny");
        // The mark is removed first, and what remains is an empty file.
        QTest::addRow("BOM alone")
            << std::string("\xEF\xBB\xBF") << 1 << std::string("súbor je prázdny");
        // The length is given because the text contains zero bytes; without it the string would
        // end after the first letter. The byte FF cannot occur in UTF-8.
        QTest::addRow("UTF-16") << std::string("\xFF\xFEr\0u\0n\0", 8) << 1
                                << std::string("text nie je v kódovaní UTF-8");
        // C0 B1 is a two-byte spelling of the digit 1. A lenient decoder would accept the row as
        // in_fit 1; UTF-8 forbids such forms.
        QTest::addRow("overlong form") << crlf({S, r1, "1,2,2.01,100,10,0,1,\xC0\xB1"}) << 3
                                       << std::string("text nie je v kódovaní UTF-8");
        // ED A0 80 would decode to U+D800, half of a UTF-16 pair and no character by itself.
        QTest::addRow("surrogate") << crlf({S, "1,1,0.00,100,10,0,1,\xED\xA0\x80", r2}) << 2
                                   << std::string("text nie je v kódovaní UTF-8");
        // C3 announces a second byte that never comes. The check must not read past the end of the
        // text.
        QTest::addRow("cut short at the end")
            << S + "\r\n" + r1 + "\xC3" << 2 << std::string("text nie je v kódovaní UTF-8");
        QTest::addRow("wrong header") << crlf({"run,n,t,length_cm", r1, r2}) << 1 << HeaderReason;
        QTest::addRow("no header") << crlf({r1, r2}) << 1 << HeaderReason;
        // An unknown column is refused even though its fields are empty, so nothing in a file is
        // dropped in silence.
        QTest::addRow("header with a column more")
            << crlf({S + ",note", r1 + ",", r2 + ","}) << 1 << HeaderReason;
        // Blank lines are not skipped in front of the header.
        QTest::addRow("blank line first") << crlf({"", S, r1, r2}) << 1 << HeaderReason;

        // The hand's columns
        const std::string H = S + ",lag_s,scatter_s";
        const std::string h1 = r1 + ",0.2,0.05";
        // Lag and scatter belong together: both are filled or both are empty, and the error names
        // the empty one.
        QTest::addRow("a lag without its scatter")
            << crlf({H, r1 + ",0.2,"}) << 2 << std::string("pole scatter_s je prázdne");
        QTest::addRow("a scatter without its lag")
            << crlf({H, r1 + ",,0.05"}) << 2 << std::string("pole lag_s je prázdne");
        QTest::addRow("a negative scatter") << crlf({H, r1 + ",0.2,-0.05"}) << 2
                                            << std::string("pole scatter_s „-0.05“ je záporné");
        QTest::addRow("a lag of a million seconds")
            << crlf({H, r1 + ",1000000,0.05"}) << 2
            << std::string("pole lag_s „1000000“ je mimo rozsahu");
        // The hand's values describe the whole run, so they must be equal on each of its rows.
        QTest::addRow("the lag changes within a run")
            << crlf({H, h1, r2 + ",0.3,0.05"}) << 3
            << std::string("oneskorenie alebo rozptyl ruky sa v behu mení");
        // The field count is set by the header, so a row without the columns is short even if it
        // would be complete under the plain header.
        QTest::addRow("the hand's columns on one row only")
            << crlf({H, h1, r2}) << 3 << std::string("počet polí je 8, má byť 10");

        // Row shapes
        QTest::addRow("field missing")
            << second("1,2,2.01,100,10,0,1") << 3 << std::string("počet polí je 7, má byť 8");
        QTest::addRow("field more in a one-run file")
            << crlf({OneRunHeader, "1,0.00,,100,10,0,1"}) << 2
            << std::string("počet polí je 7, má byť 6");
        // The open quote swallows the rest of the file, but the error points to the line where it
        // was opened, which is where a person has to look.
        QTest::addRow("quote not closed")
            << crlf({S, "1,1,\"0.00,100,10,0,1,1", r2}) << 2
            << std::string("úvodzovky otvorené na tomto riadku sa nikde nezatvárajú");
        QTest::addRow("quote inside a field")
            << second("1,2,2\"01,100,10,0,1,1") << 3
            << std::string("úvodzovka vnútri poľa, ktoré nezačína úvodzovkou");
        QTest::addRow("text after the closing quote")
            << second("1,2,\"2.01\"0,100,10,0,1,1") << 3
            << std::string("za zatváracou úvodzovkou musí byť oddeľovač alebo koniec riadka");
        // A lone CR is reported at the line it stands on and is not taken for a line end, which
        // would shift the count of the lines after it.
        QTest::addRow("CR alone") << S + "\r\n" + r1 + "\r" + r2 + "\r\n"
                                  << 2
                                  << std::string(
                                         "znak CR bez LF za ním; riadky majú končiť CRLF alebo LF");
        QTest::addRow("blank line inside")
            << crlf({S, r1, "", r2}) << 3 << std::string("prázdny riadok uprostred súboru");

        // Numbers
        QTest::addRow("t_s not a number")
            << second("1,2,abc,100,10,0,1,1") << 3 << std::string("pole t_s „abc“ nie je číslo");
        // An empty field has its own reason, different from text that is not a number.
        QTest::addRow("t_s empty")
            << second("1,2,,100,10,0,1,1") << 3 << std::string("pole t_s je prázdne");
        // Only plain decimal notation is read; an exponent or a space around the number makes it
        // invalid.
        QTest::addRow("exponent") << second("1,2,2.01e0,100,10,0,1,1") << 3
                                  << std::string("pole t_s „2.01e0“ nie je číslo");
        QTest::addRow("spaces") << second("1,2, 2.01,100,10,0,1,1") << 3
                                << std::string("pole t_s „ 2.01“ nie je číslo");
        // When the mistake is the other dialect's decimal mark, the reason adds which mark this
        // file uses. The mark follows from the separator in the header.
        QTest::addRow("point among semicolons")
            << crlf({"run;n;t_s;length_cm;angle_deg;speed_cm_s;periods_per_interval;in_fit",
                     "1;1;0,00;100;10;0;1;1", "1;2;2.01;100;10;0;1;1"})
            << 3
            << std::string("pole t_s „2.01“ nie je číslo (v tomto súbore je desatinná čiarka)");
        QTest::addRow("quoted comma among commas")
            << second("1,2,\"2,01\",100,10,0,1,1") << 3
            << std::string("pole t_s „2,01“ nie je číslo (v tomto súbore je desatinná bodka)");
        // A field quoted in a message is cut after 20 characters, and control characters are
        // replaced: abc, the replaced tab and d to s make 20, then the ellipsis.
        QTest::addRow("control characters and length in a quote")
            << second("1,2,\"abc\tdefghijklmnopqrstuvwxyz\",100,10,0,1,1") << 3
            << std::string("pole t_s „abc\uFFFDdefghijklmnopqrs…“ nie je číslo");
        QTest::addRow("negative time") << crlf({S, "1,1,-1.00,100,10,0,1,1", r2}) << 2
                                       << std::string("pole t_s „-1.00“ je záporné");
        QTest::addRow("time of 10^12 s") << second("1,2,1000000000000,100,10,0,1,1") << 3
                                         << std::string("pole t_s „1000000000000“ je mimo rozsahu");
        // The range is checked after rounding to milliseconds: .9995 goes up to 10^12 s, one step
        // past the largest time.
        QTest::addRow("time rounding to 10^12 s")
            << second("1,2,999999999999.9995,100,10,0,1,1") << 3
            << std::string("pole t_s „999999999999.9995“ je mimo rozsahu");
        QTest::addRow("length not whole")
            << crlf({S, "1,1,0.00,100.5,10,0,1,1", r2}) << 2
            << std::string("pole length_cm „100.5“ nie je celé číslo");
        // One more than the largest 32-bit value. It must be refused, not wrapped to a negative
        // angle; the next row does the same below the smallest speed.
        QTest::addRow("angle past int32") << crlf({S, "1,1,0.00,100,2147483648,0,1,1", r2}) << 2
                                          << std::string("pole angle_deg „2147483648“ je mimo "
                                                         "rozsahu");
        QTest::addRow("speed past int32") << crlf({S, "1,1,0.00,100,10,-2147483649,1,1", r2}) << 2
                                          << std::string("pole speed_cm_s „-2147483649“ je mimo "
                                                         "rozsahu");
        QTest::addRow("run 0") << crlf({S, "0,1,0.00,100,10,0,1,1", r2}) << 2
                               << std::string("pole run „0“ nie je kladné celé číslo");
        QTest::addRow("n negative") << second("1,-2,2.01,100,10,0,1,1") << 3
                                    << std::string("pole n „-2“ nie je kladné celé číslo");
        // 10^18 would still fit in 64 bits, but a run number of 19 digits is already out of range.
        QTest::addRow("run of 19 digits")
            << crlf({S, "1000000000000000000,1,0.00,100,10,0,1,1"}) << 2
            << std::string("pole run „1000000000000000000“ je mimo "
                           "rozsahu");
        // dt_s is not part of a run, yet text in it is refused like that in any other number
        // column.
        QTest::addRow("dt_s not a number")
            << crlf({OneRunHeader, "1,0.00,,100,10,0", "2,2.01,x,100,10,0"}) << 3
            << std::string("pole dt_s „x“ nie je číslo");

        // Values a series cannot hold
        QTest::addRow("150 cm") << crlf({S, "1,1,0.00,150,10,0,1,1", r2}) << 2
                                << std::string("dĺžka 150 cm nie je v rozsahu 10 až 130 cm");
        QTest::addRow("9 cm in a later run")
            << crlf({S, r1, r2, "2,1,0.00,9,10,0,1,1", "2,2,2.01,9,10,0,1,1"}) << 4
            << std::string("dĺžka 9 cm nie je v rozsahu 10 až 130 cm");
        // 2.5 is a whole number of halves but not an offered p. The value 0.25 in the next row is
        // not even that, and both get the same reason.
        QTest::addRow("p of 2.5") << second("1,2,2.01,100,10,0,2.5,1") << 3
                                  << std::string("pole periods_per_interval „2.5“ nie je z "
                                                 "ponúkaných hodnôt ½, 1, 2, 3 … 50");
        QTest::addRow("p of 0.25") << crlf({S, "1,1,0.00,100,10,0,0.25,1", r2}) << 2
                                   << std::string("pole periods_per_interval „0.25“ nie je z "
                                                  "ponúkaných hodnôt ½, 1, 2, 3 … 50");
        QTest::addRow("p of 0") << crlf({S, "1,1,0.00,100,10,0,0,1", r2}) << 2
                                << std::string("pole periods_per_interval „0“ nie je z "
                                               "ponúkaných hodnôt ½, 1, 2, 3 … 50");
        QTest::addRow("p of 51") << crlf({S, "1,1,0.00,100,10,0,51,1", r2}) << 2
                                 << std::string("pole periods_per_interval „51“ nie je z "
                                                "ponúkaných hodnôt ½, 1, 2, 3 … 50");
        // Only the digits 1 and 0 are read as the flag, no other number and no word.
        QTest::addRow("in_fit 2") << crlf({S, "1,1,0.00,100,10,0,1,2", r2}) << 2
                                  << std::string("pole in_fit „2“ má byť 1 alebo 0");
        QTest::addRow("in_fit true") << crlf({S, "1,1,0.00,100,10,0,1,true", r2}) << 2
                                     << std::string("pole in_fit „true“ má byť 1 alebo 0");

        // Across the rows of a run, and of the file
        QTest::addRow("time goes back")
            << oneRunOfTimes({"0.00", "0.40", "0.80", "1.00", "1.40", "1.20"}) << 7
            << std::string("čas merania ide späť (1.20 s po 1.40 s)");
        QTest::addRow("length changes") << second("1,2,2.01,90,10,0,1,1") << 3
                                        << std::string("dĺžka sa v behu mení (predtým 100 cm, "
                                                       "teraz 90 cm)");
        QTest::addRow("angle changes") << second("1,2,2.01,100,-10,0,1,1") << 3
                                       << std::string("uhol sa v behu mení (predtým 10°, teraz "
                                                      "-10°)");
        QTest::addRow("speed changes") << second("1,2,2.01,100,10,20,1,1") << 3
                                       << std::string("rýchlosť sa v behu mení (predtým 0 cm/s, "
                                                      "teraz 20 cm/s)");
        // The message shows p by its label, ½, and not in the file's own form 0.5.
        QTest::addRow("p changes") << crlf({S, "1,1,0.00,100,10,0,0.5,1", r2}) << 3
                                   << std::string("počet periód na interval sa v behu mení "
                                                  "(predtým ½, teraz 1)");
        QTest::addRow("in_fit changes") << second("1,2,2.01,100,10,0,1,0") << 3
                                        << std::string("príznak in_fit sa v behu mení (predtým "
                                                       "1, teraz 0)");
        QTest::addRow("length changes in a one-run file")
            << crlf({OneRunHeader, "1,0.00,,100,10,0", "2,2.01,2.01,100,10,0",
                     "3,4.02,2.01,110,10,0"})
            << 4 << std::string("dĺžka sa v behu mení (predtým 100 cm, teraz 110 cm)");
        QTest::addRow("run number goes back")
            << crlf({S, r1, r2, "3,1,0.00,100,10,0,1,1", "3,2,2.01,100,10,0,1,1",
                     "2,1,0.00,100,10,0,1,1"})
            << 6 << std::string("číslo behu ide späť (2 po 3)");
        QTest::addRow("run of one reading")
            << crlf({S, r1, "2,1,0.00,100,10,0,1,1", "2,2,2.01,100,10,0,1,1"}) << 2
            << std::string("beh 1 má len jedno meranie; do série treba aspoň dve");
        // No later run follows here, so the same check has to be made once more at the end of the
        // file.
        QTest::addRow("last run of one reading")
            << crlf({S, r1, r2, "2,1,0.00,100,10,0,1,1"}) << 4
            << std::string("beh 2 má len jedno meranie; do série treba aspoň dve");
        QTest::addRow("one-run file of one reading")
            << crlf({OneRunHeader, "1,0.00,,100,10,0"}) << 2
            << std::string("súbor má len jedno meranie; do série treba aspoň dve");
        QTest::addRow("one-run file of no reading")
            << crlf({OneRunHeader}) << 2 << std::string("súbor nemá žiadne meranie");

        // A real pendulum's rows
        const std::string R = RealHeader;
        // A model run that is valid under the longer header, with the fields of a real pendulum
        // left empty.
        const std::string m1 = "1,1,0.00,100,10,0,1,1,,,model,,,";
        const std::string m2 = "1,2,2.01,100,10,0,1,1,,,model,,,";
        const auto realRows = [&](std::string_view first, std::string_view second) {
            return crlf({R, m1, m2, first, second});
        };
        // A valid pair of repeated periods. The rows below change one field of it, or swap both
        // rows for split times.
        const std::string x1 = "2,1,14.21,50.00,5.0,,,1,,,real,0.50,10,A";
        const std::string x2 = "2,2,14.18,50.00,5.0,,,1,,,real,0.50,10,A";
        // The kind is compared with its case.
        QTest::addRow("kind neither")
            << realRows("2,1,14.21,50.00,5.0,,,1,,,Real,0.50,10,A", x2) << 4
            << std::string("pole kind „Real“ má byť model alebo real");
        QTest::addRow("a model run's group")
            << crlf({R, m1, "1,2,2.01,100,10,0,1,1,,,model,,,A"}) << 3
            << std::string("pole group „A“ má byť pri behu "
                           "druhu model prázdne");
        QTest::addRow("a real run's lag")
            << realRows("2,1,14.21,50.00,5.0,,,1,0.02,0.01,real,0.50,10,A", x2) << 4
            << std::string("pole lag_s „0.02“ má byť pri behu druhu real prázdne");
        // A filled periods_timed makes the run one of repeated periods, and then p must be empty.
        QTest::addRow("both p and N")
            << realRows("2,1,14.21,50.00,5.0,,1,1,,,real,0.50,10,A", x2) << 4
            << std::string("pole periods_per_interval „1“ má byť pri "
                           "behu druhu real prázdne");
        // Without periods_timed the run has split times, which need a p; the reason therefore
        // speaks of the missing p.
        QTest::addRow("neither p nor N")
            << realRows("2,1,0.00,50.00,5.0,,,1,,,real,0.50,,A", x2) << 4
            << std::string("pole periods_per_interval je prázdne");
        // One hundredth of a centimetre past the upper limit, and in the next row one below the
        // lower. These limits are wider than the 10 to 130 cm of a model run.
        QTest::addRow("100.01 m") << realRows("2,1,14.21,10000.01,5.0,,,1,,,real,0.50,10,A", x2)
                                  << 4
                                  << std::string("dĺžka 10000.01 cm nie je v rozsahu 1 až "
                                                 "10\u00a0000 cm");
        QTest::addRow("0.99 cm") << realRows("2,1,14.21,0.99,5.0,,,1,,,real,0.50,10,A", x2) << 4
                                 << std::string("dĺžka 0.99 cm nie je v rozsahu 1 až "
                                                "10\u00a0000 cm");
        // An uncertainty equal to the length would still pass; 5.01 is the first value above 5.00.
        QTest::addRow("u(L) above L")
            << realRows("2,1,14.21,5.00,5.0,,,1,,,real,5.01,10,A", x2) << 4
            << std::string("neistota dĺžky 5.01 cm je väčšia ako dĺžka "
                           "5.00 cm");
        QTest::addRow("amplitude 90.1°")
            << realRows("2,1,14.21,50.00,90.1,,,1,,,real,0.50,10,A", x2) << 4
            << std::string("amplitúda 90.1° nie je v rozsahu 0 až 90°");
        QTest::addRow("N = 0") << realRows("2,1,14.21,50.00,5.0,,,1,,,real,0.50,0,A", x2) << 4
                               << std::string("počet periód 0 nie je v rozsahu 1 až 1\u00a0000");
        // Repeated periods need not ascend, so the second row is tested only for being above 0.
        QTest::addRow("a time of N periods of 0")
            << realRows(x1, "2,2,0.00,50.00,5.0,,,1,,,real,0.50,10,A") << 5
            << std::string("čas 10 periód je nulový");
        // One character past the limit of 40. Both rows carry the same group, so that it cannot be
        // refused for changing within the run.
        QTest::addRow("a group of 41 characters")
            << realRows("2,1,14.21,50.00,5.0,,,1,,,real,0.50,10," + std::string(41, 'g'),
                        "2,2,14.18,50.00,5.0,,,1,,,real,0.50,10," + std::string(41, 'g'))
            << 4
            << std::string("skupina „gggggggggggggggggggg…“ je dlhšia ako 40 znakov alebo má "
                           "riadiace znaky");
        // A group is free text that may be opened in a spreadsheet, where a leading = would turn
        // it into a formula.
        QTest::addRow("a group like a formula")
            << realRows("2,1,14.21,50.00,5.0,,,1,,,real,0.50,10,=HYPERLINK(1)",
                        "2,2,14.18,50.00,5.0,,,1,,,real,0.50,10,=HYPERLINK(1)")
            << 4
            << std::string("skupina „=HYPERLINK(1)“ sa začína znakom, ktorý tabuľkový procesor "
                           "číta ako vzorec");
        // The quoted line break is part of the field, so the row is read whole and fails for its
        // control character, at the line where it begins.
        QTest::addRow("a group over two lines")
            << realRows("2,1,14.21,50.00,5.0,,,1,,,real,0.50,10,\"A\nB\"", x2) << 4
            << std::string("skupina „A\ufffdB“ je dlhšia ako 40 znakov alebo má riadiace znaky");
        QTest::addRow("the group changes in a run") << realRows(x1, "2,2,14.18,50.00,5.0,,,1,,,"
                                                                    "real,0.50,10,B")
                                                    << 5
                                                    << std::string("údaje skutočného kyvadla sa v "
                                                                   "behu menia");
        // Split times must strictly ascend, so equal ones have a reason of their own. A time that
        // goes back, in the next row, gets the same reason as in a model run.
        QTest::addRow("a lap no later")
            << realRows("2,1,0.00,50.00,5.0,,1,1,,,real,0.50,,A",
                        "2,2,0.00,50.00,5.0,,1,1,,,real,0.50,,A")
            << 5 << std::string("medzičas 0.00 s nie je neskôr ako 0.00 s");
        QTest::addRow("a lap back") << realRows("2,1,1.40,50.00,5.0,,1,1,,,real,0.50,,A",
                                                "2,2,1.20,50.00,5.0,,1,1,,,real,0.50,,A")
                                    << 5 << std::string("čas merania ide späť (1.20 s po 1.40 s)");
        QTest::addRow("split times of one lap")
            << crlf({R, "1,1,0.00,50.00,5.0,,1,1,,,real,0.50,,A"}) << 2
            << std::string("beh 1 má len jedno meranie; do série treba aspoň dve");
        std::string manyTimes = R + "\r\n";
        for (std::size_t n = 1; n <= MaxTypedTimes + 1; ++n)
            manyTimes += "1," + std::to_string(n) + ",14.21,50.00,5.0,,,1,,,real,0.50,10,\r\n";
        QTest::addRow("1001 times") << manyTimes << 2 + int(MaxTypedTimes)
                                    << std::string("beh 1 má viac ako 1\u00a0000 časov");

        std::string manyRuns = S + "\r\n";
        for (std::size_t k = 1; k <= MaxSeriesRuns + 1; ++k)
            for (const char *rest : {",1,0.00,100,10,0,1,1\r\n", ",2,2.01,100,10,0,1,1\r\n"})
                manyRuns += std::to_string(k) + rest;
        QTest::addRow("1001 runs") << manyRuns << 2 + 2 * int(MaxSeriesRuns)
                                   << std::string("súbor má viac ako 1\u00a0000 behov");
        std::string manyReadings = S + "\r\n";
        for (std::size_t n = 1; n <= MaxRunReadings + 1; ++n)
            manyReadings += "1," + std::to_string(n) + ",0.00,100,10,0,1,1\r\n";
        QTest::addRow("100 001 readings") << manyReadings << 2 + int(MaxRunReadings)
                                          << std::string("beh 1 má viac ako 100\u00a0000 meraní");
    }

    void refusesBadFiles()
    {
        QFETCH(std::string, text);
        QFETCH(int, line);
        QFETCH(std::string, reason);
        const SeriesFileContents read = readSeriesCsv(text);
        QVERIFY(read.error.has_value());
        // The reason is compared without the line number and the full stop, which sentence() adds.
        QCOMPARE(read.error->reason.slovak(), reason);
        QCOMPARE(read.error->line, std::size_t(line));
        // A file is read whole or not at all: the good runs before the error are not handed over
        // either.
        QVERIFY(read.runs.empty());
    }

    // A field that looks like a placeholder is the file's data: put into its
    // message as it stands, never taken for the message's own %1 or %2.
    void errorAsASentence_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("sentence");
        // The sentence is the word for line, the number, a colon, the reason and a full stop.
        QTest::addRow("time goes back")
            << oneRunOfTimes({"0.00", "0.40", "0.80", "1.00", "1.40", "1.20"})
            << std::string("Riadok 7: čas merania ide späť (1.20 s po 1.40 s).");
        // Putting the arguments in one after another would replace the %2 that came from the file.
        // The field must appear unchanged.
        QTest::addRow("placeholders in a field")
            << oneRunOfTimes({"0.00", "%2%1"})
            << std::string("Riadok 3: pole t_s „%2%1“ nie je číslo.");
    }

    void errorAsASentence()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, sentence);
        const SeriesFileContents read = readSeriesCsv(text);
        QVERIFY(read.error.has_value());
        QCOMPARE(read.error->sentence(), sentence);
    }

    // A translation may put the placeholders in another order; what an
    // argument holds is never read as one.
    void substitutesInOnePass_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("expected");
        // The first argument itself contains %2, so a second pass over the result would put 1.40
        // inside the quotes.
        QTest::addRow("in order") << std::string("%1 po %2") << std::string("„%2“ po 1.40");
        QTest::addRow("reordered") << std::string("%2, then %1") << std::string("1.40, then „%2“");
        // Numbering starts at 1 and there are two arguments, so %3 and %0 stay as they are.
        QTest::addRow("no such argument") << std::string("%1 %3 %0") << std::string("„%2“ %3 %0");
        // A percent sign without a number stays, and %% is no escape: in %%1 the first sign is
        // kept and %1 after it is replaced. A sign at the very end must not make the search read
        // past the text.
        QTest::addRow("percent signs")
            << std::string("100 % %%1 %") << std::string("100 % %„%2“ %");
    }

    void substitutesInOnePass()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, expected);
        const std::string arguments[] = {"„%2“", "1.40"};
        QCOMPARE(substitute(text, arguments), expected);
    }
};

QTEST_GUILESS_MAIN(TestSeriesFile)
#include "tst_seriesfile.moc"
