// The words of a series' g lesson apart from any window: a sentence that
// judges the data only where the data earns it, g from one length, the
// intercept fit's own g, and the hand's scatter pooled over real runs.
#include "sim/SeriesFigures.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/SeriesClipboardText.h"
#include "ui/report/SeriesConclusion.h"
#include "ui/report/SeriesReport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

// A row of the model's, as the lessons read it: T^2 = b L + a at lengthM, timed
// to u(T) = 0.005 s, with no amplitude to correct.
SeriesRowFigures rowOnLine(double lengthM, double slopeS2PerM, double interceptS2)
{
    SeriesRowFigures row;
    row.lengthCm = lengthM * 100;
    row.swings = true;
    row.periodS = std::sqrt(slopeS2PerM * lengthM + interceptS2);
    row.periodUncertaintyS = 0.005;
    return row;
}

SeriesFigures figuresOnLine(double interceptS2)
{
    SeriesFigures figures;
    for (const double lengthM : {0.4, 0.7, 1.0, 1.3})
        figures.rows.push_back(rowOnLine(lengthM, 4.0, interceptS2));
    return figures;
}

bool anyContains(const QStringList &lines, const QString &text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const QString &line) { return line.contains(text); });
}

SeriesRun repeatedRun(const std::string &group, int lengthCm, QList<std::int64_t> timesMs)
{
    SeriesRun run;
    RealPendulum real;
    real.lengthHundredthsCm = lengthCm * 100;
    real.group = group;
    run.real = real;
    run.timesMs.assign(timesMs.begin(), timesMs.end());
    return run;
}

const QString FarFromZero = QStringLiteral("Člen a je od 0 ďalej ako 2·u(a)");
const QString NearZero = QStringLiteral("Člen a sa s 0 zhoduje v rámci 2·u(a)");

} // namespace

class TestSeriesReport : public QObject
{
    Q_OBJECT

private slots:
    // a = -0.01 s^2 on points that hold it to about +-0.03 s^2 says nothing of
    // the lengths; a = 0.2 s^2 does. Either way the intercept fit's g stands
    // beside its b: 4 pi^2 / 4 = pi^2 here.
    void interceptSentence_data()
    {
        QTest::addColumn<double>("interceptS2");
        QTest::addColumn<bool>("far");
        QTest::addRow("a = -0.01, within 2 u(a)") << -0.01 << false;
        QTest::addRow("a = 0.2, clearly off") << 0.2 << true;
    }

    void interceptSentence()
    {
        QFETCH(double, interceptS2);
        QFETCH(bool, far);
        const SeriesFigures figures = figuresOnLine(interceptS2);
        const SeriesReport report(figures);
        QVERIFY(report.gravity().fits);
        const LineFit &fit = report.gravity().fits->withIntercept;
        // The case is what its name says.
        QVERIFY2(std::abs(fit.intercept - interceptS2) < 1e-9, QByteArray::number(fit.intercept));
        QVERIFY2(far ? std::abs(fit.intercept) > 4 * *fit.interceptSd
                     : *fit.interceptSd > 0.02 && *fit.interceptSd < 0.04,
                 QByteArray::number(*fit.interceptSd));

        const QStringList lines = report.lessonLines(SeriesLesson::GravityFromLength);
        QCOMPARE(anyContains(lines, FarFromZero), far);
        QCOMPARE(anyContains(lines, NearZero), !far);
        QVERIFY(!anyContains(lines, QStringLiteral("člen a ďaleko od 0")));
        const double g = 4 * M_PI * M_PI / fit.slope;
        QVERIFY2(anyContains(lines, QStringLiteral("g = 4π²/b = %1")
                                        .arg(withUncertainty(g, g * *fit.slopeSd / fit.slope,
                                                             QStringLiteral("m/s²")))),
                 qPrintable(lines.join('\n')));
        const QString copied = SeriesClipboardText::tabSeparatedText(figures, QLocale::c());
        QVERIFY(copied.contains(QStringLiteral("g s absolútnym členom [m/s²]\t")));
    }

    // One length gives g = 4 pi^2 L / T^2 with its uncertainty and says the
    // line needs a second length: in the lesson, the conclusion and the copy.
    // L = 1 m, T = (2.0100 +- 0.0050) s: g = 9.7716 m/s^2, and with an exact
    // length u(g) = g 2 u(T) / T = 0.0486 m/s^2, shown to one digit.
    void oneLength()
    {
        SeriesFigures figures;
        SeriesRowFigures row;
        row.lengthCm = 100;
        row.swings = true;
        row.periodS = 2.01;
        row.periodUncertaintyS = 0.005;
        figures.rows.push_back(row);
        const SeriesReport report(figures);
        const QStringList lines = report.lessonLines(SeriesLesson::GravityFromLength);
        QVERIFY2(anyContains(lines, QStringLiteral("g = 4π²L/T² = 9.77 ± 0.05 m/s²")),
                 qPrintable(lines.join('\n')));
        QVERIFY(anyContains(lines, QStringLiteral("ukáže až druhá dĺžka")));
        QVERIFY(!anyContains(lines, QStringLiteral("Na priamku treba")));
        QCOMPARE(report.resultFormula(SeriesLesson::GravityFromLength),
                 QStringLiteral("g = 4π²L/T² = 9.77 ± 0.05 m/s²"));

        const SeriesConclusion said(report, NumberFormat(QLocale::c()));
        QVERIFY2(said.gravityResult().value(0).startsWith(QStringLiteral("g = (9.77 ± 0.05)")),
                 qPrintable(said.gravityResult().join('\n')));
        QVERIFY(anyContains(said.gravityConclusion(), QStringLiteral("pri jednej dĺžke")));
        QVERIFY(anyContains(said.gravityConclusion(), QStringLiteral("aspoň ešte jednu dĺžku")));

        const QString copied = SeriesClipboardText::tabSeparatedText(figures, QLocale::c());
        QVERIFY2(copied.contains(QStringLiteral("g [m/s²]\t9.7716\n")), qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("u(g) [m/s²]\t0.0486\n")));
    }

    // The result is g corrected for the amplitude, with the uncorrected g beside
    // it and why it is smaller; the conclusion counts lengths, not runs (six
    // runs, 0.8 m timed twice), and judges the fit only where χ²/ν earns it.
    // Periods of T(θₘ) at 9.80665 m/s² correct back to exactly that g; as
    // timed they give 9.80665 / r², r = T(θₘ)/T₀. Swings of 0° need no correction.
    void resultIsTheCorrectedG_data()
    {
        QTest::addColumn<double>("amplitudeDeg");
        QTest::addColumn<double>("offsetS"); // added to every other period
        QTest::addRow("10°, on the line") << 10.0 << 0.0;
        QTest::addRow("10°, scattered 10 u(T)") << 10.0 << 0.01;
        QTest::addRow("0°, nothing to correct") << 0.0 << 0.0;
    }
    void resultIsTheCorrectedG()
    {
        QFETCH(double, amplitudeDeg);
        QFETCH(double, offsetS);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QString::arg")));
        const double amplitudeRad = amplitudeDeg * M_PI / 180;
        const double ratio = exactPeriodRatio(amplitudeRad);
        SeriesFigures figures;
        int index = 0;
        for (const double lengthM : {0.4, 0.6, 0.8, 0.8, 1.0, 1.2}) {
            SeriesRowFigures row;
            row.lengthCm = lengthM * 100;
            row.amplitudeRad = amplitudeRad;
            row.swings = true;
            row.periodS =
                2 * M_PI * std::sqrt(lengthM / 9.80665) * ratio + (index++ % 2 ? offsetS : 0);
            row.periodUncertaintyS = 0.001;
            figures.rows.push_back(row);
        }
        const SeriesReport report(figures);
        const SeriesConclusion said(report, NumberFormat(QLocale::c()));
        const QStringList result = said.gravityResult();
        const QString shown = result.join('\n');
        const QRegularExpression form(QStringLiteral("g = \\(([0-9.]+) ± ([0-9.]+)\\) m/s²"));
        const QRegularExpressionMatch first = form.match(result.value(0));
        QVERIFY2(first.hasMatch(), qPrintable(shown));
        const bool corrects = amplitudeDeg > 0;
        QCOMPARE(result.value(0).contains(QStringLiteral("(s korekciou na amplitúdu)")), corrects);
        QCOMPARE(shown.contains(QStringLiteral("Bez korekcie na amplitúdu vychádza g = (")),
                 corrects);
        if (offsetS == 0) {
            QVERIFY2(std::abs(first.captured(1).toDouble() - 9.80665) <= 0.0006, qPrintable(shown));
            if (corrects) {
                const QRegularExpressionMatch plain = form.match(result.value(1));
                QVERIFY2(plain.hasMatch(), qPrintable(shown));
                QVERIFY2(std::abs(plain.captured(1).toDouble() - 9.80665 / (ratio * ratio)) <=
                             0.0006,
                         qPrintable(shown));
            }
        }
        const QStringList conclusion = said.gravityConclusion();
        QVERIFY2(anyContains(conclusion, QStringLiteral("pri 5 dĺžkach kyvadla sme")),
                 qPrintable(conclusion.join('\n')));
        QVERIFY(anyContains(conclusion, first.captured(0)));
        QCOMPARE(anyContains(conclusion, QStringLiteral("po korekcii na amplitúdu")), corrects);
        QCOMPARE(anyContains(conclusion, QStringLiteral("χ²/ν je oveľa väčšie ako 1")),
                 offsetS > 0);
    }

    // The real runs' pooled scatter is named with its value and the runs it
    // is pooled over: 14.2, 14.4, 14.3 s and 17.9, 18.1, 18.0, 18.0 s give
    // sigma = sqrt(0.04 / 5) = 0.089 s; the single time takes it.
    void realPoolSentence()
    {
        const std::vector<SeriesRun> runs{repeatedRun("A", 50, {14'200, 14'400, 14'300}),
                                          repeatedRun("A", 80, {17'900, 18'100, 18'000, 18'000}),
                                          repeatedRun("A", 100, {20'060})};
        const SeriesFigures figures = seriesFigures(runs);
        const QStringList lines =
            SeriesReport(figures).lessonLines(SeriesLesson::GravityFromLength);
        QVERIFY2(
            anyContains(lines, QStringLiteral("(skupina A, časy 10 periód): rozptyl jedného "
                                              "času σ = 0.089 s, spoločný z opakovaní 2 behov")),
            qPrintable(lines.join('\n')));
        QVERIFY(anyContains(lines, QStringLiteral("presnejšie behy vážia viac")));
    }
};

QTEST_GUILESS_MAIN(TestSeriesReport)
#include "tst_seriesreport.moc"
