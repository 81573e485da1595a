// Shown numbers carry the minus sign of print; what a program reads back
// (files, the clipboard's spreadsheet text) keeps the hyphen it parses.
#include "ui/common/NumberFormat.h"

#include <QTest>

// Formats the same input for both readers, since a change made for one can easily leak into the
// other. Slovak and Czech both write a decimal comma, so a point left in the output shows up as
// well.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void signsForTheirReader_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("forPerson");
        QTest::addColumn<QString>("forProgram");
        QTest::newRow("negative") << -0.38 << 2 << QStringLiteral("\u22120,38") << "-0,38";
        QTest::newRow("positive") << 0.38 << 2 << "0,38"
                                  << "0,38";
        // As the log writes it: a value that rounds to zero has no sign.
        QTest::newRow("negative rounding to zero") << -0.004 << 2 << "0,00"
                                                   << "0,00";
        QTest::newRow("negative whole") << -12.0 << 0 << QStringLiteral("\u221212") << "-12";
    }
    void signsForTheirReader()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, forPerson);
        QFETCH(QString, forProgram);
        const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
        QCOMPARE(NumberFormat(slovak, NumberFormat::Reader::Person)(value, decimals), forPerson);
        // With no reader given, the format is the one for programs, so a caller has to ask for the
        // printed minus.
        QCOMPARE(NumberFormat(slovak)(value, decimals), forProgram);
    }

    void signedFixedKeepsItsPlusAndTakesTheMinus()
    {
        const NumberFormat person(QLocale(QLocale::Czech), NumberFormat::Reader::Person);
        // The plus comes from signedFixed, as the same format writes a plain 0,38 without one.
        QCOMPARE(signedFixed(0.24, 2, person), QStringLiteral("+0,24"));
        QCOMPARE(signedFixed(-0.24, 2, person), QStringLiteral("\u22120,24"));
    }

    // A hyphen becomes a minus when a digit follows it and the text before it is empty or ends in
    // a space, an opening bracket or an equals sign. After a digit, a letter or a closing bracket
    // it stays, as it does before a space. Decimal points turn into commas along the way.
    void proseMarksOnlySigns_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("shown");
        QTest::newRow("after a space") << "Vplyv amplitúdy na g: -0.38 %."
                                       << QStringLiteral("Vplyv amplitúdy na g: \u22120,38 %.");
        QTest::newRow("opening the text") << "-1.4 u(g)" << QStringLiteral("\u22121,4 u(g)");
        QTest::newRow("in brackets") << "a (-0.01 ± 0.03 s²)"
                                     << QStringLiteral("a (\u22120,01 ± 0,03 s²)");
        QTest::newRow("after an equals sign") << "Δ=-2" << QStringLiteral("Δ=\u22122");
        QTest::newRow("a range") << "10-20 °"
                                 << "10-20 °";
        QTest::newRow("a date") << "2026-12-18"
                                << "2026-12-18";
        QTest::newRow("a word's hyphen") << "x-2, u(T)-1"
                                         << "x-2, u(T)-1";
        QTest::newRow("a dash between words") << "rýchlo - 2 krát"
                                              << "rýchlo - 2 krát";
    }
    void proseMarksOnlySigns()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, shown);
        const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
        // The rows that must stay as they are contain no decimal point, so their whole text is
        // compared unchanged.
        QCOMPARE(NumberFormat(slovak, NumberFormat::Reader::Person).prose(sentence), shown);
        // The spreadsheet's reader keeps the hyphens; only the decimal mark changes.
        QVERIFY(!NumberFormat(slovak).prose(sentence).contains(MinusSign));
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
