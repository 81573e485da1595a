/*
 * Checks the text made from doubles at a fixed number of decimals and at a number of significant
 * digits. Qt Test runs each _data slot first, then calls the slot it is named after once per row.
 */
#include "sim/NumberText.h"

#include <QTest>
#include <string>

Q_DECLARE_METATYPE(std::string)

class TestNumberText : public QObject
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
        // 2.5 and -0.125 are exact in binary, so both are true ties and go to the even digit.
        QTest::addRow("no decimals") << 2.5 << 0 << std::string("2");
        QTest::addRow("negative") << -0.125 << 2 << std::string("-0.12");
        // A result that rounds to zero loses its minus sign.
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
        // The qualifier is needed: inside the class the plain name finds this slot.
        QCOMPARE(::formatFixed(value, decimals), text);
    }

    void formatSignificant_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<std::string>("text");
        QTest::addRow("a loss a period in percent") << 0.00479226 << 3 << std::string("0.00479");
        QTest::addRow("tens") << 12.345 << 3 << std::string("12.3");
        // Whole digits are kept even beyond the count asked for.
        QTest::addRow("no decimals needed") << 1234.6 << 3 << std::string("1235");
        // Rounding can add a digit: two decimals would give 10.00, four digits, so one decimal is
        // dropped.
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
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
