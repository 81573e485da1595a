#include "ui/report/SeriesReport.h"

#include <algorithm>

SeriesReport::SeriesReport(const SeriesFigures &figures)
    : pooledReadingSigmaS(figures.pooledReadingSigmaS), pooledRunCount(figures.pooledRunCount)
{
    const std::vector<LessonRun> runs = lessonRuns(figures.rows);
    gravityLesson = gravityFromLength(runs);
    amplitudePoints = periodAgainstAmplitude(runs);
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
