/*
 * Replays timed presses against a stopwatch record and checks the line each reading prints, when
 * the run is told to stop and which laps are stored. Each press goes through takeReading, which
 * changes the record it is given, so the order of presses within a test matters. A record lives
 * for one test or one data row. The last test repeats the printing under a locale that writes a
 * decimal comma.
 */
#include "sim/MeasureRecord.h"

#include <QTest>
#include <clocale>
#include <cstdio>

namespace {

struct Press {
    std::uint32_t clockMs;
    std::int32_t countLimit;
    const char *line;
    bool stopRun;
};

} // namespace

// Lets QTest hold the list in a data column; the macro has to stand outside any namespace, after
// the complete type.
Q_DECLARE_METATYPE(QList<Press>)

class TestMeasureRecord : public QObject
{
    Q_OBJECT

private slots:
    void presses_data()
    {
        QTest::addColumn<QList<Press>>("presses");
        // A clock value of 0 is a valid start: the second press, at 2010, must show 2.01 s and not
        // begin the timing again.
        QTest::addRow("laps from the first press") << QList<Press>{{0, 10, "1 - 0.00 s", false},
                                                                   {2010, 10, "2 - 2.01 s", false},
                                                                   {4020, 10, "3 - 4.02 s", false}};
        QTest::addRow("first press mid-run is zero")
            << QList<Press>{{7340, 10, "1 - 0.00 s", false}, {27440, 10, "2 - 20.10 s", false}};
        QTest::addRow("count 0 stops on the first press")
            << QList<Press>{{500, 0, "1 - 0.00 s", true}, {500, 0, "2 - 0.00 s", false}};
        // The run stops when the reading number equals the limit plus one. With limit 1 that is
        // reading 2, already gone by when reading 4 arrives, so the run goes on.
        QTest::addRow("count set below the readings taken never stops")
            << QList<Press>{{0, 10, "1 - 0.00 s", false},
                            {10, 10, "2 - 0.01 s", false},
                            {20, 10, "3 - 0.02 s", false},
                            {30, 1, "4 - 0.03 s", false},
                            {40, 1, "5 - 0.04 s", false}};
        QTest::addRow("before any start the clock reads 0")
            << QList<Press>{{0, 10, "1 - 0.00 s", false},
                            {0, 10, "2 - 0.00 s", false},
                            {0, 10, "3 - 0.00 s", false}};
        QTest::addRow("negative count never stops")
            << QList<Press>{{0, -1, "1 - 0.00 s", false}, {10, -1, "2 - 0.01 s", false}};
        // Started about 24.9 days in, past 2^31 ms, and timed across the clock's wrap at 2^32.
        QTest::addRow("clock past 2^31 ms")
            << QList<Press>{{2147483650u, 10, "1 - 0.00 s", false},
                            {2147485660u, 10, "2 - 2.01 s", false},
                            {4294967290u, 10, "3 - 2147483.64 s", false},
                            {10u, 10, "4 - 2147483.66 s", false}};
    }

    void presses()
    {
        QFETCH(QList<Press>, presses);
        MeasureRecord record;
        for (const Press &press : presses) {
            // Elapsed time is the unsigned 32-bit difference from the first press: in the last row
            // 10 - 2147483650 wraps to 2147483656 ms, shown as 2147483.66 s.
            const MeasureResult result = takeReading(record, press.clockMs, press.countLimit);
            QCOMPARE(result.line, std::string(press.line));
            QCOMPARE(result.stopRun, press.stopRun);
        }
    }

    // The default count of 10: the 11th reading stops the run; later presses
    // against the stopped clock go on counting and show the same time.
    void eleventhReadingStopsTheRun()
    {
        MeasureRecord record;
        for (int n = 1; n <= 10; ++n)
            QVERIFY(!takeReading(record, 1000 + 2010 * n, 10).stopRun);
        const MeasureResult eleventh = takeReading(record, 1000 + 2010 * 11, 10);
        QCOMPARE(eleventh.line, std::string("11 - 20.10 s"));
        QVERIFY(eleventh.stopRun);
        QCOMPARE(takeReading(record, 1000 + 2010 * 11, 10).line, std::string("12 - 20.10 s"));
        QCOMPARE(record.lapMs[11], 20100.0);
    }

    // Storing stops at MaxStoredReadings, but counting and printing go on, so reading 25 still
    // shows its 2400 ms. The slot loop relies on the table being no larger than the 25 readings
    // taken.
    void readingsPastTheTableStillGiveTheirLine()
    {
        MeasureRecord record;
        for (std::uint32_t n = 1; n <= 25; ++n) {
            const MeasureResult result = takeReading(record, n * 100, 10);
            QCOMPARE(result.line, formatReading(n, (n - 1) * 100.0));
        }
        QCOMPARE(record.readingCount, 25);
        for (int slot = 1; slot <= MaxStoredReadings; ++slot)
            QCOMPARE(record.lapMs[slot], (slot - 1) * 100.0);
        QCOMPARE(record.lapMs[0], 0.0);
    }

    void clearStartsAgainFromOne()
    {
        MeasureRecord record;
        takeReading(record, 100, 10);
        takeReading(record, 900, 10);
        clear(record);
        QCOMPARE(record.readingCount, 0);
        QCOMPARE(record.startMs, 0);
        // Held 800 before the clear, so a stale lap would show here.
        QCOMPARE(record.lapMs[2], 0.0);
        QCOMPARE(takeReading(record, 3000, 10).line, std::string("1 - 0.00 s"));
    }

    // ctest points LOCPATH at a Slovak locale it generated, where the decimal
    // separator is a comma; the GUI would have switched to it from the environment.
    void pointUnderACommaLocale()
    {
        const char *previous = std::setlocale(LC_NUMERIC, nullptr);
        // Copied because the string setlocale returns may be overwritten by the next call.
        const std::string restore = previous ? previous : "C";
        if (!std::setlocale(LC_NUMERIC, "sk_SK.UTF-8"))
            QSKIP("no sk_SK.UTF-8 locale: localedef or the locales package is missing");
        // Confirms that the comma is really in effect; otherwise a line with a point would prove
        // nothing.
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.2f", 2.01);
        const bool isComma = std::string(printed) == "2,01";
        MeasureRecord record;
        takeReading(record, 0, 10);
        const std::string line = takeReading(record, 2010, 10).line;
        // Restored before the checks, since a failing check returns at once and would leave the
        // comma locale in place.
        std::setlocale(LC_NUMERIC, restore.c_str());
        QVERIFY2(isComma, printed);
        QCOMPARE(line, std::string("2 - 2.01 s"));
    }
};

QTEST_GUILESS_MAIN(TestMeasureRecord)
#include "tst_measurerecord.moc"
