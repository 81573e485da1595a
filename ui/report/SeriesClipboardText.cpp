#include "ui/report/SeriesClipboardText.h"

#include "ui/report/SeriesReport.h"
#include "ui/report/SeriesTableText.h"

namespace {

// p in the copied table: a spreadsheet reads "½" as text, and a column of
// numbers with a text among them as text too.
QString periodsNumber(PeriodsPerInterval periods, const NumberFormat &number)
{
    return number(periods.value(), periods.halves % 2 != 0 ? 1 : 0);
}

} // namespace

QString SeriesClipboardText::tabSeparatedText(const SeriesFigures &figures, const QLocale &locale)
{
    const SeriesReport report(figures);
    const std::vector<SeriesRowFigures> &rows = figures.rows;
    const NumberFormat number(locale);
    QStringList header;
    for (int column = 0; column < int(SeriesColumn::Count); ++column)
        header << SeriesTableText::columnTitle(SeriesColumn(column));
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (int column = 0; column < int(SeriesColumn::Count); ++column)
            cells << (column == int(SeriesColumn::Periods) &&
                              !(rows[i].real && rows[i].real->timing == RealTiming::RepeatedPeriods)
                          ? periodsNumber(rows[i].periodsPerInterval, number)
                          : SeriesTableText::cellText(rows[i], static_cast<int>(i),
                                                      SeriesColumn(column), number));
        lines << cells.join(QLatin1Char('\t'));
    }

    const auto row = [&lines](const QString &label, const QString &value) {
        lines << label + QLatin1Char('\t') + value;
    };
    const GravityLesson &gravity = report.gravity();
    lines << QString();
    if (gravity.fits) {
        const GravityFits &fits = *gravity.fits;
        //: The copied results: the fit's row and whether it is weighted
        row(tr("fit"), fits.weighted() ? tr("vážený") : tr("nevážený"));
        row(QStringLiteral("b [s²/m]"), number(fits.measured.fit.slope, 6));
        row(QStringLiteral("u(b) [s²/m]"), number(fits.measured.fit.slopeSd, 6));
        row(QStringLiteral("g [m/s²]"), number(fits.measured.gMPerS2, 4));
        row(QStringLiteral("u(g) [m/s²]"), number(fits.measured.uGMPerS2, 4));
        row(tr("odchýlka g [%]"), number(fits.measured.deviationPercent, 3));
        row(QStringLiteral("χ²/ν"), number(fits.measured.fit.reducedChiSquare, 3));
        //: The copied results: the hand's scatter of one reading, pooled over the runs
        row(tr("σ merania ruky [s]"), number(figures.pooledReadingSigmaS, 4));
        row(QStringLiteral("a [s²]"), number(fits.withIntercept.intercept, 6));
        row(QStringLiteral("u(a) [s²]"), number(fits.withIntercept.interceptSd, 6));
        row(tr("b s absolútnym členom [s²/m]"), number(fits.withIntercept.slope, 6));
        row(tr("u(b) s absolútnym členom [s²/m]"), number(fits.withIntercept.slopeSd, 6));
        row(tr("g s absolútnym členom [m/s²]"), number(fits.interceptGravity.gMPerS2, 4));
        row(tr("u(g) s absolútnym členom [m/s²]"), number(fits.interceptGravity.uGMPerS2, 4));
        row(tr("g s korekciou na amplitúdu [m/s²]"), number(fits.amplitudeCorrected.gMPerS2, 4));
        row(tr("u(g) s korekciou [m/s²]"), number(fits.amplitudeCorrected.uGMPerS2, 4));
        row(tr("vplyv amplitúdy na g [%]"), number(fits.amplitudeEffectPercent, 3));
    } else if (const std::optional<OneLengthGravity> &one = gravity.oneLength) {
        //: The copied results: g from one length, g = 4π²L/T², with no line
        row(tr("fit"), tr("jedna dĺžka, bez priamky"));
        row(QStringLiteral("L [m]"), number(one->lengthM, 4));
        row(QStringLiteral("u(L) [m]"), number(one->lengthUncertaintyM, 4));
        row(QStringLiteral("T [s]"), number(one->periodS, 5));
        row(QStringLiteral("u(T) [s]"), number(one->periodUncertaintyS, 5));
        row(QStringLiteral("g [m/s²]"), number(one->measured.gMPerS2, 4));
        row(QStringLiteral("u(g) [m/s²]"), number(one->measured.uGMPerS2, 4));
        row(tr("odchýlka g [%]"), number(one->measured.deviationPercent, 3));
        row(tr("g s korekciou na amplitúdu [m/s²]"), number(one->amplitudeCorrected.gMPerS2, 4));
        row(tr("u(g) s korekciou [m/s²]"), number(one->amplitudeCorrected.uGMPerS2, 4));
        row(tr("vplyv amplitúdy na g [%]"), number(one->amplitudeEffectPercent, 3));
    } else {
        row(QStringLiteral("g [m/s²]"), QString());
    }
    for (const RealTimingPool &pool : figures.realPools)
        //: The copied results: a real pendulum's scatter of one time, pooled over the runs
        //: of a group timed alike; %1: the group, %2: how (N periods or laps)
        row(tr("σ stopiek: %1, %2 [s]")
                .arg(QString::fromStdString(pool.group),
                     pool.timing == RealTiming::RepeatedPeriods
                         ? QStringLiteral("N = %1").arg(pool.periodsTimed)
                         //: The copied results: timed as laps
                         : tr("medzičasy")),
            number(pool.sigmaS, 4));
    lines << QString()
          << QStringList{SeriesTableText::columnTitle(SeriesColumn::Run), QStringLiteral("θₘ [°]"),
                         QStringLiteral("T/T₀"), QStringLiteral("u(T/T₀)"),
                         //: The copied results: the column of the exact period ratio
                         tr("presná T/T₀"),
                         //: The copied results: the column of the deviation from the exact
                         //: ratio in multiples of its uncertainty u
                         tr("odchýlka [u]")}
                 .join(QLatin1Char('\t'));
    for (const AmplitudePoint &point : report.amplitude())
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(point.run + 1)
                     .arg(number(point.amplitudeDeg, 2), number(point.periodRatio, 5),
                          number(point.periodRatioUncertainty, 5), number(point.exactRatio, 5),
                          number(point.deviationInU, 2));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
