/*
 * Checks the CSV document of a run's readings: its exact bytes, its times against the log lines,
 * and its decimal point under a comma locale. Rows of clock times are written by readingsCsv in
 * one go and also passed to takeReading in turn, and the t_s fields are held against the text of
 * the log lines. The locale test alters the whole process, so it collects its results first,
 * restores the locales and only then compares.
 */
#include "sim/MeasureRecord.h"
#include "sim/NumberText.h"
#include "sim/RunCsv.h"

#include <QTest>
#include <clocale>
#include <cstdio>
#include <locale>
#include <sstream>
#include <stdexcept>

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(QList<std::uint32_t>)

class TestRunCsv : public QObject
{
    Q_OBJECT

private slots:
    void readingsDocument()
    {
        const std::uint32_t readingsMs[] = {7340, 9350, 11360, 27440};
        // The arguments come as angle, speed, length, while the columns run length, angle, speed;
        // three different values show up any swap.
        QCOMPARE(readingsCsv(readingsMs, -30, 150, 100),
                 std::string("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r\n"
                             "1,0.00,,100,-30,150\r\n"
                             "2,2.01,2.01,100,-30,150\r\n"
                             "3,4.02,2.01,100,-30,150\r\n"
                             "4,20.10,16.08,100,-30,150\r\n"));
        // Without readings the header row still stands, ended by its line break.
        QCOMPARE(readingsCsv({}, 10, 0, 100),
                 std::string("n,t_s,dt_s,length_cm,angle_deg,speed_cm_s\r\n"));
    }

    // t_s must read as the log line does, rounding and the 2^32 wrap included.
    void timesAsTheLogShowsThem_data()
    {
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        // Most of these times end in 5 ms, halfway between two hundredths, where two ways of
        // rounding would part: 2675 ms is 2.675 s.
        QTest::addRow("half hundredths") << QList<std::uint32_t>{0, 5, 15, 25, 1005, 2675};
        QTest::addRow("mid-run start") << QList<std::uint32_t>{7340, 27440, 1234567};
        QTest::addRow("across the wrap")
            << QList<std::uint32_t>{2147483650u, 2147485660u, 4294967290u, 10u};
    }

    void timesAsTheLogShowsThem()
    {
        QFETCH(QList<std::uint32_t>, readingsMs);
        const std::vector<std::uint32_t> readings(readingsMs.begin(), readingsMs.end());
        std::istringstream document(readingsCsv(readings, 0, 0, 10));
        std::string row;
        // Skips the header, so that each getline in the loop yields the row of its reading. The
        // carriage return stays at the row's end, beyond the part compared.
        std::getline(document, row);
        MeasureRecord record;
        for (const std::uint32_t clockMs : readings) {
            std::getline(document, row);
            const std::string line = takeReading(record, clockMs, -1).line; // "n - t.tt s"
            const std::size_t dash = line.find(" - ");
            // Cuts the " - " and the final " s" out of the log line: 3 + 2 characters, hence the
            // 5.
            const std::string expected =
                line.substr(0, dash) + "," + line.substr(dash + 3, line.size() - dash - 5);
            QCOMPARE(row.substr(0, expected.size() + 1), expected + ",");
        }
    }

    // The GUI sets the C locale from the environment, and a C++ global locale
    // could be set too; under a decimal comma both must leave the point alone.
    void pointUnderACommaLocale()
    {
        const char *previous = std::setlocale(LC_ALL, nullptr);
        const std::string restore = previous ? previous : "C";
        std::locale previousGlobal;
        try {
            // A missing locale makes the std::locale constructor throw before the global one is
            // replaced, so the skip has nothing to restore.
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
        std::locale::global(previousGlobal);
        std::setlocale(LC_ALL, restore.c_str());

        // Shows that printf and streams did write a comma, so the points found next are no
        // accident of the default locale.
        QCOMPARE(std::string(printed), std::string("2,01"));
        QCOMPARE(streamed.str(), std::string("2,5"));
        QCOMPARE(fixed, std::string("2.01"));
        // 2010 ms after the first reading gives 2.01 for both t_s and dt_s; a decimal comma would
        // also split the fields.
        QVERIFY2(document.ends_with("2,2.01,2.01,10,0,0\r\n"), document.c_str());
    }
};

// Runs without a GUI application. The moc output is included below because the Q_OBJECT class is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRunCsv)
#include "tst_runcsv.moc"
