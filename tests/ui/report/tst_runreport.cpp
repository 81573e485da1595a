// The words of a run apart from any window: the clipboard's text in locales
// that group digits or write a decimal comma, and the sections of runs the
// window tests do not reach (no reset yet, a bob at rest, over the top), and
// what a run's readings conclude of its period.
#include "sim/HandTiming.h"
#include "sim/PendulumLab.h"
#include "sim/RunRecorder.h"
#include "sim/RunSummary.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/report/RunConclusion.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

// Checks the Slovak words and figures drawn from a run, with no window involved. Recorders are fed
// scripted resets, samples and readings and handed to RunReport or RunConclusion, whose lines,
// tables and clipboard text are held against exact strings or patterns. TimingReport gets
// hand-built HandTiming values instead, and in one test those of a simulated lab run. A data slot
// fills a table of rows, and the test slot of the same name fetches its columns by name, so names
// and types must agree between the two. Recorders, labs and timings are local to one row's call,
// so no row depends on another.
Q_DECLARE_METATYPE(std::optional<RunParameters>)
Q_DECLARE_METATYPE(HandTiming)
Q_DECLARE_METATYPE(RunParameters)
Q_DECLARE_METATYPE(std::function<void(RunRecorder &)>)

namespace {

// A run of readings at these clock times; after stopping, one more reading
// while the clock stands still, when afterStop is set.
void record(RunRecorder &recorder, std::optional<RunParameters> start,
            const QList<std::uint32_t> &readingsMs, bool afterStop = false)
{
    // Without a start the recorder gets no reset at all, which is how the row "before any reset"
    // reaches a report that has no length or angle to go by.
    if (start)
        recorder.swingReset(*start);
    // The reset has to come before the start. One made between start and stop counts as a change
    // within the run, as parametersAreTheRunsOwn shows, and the readings before it would then drop
    // out of the results.
    recorder.runStarted();
    for (std::uint32_t ms : readingsMs)
        recorder.readingTaken(ms);
    // Stopping comes after the list of readings, so all of them count as taken during the run.
    recorder.runStopped();
    // The extra reading repeats the last time, or 0 when there was none. {0, 1000} with afterStop
    // gives three readings, the third at 1000 ms: it is marked as taken after the stop and forms
    // no interval.
    if (afterStop)
        recorder.readingTaken(readingsMs.isEmpty() ? 0 : readingsMs.last());
}

// Gives an empty string when every line matches its pattern, otherwise a description of the first
// difference. It returns text rather than asserting because a failed QVERIFY only leaves the
// function it stands in: inside this helper the calling test would run on.
QString mismatch(const QStringList &lines, const QStringList &patterns)
{
    // The counts are compared first, so that patterns[i] below is never read past its end and a
    // missing or surplus line is reported with the whole section's text.
    if (lines.size() != patterns.size())
        return QStringLiteral("%1 lines, not %2:\n%3")
            .arg(lines.size())
            .arg(patterns.size())
            .arg(lines.join(QLatin1Char('\n')));
    // Each pattern must match its whole line, so parentheses, dots and plus signs meant literally
    // have to be escaped in the tables. Passing both strings to one arg call fills them in
    // together, so a per cent sign followed by a digit in a line is not taken for a placeholder.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!QRegularExpression(QRegularExpression::anchoredPattern(patterns[i]))
                 .match(lines[i])
                 .hasMatch())
            return QStringLiteral("\"%1\" is not /%2/").arg(lines[i], patterns[i]);
    // Two empty lists also end here and count as a match.
    return {};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs a test slot once for each row
// of its _data slot. A new test therefore needs no registration, only a slot, and a table if it
// fetches columns.
class TestRunReport : public QObject
{
    Q_OBJECT

private slots:
    // A wrapping label never breaks a formula, nor a number from its unit or
    // its uncertainty: the places the series window's result broke. It may
    // break after an equals sign, so that a narrow column holds the line.
    void keptTogether_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kept");
        // Two invisible characters carry the result: the no-break space takes the place of a
        // normal space, and the word joiner, which has no width, is put in after a slash, where a
        // line could otherwise break.
        const QString nbsp(QChar(0x00A0)), joiner(QChar(0x2060));
        // The space before the equals sign is bound and the one after it stays normal, so a narrow
        // column breaks between "w =" and "1/u(T²)²", never ahead of the sign.
        QTest::addRow("a weight's formula")
            << "vážia viac (w = 1/u(T²)²):"
            << "vážia viac (w" + nbsp + "= 1/" + joiner + "u(T²)²):";
        QTest::addRow("a distance in u")
            << "odchýlka -66.8 u(g) a +1.5 u od krivky"
            << "odchýlka -66.8" + nbsp + "u(g) a +1.5" + nbsp + "u od krivky";
        QTest::addRow("a value with its uncertainty and unit")
            << "g = 9.626 ± 0.012 m/s²"
            << "g" + nbsp + "= 9.626" + nbsp + "±" + nbsp + "0.012" + nbsp + "m/" + joiner + "s²";
        // Both slashes get a joiner, the one inside the cosine too, while the space after the
        // comma remains a place to break.
        QTest::addRow("a formula's fraction") << "1/AGM(1, cos(θₘ/2))"
                                              << "1/" + joiner + "AGM(1, cos(θₘ/" + joiner + "2))";
        // A number is bound to a unit but not to an ordinary word: "10 ms" holds together, "5
        // behov" may still be split.
        QTest::addRow("per cent, degrees and ms")
            << "-0.38 %, 10 °, 10 ms a 5 behov"
            << "-0.38" + nbsp + "%, 10" + nbsp + "°, 10" + nbsp + "ms a 5 behov";
        // A slash with spaces on both sides is no fraction, and "3 stupne" is a number with a
        // word, so the line comes back unchanged.
        QTest::addRow("words and a lone slash stay as they are") << "3 stupne, a / b"
                                                                 << "3 stupne, a / b";
    }
    void keptTogether()
    {
        QFETCH(QString, line);
        QFETCH(QString, kept);
        // The leading :: is needed: inside the class the plain name means this slot, which takes
        // no argument and hides the function under test.
        QCOMPARE(::keptTogether(line), kept);
    }

    // Pasted into a spreadsheet of the locale, every number is a number: its
    // decimal separator, and no group separator, which would make it text.
    void copiedTextInALocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The first reading's row ends in a tab because it has no interval yet. The empty cell is
        // kept, so every row has three columns.
        QTest::addColumn<QStringList>("readingRows");
        QTest::addColumn<QStringList>("figureRows"); // some of them
        // 1234.56 s is chosen to be large enough for a group separator, which must not appear. The
        // intervals are 1.00 and 1233.56 s, so their mean is 1234.56 / 2 = 617.28 s, and the
        // reading after the stop adds nothing to it.
        QTest::addRow("Slovak") << QLocale(QLocale::Slovak)
                                << QStringList{"1\t0,00\t", "2\t1,00\t1,00", "3\t1234,56\t1233,56",
                                               "4\t1234,56\tpo zastavení"}
                                << QStringList{"g [m/s²]\t9,80665", "θₘ [°]\t10,00",
                                               "Δt̄ [s]\t617,2800", "merania po zastavení\t1"};
        QTest::addRow("German") << QLocale(QLocale::German)
                                << QStringList{"1\t0,00\t", "2\t1,00\t1,00", "3\t1234,56\t1233,56",
                                               "4\t1234,56\tpo zastavení"}
                                << QStringList{"g [m/s²]\t9,80665", "Δt̄ [s]\t617,2800"};
        // The numbers follow the locale but the words do not: the English text still says "po
        // zastavení" in Slovak.
        QTest::addRow("English") << QLocale(QLocale::English)
                                 << QStringList{"1\t0.00\t", "2\t1.00\t1.00", "3\t1234.56\t1233.56",
                                                "4\t1234.56\tpo zastavení"}
                                 << QStringList{"g [m/s²]\t9.80665", "Δt̄ [s]\t617.2800"};
    }
    void copiedTextInALocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, readingRows);
        QFETCH(QStringList, figureRows);
        RunRecorder recorder;
        // The set values are 10°, 0 cm/s and 100 cm. Three readings are taken in the run and a
        // fourth after the stop, which makes the four reading rows of the table.
        record(recorder, RunParameters{10, 0, 100}, {0, 1000, 1'234'560}, true);
        const QString text = RunReport(recorder).tabSeparatedText(locale);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        // The final newline is cut off before splitting. Left in, it would yield an empty last
        // row, and the check on rows.last() at the end would look at that instead of the last
        // figure.
        const QStringList rows = text.chopped(1).split(QLatin1Char('\n'));
        // Row 0 is the heading and rows 1 to 4 the readings; the blank row 5 parts them from the
        // figures, which start at row 6. Another reading in the recorded run would shift all these
        // indices.
        QCOMPARE(rows.mid(0, 5), QStringList{"n\tt [s]\tΔt [s]"} + readingRows);
        QCOMPARE(rows[5], QString());
        // A figure has to match as a whole row, name, tab and value, so a group separator or an
        // extra decimal in the value fails it. Its position is left open here.
        for (const QString &row : figureRows)
            QVERIFY2(rows.contains(row), qPrintable(row + " in\n" + text));
        // The figures in the order a spreadsheet's column of names has them.
        QCOMPARE(rows.mid(6, 3), (QStringList{"L [cm]\t100", "θ₀ [°]\t10", "v₀ [cm/s]\t0"}));
        QCOMPARE(rows.last().section(QLatin1Char('\t'), 0, 0), QStringLiteral("Δt̄ / T"));
    }

    // What each section says, line by line, for the kinds of run.
    void sectionsOfARun_data()
    {
        QTest::addColumn<std::optional<RunParameters>>("start");
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        QTest::addColumn<QStringList>("theory");    // a pattern a line
        QTest::addColumn<QStringList>("intervals"); // a pattern a line
        QTest::addColumn<QStringList>("figureNames");

        // No row of this test takes a sample, so the model never crosses θ = 0 and its period is a
        // dash in each of them.
        const QString modelPeriodUnknown =
            QStringLiteral("Perióda modelu \\(z prechodov θ = 0\\):  —");
        // The names do not depend on what is known: the rows before any reset and with the bob at
        // rest expect this same full list, so a figure without a value still keeps its row.
        const QStringList swingFigures{"L [cm]",
                                       "θ₀ [°]",
                                       "v₀ [cm/s]",
                                       "g [m/s²]",
                                       "T₀ [s]",
                                       "θₘ [°]",
                                       "T(θₘ) [s]",
                                       "perióda modelu [s]",
                                       "počet intervalov",
                                       "merania po zastavení",
                                       "Δt̄ [s]",
                                       "s [s]",
                                       "s/√n [s]",
                                       "Δt z priamky [s]",
                                       "u(Δt) z priamky [s]",
                                       "σ merania [s]",
                                       "Δt̄ / T"};
        // A pendulum that turns over has no amplitude. Entry 5, θₘ, becomes the time of a turn,
        // and entry 6, T(θₘ), is removed. Both are addressed by position, so a name put in ahead
        // of them in swingFigures has to move these indices as well.
        QStringList turnFigures = swingFigures;
        turnFigures.replace(5, "čas otáčky [s]");
        turnFigures.removeAt(6);
        const QString tooFew = QStringLiteral("Štatistika sa zobrazí od dvoch meraní\\.");

        // The line for small swings is absent here, since T₀ needs a length and no reset has given
        // one.
        QTest::addRow("before any reset")
            << std::optional<RunParameters>() << QList<std::uint32_t>{}
            << QStringList{"Kyvadlo visí v pokoji: nekmitá\\.", modelPeriodUnknown}
            << QStringList{tooFew} << swingFigures;
        // With a length of 100 cm T₀ can be stated, 2π√(1/9.80665) = 2.0064 s, though the bob does
        // not move. One reading makes no interval, so the statistics are still withheld.
        QTest::addRow("a bob at rest")
            << std::optional<RunParameters>(RunParameters{0, 0, 100}) << QList<std::uint32_t>{0}
            << QStringList{"Malé kmity:  T₀ = 2π√\\(L/g\\) = 2\\.0064 s",
                           "Kyvadlo visí v pokoji: nekmitá\\.", modelPeriodUnknown}
            << QStringList{tooFew} << swingFigures;
        // The two intervals are both 1.005 s, so s is zero and the ratio is 1.005 / 2.0102 =
        // 0.500. The line's uncertainty is not zero: 2.9 ms for a reading, over the √2 spread of
        // the indices 0, 1, 2, gives 0.0020 s.
        QTest::addRow("a swing timed every half period")
            << std::optional<RunParameters>(RunParameters{10, 0, 100})
            << QList<std::uint32_t>{0, 1005, 2010}
            << QStringList{"Malé kmity:  T₀ = 2π√\\(L/g\\) = 2\\.0064 s",
                           "Amplitúda z energie:  θₘ = 10\\.00°",
                           "Presná perióda:  T\\(θₘ\\) = 2\\.0102 s", modelPeriodUnknown}
            << QStringList{"Počet intervalov:  n = 2", "Priemerný interval:  Δt̄ = 1\\.005 s",
                           "Smerodajná odchýlka:  s = 0\\.000 s",
                           "Stredná chyba priemeru:  s/√n = 0\\.000 s",
                           // Equal intervals are no perfect hand: the clock's 10 ms tick
                           // still leaves each reading 10 ms/√12 uncertain.
                           "Z priamky t = t₀ \\+ k·Δt:  Δt = 1\\.0050 ± 0\\.0020 s, σ merania "
                           "0\\.0000 s",
                           "σ pod rozlíšením hodín: ± počíta s 10 ms/√12 = 0\\.0029 s\\.",
                           "Neistotou periódy je ± z priamky, nie s/√n\\.",
                           "Pomer  Δt̄ / T = 0\\.500  \\(meriame každú polovicu periódy\\)",
                           "    T = presná perióda T\\(θₘ\\), 2\\.0102 s"}
            << swingFigures;
        // A hand's scatter: one late reading (1.050 s) lengthens one interval and
        // shortens the next, which s counts twice and the line's slope hardly.
        QTest::addRow("a swing timed by a scattered hand")
            << std::optional<RunParameters>(RunParameters{10, 0, 100})
            << QList<std::uint32_t>{0, 1050, 2010, 3020, 4020}
            << QStringList{"Malé kmity:  T₀ = 2π√\\(L/g\\) = 2\\.0064 s",
                           "Amplitúda z energie:  θₘ = 10\\.00°",
                           "Presná perióda:  T\\(θₘ\\) = 2\\.0102 s", modelPeriodUnknown}
            << QStringList{"Počet intervalov:  n = 4",
                           "Priemerný interval:  .*",
                           "Smerodajná odchýlka:  s = 0\\.037 s",
                           "Stredná chyba priemeru:  s/√n = 0\\.018 s",
                           "Z priamky t = t₀ \\+ k·Δt:  Δt = 1\\.0010 ± 0\\.0068 s, σ merania "
                           "0\\.0215 s",
                           "Neistotou periódy je ± z priamky; s/√n je väčšia, lebo susedné .*",
                           "Pomer  .*",
                           "    T = presná perióda T\\(θₘ\\), 2\\.0102 s"}
            << swingFigures;
        // Timed every turn, to the millisecond: the ratio is within a hair of 1.
        const double turnS = *swingTheory(0, 200, 10).periodS;
        const auto turnMs = static_cast<std::uint32_t>(std::lround(1000 * turnS));
        // Turning over at 10 cm takes √(4·g·L) ≈ 198 cm/s at the bottom, so 200 cm/s only just
        // clears the top. The time of a turn changes fast with speed there, so it is taken from
        // swingTheory and matched by digit patterns instead of being written out.
        QTest::addRow("over the top, timed every turn")
            << std::optional<RunParameters>(RunParameters{0, 200, 10})
            << QList<std::uint32_t>{0, turnMs, 2 * turnMs}
            << QStringList{"Malé kmity:  T₀ = 2π√\\(L/g\\) = 0\\.6345 s",
                           "Kyvadlo má dosť energie, aby prešlo cez horný bod:\nneprestajne sa "
                           "otáča dokola\\.",
                           "Čas jednej otáčky:  \\d+\\.\\d{4} s", modelPeriodUnknown}
            << QStringList{"Počet intervalov:  n = 2",
                           "Priemerný interval:  Δt̄ = \\d+\\.\\d{3} s",
                           "Smerodajná odchýlka:  s = 0\\.000 s",
                           "Stredná chyba priemeru:  s/√n = 0\\.000 s",
                           "Z priamky .*",
                           "σ pod rozlíšením hodín: .*",
                           "Neistotou periódy je ± z priamky, nie s/√n\\.",
                           "Pomer  Δt̄ / T = (0\\.99\\d|1\\.00\\d)  \\(meriame každú otáčku\\)",
                           "    T = teoretický čas otáčky, \\d+\\.\\d{4} s"}
            << turnFigures;
    }
    // Runs one recorded run through every section of the report. The recorder gets readings only
    // and no samples, so the texts that need a stepped model must give their waiting sentence or
    // nothing.
    void sectionsOfARun()
    {
        QFETCH(std::optional<RunParameters>, start);
        QFETCH(QList<std::uint32_t>, readingsMs);
        QFETCH(QStringList, theory);
        QFETCH(QStringList, intervals);
        QFETCH(QStringList, figureNames);
        RunRecorder recorder;
        record(recorder, start, readingsMs);
        const RunReport report(recorder);

        const ReportSection theorySection = report.theory();
        QCOMPARE(theorySection.title, QStringLiteral("Čo hovorí fyzika"));
        // The fault text is empty on success, and otherwise becomes the failure message, so that
        // the log names the line that differs.
        const QString theoryFault = mismatch(theorySection.lines, theory);
        QVERIFY2(theoryFault.isEmpty(), qPrintable(theoryFault));
        const QString intervalsFault = mismatch(report.intervals().lines, intervals);
        QVERIFY2(intervalsFault.isEmpty(), qPrintable(intervalsFault));

        // Only the first cell of each row, the name, is compared, with its order; the values of
        // the figures are not checked here.
        QStringList names;
        for (const QStringList &row : report.figures(NumberFormat()).rows)
            names << row.first();
        QCOMPARE(names, figureNames);
        // Each reading has a row even when the statistics are withheld, and a run without readings
        // has none.
        QCOMPARE(report.readings(NumberFormat()).rows.size(), readingsMs.size());
        // Nothing stepped: no energy, no model period to explain, far from the bound.
        QCOMPARE(report.energyLoss(), QStringLiteral("Energia sa zobrazí od prvého kroku behu."));
        QVERIFY(report.periodNote().isEmpty());
        QVERIFY(report.boundNote().isEmpty());
    }
    // Each row holds a script instead of a list of times, because what matters here is the order
    // of resets, starts, samples and stops.
    void parametersAreTheRunsOwn_data()
    {
        QTest::addColumn<std::function<void(RunRecorder &)>>("script");
        QTest::addColumn<QStringList>("parameters");
        QTest::addColumn<QString>("amplitude");
        QTest::addColumn<QString>("intervalsNote");
        const QStringList started60 = {QStringLiteral("Dĺžka  L = 60 cm"),
                                       QStringLiteral("Počiatočný uhol  θ₀ = 10°"),
                                       QStringLiteral("Počiatočná rýchlosť  v₀ = 0 cm/s"),
                                       QStringLiteral("g = 9\\.80665 m/s²")};
        QTest::addRow("values set after Stop are the next run's")
            << std::function<void(RunRecorder &)>([](RunRecorder &recorder) {
                   // The reset comes after record has stopped the run. Were it taken for this run,
                   // the length would read 100 cm and the amplitude 20.00°.
                   record(recorder, RunParameters{10, 0, 60}, {0, 1000, 2000});
                   recorder.swingReset({20, 0, 100});
               })
            << started60 << QStringLiteral("10\\.00") << QString();
        // cos θₘ = cos 0.1 − (0.5 rad/s · 60 cm)² / (2 g · 60 cm): θₘ = 9.12°.
        QTest::addRow("a run that went on from the swing before")
            << std::function<void(RunRecorder &)>([](RunRecorder &recorder) {
                   record(recorder, RunParameters{10, 0, 60}, {0, 1000});
                   // This second start has no reset before it, which is what makes it a
                   // continuation. The length of 60 cm comes from the first run, while angle and
                   // speed come from the sample at time 0.
                   recorder.runStarted();
                   // The arguments are the time in ms, the angle in rad and the angular velocity
                   // in rad/s: -0.1 rad is the -5.73° expected below. The pattern there accepts a
                   // hyphen or a true minus sign.
                   recorder.sampleTaken(0, -0.1, 0.5);
                   recorder.readingTaken(0);
                   recorder.readingTaken(1000);
                   recorder.runStopped();
               })
            << QStringList{QStringLiteral("Dĺžka  L = 60 cm"),
                           QStringLiteral("Beh pokračoval v kyve od zastavenia predchádzajúceho "
                                          "behu\\."),
                           QStringLiteral("Uhol pri štarte  θ = [-−]5\\.73°"),
                           QStringLiteral("Uhlová rýchlosť pri štarte  ω = 0\\.500 rad/s"),
                           QStringLiteral("g = 9\\.80665 m/s²")}
            << QStringLiteral("9\\.12") << QString();
        QTest::addRow("values changed while the run went on")
            << std::function<void(RunRecorder &)>([](RunRecorder &recorder) {
                   recorder.swingReset({10, 0, 60});
                   recorder.runStarted();
                   recorder.sampleTaken(0, 0.1745, 0);
                   recorder.readingTaken(1000);
                   recorder.readingTaken(2000);
                   // This sample brings the run to 2000 ms before the values change, which agrees
                   // with the 2.00 s stated for the change.
                   recorder.sampleTaken(2000, 0, 0);
                   recorder.swingReset({20, 0, 100});
                   // These three readings give the intervals of 2 s. Had the two before the change
                   // been counted too, there would be four intervals with a mean of 1.5 s.
                   for (const std::uint32_t ms : {3000, 5000, 7000})
                       recorder.readingTaken(ms);
                   recorder.runStopped();
               })
            << started60 +
                   QStringList{QStringLiteral("Zmena hodnôt v čase 2\\.00 s:  L = 100 cm, θ₀ = "
                                              "20°, v₀ = 0 cm/s"),
                               QStringLiteral("Výsledky sú z kyvu od poslednej zmeny hodnôt\\.")}
            << QStringLiteral("20\\.00")
            << QStringLiteral("Meraní pred poslednou zmenou hodnôt: 2 \\(nezapočítané\\)");
    }

    // The heading and the physics of a run are of the values it ran with,
    // never of values set after it stopped; a run that went on from the swing
    // before says so, and a change within the run is stated, the figures then
    // being of the part after it.
    void parametersAreTheRunsOwn()
    {
        QFETCH(std::function<void(RunRecorder &)>, script);
        QFETCH(QStringList, parameters);
        QFETCH(QString, amplitude);
        QFETCH(QString, intervalsNote);
        RunRecorder recorder;
        // The script does all the recording and has to leave the run stopped or done before the
        // report is made from the recorder.
        script(recorder);
        const RunReport report(recorder);
        const QString fault = mismatch(report.parameters().lines, parameters);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The amplitude goes into the pattern as it stands, so the rows escape its decimal point.
        // The list search wants a whole line to match, and the degree sign closes it.
        const QRegularExpression amplitudeLine(QStringLiteral("Amplitúda z energie:  θₘ = ") +
                                               amplitude + QStringLiteral("°"));
        QVERIFY2(report.theory().lines.indexOf(amplitudeLine) >= 0,
                 qPrintable(report.theory().lines.join(QLatin1Char('\n'))));
        const QStringList intervals = report.intervals().lines;
        if (intervalsNote.isEmpty()) {
            // An empty note means that no reading was left out, so the word from the note about
            // earlier readings must not turn up in any line.
            QVERIFY(!intervals.join(QLatin1Char('\n')).contains(QStringLiteral("zmenou")));
        } else {
            QVERIFY2(intervals.indexOf(QRegularExpression(intervalsNote)) >= 0,
                     qPrintable(intervals.join(QLatin1Char('\n'))));
            // The three readings after the change, 2 s apart: two intervals.
            QVERIFY(intervals.contains(QStringLiteral("Počet intervalov:  n = 2")));
            QVERIFY(intervals.contains(QStringLiteral("Priemerný interval:  Δt̄ = 2.000 s")));
        }
    }

    // The hand's timing in words, and as the clipboard's rows: late or early,
    // the moments timed, or why nothing can be said.
    void timingInWords_data()
    {
        QTest::addColumn<HandTiming>("timing");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QStringList>("values"); // lag, scatter, early share, moments

        // All offsets equal the lag, so a scatter worked out from them would be zero. The expected
        // 0.031 s and 25 % can come only from the fields set here, which shows that the wording
        // reads the finished values and does not compute them again.
        const auto timed = [](HandTiming::Events events, double lagS) {
            HandTiming timing;
            timing.missing = HandTiming::Missing::Nothing;
            timing.events = events;
            timing.offsets = {{1, lagS}, {2, lagS}, {3, lagS}};
            timing.lagS = lagS;
            timing.scatterS = 0.0314;
            timing.earlyShare = 0.25;
            timing.eventSpacingS = 1.0051;
            return timing;
        };
        const QString cancels = QStringLiteral(
            "Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté neskôr. "
            "Rozptyl sa neodčíta a práve z neho je neistota u(T).");
        // The fourth decimals are there to be rounded away: 0.2004 becomes 0.200 and 0.0314
        // becomes 0.031. Sentences keep a decimal point, while the cells follow the Slovak locale
        // and have a comma.
        QTest::addRow("late to the bottom")
            << timed(HandTiming::Events::BottomPasses, 0.2004)
            << QStringList{"Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých "
                           "1.005 s).",
                           "Ruka meria v priemere o 0.200 s neskôr (oneskorenie).",
                           "Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = 0.031 "
                           "s; 25 % z nich prišlo skôr ako kyvadlo.",
                           cancels}
            << QStringList{"0,200", "0,031", "0,25", "prechody dolnou polohou"};
        // The sentence gives the size, 0.050 s, and puts the direction into words; the cell has no
        // such words and keeps the minus sign.
        QTest::addRow("early to the turning points")
            << timed(HandTiming::Events::TurningPoints, -0.05)
            << QStringList{"Merania zodpovedajú bodom obratu kyvadla (jeden každých 1.005 s).",
                           "Ruka meria v priemere o 0.050 s skôr (predstih).",
                           "Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = 0.031 "
                           "s; 25 % z nich prišlo skôr ako kyvadlo.",
                           cancels}
            << QStringList{"-0,050", "0,031", "0,25", "body obratu"};
        // Only the reason is set. The single sentence then explains it, and in the table the three
        // number cells stay empty while the last one carries the same sentence.
        const auto missing = [](HandTiming::Missing why) {
            HandTiming timing;
            timing.missing = why;
            return timing;
        };
        const QString tooFew =
            QStringLiteral("Presnosť merania sa zobrazí od troch meraní počas kyvu.");
        const QString atRest =
            QStringLiteral("Kyvadlo visí v pokoji: neprechádza dolnou polohou ani sa neobracia, "
                           "a tak nie je čo merať.");
        const QString noPasses = QStringLiteral(
            "Merania nesledujú prechody dolnou polohou ani body obratu: niektoré sú od "
            "najbližšieho z nich ďalej než štvrtinu času medzi nimi.");
        QTest::addRow("too few readings") << missing(HandTiming::Missing::TooFewReadings)
                                          << QStringList{tooFew} << QStringList{"", "", "", tooFew};
        QTest::addRow("a bob at rest") << missing(HandTiming::Missing::BobAtRest)
                                       << QStringList{atRest} << QStringList{"", "", "", atRest};
        QTest::addRow("no passes followed")
            << missing(HandTiming::Missing::NoEventsFollowed) << QStringList{noPasses}
            << QStringList{"", "", "", noPasses};
    }

    void timingInWords()
    {
        QFETCH(HandTiming, timing);
        QFETCH(QStringList, sentences);
        QFETCH(QStringList, values);
        // Neither a line nor the periods are passed here, and the drift fields keep their
        // defaults, so the closing sentence is the one saying that the lag cancels.
        QCOMPARE(TimingReport::sentences(timing), sentences);
        const ReportTable table =
            TimingReport::figures(timing, NumberFormat(QLocale(QLocale::Slovak)));
        QStringList names, cells;
        for (const QStringList &row : table.rows) {
            names << row.value(0);
            cells << row.value(1);
        }
        // The four names are the same for every row, so the table keeps its shape when there is
        // nothing to report.
        QCOMPARE(names, (QStringList{"oneskorenie ruky [s]", "rozptyl ruky σ [s]",
                                     "podiel skorých meraní", "merané okamihy"}));
        QCOMPARE(cells, values);
    }

    // A lag that drifts does not cancel: the sentence that says it does gives
    // way to what the drift does to each interval and, with the periods an
    // interval spans, to T. A drift too small to count leaves it standing.
    void driftInWords_data()
    {
        QTest::addColumn<double>("driftS"); // a reading
        QTest::addColumn<double>("driftUncertaintyS");
        QTest::addColumn<bool>("significant");
        QTest::addColumn<double>("intervalS");    // the readings' line's slope
        // The count is in half periods: 2 is one period an interval and 4 is two. The test turns 0
        // into an empty optional.
        QTest::addColumn<int>("halves");          // periods an interval spans, 0: not known
        QTest::addColumn<QStringList>("closing"); // the sentences after the scatter's

        const QString cancels = QStringLiteral(
            "Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté neskôr. "
            "Rozptyl sa neodčíta a práve z neho je neistota u(T).");
        // Each interval 0.02 s longer, T = 1.6 - 0.02 = 1.58 s without it: 1.27 %.
        QTest::addRow("a lag growing, one period an interval")
            << 0.02 << 0.0003 << true << 1.6 << 2
            << QStringList{"Oneskorenie rástlo o 0.0200 ± 0.0003 s na meranie, a tak sa v "
                           "perióde neodčíta: každý interval je o toľko dlhší.",
                           "T z meraní je preto o 0.0200 ± 0.0003 s (1.27 %) dlhšia, než by bola "
                           "pri stálom oneskorení."};
        // Two periods an interval: T 0.012 / 2 = 0.006 s shorter than
        // 3.2 / 2 + 0.006 = 1.606 s, 0.374 %; u 0.0002 keeps two digits.
        QTest::addRow("a lag shrinking, two periods an interval")
            << -0.012 << 0.0004 << true << 3.2 << 4
            << QStringList{
                   "Oneskorenie klesalo o 0.0120 ± 0.0004 s na meranie, a tak sa v "
                   "perióde neodčíta: každý interval je o toľko kratší.",
                   "T z meraní je preto o 0.00600 ± 0.00020 s (0.374 %) kratšia, než by bola "
                   "pri stálom oneskorení."};
        // The drift's effect on an interval can be stated without the periods, but its share in T
        // cannot, so the second sentence is left out.
        QTest::addRow("a lag growing, the periods not known")
            << 0.02 << 0.0003 << true << 1.6 << 0
            << QStringList{"Oneskorenie rástlo o 0.0200 ± 0.0003 s na meranie, a tak sa v "
                           "perióde neodčíta: každý interval je o toľko dlhší."};
        // The flag decides, not the numbers: with it unset the sentence on cancelling stays, and
        // no drift is mentioned although 0.0004 s is given.
        QTest::addRow("a drift too small to count")
            << 0.0004 << 0.0003 << false << 1.6 << 2 << QStringList{cancels};
    }

    void driftInWords()
    {
        QFETCH(double, driftS);
        QFETCH(double, driftUncertaintyS);
        QFETCH(bool, significant);
        QFETCH(double, intervalS);
        QFETCH(int, halves);
        QFETCH(QStringList, closing);

        HandTiming timing;
        timing.missing = HandTiming::Missing::Nothing;
        // These offsets rise by 0.02 s in every row, whatever drift the row names. The words have
        // to follow the drift fields set below, which is how a shrinking lag can be tested with
        // the same list.
        timing.offsets = {{1, 0.1}, {2, 0.12}, {3, 0.14}, {4, 0.16}};
        timing.lagS = 0.13;
        timing.scatterS = 0.0258;
        timing.eventSpacingS = 0.8;
        timing.lagDriftSPerReading = driftS;
        timing.lagDriftUncertaintySPerReading = driftUncertaintyS;
        timing.lagDriftSignificant = significant;
        ReadingLine line;
        line.readingCount = 4;
        line.intervalS = intervalS;
        const std::optional<PeriodsPerInterval> periods =
            halves > 0 ? std::optional(PeriodsPerInterval{halves}) : std::nullopt;

        const QStringList sentences = TimingReport::sentences(timing, line, periods);
        // Sentences 0 to 2 tell the moments timed, the lag and the scatter. Comparing all the rest
        // as one list also catches a cancelling sentence left standing beside the drift's.
        QCOMPARE(sentences.mid(3), closing);
        // The mean lag is stated in every row, whether it drifts or not.
        QCOMPARE(sentences.value(1),
                 QStringLiteral("Ruka meria v priemere o 0.130 s neskôr (oneskorenie)."));
    }

    // The lab's own swing timed at every pass by a hand late by a steady
    // 0.15 s, or by a lag growing from 0.1 to 0.3 s (two ticks a reading):
    // the words the accuracy view shows say the lag cancels for the one and
    // what its drift does to T for the other, never both.
    void aLabsHandInWords_data()
    {
        QTest::addColumn<int>("driftTicks");
        QTest::addColumn<bool>("cancels");
        QTest::addRow("steady late hand") << 0 << true;
        QTest::addRow("lag drifting 0.1 to 0.3 s") << 2 << false;
    }

    void aLabsHandInWords()
    {
        QFETCH(int, driftTicks);
        QFETCH(bool, cancels);
        PendulumLab lab;
        // The source has to be in place before applyInitialValues asks it for the values, and the
        // swing has to be set before the start.
        lab.setInitialValuesSource([] { return RunParameters{10, 0, 100}; });
        lab.applyInitialValues();
        lab.start();
        constexpr int Readings = 11;
        // A tick is 10 ms, so the steady hand is 15 ticks late throughout. The drifting one starts
        // at 10 and adds 2 a reading: the eleventh is 10 + 10·2 = 30 ticks late, 0.3 s.
        const int firstLagTicks = driftTicks > 0 ? 10 : 15;
        std::vector<int> readingTicks;
        double previous = lab.pendulum().theta[0];
        // The loop has no limit of its own and ends when the lab stops running, so the readings
        // must be enough to bring that about. The test drives each tick itself and does not wait
        // for real time.
        for (int tick = 1; lab.isRunning(); ++tick) {
            lab.tick();
            const double now = lab.pendulum().theta[0];
            // The first tick after a pass, from the second pass on.
            const int k = int(readingTicks.size());
            // A change of sign in θ marks a pass. A 10° swing at 100 cm first passes after about
            // 50 ticks, which the bound of 100 skips, and next after about 151. Passes are some
            // 100 ticks apart and the largest lag is 30, so the planned readings stay in order.
            if ((previous < 0) != (now < 0) && tick > 100 && k < Readings)
                readingTicks.push_back(tick + firstLagTicks + k * driftTicks);
            previous = now;
            // The readings are planned ahead at each pass and taken when their tick comes. The
            // argument is 10, the number of intervals between 11 readings.
            if (std::find(readingTicks.begin(), readingTicks.end(), tick) != readingTicks.end())
                lab.measure(Readings - 1);
        }
        const RunSummary summary = summarize(lab.runRecorder());
        // The periods an interval spans are guessed from the summary. Without them the sentence
        // about T could not appear, and the drifting row would fail.
        const QStringList sentences = TimingReport::sentences(
            handTiming(lab.runRecorder()), summary.readingLine, guessPeriods(summary));
        const QString cancelsSentence = QStringLiteral(
            "Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté neskôr. "
            "Rozptyl sa neodčíta a práve z neho je neistota u(T).");
        QCOMPARE(sentences.contains(cancelsSentence), cancels);
        // Passes are seen only to a whole tick, so the fitted drift need not be exactly 0.02 s;
        // the pattern takes any value from 0.01 up to just under 0.03.
        static const QRegularExpression grew(QStringLiteral(
            "^Oneskorenie rástlo o 0\\.0[12]\\d* ± [\\d.]+ s na meranie, a tak sa v perióde "
            "neodčíta"));
        static const QRegularExpression longer(
            QStringLiteral("^T z meraní je preto o [\\d.]+ ± [\\d.]+ s \\([\\d.]+ %\\) dlhšia"));
        // A list's indexOf wants the whole sentence to match.
        const auto said = [&sentences](const QRegularExpression &pattern) {
            return std::any_of(sentences.begin(), sentences.end(),
                               [&](const QString &line) { return pattern.match(line).hasMatch(); });
        };
        // Both drift sentences must appear with the drift and both must be missing without it, the
        // reverse of the cancelling sentence above.
        QCOMPARE(said(grew), !cancels);
        QCOMPARE(said(longer), !cancels);
    }

    // The period the readings give, held against the exact one: within two
    // of its uncertainties it confirms the theory, beyond them it does not,
    // and without a period it says why.
    void periodConcluded_data()
    {
        QTest::addColumn<RunParameters>("start");
        QTest::addColumn<QList<std::uint32_t>>("readingsMs");
        QTest::addColumn<QString>("period");     // a pattern
        QTest::addColumn<QString>("conclusion"); // a pattern
        // Every pass through the bottom, each late or early by 20 ms in turn:
        // the scatter gives T an uncertainty of a few ms, the slope stays true.
        const auto passes = [](const RunParameters &start, double stretch) {
            // Half of the exact period in ms: 2.0102 s gives about 1005 ms between passes.
            const double halfMs =
                500 * *swingTheory(start.angleDeg, start.speedCmPerS, start.lengthCm).periodS;
            QList<std::uint32_t> times;
            // Eleven passes make the early and late readings symmetric about the middle one, so
            // they do not tilt the line. The 100 ms added keeps the first at 80 ms; without it,
            // -20 would wrap round in the unsigned cast.
            for (int pass = 0; pass <= 10; ++pass)
                times << static_cast<std::uint32_t>(
                    std::lround(100 + stretch * pass * halfMs + (pass % 2 ? 20 : -20)));
            return times;
        };
        const RunParameters swing{10, 0, 100};
        const QString measured = QStringLiteral("p = ½, teda T = \\(\\d\\.\\d+ ± 0\\.00\\d+\\) s");
        // u(T) = 2 · 22 ms / √110 ≈ 4.2 ms (the scatter's s over the spread of
        // the passes), so 0.3 % of 2.0102 s is 1.4 u and 0.5 % is 2.4 u.
        const QString agrees = QStringLiteral(
            "Nameraná perióda T = .* s sa od presnej periódy T\\(θₘ\\) = 2\\.0102 s líši o "
            "%1 %, v rámci dvoch neistôt: meranie teóriu potvrdzuje\\.");
        const QString disagrees = QStringLiteral(
            "Nameraná perióda T = .* s sa od presnej periódy T\\(θₘ\\) = 2\\.0102 s líši o "
            "%1 %, viac, ako neistota merania pripúšťa\\.");
        // Rounding the times to whole ms leaves a tiny difference of either sign, so the sign is
        // optional and only the first decimal is fixed at 0.
        QTest::addRow("on time") << swing << passes(swing, 1) << measured
                                 << agrees.arg(QStringLiteral("[-+]?0\\.0\\d"));
        QTest::addRow("1.4 u slow")
            << swing << passes(swing, 1.003) << measured << agrees.arg(QStringLiteral("\\+0\\.30"));
        QTest::addRow("2.4 u slow") << swing << passes(swing, 1.005) << measured
                                    << disagrees.arg(QStringLiteral("\\+0\\.50"));
        const QString noInterval = QStringLiteral(
            "Periódu z meraní sa určiť nedá: na interval treba aspoň dve merania\\.");
        // A single reading gives no interval, and the period and the conclusion both answer with
        // the same sentence.
        QTest::addRow("one reading")
            << swing << QList<std::uint32_t>{100} << noInterval << noInterval;
        const RunParameters overTheTop{0, 200, 10};
        const QString noSwing =
            QStringLiteral("Periódu z meraní sa určiť nedá: kyvadlo nekmitá .*");
        // swingTheory gives the time of a whole turn here, so a stretch of 2 makes one reading a
        // turn. There are plenty of readings, which leaves the motion itself as the reason for
        // having no period.
        QTest::addRow("over the top") << overTheTop << passes(overTheTop, 2) << noSwing << noSwing;
    }
    void periodConcluded()
    {
        QFETCH(RunParameters, start);
        QFETCH(QList<std::uint32_t>, readingsMs);
        QFETCH(QString, period);
        QFETCH(QString, conclusion);
        RunRecorder recorder;
        record(recorder, start, readingsMs);
        const RunConclusion said{RunReport(recorder), NumberFormat()};
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(period))
                     .match(said.period())
                     .hasMatch(),
                 qPrintable(said.period()));
        // The size is checked before first() is called below: a failed QCOMPARE leaves the test,
        // so an empty list is never read.
        QCOMPARE(said.conclusion().size(), 1);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(conclusion))
                     .match(said.conclusion().first())
                     .hasMatch(),
                 qPrintable(said.conclusion().first()));
    }
};

// This main sets up a QCoreApplication only, so the test runs without a display. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_runreport.moc"
