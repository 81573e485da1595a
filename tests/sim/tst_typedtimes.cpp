// Stopwatch times as students type and paste them: every form a time may
// take and every separator between times, to the ms; and each refusal as the
// dialog shows it, naming the first value at fault and its place.
#include "sim/TypedTimes.h"

#include <QTest>
#include <string>
#include <vector>

// Checks how readTypedTimes cuts pasted text into times in whole ms, and how it refuses text it
// can't take. One table holds lists that must be read exactly, the other holds faulty texts with
// the full Slovak sentence expected. Each row also names the timing, because the rules differ:
// repeated periods must be positive, while laps may start at 0 but must rise. A refusal must leave
// no times behind.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(RealTiming)

namespace {

constexpr RealTiming Repeated = RealTiming::RepeatedPeriods;
constexpr RealTiming Split = RealTiming::SplitTimes;

// count copies of piece, each followed by separator.
std::string repeated(const std::string &piece, const std::string &separator, int count)
{
    // The separator also follows the last piece, so the long lists built here end in a separator
    // as pasted columns do.
    std::string text;
    for (int i = 0; i < count; ++i)
        (text += piece) += separator;
    return text;
}

} // namespace

class TestTypedTimes : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<RealTiming>("timing");
        QTest::addColumn<QList<qint64>>("timesMs");

        QTest::addRow("lines, decimal commas")
            << std::string("20,12\n20,05\n20,21") << Repeated << QList<qint64>{20120, 20050, 20210};
        QTest::addRow("spaces, decimal points")
            << std::string("20.12 20.05 20.21") << Repeated << QList<qint64>{20120, 20050, 20210};
        // CR and LF together part two times, and the last line end does not open an empty third
        // one.
        QTest::addRow("CRLF with a last line end")
            << std::string("20,12\r\n20,05\r\n") << Repeated << QList<qint64>{20120, 20050};
        QTest::addRow("a spreadsheet's row: tabs")
            << std::string("20,12\t20,05\t20,21\r\n") << Repeated
            << QList<qint64>{20120, 20050, 20210};
        // A column copied from a spreadsheet: a byte order mark first, and
        // cells padded with no-break spaces.
        QTest::addRow("a spreadsheet's column")
            << std::string("\ufeff20,12\u00a0\r\n\u00a020,05\r\n20,21\r\n") << Repeated
            << QList<qint64>{20120, 20050, 20210};
        // A run of mixed separators counts as one, and those at the ends yield no empty values.
        QTest::addRow("semicolons, runs of separators at both ends")
            << std::string(" ;;\n 20;21 ;\t\n\n 22 ; ") << Repeated
            << QList<qint64>{20000, 21000, 22000};
        // Leading zeros change nothing: 007,5 is 7.5 s.
        QTest::addRow("whole seconds, leading zeros")
            << std::string("20 007,5 0,5") << Repeated << QList<qint64>{20000, 7500, 500};
        // 1:05,32 is 60 + 5.32 s, hence 65 320 ms.
        QTest::addRow("m:ss and m:ss,ss") << std::string("1:05,32 0:59,99 2:00") << Repeated
                                          << QList<qint64>{65320, 59990, 120000};
        // The leading part has no limit of 60: 75 minutes and 0.5 s make 4500.5 s. Minutes are
        // held below 60 only after hours, as the refused 1:60:00 shows.
        QTest::addRow("minutes past the hour on a stopwatch without hours")
            << std::string("75:00.5") << Repeated << QList<qint64>{4'500'500};
        // 1:02:03 is 3600 + 120 + 3 = 3723 s.
        QTest::addRow("h:mm:ss and h:mm:ss.ss")
            << std::string("1:02:03 0:00:05.5") << Repeated << QList<qint64>{3'723'000, 5500};
        // The fourth decimal decides, a half up; what follows it does not.
        QTest::addRow("rounded to the ms") << std::string("1,0005 1,00049999 1,9995 2,0014999")
                                           << Repeated << QList<qint64>{1001, 1000, 2000, 2001};
        // 277 h, 46 min and 40 s are 997 200 + 2760 + 40 = 1 000 000 s. The extra 0.0004 s rounds
        // away, so the limit is inclusive and tested on the rounded time.
        QTest::addRow("10^6 s as seconds and as h:mm:ss")
            << std::string("1000000 277:46:40,0004") << Repeated
            << QList<qint64>{1'000'000'000, 1'000'000'000};
        // A first lap time of 0 is the start of the watch and is valid, though the same 0 is
        // refused among repeated periods.
        QTest::addRow("laps from the start") << std::string("0\n8,05\n16,10\n24,12") << Split
                                             << QList<qint64>{0, 8050, 16100, 24120};
        QTest::addRow("laps past a minute")
            << std::string("58,31 1:06,40 1:14,52") << Split << QList<qint64>{58310, 66400, 74520};
        // The times round to 8050 and 8051 ms, and a single ms between them is enough to count as
        // later.
        QTest::addRow("laps a ms apart")
            << std::string("8,0504 8,0506") << Split << QList<qint64>{8050, 8051};
        // With points as decimal marks a comma can only separate, so it is taken as one, also
        // right before a line end.
        QTest::addRow("a comma and a space between, decimal points")
            << std::string("15.6, 15.54,\n15.58") << Repeated << QList<qint64>{15600, 15540, 15580};
        // A thousand is the largest list accepted; the refused table has a row with one more.
        QList<qint64> thousand(1000, 2000);
        QTest::addRow("1 000 times") << repeated("2", "\n", 1000) << Repeated << thousand;
    }
    void accepted()
    {
        QFETCH(std::string, text);
        QFETCH(RealTiming, timing);
        QFETCH(QList<qint64>, timesMs);
        const TypedTimes read = readTypedTimes(text, timing);
        QVERIFY2(!read.error, read.error ? read.error->slovak().c_str() : "");
        // The times are copied into the column's own type so that both sides of the comparison
        // match.
        QCOMPARE(QList<qint64>(read.timesMs.begin(), read.timesMs.end()), timesMs);
    }

    void refused_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<RealTiming>("timing");
        QTest::addColumn<QString>("message");

        // The place in the sentence counts values from 1, and the two good times before the fault
        // do not hide it.
        QTest::addRow("two decimal commas") << std::string("20,12 20,05 20,1,5") << Repeated
                                            << QStringLiteral("3. čas „20,1,5“ nie je číslo");
        // No half-written numbers: a mark needs digits on both sides.
        QTest::addRow("no digit before the mark")
            << std::string(",5") << Repeated << QStringLiteral("1. čas „,5“ nie je číslo");
        // A comma at the very end of the text is a half-written number, not a separator, so this
        // gets the ordinary sentence, unlike the lists with commas between times further down.
        QTest::addRow("no digit after the mark")
            << std::string("20 20,") << Repeated << QStringLiteral("2. čas „20,“ nie je číslo");
        QTest::addRow("an exponent")
            << std::string("2e1") << Repeated << QStringLiteral("1. čas „2e1“ nie je číslo");
        QTest::addRow("a plus") << std::string("+20") << Repeated
                                << QStringLiteral("1. čas „+20“ nie je číslo");
        // After a colon the seconds need two digits, as 1:5 could mean 1:05 or 1:50.
        QTest::addRow("one digit of seconds after minutes")
            << std::string("1:5") << Repeated << QStringLiteral("1. čas „1:5“ nie je číslo");
        QTest::addRow("60 seconds")
            << std::string("1:60") << Repeated << QStringLiteral("1. čas „1:60“ nie je číslo");
        QTest::addRow("60 minutes in an hour") << std::string("1:60:00") << Repeated
                                               << QStringLiteral("1. čas „1:60:00“ nie je číslo");
        QTest::addRow("days") << std::string("1:00:00:00") << Repeated
                              << QStringLiteral("1. čas „1:00:00:00“ nie je číslo");
        // Only the last part may carry a fraction.
        QTest::addRow("a fraction of a minute")
            << std::string("1,5:30") << Repeated << QStringLiteral("1. čas „1,5:30“ nie je číslo");
        // With decimal commas a comma between times could be either: refused, not guessed.
        QTest::addRow("a comma as a separator, decimal commas")
            << std::string("20,12, 20,05") << Repeated
            << QStringLiteral("čiarka je tu desatinná aj medzi časmi: oddeľte časy medzerou "
                              "alebo bodkočiarkou");
        // The first time has a point, so its comma would separate, but 20,05 then uses the comma
        // as a decimal mark. The clash is reported instead of a fault in one value.
        QTest::addRow("a decimal comma after a separating one")
            << std::string("20.12, 20,05") << Repeated
            << QStringLiteral("čiarka je tu desatinná aj medzi časmi: oddeľte časy medzerou "
                              "alebo bodkočiarkou");
        // The space parts the unit from the number, so the unit is blamed as the second value.
        QTest::addRow("a unit") << std::string("20,12 s") << Repeated
                                << QStringLiteral("2. čas „s“ nie je číslo");
        // The value quoted on one line of valid text, however it was typed.
        QTest::addRow("a control character and a byte that is not UTF-8")
            << std::string("2\x01\xff") << Repeated
            << QStringLiteral("1. čas „2\ufffd\ufffd“ nie je číslo");
        // The quote stops after 20 characters and an ellipsis. They are characters and not bytes:
        // ť and ú take two bytes each in UTF-8.
        QTest::addRow("a long value shortened")
            << std::string("dvadsaťsekúnd-a-dvanásť-stotín") << Repeated
            << QStringLiteral("1. čas „dvadsaťsekúnd-a-dvan…“ nie je číslo");
        // A page of prose stops at its first word; it is never a list.
        QTest::addRow("a pasted page of prose")
            << repeated("Kyvadlo sa kýve pod otočným bodom a závažie ho ťahá späť.", "\n", 20'000)
            << Repeated << QStringLiteral("1. čas „Kyvadlo“ nie je číslo");

        // One decimal mark must serve the whole list. The plain 20 has none and takes no side, so
        // the sentence names the first and third values.
        QTest::addRow("a comma, then a point")
            << std::string("20,12 20 20.05") << Repeated
            << QStringLiteral("1. čas „20,12“ má desatinnú čiarku, ale 3. čas „20.05“ bodku");
        // The mark inside an m:ss time counts as well.
        QTest::addRow("a point, then a comma in m:ss")
            << std::string("58 58.31 1:06,40") << Split
            << QStringLiteral("2. čas „58.31“ má desatinnú bodku, ale 3. čas „1:06,40“ čiarku");

        // The half ms rounds up to 1 000 000 001 ms, one past the limit, whereas the accepted
        // 277:46:40,0004 rounds down onto it.
        QTest::addRow("above 10^6 s") << std::string("1000000,0005") << Repeated
                                      << QStringLiteral("1. čas „1000000,0005“ je mimo rozsahu");
        QTest::addRow("above 10^6 s as h:mm:ss")
            << std::string("277:46:40,001") << Repeated
            << QStringLiteral("1. čas „277:46:40,001“ je mimo rozsahu");
        // The value doesn't fit in 64 bits, so it must be caught before it can wrap into a small
        // or negative time.
        QTest::addRow("beyond 64 bits")
            << std::string("20 99999999999999999999999999") << Split
            << QStringLiteral("2. čas „99999999999999999999…“ je mimo rozsahu");

        QTest::addRow("a zero time")
            << std::string("20,12 0") << Repeated << QStringLiteral("2. čas „0“ nie je kladný");
        // The sign is judged after rounding: 0.4 ms becomes 0.
        QTest::addRow("zero once rounded")
            << std::string("0,0004") << Repeated << QStringLiteral("1. čas „0,0004“ nie je kladný");
        // A minus is read as part of a number and refused for its sign, while a plus makes the
        // value no number at all.
        QTest::addRow("a negative time")
            << std::string("-20,12") << Repeated << QStringLiteral("1. čas „-20,12“ nie je kladný");
        // Laps have a sentence of their own, since zero is allowed among them and "not positive"
        // would be wrong.
        QTest::addRow("a negative lap")
            << std::string("-1 2") << Split << QStringLiteral("1. čas „-1“ je záporný");
        // Each lap is compared with the one just before it, and both are quoted as typed.
        QTest::addRow("laps going back")
            << std::string("0 8,05 16,10 8,01") << Split
            << QStringLiteral("4. čas „8,01“ nie je neskôr ako predchádzajúci „16,10“");
        QTest::addRow("a lap twice")
            << std::string("8,05\n8,05") << Split
            << QStringLiteral("2. čas „8,05“ nie je neskôr ako predchádzajúci „8,05“");
        // 1:08,0504 is 68.0504 s, and both times round to 68 050 ms. Laps must strictly rise in
        // whole ms, so a difference lost in rounding is no difference.
        QTest::addRow("laps the same once rounded")
            << std::string("1:08,0504 68,0501") << Split
            << QStringLiteral("2. čas „68,0501“ nie je neskôr ako predchádzajúci „1:08,0504“");

        QTest::addRow("nothing") << std::string() << Repeated
                                 << QStringLiteral("nie je zadaný žiadny čas");
        QTest::addRow("separators only") << std::string("\ufeff \r\n\t;\u00a0") << Split
                                         << QStringLiteral("nie je zadaný žiadny čas");
        // A single press marks no interval, so laps need at least two times.
        QTest::addRow("one lap") << std::string("8,05\n") << Split
                                 << QStringLiteral("stopky po kolách potrebujú aspoň dva časy");
        QTest::addRow("1 001 times")
            << repeated("2", " ", 1001) << Repeated << QStringLiteral("viac ako 1\u00a0000 časov");
        // The numbers 1 to 100 000 rise steadily and stay under 10^6 s, so the length of the list
        // is the only fault.
        std::string laps;
        for (int i = 1; i <= 100'000; ++i)
            (laps += std::to_string(i)) += "\r\n";
        QTest::addRow("10^5 laps") << laps << Split << QStringLiteral("viac ako 1\u00a0000 časov");
        // The first fault wins, even over one further on that is worse.
        QTest::addRow("the first fault wins")
            << std::string("20 x 0") << Repeated << QStringLiteral("2. čas „x“ nie je číslo");
    }
    void refused()
    {
        QFETCH(std::string, text);
        QFETCH(RealTiming, timing);
        QFETCH(QString, message);
        const TypedTimes read = readTypedTimes(text, timing);
        QVERIFY(read.error);
        QCOMPARE(QString::fromStdString(read.error->slovak()), message);
        // A caller never gets the good times that stood before the fault: here 20 in "20 x 0" must
        // not remain.
        QVERIFY(read.timesMs.empty());
    }
};

// These tests need no window system, so this main creates only a core application.
QTEST_GUILESS_MAIN(TestTypedTimes)
#include "tst_typedtimes.moc"
