/*
 * Checks the text made from numbers and from a run's readings: fixed decimals, significant digits,
 * the CSV document, and the decimal point under a comma locale. Qt Test fills a table from each
 * slot ending in _data, then calls the slot of the same name once per row. The same clock times go
 * through readingsCsv as a whole and through takeReading one by one, so both must give the same
 * t_s. The locale test changes state of the whole process and puts it back before it compares
 * anything.
 */
#include "sim/MeasureRecord.h"
#include "sim/ResultsText.h"

#include <QTest>
#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <stdexcept>

// QFETCH and addColumn store values through Qt's meta-type system, which has to know the type.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(QList<std::uint32_t>)

class TestResultsText : public QObject
{
    Q_OBJECT

private slots:
    void formatFixed_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<std::string>("text");
        QTest::addRow("two decimals") << 2.01 << 2 << std::string("2.01");
        QTest::addRow("padded") << 2.5 << 3 << std::string("2.500");
        // 2.5 is exact in binary, so this is a true tie and goes to the even digit, 2 and not 3;
        // -0.125 below likewise gives -0.12.
        QTest::addRow("no decimals") << 2.5 << 0 << std::string("2");
        QTest::addRow("negative") << -0.125 << 2 << std::string("-0.12");
        // A value that rounds to zero loses its minus sign, and so does -0.0 in the next row.
        QTest::addRow("rounds to zero from below") << -0.001 << 2 << std::string("0.00");
        QTest::addRow("negative zero") << -0.0 << 1 << std::string("0.0");
        QTest::addRow("large") << 4294967.295 << 3 << std::string("4294967.295");
        QTest::addRow("no exponent") << 1e21 << 1 << std::string("1000000000000000000000.0");
        QTest::addRow("decimals below 0 are 0") << 7.6 << -3 << std::string("8");
    }

    void formatFixed()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(std::string, text);
        // The leading :: is needed: inside the class the plain name finds this slot, not the
        // function under test.
        QCOMPARE(::formatFixed(value, decimals), text);
    }

    void formatSignificant_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<std::string>("text");
        QTest::addRow("a loss a period in percent") << 0.00479226 << 3 << std::string("0.00479");
        QTest::addRow("tens") << 12.345 << 3 << std::string("12.3");
        // Digits before the point are never cut to the asked count: 1234.6 keeps four although
        // three were asked for.
        QTest::addRow("no decimals needed") << 1234.6 << 3 << std::string("1235");
        // The decimals must follow from the rounded value: 9.996 taken as one digit before the
        // point would get two decimals and read 10.00, four digits instead of three.
        QTest::addRow("rounds up a digit") << 9.996 << 3 << std::string("10.0");
        QTest::addRow("rounds up below 1") << 0.09996 << 3 << std::string("0.100");
        QTest::addRow("negative") << -15.61 << 3 << std::string("-15.6");
        QTest::addRow("zero") << 0.0 << 3 << std::string("0");
    }

    void formatSignificant()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(std::string, text);
        QCOMPARE(::formatSignificant(value, digits), text);
    }

    void readingsDocument()
    {
        const std::uint32_t readingsMs[] = {7340, 9350, 11360, 27440};
        // Times count from the first reading: 27440 - 7340 = 20100 ms gives 20.10, and 27440 -
        // 11360 gives the interval 16.08. The first row has no interval, so its dt_s stays empty.
        QCOMPARE(readingsCsv(readingsMs, -30, 150, 100),
                 std::string("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r\n"
                             "1,0.00,,100,-30,150\r\n"
                             "2,2.01,2.01,100,-30,150\r\n"
                             "3,4.02,2.01,100,-30,150\r\n"
                             "4,20.10,16.08,100,-30,150\r\n"));
        QCOMPARE(readingsCsv({}, 10, 0, 100),
                 std::string("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r\n"));
    }

    // t_s must read as the log line does, rounding and the 2^32 wrap included.
    void timesAsTheLogShowsThem_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        QTest::addRow("half hundredths") << QList<std::uint32_t>{0, 5, 15, 25, 1005, 2675};
        QTest::addRow("mid-run start") << QList<std::uint32_t>{7340, 27440, 1234567};
        // The last reading is 10 - 2147483650 modulo 2^32 = 2147483656 ms after the first, which a
        // signed 32-bit difference could not hold.
        QTest::addRow("across the wrap")
            << QList<std::uint32_t>{2147483650u, 2147485660u, 4294967290u, 10u};
    }

    void timesAsTheLogShowsThem()
    {
        QFETCH(QList<std::uint32_t>, readingsMs);
        const std::vector<std::uint32_t> readings(readingsMs.begin(), readingsMs.end());
        std::istringstream document(readingsCsv(readings, 0, 0, 10));
        std::string row;
        std::getline(document, row);
        // One record serves all the readings, since the number and time in each line depend on
        // those before.
        MeasureRecord record;
        for (const std::uint32_t clockMs : readings) {
            std::getline(document, row);
            const std::string line = takeReading(record, clockMs, -1).line; // "n - t.tt s"
            const std::size_t dash = line.find(" - ");
            // For "2 - 2.01 s" the dash is at 1 and the size is 10, so four characters from
            // position 4 give "2.01", and expected is "2,2.01".
            const std::string expected =
                line.substr(0, dash) + "," + line.substr(dash + 3, line.size() - dash - 5);
            // The closing comma is compared too, so that a t_s with extra digits cannot pass as a
            // prefix.
            QCOMPARE(row.substr(0, expected.size() + 1), expected + ",");
        }
    }

    // The GUI sets the C locale from the environment, and a C++ global locale
    // could be set too; under a decimal comma both must leave the point alone.
    void pointUnderACommaLocale()
    {
        const char *previous = std::setlocale(LC_ALL, nullptr);
        // Copied because a later setlocale may overwrite the string that the pointer refers to.
        const std::string restore = previous ? previous : "C";
        std::locale previousGlobal;
        try {
            previousGlobal = std::locale::global(std::locale("sk_SK.UTF-8"));
        } catch (const std::runtime_error &) {
            QSKIP("no sk_SK.UTF-8 locale: localedef or the locales package is missing");
        }
        std::setlocale(LC_ALL, "sk_SK.UTF-8");
        char printed[16];
        std::snprintf(printed, sizeof printed, "%.2f", 2.01);
        std::ostringstream streamed;
        streamed << 2.5;
        const std::string fixed = ::formatFixed(2.01, 2);
        const std::uint32_t readingsMs[] = {0, 2010};
        const std::string document = readingsCsv(readingsMs, 0, 0, 10);
        // Restored ahead of the checks, because a failing QCOMPARE returns at once and would leave
        // the comma locale to later tests. The C locale comes second, as std::locale::global can
        // set it as well.
        std::locale::global(previousGlobal);
        std::setlocale(LC_ALL, restore.c_str());

        // These two prove that the comma was really in force; without them the point below would
        // show nothing.
        QCOMPARE(std::string(printed), std::string("2,01"));
        QCOMPARE(streamed.str(), std::string("2,5"));
        QCOMPARE(fixed, std::string("2.01"));
        QVERIFY2(document.ends_with("2,2.01,2.01,10,0,0\r\n"), document.c_str());
    }
};

QTEST_GUILESS_MAIN(TestResultsText)
#include "tst_resultstext.moc"
