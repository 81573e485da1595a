#include "ui/report/SeriesReport.h"

#include <QPair>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MsPerDay = 24 * 60 * 60 * 1000.0;

// Why a row takes no part in either fit, where the physics is the reason.
QString noSwingReason(const SwingTheory &theory)
{
    switch (theory.kind) {
    //: Stands in a table cell instead of a number: the pendulum goes round
    case SwingTheory::Kind::OverTheTop:
        return SeriesReport::tr("cez horný bod");
    //: Stands in a table cell instead of a number: it just reaches the top
    case SwingTheory::Kind::Separatrix:
        return SeriesReport::tr("na separatrici");
    //: Stands in a table cell instead of a number: the pendulum does not swing
    case SwingTheory::Kind::Rest:
        return SeriesReport::tr("v pokoji");
    case SwingTheory::Kind::Swing:
        break;
    }
    return {};
}

// p in the copied table: a spreadsheet reads "½" as text, and a column of
// numbers with a text among them as text too.
QString periodsNumber(PeriodsPerInterval periods, const NumberFormat &number)
{
    return number(periods.value(), periods.halves % 2 != 0 ? 1 : 0);
}

} // namespace

SeriesReport::SeriesReport(const SeriesFigures &figures)
    : rows(figures.rows), pooledReadingSigmaS(figures.pooledReadingSigmaS),
      pooledRunCount(figures.pooledRunCount)
{
    const std::vector<LessonRun> runs = lessonRuns(rows);
    gravityLesson = gravityFromLength(runs);
    amplitudePoints = periodAgainstAmplitude(runs);
}

QString SeriesReport::columnTitle(SeriesColumn column)
{
    switch (column) {
    case SeriesColumn::Run:
        //: The table's column of the runs' numbers
        return tr("beh");
    case SeriesColumn::Length:
        return QStringLiteral("L [cm]");
    case SeriesColumn::LengthUncertainty:
        return QStringLiteral("u(L) [cm]");
    case SeriesColumn::Angle:
        return QStringLiteral("θ₀ [°]");
    case SeriesColumn::Speed:
        return QStringLiteral("v₀ [cm/s]");
    case SeriesColumn::Amplitude:
        return QStringLiteral("θₘ [°]");
    case SeriesColumn::Intervals:
        return QStringLiteral("n");
    case SeriesColumn::Mean:
        return QStringLiteral("Δt̄ [s]");
    case SeriesColumn::Periods:
        return QStringLiteral("p");
    case SeriesColumn::Period:
        return QStringLiteral("T [s]");
    case SeriesColumn::Uncertainty:
        return QStringLiteral("u(T) [s]");
    case SeriesColumn::Exact:
        return QStringLiteral("T(θₘ) [s]");
    case SeriesColumn::Deviation:
        //: The table's column of T's deviation from T(θₘ), in per cent
        return tr("odchýlka [%]");
    case SeriesColumn::Lag:
        //: The table's column of the hand's mean lag behind the bob's real moments
        return tr("oneskorenie [s]");
    case SeriesColumn::Scatter:
        //: The table's column of the scatter of the hand's lag
        return tr("rozptyl [s]");
    case SeriesColumn::Kind:
        //: The table's column that says whether a run is the model's or a real pendulum's
        return tr("druh");
    case SeriesColumn::InFit:
        //: The table's column of check boxes: the run takes part in the fits
        return tr("vo výpočte");
    case SeriesColumn::Count:
        break;
    }
    return {};
}

QString SeriesReport::columnToolTip(SeriesColumn column)
{
    switch (column) {
    case SeriesColumn::Mean:
        return tr("Priemerný interval medzi susednými meraniami.");
    case SeriesColumn::Period:
        return tr("Perióda: sklon priamky preloženej časmi meraní podľa ich poradia "
                  "(t = t₀ + k·Δt), delený p.");
    case SeriesColumn::Uncertainty:
        return tr("Neistota periódy zo sklonu priamky. Rozptyl jedného merania je spoločný pre "
                  "všetky behy vo výpočte (jedna ruka), nikdy nie menší ako 10 ms/√12, ktoré "
                  "dovolia hodiny.");
    case SeriesColumn::Lag:
        return tr("O koľko priemerne stlačenia Meraj prišli po okamihoch, keď kyvadlo naozaj "
                  "prešlo (záporné: pred nimi): sústavná chyba ruky, v intervaloch sa ruší.");
    case SeriesColumn::Scatter:
        return tr("Smerodajná odchýlka stlačení od ich okamihov: náhodná chyba ruky, z ktorej "
                  "je u(T).");
    case SeriesColumn::LengthUncertainty:
        return tr("Neistota dĺžky skutočného kyvadla, ako ju odčítal meter. Dĺžka modelu je "
                  "presná.");
    case SeriesColumn::Kind:
        return tr("Beh modelu v Torvele, alebo skutočné kyvadlo merané stopkami (a skupina, "
                  "ktorá ho merala).");
    default:
        break;
    }
    return {};
}

QString SeriesReport::cellText(const SeriesRowFigures &row, int number, SeriesColumn column,
                               const NumberFormat &shown)
{
    const RunSummary &summary = row.summary;
    const std::optional<RealPendulum> &real = row.real;
    switch (column) {
    case SeriesColumn::Run:
        return QString::number(number + 1);
    case SeriesColumn::Length:
        return real ? shown(real->lengthCm(), 2) : QString::number(summary.parameters.lengthCm);
    case SeriesColumn::LengthUncertainty:
        return real ? shown(real->lengthUncertaintyCm(), 2) : QString();
    // A real pendulum is let go at rest from about its amplitude.
    case SeriesColumn::Angle:
        return real ? QString() : QString::number(summary.parameters.angleDeg);
    case SeriesColumn::Speed:
        return real ? QString() : QString::number(summary.parameters.speedCmPerS);
    case SeriesColumn::Amplitude:
        if (real)
            return shown(real->amplitudeDeg(), 1);
        return row.swings ? shown(summary.theory.amplitudeRad * DegPerRad, 2)
                          : noSwingReason(summary.theory);
    case SeriesColumn::Intervals:
        return QString::number(row.intervalCount);
    case SeriesColumn::Mean:
        return shown(row.meanIntervalS, 3);
    case SeriesColumn::Periods:
        if (real && real->timing == RealTiming::RepeatedPeriods)
            //: A real pendulum's p cell: each time spans N periods (%1)
            return tr("N = %1").arg(real->periodsTimed);
        return QString::fromStdString(periodsPerIntervalLabel(row.periodsPerInterval));
    case SeriesColumn::Kind:
        if (!real)
            //: The kind of a run timed in the program's model
            return tr("model");
        if (real->group.empty())
            //: The kind of a run of a real pendulum timed with a stopwatch
            return tr("skutočné");
        //: The kind of a run of a real pendulum, %1: the group that measured it
        return tr("skutočné: %1").arg(QString::fromStdString(real->group));
    case SeriesColumn::Period:
        return shown(row.periodS, 4);
    case SeriesColumn::Uncertainty:
        return shown(row.periodUncertaintyS, 4);
    case SeriesColumn::Exact:
        return shown(row.exactPeriodS, 4);
    case SeriesColumn::Deviation:
        return row.swings ? shown(row.deviationPercent, 2) : noSwingReason(summary.theory);
    case SeriesColumn::Lag:
        return row.handLag ? shown(row.handLag->lagS, 3) : QString();
    case SeriesColumn::Scatter:
        return row.handLag ? shown(row.handLag->scatterS, 3) : QString();
    case SeriesColumn::InFit:
        if (row.inFit)
            //: The copied table's word for a run in the fits
            return tr("áno");
        //: The copied table's word for a run left out of the fits
        return tr("nie");
    case SeriesColumn::Count:
        break;
    }
    return {};
}

QString SeriesReport::periodSquaredText(const SeriesRowFigures &row, const NumberFormat &format)
{
    return row.periodS ? format(*row.periodS * *row.periodS, 4) : QString();
}

template <typename Point> QString SeriesReport::kindsLine(const std::vector<Point> &points)
{
    const auto real = static_cast<int>(
        std::count_if(points.begin(), points.end(), [](const Point &point) { return point.real; }));
    if (real == 0)
        return {};
    if (real == static_cast<int>(points.size()))
        //: %n: how many runs of a real pendulum the fit takes
        return tr("Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).", nullptr, real);
    //: %n: how many runs of a real pendulum the fit takes besides the model's
    return tr("Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne "
              "krúžky); výpočet len jedného druhu: odškrtnite druhý vo výpočte.",
              nullptr, real);
}

SeriesRunKinds SeriesReport::runKinds(SeriesLesson lesson) const
{
    SeriesRunKinds kinds{false, false};
    const auto note = [&kinds](bool real) { (real ? kinds.real : kinds.model) = true; };
    if (lesson == SeriesLesson::GravityFromLength)
        for (const LengthPoint &point : gravityLesson.points)
            note(point.real);
    else
        for (const AmplitudePoint &point : amplitudePoints)
            note(point.real);
    // A graph of no run still says what its points would be.
    if (!kinds.real)
        kinds.model = true;
    return kinds;
}

QString SeriesReport::noSwingExplanation(const SwingTheory &theory)
{
    switch (theory.kind) {
    case SwingTheory::Kind::OverTheTop:
        return tr("Kyvadlo prechádza cez horný bod a točí sa dokola: "
                  "nemá periódu kmitu, preto sa do výpočtu nepočíta.");
    case SwingTheory::Kind::Separatrix:
        return tr("Kyvadlo práve vystúpi do horného bodu: perióda je "
                  "nekonečná, preto sa do výpočtu nepočíta.");
    case SwingTheory::Kind::Rest:
        return tr("Kyvadlo visí v pokoji: nekmitá, preto sa do výpočtu nepočíta.");
    case SwingTheory::Kind::Swing:
        break;
    }
    return {};
}

QString SeriesReport::implausibleExplanation(const SeriesRowFigures &row)
{
    QStringList reasons;
    if (periodImplausible(row))
        //: %1: the run's period T in s, %2: the period T(θₘ) its pendulum has, %3: how far
        //: T is from it in per cent (signed), %4: the limit in per cent
        reasons << tr("T = %1 s sa od T(θₘ) = %2 s líši o %3 %, viac ako %4 %: kyvadlo s touto "
                      "dĺžkou a amplitúdou tak nekmitá. Chýba asi meranie alebo je zlé p.")
                       .arg(fixed(*row.periodS, 4), fixed(*row.exactPeriodS, 4),
                            signedFixed(*row.deviationPercent, 1),
                            QString::number(ImplausibleDeviationPercent));
    if (gapImpossible(row))
        //: %1: the longest time between two readings in days, %2: the most the run's
        //: clock can count between two readings, in days
        reasons << tr("Medzi dvoma meraniami je %1 dňa, dlhšie, ako hodiny behu vôbec "
                      "namerajú (%2 dňa): súbor bol asi upravený.")
                       .arg(fixed(row.longestIntervalMs / MsPerDay, 1),
                            fixed(LongestClockStepMs / MsPerDay, 1));
    if (reasons.isEmpty())
        return {};
    reasons << tr("Preto sa pri otváraní súboru nezaradí do výpočtu; zaškrtnite ho, len ak sú "
                  "jeho časy naozaj správne.");
    return reasons.join(QLatin1Char('\n'));
}

QString SeriesReport::realExplanation(const RealPendulum &real)
{
    // As typed: a tape measure's reading is not rounded to its uncertainty.
    const QString length =
        QStringLiteral("(%1 ± %2) cm")
            .arg(fixed(real.lengthCm(), 2), fixed(real.lengthUncertaintyCm(), 2));
    if (real.timing == RealTiming::RepeatedPeriods)
        //: %1: the length with its uncertainty, %2: the estimated amplitude in degrees,
        //: %3: the periods one time spans (N)
        return tr("Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: časy %3 periód zo "
                  "stopiek. T = priemer / N, u(T) zo smerodajnej odchýlky priemeru.")
            .arg(length, fixed(real.amplitudeDeg(), 1), QString::number(real.periodsTimed));
    //: %1: the length with its uncertainty, %2: the estimated amplitude in degrees
    return tr("Skutočné kyvadlo L = %1, odhadnutá amplitúda %2°: medzičasy stopiek. T a u(T) "
              "zo sklonu priamky medzičasov, ako pri behu modelu.")
        .arg(length, fixed(real.amplitudeDeg(), 1));
}

QString SeriesReport::noHandLagExplanation()
{
    return tr("Oneskorenie a rozptyl ruky má len beh nameraný v Torvele: z jeho záznamu pohybu "
              "sa vie, kedy kyvadlo naozaj prešlo, a súbor série ich potom uchová. Nemá ich beh "
              "zo súboru jedného behu ani zo staršieho súboru, beh s menej ako tromi meraniami a "
              "beh, ktorého merania sa nedržia prechodov ani bodov obratu.");
}

QString SeriesReport::cellToolTip(const SeriesRowFigures &row, SeriesColumn column)
{
    if ((column == SeriesColumn::Lag || column == SeriesColumn::Scatter) && !row.handLag &&
        !row.real)
        return noHandLagExplanation();
    return rowToolTip(row);
}

QString SeriesReport::rowToolTip(const SeriesRowFigures &row)
{
    QStringList parts;
    if (row.real)
        parts << realExplanation(*row.real);
    if (!row.swings)
        parts << noSwingExplanation(row.summary.theory);
    parts << implausibleExplanation(row);
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}

QStringList SeriesReport::lessonLines(SeriesLesson lesson) const
{
    return lesson == SeriesLesson::GravityFromLength ? gravityLines() : amplitudeLines();
}

QString SeriesReport::resultFormula(SeriesLesson lesson) const
{
    if (lesson != SeriesLesson::GravityFromLength || !gravityLesson.fits)
        return {};
    const GravityEstimate &g = gravityLesson.fits->measured;
    // A formula, the same in every language.
    return QStringLiteral("g = 4π²/b = %1")
        .arg(withUncertainty(g.gMPerS2, g.uGMPerS2, QStringLiteral("m/s²")));
}

QStringList SeriesReport::amplitudeLines() const
{
    QStringList lines;
    {
        const std::vector<AmplitudePoint> &points = amplitudePoints;
        lines << tr("Plná čiara: presná perióda T/T₀ = 1/AGM(1, cos(θₘ/2)); "
                    "prerušovaná: 1 + θₘ²/16 (θₘ v radiánoch).");
        if (points.empty())
            lines << tr("Žiadny beh vo výpočte ešte nekmitá s nameranou periódou.");
        if (const QString kinds = kindsLine(points); !kinds.isEmpty())
            lines << kinds;
        for (const AmplitudePoint &point : points) {
            const QString run = QString::number(point.run + 1);
            const QString amplitude = fixed(point.amplitudeDeg, 1);
            const QString ratio =
                withUncertainty(point.periodRatio, point.periodRatioUncertainty, QString())
                    .trimmed();
            if (point.deviationInU)
                //: %1: the run's number, %4: the point's distance from the curve in
                //: multiples of its uncertainty u
                lines << tr("Beh %1: θₘ = %2°, T/T₀ = %3, od krivky %4 u")
                             .arg(run, amplitude, ratio, signedFixed(*point.deviationInU, 1));
            else
                //: %1: the run's number
                lines << tr("Beh %1: θₘ = %2°, T/T₀ = %3").arg(run, amplitude, ratio);
        }
        return lines;
    }
}

QStringList SeriesReport::gravityLines() const
{
    QStringList lines;
    const GravityLesson &lesson = gravityLesson;
    switch (lesson.problem) {
    case GravityFitProblem::NoRows:
        return {tr("Na priamku treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo "
                   "výpočte: zatiaľ nie je žiadny.")};
    case GravityFitProblem::OneRow:
        return {tr("Na priamku treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo "
                   "výpočte: zatiaľ je len jeden.")};
    case GravityFitProblem::AllLengthsEqual:
        return {tr("Na priamku treba aspoň dva behy s rôznou dĺžkou: všetky behy vo výpočte "
                   "majú rovnakú dĺžku.")};
    case GravityFitProblem::None:
        break;
    }
    const GravityFits &fits = *lesson.fits;
    const int points = static_cast<int>(lesson.points.size());
    if (const QString kinds = kindsLine(lesson.points); !kinds.isEmpty())
        lines << kinds;
    switch (fits.weighting) {
    case GravityWeighting::ByUncertainty:
        if (std::any_of(lesson.points.begin(), lesson.points.end(),
                        [](const LengthPoint &point) { return point.lengthUncertaintyM > 0; }))
            lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia "
                        "viac; chyba nameranej dĺžky posúva bod nabok, čo priamka vidí ako chybu "
                        "b·u(L) v T², preto w = 1/(u(T²)² + (b·u(L))²) a výpočet sa s novým b "
                        "opakuje, kým sa b nemení:");
        else
            lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, presnejšie behy vážia "
                        "viac (w = 1/u(T²)²):");
        break;
    case GravityWeighting::MissingUncertainty:
        lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou "
                    "(niektorý beh má menej ako dva intervaly, teda bez u(T)):");
        break;
    case GravityWeighting::ZeroUncertainty:
        lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou "
                    "(niektorý beh má všetky intervaly rovnaké, u(T) = 0):");
        break;
    }
    const GravityEstimate &measuredG = fits.measured;
    lines << resultFormula(SeriesLesson::GravityFromLength);
    const QString deviationPercent = signedFixed(measuredG.deviationPercent, 2);
    if (measuredG.deviationInU)
        //: %1: in per cent, %2: in multiples of g's uncertainty u(g)
        lines << tr("Odchýlka od 9.80665 m/s²: %1 % = %2 u(g)")
                     .arg(deviationPercent, signedFixed(*measuredG.deviationInU, 1));
    else
        //: %1: in per cent
        lines << tr("Odchýlka od 9.80665 m/s²: %1 %").arg(deviationPercent);
    if (fits.weighted()) {
        if (const std::optional<double> chi = measuredG.fit.reducedChiSquare) {
            lines << tr("u(b) z neistôt behov; zhoda s priamkou χ²/ν = %1 (priemerný štvorec "
                        "odchýlky bodu od priamky meranej jeho neistotou; okolo 1: neistoty "
                        "vysvetľujú rozptyl bodov)")
                         .arg(fixed(*chi, 2));
            switch (fitAgreement(*chi, measuredG.fit.degreesOfFreedom)) {
            case FitAgreement::AsExpected:
                break;
            case FitAgreement::TooClose:
                lines << tr("χ²/ν je oveľa menšie ako 1: body ležia bližšie pri priamke, ako "
                            "ich neistoty hovoria, neistoty sú asi nadhodnotené.");
                break;
            case FitAgreement::TooScattered:
                lines << tr("χ²/ν je oveľa väčšie ako 1: body sa od priamky odchyľujú viac, ako "
                            "ich neistoty vysvetlia; niektorý beh má chybu, ktorú u(T) "
                            "nezachytí (dĺžka, zlé p, vynechané meranie).");
                break;
            }
        } else {
            lines << tr("u(b) z neistôt behov.");
        }
        if (pooledReadingSigmaS && measuredG.uGMPerS2)
            //: %n: the runs the scatter is pooled over, %1: the scatter of one reading in s,
            //: %2: the uncertainty of g it gives, in m/s²
            lines << tr("Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, "
                        "spoločne za %n behov) dáva u(g) = %2 m/s².",
                        nullptr, pooledRunCount)
                         .arg(fixed(*pooledReadingSigmaS, 3),
                              measured(measuredG.gMPerS2, measuredG.uGMPerS2).second);
    } else {
        //: %n: the degrees of freedom, the number of points less one
        lines << tr("u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).", nullptr,
                    points - 1);
    }
    const LineFit &intercept = fits.withIntercept;
    if (intercept.ok()) {
        lines << tr("S absolútnym členom T² = a + b·L: a = %1, b = %2")
                     .arg(withUncertainty(intercept.intercept, intercept.interceptSd,
                                          QStringLiteral("s²")),
                          withUncertainty(intercept.slope, intercept.slopeSd,
                                          QStringLiteral("s²/m")))
              << tr("(člen a ďaleko od 0, viac ako 2·u(a), ukazuje na chybu v meraní dĺžky)");
    }
    const GravityEstimate &corrected = fits.amplitudeCorrected;
    //: %1: g with its uncertainty and unit, %2: its deviation in per cent
    lines << tr("S korekciou na amplitúdu (T delené T(θₘ)/T₀): g = %1, odchýlka %2 %")
                 .arg(
                     withUncertainty(corrected.gMPerS2, corrected.uGMPerS2, QStringLiteral("m/s²")),
                     signedFixed(corrected.deviationPercent, 2))
          //: %1: in per cent
          << tr("Vplyv amplitúdy na g: %1 %.").arg(signedFixed(fits.amplitudeEffectPercent, 2));
    return lines;
}

QString SeriesReport::tabSeparatedText(const QLocale &locale) const
{
    const NumberFormat number(locale);
    QStringList header;
    for (int column = 0; column < int(SeriesColumn::Count); ++column)
        header << columnTitle(SeriesColumn(column));
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (int column = 0; column < int(SeriesColumn::Count); ++column)
            cells << (column == int(SeriesColumn::Periods) &&
                              !(rows[i].real && rows[i].real->timing == RealTiming::RepeatedPeriods)
                          ? periodsNumber(rows[i].periodsPerInterval, number)
                          : cellText(rows[i], static_cast<int>(i), SeriesColumn(column), number));
        lines << cells.join(QLatin1Char('\t'));
    }

    const auto row = [&lines](const QString &label, const QString &value) {
        lines << label + QLatin1Char('\t') + value;
    };
    const GravityLesson &gravity = gravityLesson;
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
        row(tr("σ merania ruky [s]"), number(pooledReadingSigmaS, 4));
        row(QStringLiteral("a [s²]"), number(fits.withIntercept.intercept, 6));
        row(QStringLiteral("u(a) [s²]"), number(fits.withIntercept.interceptSd, 6));
        row(tr("b s absolútnym členom [s²/m]"), number(fits.withIntercept.slope, 6));
        row(tr("u(b) s absolútnym členom [s²/m]"), number(fits.withIntercept.slopeSd, 6));
        row(tr("g s korekciou na amplitúdu [m/s²]"), number(fits.amplitudeCorrected.gMPerS2, 4));
        row(tr("u(g) s korekciou [m/s²]"), number(fits.amplitudeCorrected.uGMPerS2, 4));
        row(tr("vplyv amplitúdy na g [%]"), number(fits.amplitudeEffectPercent, 3));
    } else {
        row(QStringLiteral("g [m/s²]"), QString());
    }
    lines << QString()
          << QStringList{columnTitle(SeriesColumn::Run), QStringLiteral("θₘ [°]"),
                         QStringLiteral("T/T₀"), QStringLiteral("u(T/T₀)"),
                         //: The copied results: the column of the exact period ratio
                         tr("presná T/T₀"),
                         //: The copied results: the column of the deviation from the exact
                         //: ratio in multiples of its uncertainty u
                         tr("odchýlka [u]")}
                 .join(QLatin1Char('\t'));
    for (const AmplitudePoint &point : amplitudePoints)
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                     .arg(point.run + 1)
                     .arg(number(point.amplitudeDeg, 2), number(point.periodRatio, 5),
                          number(point.periodRatioUncertainty, 5), number(point.exactRatio, 5),
                          number(point.deviationInU, 2));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
