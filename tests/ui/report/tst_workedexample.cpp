// The worked run of the g lesson redone with a calculator: each line
// formula = substitution = result is read back, its substitution evaluated
// from the digits printed, and the result must be that value rounded to the
// digits it shows; each line takes the values the lines before it printed.
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/common/Language.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/SeriesReport.h"
#include "ui/report/WorkedExample.h"

#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

// Builds synthetic runs, lets WorkedExample print its lines for them, and recomputes those lines
// from their own text instead of comparing them with stored strings. checkWorked splits a line
// with readWorked, evaluates its substitution with Calculator and files it under its formula in a
// map. lineByLine then asks that map which symbols appeared and whether printed results were
// carried into later lines, following the dependencies in Takes. A smaller test feeds checkWorked
// fixed lines, one of them wrong on purpose, so that the checker is tested too. The run vector is
// declared a metatype because it travels through a QTest data column.
Q_DECLARE_METATYPE(std::vector<SeriesRun>)

namespace {

using std::numbers::pi;

// The run builders and exactPeriodS work in radians, while amplitudes are given in degrees or
// tenths of a degree.
constexpr double DegToRad = pi / 180;

// A hand's errors in ms, repeated along a run: enough to give each run a
// scatter of its own, with no run timed exactly.
constexpr int JitterMs[] = {0, 20, -10, 30, -20, 10, -30};

// The part both stopwatch builders share; timesMs stays empty for the caller to fill. Integer
// units keep the typed digits exact: 3440 is 34.40 cm and 50 is 5.0°.
SeriesRun realRun(int lengthHundredthsCm, int amplitudeTenthsDeg, RealTiming timing)
{
    SeriesRun run;
    RealPendulum real;
    real.lengthHundredthsCm = lengthHundredthsCm;
    real.amplitudeTenthsDeg = amplitudeTenthsDeg;
    real.timing = timing;
    run.real = real;
    return run;
}

// Three times of 10 periods each, to the stopwatch's hundredth.
SeriesRun repeatedRun(int lengthHundredthsCm, int amplitudeTenthsDeg, int shift)
{
    SeriesRun run = realRun(lengthHundredthsCm, amplitudeTenthsDeg, RealTiming::RepeatedPeriods);
    const double periodMs =
        exactPeriodS(lengthHundredthsCm / 100.0, amplitudeTenthsDeg / 10.0 * DegToRad) * 1000;
    // Dividing by 10, rounding and multiplying back leaves whole hundredths of a second: 11773 ms
    // becomes 11770 ms. The shift picks the starting place in JitterMs, so shift 0 takes 0, 20,
    // -10 and shift 1 takes 20, -10, 30; the modulo keeps larger shifts inside the seven entries.
    for (int i = 0; i < 3; ++i)
        run.timesMs.push_back(10 * std::llround((10 * periodMs + JitterMs[(i + shift) % 7]) / 10));
    return run;
}

// Seven laps of one period each, cumulative, to the hundredth.
SeriesRun lapRun(int lengthHundredthsCm, int shift, std::vector<std::size_t> leftOut = {})
{
    SeriesRun run = realRun(lengthHundredthsCm, 0, RealTiming::SplitTimes);
    const double periodMs = exactPeriodS(lengthHundredthsCm / 100.0, 0) * 1000;
    // Eight times bound seven laps, hence k runs to 7 inclusive. The jitter is added to the
    // cumulative time, not to the lap, so errors do not pile up along the run.
    for (int k = 0; k <= 7; ++k)
        run.timesMs.push_back(10 * std::llround((k * periodMs + JitterMs[(k + shift) % 7]) / 10));
    // A copy, not a reference: the loop below sets the front element to 0 first, and a reference
    // would then subtract 0 from all the later times. Both terms are multiples of 10 ms, so the
    // differences still are.
    const std::int64_t firstMs = run.timesMs.front();
    for (std::int64_t &t : run.timesMs)
        t -= firstMs;
    // Counted in half periods, as modelRun's halves are: 2 means one full period between
    // neighbouring times.
    run.periodsPerInterval = PeriodsPerInterval{2};
    run.leftOut = std::move(leftOut);
    return run;
}

// The model's run timed by hand at every pass through the bottom (p = ½) or
// at every full swing (p = 1), from the angle given at rest.
SeriesRun modelRun(int lengthCm, int angleDeg, int halves, int shift)
{
    SeriesRun run;
    run.parameters = {angleDeg, 0, lengthCm};
    // Evaluated from left to right in double, so halves / 2 is not an integer division, which
    // would turn 1 into 0. A period of 2 s gives 1000 ms for halves = 1 and 2000 ms for halves =
    // 2.
    const double intervalMs = exactPeriodS(lengthCm, angleDeg * DegToRad) * 1000 * halves / 2;
    // Taking off the first jitter makes the run start at exactly 0. With shift 5 the time at k = 0
    // gets 10 - 10 = 0 ms and the one at k = 1 gets -30 - 10 = -40 ms. These times keep whole
    // milliseconds, unlike the stopwatch runs.
    for (int k = 0; k <= 10; ++k)
        run.timesMs.push_back(std::llround(k * intervalMs) + JitterMs[(k + shift) % 7] -
                              JitterMs[shift % 7]);
    run.periodsPerInterval = PeriodsPerInterval{halves};
    return run;
}

// ---- A calculator --------------------------------------------------------

// Reads what a line substitutes: numbers with the language's decimal mark,
// units after them (ignored, but ° is degrees), · / + −, √, ², 4π², AGM and cos.
class Calculator
{
public:
    Calculator(const QString &text, QChar decimalMark) : text(text), mark(decimalMark) {}

    // Succeeds only if the whole text was read; an unknown unit or a stray sign left at the end
    // gives nullopt rather than the value of the part before it. Reading moves the position and
    // nothing resets it, so a Calculator is good for one call.
    std::optional<double> value()
    {
        const std::optional<double> result = sum();
        skipSpaces();
        if (!result || at < text.size())
            return std::nullopt;
        return result;
    }

private:
    void skipSpaces()
    {
        while (at < text.size() && text[at].isSpace())
            ++at;
    }
    // Steps over the token only if it comes next. A failed try may still have skipped spaces,
    // which is harmless between tokens but is why unit() must look for its leading space before
    // take() runs again.
    bool take(const QString &token)
    {
        skipSpaces();
        if (!text.mid(at).startsWith(token))
            return false;
        at += token.size();
        return true;
    }
    // Lowest level of the descent: sum calls product, product calls root, root calls primary, and
    // a bracket in primary starts again at sum. An operand that cannot be read empties left, which
    // ends the loop and passes the failure up. A leading minus is not accepted.
    std::optional<double> sum()
    {
        std::optional<double> left = product();
        while (left) {
            if (take(QStringLiteral("+")))
                left = plus(left, product(), 1);
            else if (take(QStringLiteral("−")) || take(QStringLiteral("-")))
                left = plus(left, product(), -1);
            else
                break;
        }
        return left;
    }
    static std::optional<double> plus(std::optional<double> a, std::optional<double> b, int sign)
    {
        return a && b ? std::optional(*a + sign * *b) : std::nullopt;
    }
    // Works from left to right, so 4π² · 0,344 m / 1,3814 s² is (39.478 · 0.344) / 1.3814 = 9.831.
    // Division by zero is not refused here, but the infinity it gives cannot pass roundsTo.
    std::optional<double> product()
    {
        std::optional<double> left = root();
        while (left) {
            if (take(QStringLiteral("·"))) {
                const std::optional<double> right = root();
                left = right ? std::optional(*left * *right) : std::nullopt;
            } else if (take(QStringLiteral("/"))) {
                const std::optional<double> right = root();
                left = right ? std::optional(*left / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return left;
    }
    // √ takes a whole root() as its operand, so a ² after the operand is applied before the root:
    // √3² is √9. Other squares are applied to the value just read, brackets included.
    std::optional<double> root()
    {
        if (take(QStringLiteral("√"))) {
            const std::optional<double> under = root();
            return under ? std::optional(std::sqrt(*under)) : std::nullopt;
        }
        std::optional<double> base = primary();
        while (base && take(QStringLiteral("²")))
            base = *base * *base;
        return base;
    }
    std::optional<double> primary()
    {
        if (take(QStringLiteral("("))) {
            const std::optional<double> inner = sum();
            return inner && take(QStringLiteral(")")) ? inner : std::nullopt;
        }
        // The name is taken together with its bracket, and both arguments are full sums, so that
        // cos(…/2) can stand inside.
        if (take(QStringLiteral("AGM("))) {
            std::optional<double> a = sum();
            if (!a || !take(QStringLiteral(",")))
                return std::nullopt;
            std::optional<double> b = sum();
            if (!b || !take(QStringLiteral(")")))
                return std::nullopt;
            // The pair on the right is complete before tie assigns it, so the geometric mean uses
            // the old a and not the new one. The means converge quadratically, so 40 rounds are
            // far more than a double needs.
            for (int i = 0; i < 40; ++i)
                std::tie(a, b) = std::pair{(*a + *b) / 2, std::sqrt(*a * *b)};
            return a;
        }
        if (take(QStringLiteral("cos("))) {
            const std::optional<double> angle = sum();
            return angle && take(QStringLiteral(")")) ? std::optional(std::cos(*angle))
                                                      : std::nullopt;
        }
        return number();
    }
    // Reads digits, an optional decimal part, an optional π or π², then a unit, with no space
    // skipped after the digits. No digit at the start means failure, which is how an unreadable
    // operand comes to light.
    std::optional<double> number()
    {
        skipSpaces();
        const qsizetype start = at;
        while (at < text.size() && text[at].isDigit())
            ++at;
        if (at == start)
            return std::nullopt;
        // The mark counts only with a digit after it. In a language with a decimal comma, "AGM(1,
        // cos(" has to leave the comma after 1 as the separator of the arguments.
        if (at + 1 < text.size() && text[at] == mark && text[at + 1].isDigit()) {
            ++at;
            while (at < text.size() && text[at].isDigit())
                ++at;
        }
        double value = text.mid(start, at - start).replace(mark, QLatin1Char('.')).toDouble();
        if (text.mid(at).startsWith(QStringLiteral("π"))) {
            ++at;
            // The ² after π is taken here, before root() can see it. Otherwise 4π² would be read
            // as (4π)² = 157.9 instead of 4 · π² = 39.48.
            value *= text.mid(at).startsWith(QStringLiteral("²")) ? (++at, pi * pi) : pi;
        }
        unit(value);
        return value;
    }
    // A unit after a number: a space and a known unit, or ° at once.
    void unit(double &value)
    {
        if (text.mid(at).startsWith(QStringLiteral("°"))) {
            ++at;
            value *= pi / 180;
            return;
        }
        // Longer units stand before the units they begin with. Were " s" tried before " s²", the ²
        // of 1,3814 s² would be left for root(), which would square the number to 1.908. The
        // letter test stops " m" from matching the start of a longer word.
        for (const QString &name :
             {QStringLiteral(" m/s²"), QStringLiteral(" s²/m"), QStringLiteral(" s²"),
              QStringLiteral(" s"), QStringLiteral(" m")}) {
            const qsizetype end = at + name.size();
            if (text.mid(at).startsWith(name) && (end == text.size() || !text[end].isLetter())) {
                at = end;
                return;
            }
        }
    }

    QString text;
    QChar mark;
    // Moves forward only; each choice is made from the next token, with no going back.
    qsizetype at = 0;
};

// ---- A worked line read back ---------------------------------------------

struct WorkedLine {
    QString key;          // "u(T) = u(Δt)/p", or "T²" where the formula is the substitution
    QString lhs;          // "u(T)"
    QString substitution; // "0,000275 s / 0,5"
    QString result;       // "0,000550 s"
    double resultValue = 0;
    int resultDecimals = 0;
    QString note; // "(T z nezaokrúhlených hodnôt: 1,42134 s)", or empty
};

// Decides which lines are checked at all: checkWorked passes over a line whose text before the
// first " = " is not listed. A new symbol in the worked example has to be added here, or its lines
// go unchecked.
const QStringList WorkedSymbols{
    QStringLiteral("T"),    QStringLiteral("u(T)"),  QStringLiteral("u(Δt)"),
    QStringLiteral("T²"),   QStringLiteral("u(T²)"), QStringLiteral("g"),
    QStringLiteral("u(g)"), QStringLiteral("T₀"),    QStringLiteral("T(θₘ)/T₀")};

// A number's value and decimals as the language writes it; none for another mark.
std::optional<std::pair<double, int>> readNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    // Decimals are counted in the text, since trailing zeros vanish in the double: "0,000550" has
    // 6, and a number without a mark has 0.
    const qsizetype markAt = text.indexOf(locale.decimalPoint());
    return std::pair{value, markAt < 0 ? 0 : static_cast<int>(text.size() - markAt - 1)};
}

std::optional<WorkedLine> readWorked(QString line, const QLocale &locale)
{
    WorkedLine worked;
    static const QRegularExpression trailingNote(QStringLiteral(" (\\([^()]*\\))$"));
    // The note goes first, so that result ends with its unit and can later be searched for, as it
    // stands, in another line's substitution. The pattern wants a space and a bracket without
    // inner brackets at the very end of the line.
    if (const QRegularExpressionMatch note = trailingNote.match(line); note.hasMatch()) {
        worked.note = note.captured(1);
        line.chop(note.capturedLength(0));
    }
    const QStringList parts = line.split(QStringLiteral(" = "));
    // Three parts are symbol, substitution and result; four have a formula after the symbol.
    // Formula and symbol together make the key, which tells apart several lines for g.
    if (parts.size() < 3 || parts.size() > 4)
        return std::nullopt;
    worked.lhs = parts[0];
    worked.key = parts.size() == 4 ? parts[0] + QStringLiteral(" = ") + parts[1] : parts[0];
    worked.substitution = parts[parts.size() - 2];
    worked.result = parts.back();
    const std::optional<std::pair<double, int>> number =
        readNumber(worked.result.section(QLatin1Char(' '), 0, 0), locale);
    if (!number)
        return std::nullopt;
    std::tie(worked.resultValue, worked.resultDecimals) = *number;
    return worked;
}

// Half a unit of the last digit shown: 9,831 allows 0.0005 either way. The tiny extra terms let a
// value lying exactly on the half pass despite binary rounding, whichever way it was rounded. NaN
// fails the comparison.
bool roundsTo(double value, double shown, int decimals)
{
    return std::abs(value - shown) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-15;
}

// Checks every worked line of these lines; the error, or empty.
QString checkWorked(const QStringList &lines, const QLocale &locale,
                    QMap<QString, QList<WorkedLine>> &byKey)
{
    // Stops at the first bad line. Good lines are added to byKey in the order printed, so front()
    // is the first line of a formula and back() the last; the bad line itself is not added.
    for (const QString &line : lines) {
        if (!WorkedSymbols.contains(line.section(QStringLiteral(" = "), 0, 0)))
            continue;
        const std::optional<WorkedLine> worked = readWorked(line, locale);
        if (!worked)
            return QStringLiteral("not formula = substitution = result: ") + line;
        const std::optional<double> value =
            Calculator(worked->substitution, locale.decimalPoint().front()).value();
        if (!value)
            return QStringLiteral("the calculator cannot read: ") + worked->substitution;
        if (!roundsTo(*value, worked->resultValue, worked->resultDecimals))
            return QStringLiteral("%1 gives %2: %3")
                .arg(worked->substitution)
                .arg(*value, 0, 'g', 10)
                .arg(line);
        byKey[worked->key] << *worked;
    }
    return {};
}

// Key of the g line worked from a single run. It must match the printed formula to the character,
// as must the keys in Takes.
const QString RowGravity = QStringLiteral("g = 4π²·L/T²");

// The substitution of each line takes the results that the lines before it printed.
const QList<QPair<QString, QStringList>> Takes{
    {QStringLiteral("T²"), {QStringLiteral("T")}},
    {QStringLiteral("u(T²) = 2·T·u(T)"), {QStringLiteral("T"), QStringLiteral("u(T)")}},
    {QStringLiteral("u(T) = u(Δt)/p"), {QStringLiteral("u(Δt) = σ/√Σ(k − k̄)²")}},
    {QStringLiteral("T₀ = T/(T(θₘ)/T₀)"),
     {QStringLiteral("T"), QStringLiteral("T(θₘ)/T₀ = 1/AGM(1, cos(θₘ/2))")}},
    {QStringLiteral("g = 4π²·L/T₀²"), {QStringLiteral("T₀ = T/(T(θₘ)/T₀)")}},
    {QStringLiteral("u(g) = g·u(b)/b"), {QStringLiteral("g = 4π²/b")}},
};

} // namespace

class TestWorkedExample : public QObject
{
    Q_OBJECT

private slots:
    // The calculator itself: a line worked out from the unrounded length
    // while printing it rounded must not pass (4π² · 0.34 / 1.3814 is 9.717).
    void calculatorCatchesARoundedLength_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("right");
        QTest::addRow("length rounded for print")
            << QStringLiteral("g = 4π²·L/T² = 4π² · 0,34 m / 1,3814 s² = 9,831 m/s²") << false;
        QTest::addRow("length as typed")
            << QStringLiteral("g = 4π²·L/T² = 4π² · 0,344 m / 1,3814 s² = 9,831 m/s²") << true;
        QTest::addRow("root and square")
            << QStringLiteral("u(g) = g·√((u(L)/L)² + (2·u(T)/T)²) = 9,772 m/s² · √((0,0050 m / "
                              "1,000 m)² + (2 · 0,00500 s / 2,0100 s)²) = 0,069 m/s²")
            << true;
        QTest::addRow("amplitude ratio")
            << QStringLiteral("T(θₘ)/T₀ = 1/AGM(1, cos(θₘ/2)) = 1/AGM(1, cos(10,00°/2)) = "
                              "1,001907")
            << true;
    }
    void calculatorCatchesARoundedLength()
    {
        QFETCH(QString, line);
        QFETCH(bool, right);
        QMap<QString, QList<WorkedLine>> byKey;
        const QString error = checkWorked({line}, QLocale(QStringLiteral("sk")), byKey);
        // An empty error alone would also come from a line that was skipped. The map size below
        // settles it: 1 shows that the line was recognised and checked, 0 that the wrong one was
        // refused.
        QVERIFY2(error.isEmpty() == right, qPrintable(error));
        QCOMPARE(byKey.size(), right ? 1 : 0);
    }

    void lineByLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::vector<SeriesRun>>("runs");
        QTest::addColumn<QString>("lengthM"); // as typed, with a point
        QTest::addColumn<QStringList>("symbols");

        // The symbols each case must print, no more and no fewer. Runs read as a series of times
        // add u(Δt); runs with an amplitude add the period ratio and T₀, which the laps at 0° must
        // not show.
        const QStringList line{QStringLiteral("T"),  QStringLiteral("u(T)"),
                               QStringLiteral("T²"), QStringLiteral("u(T²)"),
                               QStringLiteral("g"),  QStringLiteral("u(g)")};
        const QStringList readings = line + QStringList{QStringLiteral("u(Δt)")};
        const QStringList amplitude{QStringLiteral("T(θₘ)/T₀"), QStringLiteral("T₀")};

        std::vector<SeriesRun> repeated;
        std::vector<SeriesRun> laps;
        std::vector<SeriesRun> lapsLeftOut;
        int shift = 0;
        // The first length, 34.40 cm, is the one the rows below expect to see worked, as 0.344 m.
        // One shift per length gives the runs different scatter, and only the first lap run leaves
        // an index out.
        for (const int hundredthsCm : {3440, 5025, 7000, 8550, 10000}) {
            repeated.push_back(repeatedRun(hundredthsCm, 50, shift));
            laps.push_back(lapRun(hundredthsCm, shift));
            lapsLeftOut.push_back(
                lapRun(hundredthsCm, shift,
                       shift == 0 ? std::vector<std::size_t>{3} : std::vector<std::size_t>{}));
            ++shift;
        }
        std::vector<SeriesRun> passes;
        std::vector<SeriesRun> wide;
        // shift goes on from 5 here, and the modulo in modelRun wraps it. The expected length is
        // again that of the first run, 40 cm, written 0.400.
        for (const int lengthCm : {40, 70, 100, 130, 55}) {
            passes.push_back(modelRun(lengthCm, 10, 1, shift));
            wide.push_back(modelRun(lengthCm, 60, 2, shift));
            ++shift;
        }
        const std::vector<SeriesRun> oneReal{repeatedRun(3440, 50, 0)};
        // Three runs with different jitter but only one distinct length, so the number of runs
        // must not be mistaken for the number of lengths.
        const std::vector<SeriesRun> oneLengthModel{
            modelRun(100, 10, 2, 1), modelRun(100, 10, 2, 3), modelRun(100, 10, 2, 5)};

        // Every case runs in each language, because the lines are read back with that language's
        // decimal mark.
        for (const char *language : {"sk", "cs", "en"}) {
            QTest::addRow("%s: repeated times, five real lengths", language)
                << QString::fromLatin1(language) << repeated << QStringLiteral("0.344")
                << line + amplitude;
            QTest::addRow("%s: laps at 0°, no correction", language)
                << QString::fromLatin1(language) << laps << QStringLiteral("0.344") << readings;
            QTest::addRow("%s: laps, one left out", language)
                << QString::fromLatin1(language) << lapsLeftOut << QStringLiteral("0.344")
                << readings;
            QTest::addRow("%s: model, every pass (p = ½)", language)
                << QString::fromLatin1(language) << passes << QStringLiteral("0.400")
                << readings + amplitude;
            QTest::addRow("%s: model at 60°, every swing", language)
                << QString::fromLatin1(language) << wide << QStringLiteral("0.400")
                << readings + amplitude;
            QTest::addRow("%s: one real run", language)
                << QString::fromLatin1(language) << oneReal << QStringLiteral("0.344")
                << line + amplitude;
            QTest::addRow("%s: three model runs at one length", language)
                << QString::fromLatin1(language) << oneLengthModel << QStringLiteral("1.000")
                << readings + amplitude;
        }
    }

    void lineByLine()
    {
        QFETCH(QString, language);
        QFETCH(std::vector<SeriesRun>, runs);
        QFETCH(QString, lengthM);
        QFETCH(QStringList, symbols);
        // The language is chosen before the locale is fetched and the lines are made, as the same
        // locale then reads the numbers in those lines.
        useLanguage(*QCoreApplication::instance(), language);
        const QLocale locale = displayLocale();
        const SeriesFigures figures = seriesFigures(runs);
        const SeriesReport report(figures);
        const QStringList lines = WorkedExample(figures, report.gravity(), shownNumbers()).lines();
        const QString all = lines.join(QLatin1Char('\n'));

        QMap<QString, QList<WorkedLine>> byKey;
        const QString error = checkWorked(lines, locale, byKey);
        QVERIFY2(error.isEmpty(), qPrintable(error + QLatin1Char('\n') + all));
        QSet<QString> seen;
        for (const QList<WorkedLine> &worked : byKey)
            seen.insert(worked.front().lhs);
        // Compared as whole sets, so a missing line fails and so does an extra one, such as an
        // amplitude correction at 0°.
        QCOMPARE(seen, QSet<QString>(symbols.begin(), symbols.end()));

        // A line's result by its formula, or by its symbol where only one line has it.
        const auto resultOf = [&byKey](const QString &keyOrSymbol) {
            // value() and contains() leave the map as it is, where operator[] would insert an
            // empty list and front() on it would be invalid. The fallback by symbol serves short
            // names such as "T", whose key may carry a formula.
            if (byKey.contains(keyOrSymbol))
                return byKey.value(keyOrSymbol).front().result;
            for (const QList<WorkedLine> &worked : byKey)
                if (worked.front().lhs == keyOrSymbol)
                    return worked.front().result;
            return QStringLiteral("(none)");
        };
        // A formula that this case does not print has an empty list and is passed over. If it is
        // printed, its sources must be too, since the "(none)" of a missing one is not found in
        // the substitution. Results are compared with their units and trailing zeros.
        for (const auto &[key, takes] : Takes)
            for (const WorkedLine &worked : byKey.value(key))
                for (const QString &taken : takes)
                    QVERIFY2(worked.substitution.contains(resultOf(taken)),
                             qPrintable(worked.substitution + QStringLiteral(" takes ") + taken +
                                        QLatin1Char('\n') + all));
        // The run's own g, from the length as typed and T² as printed.
        const WorkedLine rowG = byKey.value(RowGravity).value(0);
        // If the line is absent, value(0) gives an empty WorkedLine and this check fails. The
        // length is copied before its point is replaced by the language's mark.
        QVERIFY2(rowG.substitution.contains(
                     QString(lengthM).replace(QLatin1Char('.'), locale.decimalPoint()) +
                     QStringLiteral(" m")),
                 qPrintable(all));
        QVERIFY2(rowG.substitution.endsWith(QStringLiteral(" / ") + resultOf(QStringLiteral("T²"))),
                 qPrintable(all));

        // g where the result states it: as printed, or named beside it.
        const std::optional<GravityFits> &fits = report.gravity().fits;
        // Without a fit the report must hold a result from one length, which is read here
        // unchecked. The cases with a single length take this way.
        const double g =
            fits ? fits->measured.gMPerS2 : report.gravity().oneLength->measured.gMPerS2;
        const QList<WorkedLine> gLines =
            byKey.value(fits ? QStringLiteral("g = 4π²/b") : RowGravity);
        QVERIFY(!gLines.isEmpty());
        const WorkedLine &result = gLines.back();
        const int decimals = result.resultDecimals;
        // Working from printed digits can drift from the full-precision g. If g is 9.8068 and the
        // line ends in 9,807, nothing more is needed; had it ended in 9,805, its note would have
        // to contain 9,807, with the same number of decimals.
        if (!roundsTo(g, result.resultValue, decimals))
            QVERIFY2(result.note.contains(locale.toString(g, 'f', decimals)), qPrintable(all));
    }
};

// Creates a QCoreApplication without a GUI; lineByLine dereferences that instance when it sets the
// language.
QTEST_GUILESS_MAIN(TestWorkedExample)
#include "tst_workedexample.moc"
