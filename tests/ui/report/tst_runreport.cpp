// The words of a run apart from any window: the clipboard's text in locales
// that group digits or write a decimal comma, and the sections of runs the
// window tests do not reach (no reset yet, a bob at rest, over the top), and
// what a run's readings conclude of its period.
#include "sim/RunRecorder.h"
#include "sim/SwingTheory.h"
#include "ui/report/RunConclusion.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(std::optional<RunParameters>)
Q_DECLARE_METATYPE(HandTiming)
Q_DECLARE_METATYPE(RunParameters)

namespace {

// A run of readings at these clock times; after stopping, one more reading
// while the clock stands still, when afterStop is set.
void record(RunRecorder &recorder, std::optional<RunParameters> start,
            const QList<std::uint32_t> &readingsMs, bool afterStop = false)
{
    if (start)
        recorder.swingReset(*start);
    recorder.runStarted();
    for (std::uint32_t ms : readingsMs)
        recorder.readingTaken(ms);
    recorder.runStopped();
    if (afterStop)
        recorder.readingTaken(readingsMs.isEmpty() ? 0 : readingsMs.last());
}

QString mismatch(const QStringList &lines, const QStringList &patterns)
{
    if (lines.size() != patterns.size())
        return QStringLiteral("%1 lines, not %2:\n%3")
            .arg(lines.size())
            .arg(patterns.size())
            .arg(lines.join(QLatin1Char('\n')));
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!QRegularExpression(QRegularExpression::anchoredPattern(patterns[i]))
                 .match(lines[i])
                 .hasMatch())
            return QStringLiteral("\"%1\" is not /%2/").arg(lines[i], patterns[i]);
    return {};
}

} // namespace

class TestRunReport : public QObject
{
    Q_OBJECT

private slots:
    // A wrapping label never breaks a formula, nor a number from its unit or
    // its uncertainty: the places the series window's result broke.
    void keptTogether_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kept");
        const QString nbsp(QChar(0x00A0)), joiner(QChar(0x2060));
        QTest::addRow("a weight's formula")
            << "vážia viac (w = 1/u(T²)²):"
            << "vážia viac (w" + nbsp + "=" + nbsp + "1/" + joiner + "u(T²)²):";
        QTest::addRow("a distance in u")
            << "odchýlka -66.8 u(g) a +1.5 u od krivky"
            << "odchýlka -66.8" + nbsp + "u(g) a +1.5" + nbsp + "u od krivky";
        QTest::addRow("a value with its uncertainty and unit")
            << "g = 9.626 ± 0.012 m/s²"
            << "g" + nbsp + "=" + nbsp + "9.626" + nbsp + "±" + nbsp + "0.012" + nbsp + "m/" +
                   joiner + "s²";
        QTest::addRow("a formula's fraction") << "1/AGM(1, cos(θₘ/2))"
                                              << "1/" + joiner + "AGM(1, cos(θₘ/" + joiner + "2))";
        QTest::addRow("per cent, degrees and ms")
            << "-0.38 %, 10 °, 10 ms a 5 behov"
            << "-0.38" + nbsp + "%, 10" + nbsp + "°, 10" + nbsp + "ms a 5 behov";
        QTest::addRow("words and a lone slash stay as they are") << "3 stupne, a / b"
                                                                 << "3 stupne, a / b";
    }
    void keptTogether()
    {
        QFETCH(QString, line);
        QFETCH(QString, kept);
        QCOMPARE(::keptTogether(line), kept);
    }

    // Pasted into a spreadsheet of the locale, every number is a number: its
    // decimal separator, and no group separator, which would make it text.
    void copiedTextInALocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("readingRows");
        QTest::addColumn<QStringList>("figureRows"); // some of them
        QTest::addRow("Slovak") << QLocale(QLocale::Slovak)
                                << QStringList{"1\t0,00\t", "2\t1,00\t1,00", "3\t1234,56\t1233,56",
                                               "4\t1234,56\tpo zastavení"}
                                << QStringList{"g [m/s²]\t9,80665", "θₘ [°]\t10,00",
                                               "Δt̄ [s]\t617,2800", "merania po zastavení\t1"};
        QTest::addRow("German") << QLocale(QLocale::German)
                                << QStringList{"1\t0,00\t", "2\t1,00\t1,00", "3\t1234,56\t1233,56",
                                               "4\t1234,56\tpo zastavení"}
                                << QStringList{"g [m/s²]\t9,80665", "Δt̄ [s]\t617,2800"};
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
        record(recorder, RunParameters{10, 0, 100}, {0, 1000, 1'234'560}, true);
        const QString text = RunReport(recorder).tabSeparatedText(locale);
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        const QStringList rows = text.chopped(1).split(QLatin1Char('\n'));
        QCOMPARE(rows.mid(0, 5), QStringList{"n\tt [s]\tΔt [s]"} + readingRows);
        QCOMPARE(rows[5], QString());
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

        const QString modelPeriodUnknown =
            QStringLiteral("Perióda modelu \\(z prechodov θ = 0\\):  —");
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
        QStringList turnFigures = swingFigures;
        turnFigures.replace(5, "čas otáčky [s]");
        turnFigures.removeAt(6);
        const QString tooFew = QStringLiteral("Štatistika sa zobrazí od dvoch meraní\\.");

        QTest::addRow("before any reset")
            << std::optional<RunParameters>() << QList<std::uint32_t>{}
            << QStringList{"Kyvadlo visí v pokoji: nekmitá\\.", modelPeriodUnknown}
            << QStringList{tooFew} << swingFigures;
        QTest::addRow("a bob at rest")
            << std::optional<RunParameters>(RunParameters{0, 0, 100}) << QList<std::uint32_t>{0}
            << QStringList{"Malé kmity:  T₀ = 2π√\\(L/g\\) = 2\\.0064 s",
                           "Kyvadlo visí v pokoji: nekmitá\\.", modelPeriodUnknown}
            << QStringList{tooFew} << swingFigures;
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
                           "Pomer  Δt̄ / T = 0\\.500  \\(meriate každú polovicu periódy\\)",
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
                           "Pomer  Δt̄ / T = (0\\.99\\d|1\\.00\\d)  \\(meriate každú otáčku\\)",
                           "    T = teoretický čas otáčky, \\d+\\.\\d{4} s"}
            << turnFigures;
    }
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
        const QString theoryFault = mismatch(theorySection.lines, theory);
        QVERIFY2(theoryFault.isEmpty(), qPrintable(theoryFault));
        const QString intervalsFault = mismatch(report.intervals().lines, intervals);
        QVERIFY2(intervalsFault.isEmpty(), qPrintable(intervalsFault));

        QStringList names;
        for (const QStringList &row : report.figures(NumberFormat()).rows)
            names << row.first();
        QCOMPARE(names, figureNames);
        QCOMPARE(report.readings(NumberFormat()).rows.size(), readingsMs.size());
        // Nothing stepped: no energy, no model period to explain, far from the bound.
        QCOMPARE(report.energyLoss(), QStringLiteral("Energia sa zobrazí od prvého kroku behu."));
        QVERIFY(report.periodNote().isEmpty());
        QVERIFY(report.boundNote().isEmpty());
    }
    // The hand's timing in words, and as the clipboard's rows: late or early,
    // the moments timed, or why nothing can be said.
    void timingInWords_data()
    {
        QTest::addColumn<HandTiming>("timing");
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QStringList>("values"); // lag, scatter, early share, moments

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
        QTest::addRow("late to the bottom")
            << timed(HandTiming::Events::BottomPasses, 0.2004)
            << QStringList{"Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých "
                           "1.005 s).",
                           "Ruka meria v priemere o 0.200 s neskoro (oneskorenie).",
                           "Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = 0.031 "
                           "s; skôr než kyvadlo prišlo 25 % z nich.",
                           cancels}
            << QStringList{"0,200", "0,031", "0,25", "prechody dolnou polohou"};
        QTest::addRow("early to the turning points")
            << timed(HandTiming::Events::TurningPoints, -0.05)
            << QStringList{"Merania zodpovedajú bodom obratu kyvadla (jeden každých 1.005 s).",
                           "Ruka meria v priemere o 0.050 s skoro (predstih).",
                           "Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = 0.031 "
                           "s; skôr než kyvadlo prišlo 25 % z nich.",
                           cancels}
            << QStringList{"-0,050", "0,031", "0,25", "body obratu"};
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
        QCOMPARE(TimingReport::sentences(timing), sentences);
        const ReportTable table =
            TimingReport::figures(timing, NumberFormat(QLocale(QLocale::Slovak)));
        QStringList names, cells;
        for (const QStringList &row : table.rows) {
            names << row.value(0);
            cells << row.value(1);
        }
        QCOMPARE(names, (QStringList{"oneskorenie ruky [s]", "rozptyl ruky σ [s]",
                                     "podiel skorých meraní", "merané okamihy"}));
        QCOMPARE(cells, values);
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
            const double halfMs =
                500 * *swingTheory(start.angleDeg, start.speedCmPerS, start.lengthCm).periodS;
            QList<std::uint32_t> times;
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
        QTest::addRow("on time") << swing << passes(swing, 1) << measured
                                 << agrees.arg(QStringLiteral("[-+]?0\\.0\\d"));
        QTest::addRow("1.4 u slow")
            << swing << passes(swing, 1.003) << measured << agrees.arg(QStringLiteral("\\+0\\.30"));
        QTest::addRow("2.4 u slow") << swing << passes(swing, 1.005) << measured
                                    << disagrees.arg(QStringLiteral("\\+0\\.50"));
        const QString noInterval = QStringLiteral(
            "Periódu z meraní sa určiť nedá: na interval treba aspoň dve merania\\.");
        QTest::addRow("one reading")
            << swing << QList<std::uint32_t>{100} << noInterval << noInterval;
        const RunParameters overTheTop{0, 200, 10};
        const QString noSwing =
            QStringLiteral("Periódu z meraní sa určiť nedá: kyvadlo nekmitá .*");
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
        QCOMPARE(said.conclusion().size(), 1);
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(conclusion))
                     .match(said.conclusion().first())
                     .hasMatch(),
                 qPrintable(said.conclusion().first()));
    }
};

QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_runreport.moc"
