// CSV as the program writes and reads it: fields quoted only where they must
// be, records read back with the line each starts on, the UTF-8 check run
// before, and the decimal numbers taken apart.
#include "sim/Csv.h"
#include "sim/Decimal.h"

#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Puts the CSV writer and reader, the UTF-8 check and the decimal lexer through Qt Test's data
// tables: a slot ending in _data fills the rows, and the slot named without that ending fetches
// them by column name and compares. Texts to be read go through readAll, which turns a thrown
// CsvFault into plain values, so good and faulty input are judged alike. A type used as a column
// has to be declared a metatype before addColumn and QFETCH name it.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(CsvDialect)

namespace {

using Records = std::vector<std::vector<std::string>>;

// Every record and the line it starts on, or the fault with its line.
struct ReadBack {
    Records records;
    // Runs parallel to records: one entry for each, counted from 1.
    std::vector<std::size_t> lines;
    // Empty when the text was read to its end; only then is fault empty of meaning too.
    std::optional<std::size_t> faultLine;
    std::string fault;
};

// Drains the reader until next() returns false or throws. Records read before a fault are kept, so
// a caller has to look at faultLine before trusting that they are the whole text.
ReadBack readAll(std::string_view text, char separator = ',')
{
    ReadBack back;
    CsvReader reader(text, separator);
    try {
        while (reader.next()) {
            // Copies the fields into strings of the record's own, so it does not depend on what
            // the reader holds after the following next().
            back.records.emplace_back(reader.fields().begin(), reader.fields().end());
            back.lines.push_back(reader.recordStart());
        }
    } catch (const CsvFault &fault) {
        back.faultLine = fault.line;
        // The Slovak wording is what the faults rows compare in full, so rewording a reason means
        // changing its row too.
        back.fault = fault.reason.slovak();
    }
    return back;
}

} // namespace

// Has to stand outside the unnamed namespace, as the macro works at global scope, and after the
// alias it names.
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(std::vector<std::size_t>)

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void csvField_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("field");
        QTest::addRow("plain") << std::string("2.01") << std::string("2.01");
        QTest::addRow("empty") << std::string() << std::string();
        QTest::addRow("spaces stay bare") << std::string(" a b ") << std::string(" a b ");
        QTest::addRow("comma") << std::string("1,5") << std::string("\"1,5\"");
        // Quoted just as the comma is, though csvField is given no dialect here.
        QTest::addRow("semicolon") << std::string("1;5") << std::string("\"1;5\"");
        // Each inner quote is doubled and a pair put round the whole: 8 characters become 12.
        QTest::addRow("quote") << std::string("say \"hi\"") << std::string("\"say \"\"hi\"\"\"");
        QTest::addRow("only a quote") << std::string("\"") << std::string("\"\"\"\"");
        QTest::addRow("line feed") << std::string("a\nb") << std::string("\"a\nb\"");
        QTest::addRow("carriage return") << std::string("a\rb") << std::string("\"a\rb\"");
        QTest::addRow("non-ASCII stays bare") << std::string("Dĺžka") << std::string("Dĺžka");
    }

    void csvField()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, field);
        // The :: reaches the free function; the bare name would find this slot, which hides it.
        QCOMPARE(::csvField(text), field);
    }

    void csvRow()
    {
        const std::string fields[] = {"a", "", "b,c", "d\"e"};
        QCOMPARE(::csvRow(fields), std::string("a,,\"b,c\",\"d\"\"e\"\r\n"));
        // A row of no fields is still a line end, which the reader would not give back as a
        // record.
        QCOMPARE(::csvRow({}), std::string("\r\n"));
    }

    // What the writer writes, the reader reads back as the same fields.
    void rowsReadBack_data()
    {
        QTest::addColumn<CsvDialect>("dialect");
        // Whatever is not Comma is labelled semicolon, so a further dialect would need a name of
        // its own here.
        for (const CsvDialect dialect : CsvDialects)
            QTest::addRow("%s", dialect == CsvDialect::Comma ? "comma" : "semicolon") << dialect;
    }

    void rowsReadBack()
    {
        QFETCH(CsvDialect, dialect);
        // Both separators occur inside fields, so either dialect meets its own one there and has
        // to quote it.
        const Records rows = {{"n", "t_s", "dt_s"},
                              {"1", "0,5", "a;b"},
                              {"", "\"quoted\"", "two\r\nlines"},
                              {"x\ny", "", ""}};
        std::string text;
        for (const std::vector<std::string> &row : rows)
            text += ::csvRow(row, dialect);
        const ReadBack back = readAll(text, csvSeparator(dialect));
        QVERIFY2(!back.faultLine, back.fault.c_str());
        QCOMPARE(back.records, rows);
        QCOMPARE(back.lines, (std::vector<std::size_t>{1, 2, 3, 5}));
    }

    void reads_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<Records>("records");
        QTest::addColumn<std::vector<std::size_t>>("lines");
        QTest::addRow("LF line ends, none after the last")
            << std::string("a,b\nc,d") << Records{{"a", "b"}, {"c", "d"}}
            << std::vector<std::size_t>{1, 2};
        // Blank lines are accepted only when nothing follows them, and add no record with one
        // empty field.
        QTest::addRow("blank lines at the end")
            << std::string("a\r\n\r\n\n") << Records{{"a"}} << std::vector<std::size_t>{1};
        QTest::addRow("empty fields")
            << std::string(",,\r\n") << Records{{"", "", ""}} << std::vector<std::size_t>{1};
        // Line feeds inside quotes count as lines: the first record covers 1 to 3, so d starts on
        // 4.
        QTest::addRow("a quoted field across lines")
            << std::string("\"a\nb\n\",c\r\nd\r\n") << Records{{"a\nb\n", "c"}, {"d"}}
            << std::vector<std::size_t>{1, 4};
        // Inside quotes a doubled quote stands for one, while a bare pair is an empty field.
        QTest::addRow("doubled quotes, several in a record")
            << std::string("\"a\"\"\",\"\"\"b\",\"\"\r\n") << Records{{"a\"", "\"b", ""}}
            << std::vector<std::size_t>{1};
        QTest::addRow("nothing") << std::string() << Records{} << std::vector<std::size_t>{};
    }

    void reads()
    {
        QFETCH(std::string, text);
        QFETCH(Records, records);
        QFETCH(std::vector<std::size_t>, lines);
        const ReadBack back = readAll(text);
        QVERIFY2(!back.faultLine, back.fault.c_str());
        QCOMPARE(back.records, records);
        QCOMPARE(back.lines, lines);
    }

    void faults_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<std::string>("reason");
        QTest::addRow("blank line before more") << std::string("a\r\n\r\n\r\nb\r\n") << 2
                                                << std::string("prázdny riadok uprostred súboru");
        QTest::addRow("lone CR") << std::string("a\r\nb\rc\r\n") << 2
                                 << std::string("znak CR bez LF za ním; riadky majú končiť "
                                                "CRLF alebo LF");
        QTest::addRow("quote inside a bare field")
            << std::string("a\r\nb\"c\r\n") << 2
            << std::string("úvodzovka vnútri poľa, ktoré nezačína úvodzovkou");
        QTest::addRow("quotes never closed, told where they opened")
            << std::string("a\r\n\"b\r\nc\r\n") << 2
            << std::string("úvodzovky otvorené na tomto riadku sa nikde nezatvárajú");
        QTest::addRow("text after the closing quote, on the line it closes")
            << std::string("\"a\nb\"c\r\n") << 2
            << std::string("za zatváracou úvodzovkou musí byť oddeľovač alebo koniec riadka");
    }

    void faults()
    {
        QFETCH(std::string, text);
        QFETCH(int, line);
        QFETCH(std::string, reason);
        const ReadBack back = readAll(text);
        // QCOMPARE wants the same type on both sides; a text read without a fault leaves faultLine
        // empty and fails here.
        QCOMPARE(back.faultLine, std::optional<std::size_t>(line));
        QCOMPARE(back.fault, reason);
    }

    // -1: the text is well-formed.
    void firstInvalidUtf8_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("offset");
        QTest::addRow("ASCII") << std::string("run,n,t_s\r\n") << -1;
        QTest::addRow("two, three and four bytes")
            << std::string("ĺ\u20ac\U0010FFFF\U00010000") << -1;
        QTest::addRow("a stray continuation byte") << std::string("ab\x80") << 2;
        // The offset is that of the sequence's first byte. C0 AF would spell U+002F, which fits in
        // one byte, so the longer form is refused.
        QTest::addRow("overlong two bytes") << std::string("a\xC0\xAF") << 1;
        QTest::addRow("overlong three bytes") << std::string("\xE0\x80\xAF") << 0;
        // ED A0 80 would decode to U+D800, the first surrogate.
        QTest::addRow("a surrogate") << std::string("x\xED\xA0\x80") << 1;
        // These bytes would decode to U+110000, one past the last code point.
        QTest::addRow("past U+10FFFF") << std::string("\xF4\x90\x80\x80") << 0;
        QTest::addRow("cut short at the end") << std::string("abc\xE2\x82") << 3;
        QTest::addRow("after eight ASCII bytes") << std::string("12345678\xFF") << 8;
        // The z at 12 breaks the sequence, yet the offset is 10, where it began.
        QTest::addRow("a bad third byte") << std::string("0123456789\xE2\x82z") << 10;
    }

    void firstInvalidUtf8()
    {
        QFETCH(std::string, text);
        QFETCH(int, offset);
        const std::optional<std::size_t> bad = ::firstInvalidUtf8(text);
        QCOMPARE(bad ? int(*bad) : -1, offset);
    }

    // whole and fraction as the lexer gives them; "!" for a text it refuses.
    void lexDecimal_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<char>("mark");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<std::string>("whole");
        QTest::addColumn<std::string>("fraction");
        QTest::addColumn<bool>("zero");
        QTest::addRow("whole") << std::string("120") << '.' << false << std::string("120")
                               << std::string() << false;
        // Only zeros before the whole part go; those ending the fraction stay, so 010 keeps its
        // three digits.
        QTest::addRow("leading zeros dropped") << std::string("-0002.010") << '.' << true
                                               << std::string("2") << std::string("010") << false;
        // A whole part of nothing but zeros comes back empty, and the sign survives even though
        // the value is zero.
        QTest::addRow("minus zero")
            << std::string("-0,00") << ',' << true << std::string() << std::string("00") << true;
        QTest::addRow("the other mark")
            << std::string("2,01") << '.' << false << std::string("!") << std::string() << false;
        QTest::addRow("no digits after the mark")
            << std::string("2.") << '.' << false << std::string("!") << std::string() << false;
        QTest::addRow("no digits before the mark")
            << std::string(".5") << '.' << false << std::string("!") << std::string() << false;
        QTest::addRow("plus") << std::string("+1") << '.' << false << std::string("!")
                              << std::string() << false;
        QTest::addRow("exponent") << std::string("1e3") << '.' << false << std::string("!")
                                  << std::string() << false;
        QTest::addRow("space") << std::string(" 1") << '.' << false << std::string("!")
                               << std::string() << false;
        QTest::addRow("empty") << std::string() << '.' << false << std::string("!") << std::string()
                               << false;
    }

    void lexDecimal()
    {
        QFETCH(std::string, text);
        QFETCH(char, mark);
        QFETCH(bool, negative);
        QFETCH(std::string, whole);
        QFETCH(std::string, fraction);
        QFETCH(bool, zero);
        const std::optional<DecimalText> number = ::lexDecimal(text, mark);
        if (whole == "!") {
            QVERIFY(!number);
            return;
        }
        QVERIFY(number.has_value());
        QCOMPARE(number->negative, negative);
        QCOMPARE(std::string(number->whole), whole);
        QCOMPARE(std::string(number->fraction), fraction);
        // A mark with no digits after it is refused, so an accepted number has a mark exactly when
        // its fraction is not empty.
        QCOMPARE(number->hasMark, !fraction.empty());
        QCOMPARE(isZero(*number), zero);
        // An empty whole part counts as 0; it is handled apart because std::stoll throws on an
        // empty string.
        QCOMPARE(digitsValue(number->whole), std::int64_t(whole.empty() ? 0 : std::stoll(whole)));
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
