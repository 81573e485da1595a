// A value typed into a field of the real-run dialog: a length with or
// without its unit, an angle, a count; each refusal a sentence that says what
// the field holds and, where a bare number reads as metres, what it would be.
#include "sim/TypedQuantity.h"

#include <QTest>
#include <string>

// Checks how a typed length, angle or count turns into a scaled whole number, or into a refusal
// whose Slovak sentence is compared word for word. Two data tables drive readTypedLength and
// readTypedNumber, with -1 in the expected column marking a refusal, and one plain test covers a
// length field with other limits. A result must carry either a value or an error: each branch
// checks that the other is absent.
Q_DECLARE_METATYPE(std::string)

namespace {

// The real pendulum's length: 1 cm to 100 m, in hundredths of a cm.
constexpr std::int64_t MinL = 100;
// 1'000'000 hundredths are 10 000 cm, the 100 m that the refusals name.
constexpr std::int64_t MaxL = 1'000'000;

} // namespace

class TestTypedQuantity : public QObject
{
    Q_OBJECT

private slots:
    void length_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<qint64>("hundredthsCm"); // -1: refused
        QTest::addColumn<std::string>("message");

        QTest::addRow("bare, in cm") << std::string("60") << qint64(6000) << std::string();
        QTest::addRow("spaces around") << std::string(" 60 ") << qint64(6000) << std::string();
        QTest::addRow("cm") << std::string("60 cm") << qint64(6000) << std::string();
        QTest::addRow("cm without a space, comma")
            << std::string("60,5cm") << qint64(6050) << std::string();
        // 0.6 m is 60 cm, so it scales to the same 6000 as a bare 60; the comma and the point are
        // equal as decimal marks.
        QTest::addRow("m, comma") << std::string("0,6 m") << qint64(6000) << std::string();
        QTest::addRow("m, point") << std::string("0.6m") << qint64(6000) << std::string();
        QTest::addRow("mm") << std::string("600 mm") << qint64(6000) << std::string();
        QTest::addRow("a no-break space before the unit")
            << std::string("2,5\u00a0m") << qint64(25000) << std::string();
        // 60.555 cm is 6055.5 hundredths, and the half goes up to 6056.
        QTest::addRow("hundredths, a half up")
            << std::string("60,555") << qint64(6056) << std::string();
        // 6055.49 hundredths go down. Rounding in two steps, first to 60.555, would wrongly end at
        // 6056.
        QTest::addRow("below the half") << std::string("60,5549") << qint64(6055) << std::string();
        // 600.05 mm are 60.005 cm, or 6000.5 hundredths, so rounding has to come after the unit is
        // converted.
        QTest::addRow("mm to a hundredth of a cm")
            << std::string("600,05 mm") << qint64(6001) << std::string();
        // Both limits belong to the range: 100 m here and 10 mm in the next row are accepted
        // exactly at the ends.
        QTest::addRow("the ends of the range")
            << std::string("100 m") << qint64(1'000'000) << std::string();
        QTest::addRow("1 cm") << std::string("10 mm") << qint64(100) << std::string();

        // As centimetres 0.6 is too short, but as metres it would fit, so the sentence offers 60
        // cm. The value is still refused, and quoted with the mark it was typed with.
        QTest::addRow("bare metres") << std::string("0,6") << qint64(-1)
                                     << std::string("L musí byť od 1 cm do 100 m; 0,6 vyzerá "
                                                    "ako metre — 60 cm?");
        QTest::addRow("bare metres, point")
            << std::string("0.85") << qint64(-1)
            << std::string("L musí byť od 1 cm do 100 m; 0.85 vyzerá ako metre — 85 cm?");
        // A written unit rules out the guess about metres. This sentence shows the number with a
        // point although a comma was typed.
        QTest::addRow("below 1 cm, with its unit")
            << std::string("0,5 cm") << qint64(-1)
            << std::string("L musí byť od 1 cm do 100 m; zadané je 0.5 cm.");
        QTest::addRow("above 100 m") << std::string("200 m") << qint64(-1)
                                     << std::string("L musí byť od 1 cm do 100 m; zadané je "
                                                    "200 m.");
        // Zero would be out of range in metres too, so no metres are suggested; the bare number is
        // shown with cm.
        QTest::addRow("zero") << std::string("0") << qint64(-1)
                              << std::string("L musí byť od 1 cm do 100 m; zadané je 0 cm.");
        // The typed hyphen comes back as a true minus sign, so the expected text holds a different
        // character from the input.
        QTest::addRow("negative") << std::string("-5") << qint64(-1)
                                  << std::string("L musí byť od 1 cm do 100 m; zadané je −5 cm.");
        QTest::addRow("an expression")
            << std::string("=1+1") << qint64(-1)
            << std::string("L „=1+1“ nie je číslo: zadaj číslo, prípadne s jednotkou mm, cm "
                           "alebo m.");
        // Read as a number this would be 100 cm and in range, so the row shows that the notation
        // itself is refused.
        QTest::addRow("an exponent") << std::string("1e2") << qint64(-1)
                                     << std::string("L „1e2“ nie je číslo: zadaj číslo, "
                                                    "prípadne s jednotkou mm, cm alebo m.");
        QTest::addRow("both marks") << std::string("1,000.5") << qint64(-1)
                                    << std::string("L „1,000.5“ nie je číslo: zadaj číslo, "
                                                   "prípadne s jednotkou mm, cm alebo m.");
        QTest::addRow("another unit") << std::string("60 in") << qint64(-1)
                                      << std::string("L „60 in“ nie je číslo: zadaj číslo, "
                                                     "prípadne s jednotkou mm, cm alebo m.");
        QTest::addRow("empty") << std::string("") << qint64(-1) << std::string("Zadaj L.");
        // The quoted text keeps its spaces, and a unit without a number gets a different sentence
        // from an empty field.
        QTest::addRow("a unit alone") << std::string(" m ") << qint64(-1)
                                      << std::string("L „ m “ nie je číslo: zadaj číslo, "
                                                     "prípadne s jednotkou mm, cm alebo m.");
        // Twenty digits exceed a signed 64-bit integer, whose maximum has 19. The answer must
        // still be out of range, not a wrapped value or "not a number".
        QTest::addRow("far too many digits")
            << std::string("99999999999999999999") << qint64(-1)
            << std::string("L musí byť od 1 cm do 100 m; zadané je 99999999999999999999.");
    }

    void length()
    {
        QFETCH(std::string, text);
        QFETCH(qint64, hundredthsCm);
        QFETCH(std::string, message);
        const TypedQuantity read = readTypedLength(text, "L", MinL, MaxL);
        if (hundredthsCm < 0) {
            QVERIFY(!read.scaled);
            QVERIFY(read.error);
            QCOMPARE(read.error->slovak(), message);
        } else {
            // The description may be evaluated even when the check passes, so the conditional
            // keeps an absent error from being dereferenced.
            QVERIFY2(!read.error, read.error ? read.error->slovak().c_str() : "");
            // Comparing whole optionals makes a missing value fail the test without being
            // dereferenced.
            QCOMPARE(read.scaled, std::optional<std::int64_t>(hundredthsCm));
        }
    }

    // u(L) is often below a cm: a bare small number is no mistaken metre there.
    void uncertaintyIsNoMetre()
    {
        // The lower limit is 0, so 0.5 cm is simply 50 hundredths; under the limits used in
        // length() a bare 0,5 would be too short.
        const TypedQuantity half = readTypedLength("0,5", "u(L)", 0, 10'000);
        QCOMPARE(half.scaled, std::optional<std::int64_t>(50));
        // 2 m are 20 000 hundredths against a limit of 10 000, which the sentence writes as 1 m.
        const TypedQuantity far = readTypedLength("2 m", "u(L)", 0, 10'000);
        QVERIFY(far.error);
        QCOMPARE(far.error->slovak(), std::string("u(L) musí byť od 0 cm do 1 m; zadané je 2 m."));
    }

    void number_data()
    {
        QTest::addColumn<std::string>("text");
        // Besides the scale, this column selects the field in number(): 0 stands for N and 1 for
        // the amplitude.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<qint64>("scaled"); // -1: refused
        QTest::addColumn<std::string>("message");

        // The amplitude, 0 to 90° in tenths; N, 1 to 1 000.
        QTest::addRow("amplitude") << std::string("7,5") << 1 << qint64(75) << std::string();
        QTest::addRow("amplitude with °")
            << std::string("7.5°") << 1 << qint64(75) << std::string();
        // Zero is a valid result here, which is why number() takes only a negative expected value
        // as a refusal.
        QTest::addRow("amplitude 0") << std::string("0") << 1 << qint64(0) << std::string();
        // 95 scales to 950 tenths, above 900; the sentence adds the degree sign although none was
        // typed.
        QTest::addRow("amplitude above 90")
            << std::string("95") << 1 << qint64(-1)
            << std::string("θₘ musí byť od 0° do 90°; zadané je 95°.");
        QTest::addRow("N") << std::string("20") << 0 << qint64(20) << std::string();
        // Zero has its own sentence giving the reason, where other values outside the range are
        // only told the limits.
        QTest::addRow("N = 0") << std::string("0") << 0 << qint64(-1)
                               << std::string("N = 0: čas nuly periód nič nemeria; N musí byť "
                                              "od 1 do 1\u00a0000.");
        QTest::addRow("N above 1 000")
            << std::string("1001") << 0 << qint64(-1)
            << std::string("N musí byť od 1 do 1\u00a0000; zadané je 1001.");
        // A count is not rounded: 2,5 is refused, while 20,0 below passes because its fraction is
        // zero.
        QTest::addRow("N a fraction") << std::string("2,5") << 0 << qint64(-1)
                                      << std::string("N musí byť celé číslo, nie 2,5.");
        QTest::addRow("N with a zero fraction")
            << std::string("20,0") << 0 << qint64(20) << std::string();
        QTest::addRow("N an expression")
            << std::string("=1+1") << 0 << qint64(-1) << std::string("N „=1+1“ nie je číslo.");
    }

    void number()
    {
        QFETCH(std::string, text);
        QFETCH(int, decimals);
        QFETCH(qint64, scaled);
        QFETCH(std::string, message);
        // The limits are in scaled units, so 900 tenths are 90°, while N with no decimals is
        // limited by 1 and 1000 directly.
        const TypedQuantity read = decimals == 0 ? readTypedNumber(text, "N", "", 0, 1, 1000)
                                                 : readTypedNumber(text, "θₘ", "°", 1, 0, 900);
        if (scaled < 0) {
            QVERIFY(!read.scaled);
            QVERIFY(read.error);
            QCOMPARE(read.error->slovak(), message);
        } else {
            QVERIFY2(!read.error, read.error ? read.error->slovak().c_str() : "");
            QCOMPARE(read.scaled, std::optional<std::int64_t>(scaled));
        }
    }
};

QTEST_MAIN(TestTypedQuantity)
#include "tst_typedquantity.moc"
