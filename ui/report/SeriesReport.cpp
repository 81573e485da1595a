/*
 * Words the two lessons of a series, g from the pendulum's length and the period against the
 * amplitude, as lines of translated text. The constructor works both lessons out, and the other
 * methods only read what it left. lessonLines leads to a whole lesson: the gravity side branches
 * on the fit's problem to a message, the one-length wording or the full line fit, while the
 * amplitude side lists its points. The one-length and line wordings share the helpers for the
 * deviation, the amplitude correction and the real pendulums' scatter, so a figure reads alike in
 * both.
 */
#include "ui/report/SeriesReport.h"

#include "ui/report/ResultForms.h"

#include <algorithm>
#include <cmath>

SeriesReport::SeriesReport(const SeriesFigures &figures)
    : pooledReadingSigmaS(figures.pooledReadingSigmaS), pooledRunCount(figures.pooledRunCount),
      realPools(figures.realPools)
{
    // One list of runs feeds both lessons, so they cannot start from different figures.
    const std::vector<LessonRun> runs = lessonRuns(figures.rows);
    gravityLesson = gravityFromLength(runs);
    amplitudePoints = periodAgainstAmplitude(runs);
}

// The corrected estimate arrives ready and is only worded here. Dividing T by T(θₘ)/T₀ shortens
// it, and g goes as 1/T², so g moves about twice as much as T: a ratio of 1.005 raises the g of a
// single run by about 1 %.
QStringList SeriesReport::amplitudeCorrectionLines(const GravityEstimate &corrected,
                                                   double amplitudeEffectPercent)
{
    //: %1: g with its uncertainty and unit, %2: its deviation in per cent
    return {tr("S korekciou na amplitúdu (T delené T(θₘ)/T₀): g = %1, odchýlka %2 %")
                .arg(withUncertainty(corrected.gMPerS2, corrected.uGMPerS2, QStringLiteral("m/s²")),
                     signedFixed(corrected.deviationPercent, 2)),
            //: %1: in per cent
            tr("Vplyv amplitúdy na g: %1 %.").arg(signedFixed(amplitudeEffectPercent, 2))};
}

// Takes any point type with a real flag, here LengthPoint and AmplitudePoint. An empty string
// means there is nothing to tell, and the callers test for it so that no blank line gets into the
// list.
template <typename Point> QString SeriesReport::kindsLine(const std::vector<Point> &points)
{
    const auto real = static_cast<int>(
        std::count_if(points.begin(), points.end(), [](const Point &point) { return point.real; }));
    // An empty list leaves here too. Further down its size of 0 would equal the count and pass for
    // a lesson made of real runs alone.
    if (real == 0)
        return {};
    if (real == static_cast<int>(points.size()))
        //: %n: how many runs of a real pendulum the fit takes
        return tr("Vo výpočte je %n skutočných meraní (prázdne krúžky v grafe).", nullptr, real);
    //: %n: how many runs of a real pendulum the fit takes besides the model's
    return tr("Vo výpočte sú spolu behy modelu (plné body) a %n skutočných meraní (prázdne "
              "krúžky); výpočet len jedného druhu: odškrtni druhý vo výpočte.",
              nullptr, real);
}

SeriesRunKinds SeriesReport::runKinds(SeriesLesson lesson) const
{
    SeriesRunKinds kinds{false, false};
    // A point raises the flag of its kind and none lowers one, so a mixed lesson ends with both
    // set.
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
    // Only the gravity lesson comes to a single number. The result is also empty when the series
    // gives neither a one-length g nor a fit.
    if (lesson != SeriesLesson::GravityFromLength)
        return {};
    // A formula, the same in every language.
    if (const std::optional<OneLengthGravity> &one = gravityLesson.oneLength)
        return QStringLiteral("g = 4π²L/T² = %1")
            .arg(withUncertainty(one->measured.gMPerS2, one->measured.uGMPerS2,
                                 QStringLiteral("m/s²")));
    if (!gravityLesson.fits)
        return {};
    // The line is T² = b·L and a small swing has T² = 4π²L/g, so g = 4π²/b: a slope of 4.025 s²/m
    // gives 39.478 / 4.025, about 9.81 m/s². This is g from the periods as timed;
    // amplitudeCorrectionLines words the corrected one.
    const GravityEstimate &g = gravityLesson.fits->measured;
    return QStringLiteral("g = 4π²/b = %1")
        .arg(withUncertainty(g.gMPerS2, g.uGMPerS2, QStringLiteral("m/s²")));
}

QString SeriesReport::fitVerdict(const LineFit &fit)
{
    if (!fit.reducedChiSquare)
        return {};
    // The degrees of freedom go along because χ²/ν strays further from 1 by chance when the points
    // are few, so the same value can mean different things for 3 points and for 30.
    switch (fitAgreement(*fit.reducedChiSquare, fit.degreesOfFreedom)) {
    case FitAgreement::AsExpected:
        // A fit that behaves as expected earns no verdict: it ends in the empty string below,
        // which the callers take as nothing to add.
        break;
    case FitAgreement::TooClose:
        return tr("χ²/ν je oveľa menšie ako 1: body ležia bližšie pri priamke, ako ich neistoty "
                  "hovoria, neistoty sú asi nadhodnotené.");
    case FitAgreement::TooScattered:
        return tr("χ²/ν je oveľa väčšie ako 1: body sa od priamky odchyľujú viac, ako ich "
                  "neistoty vysvetlia; niektorý beh má chybu, ktorú u(T) nezachytí (dĺžka, zlé "
                  "p, vynechané meranie).");
    }
    return {};
}

QString SeriesReport::deviationLine(const GravityEstimate &g)
{
    const QString deviationPercent = signedFixed(g.deviationPercent, 2);
    // The distance in uncertainties is added only when it is known. For g = 9.78 ± 0.02 m/s² the
    // difference is -0.02665 m/s², which reads as -0.27 % and -1.3 u(g).
    if (g.deviationInU)
        //: %1: in per cent, %2: in multiples of g's uncertainty u(g)
        return tr("Odchýlka od 9.80665 m/s²: %1 % = %2 u(g)")
            .arg(deviationPercent, signedFixed(*g.deviationInU, 1));
    //: %1: in per cent
    return tr("Odchýlka od 9.80665 m/s²: %1 %").arg(deviationPercent);
}

QStringList SeriesReport::oneLengthLines() const
{
    // Needs oneLength to be set, as the optional is dereferenced unchecked. gravityLines comes
    // here only for the problems OneRow and AllLengthsEqual.
    const OneLengthGravity &one = *gravityLesson.oneLength;
    QStringList lines;
    if (const QString kinds = kindsLine(gravityLesson.points); !kinds.isEmpty())
        lines << kinds;
    // The sentence must match the way T was found: from the one run, as a mean weighted by
    // 1/u(T)², or as a mean whose uncertainty is the scatter of the runs. The single run is caught
    // first because the other two sentences speak of all the runs together.
    if (one.runCount == 1)
        lines << tr("Vo výpočte je jeden beh: g z jeho dĺžky a periódy, g = 4π²L/T², bez "
                    "priamky.");
    else if (one.periodsWeighted)
        //: %n: the runs in the calculation, all at one length
        lines << tr("Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer vážený "
                    "1/u(T)², g = 4π²L/T², bez priamky.",
                    nullptr, one.runCount);
    else
        //: %n: the runs in the calculation, all at one length
        lines << tr("Všetkých %n behov vo výpočte má rovnakú dĺžku: T je ich priemer s "
                    "neistotou z ich rozptylu, g = 4π²L/T², bez priamky.",
                    nullptr, one.runCount);
    //: %1: the length with its uncertainty, %2: the period with its uncertainty
    lines << tr("L = %1, T = %2")
                 .arg(withUncertainty(one.lengthM, one.lengthUncertaintyM, QStringLiteral("m")),
                      withUncertainty(one.periodS, one.periodUncertaintyS, QStringLiteral("s")))
          << resultFormula(SeriesLesson::GravityFromLength);
    // T counts twice because it enters g squared. With L known to 0.1 % and T to 0.2 %, u(g)/g =
    // √(0.1² + 0.4²) = 0.41 %, so here the timing decides.
    if (one.measured.uGMPerS2)
        lines << QStringLiteral("u(g)/g = √((u(L)/L)² + (2·u(T)/T)²)");
    else
        lines << tr("u(g) sa nedá určiť: beh nemá u(T).");
    lines << deviationLine(one.measured);
    lines << amplitudeCorrectionLines(one.amplitudeCorrected, one.amplitudeEffectPercent);
    lines << realPoolLines();
    lines << tr("Či platí model, priamka T² = b·L cez počiatok, ukáže až druhá dĺžka: "
                "treba zmerať beh s inou dĺžkou kyvadla.");
    return lines;
}

QStringList SeriesReport::interceptLines() const
{
    // Needs the fits to be set, which holds in the line wording that calls this. It is a second
    // fit, with the intercept left free; when that one fails the list is empty and the caller's
    // text simply goes on without it.
    const LineFit &intercept = gravityLesson.fits->withIntercept;
    if (!intercept.ok())
        return {};
    const GravityEstimate &g = gravityLesson.fits->interceptGravity;
    QStringList lines;
    //: %1: the intercept a, %2: the slope b, %3: g = 4π²/b of this fit, each with its
    //: uncertainty and unit
    lines << tr("S absolútnym členom T² = a + b·L: a = %1, b = %2, g = 4π²/b = %3")
                 .arg(withUncertainty(intercept.intercept, intercept.interceptSd,
                                      QStringLiteral("s²")),
                      withUncertainty(intercept.slope, intercept.slopeSd, QStringLiteral("s²/m")),
                      withUncertainty(g.gMPerS2, g.uGMPerS2, QStringLiteral("m/s²")));
    // Only a's distance from 0 earns a word on the lengths: a within its
    // noise says nothing of them.
    if (!intercept.interceptSd || !(*intercept.interceptSd > 0))
        return lines;
    // The sign of a does not matter, and an a exactly at the limit still counts as zero. With u(a)
    // = 0.012 s², an a of 0.030 s² lies 2.5 uncertainties away and points to the lengths, while
    // 0.020 s² lies 1.7 away and does not. Both sentences name the limit as 2·u(a), so they must
    // follow AgreementInU.
    if (std::abs(intercept.intercept) > AgreementInU * *intercept.interceptSd)
        lines << tr("Člen a je od 0 ďalej ako 2·u(a): to ukazuje na sústavnú chybu v meraní "
                    "dĺžky (napríklad dĺžka meraná po okraj závažia, nie po jeho stred).");
    else
        lines << tr("Člen a sa s 0 zhoduje v rámci 2·u(a): priamka cez počiatok stačí.");
    return lines;
}

QStringList SeriesReport::realPoolLines() const
{
    QStringList lines;
    for (const RealTimingPool &pool : realPools) {
        // Runs measured without a group form a pool with an empty name, which would leave a gap in
        // the sentence, so it gets words of its own.
        const QString group = pool.group.empty()
                                  ? tr("bez skupiny")
                                  //: %1: the group that measured the runs
                                  : tr("skupina %1").arg(QString::fromStdString(pool.group));
        // The two ways of timing turn σ into u(T) differently, so each needs its own sentence. For
        // repeated periods, σ = 0.2 s with 4 repetitions of 10 periods gives u(T) = 0.2 / √4 / 10
        // = 0.01 s; for laps it comes from the slope of the run's line.
        if (pool.timing == RealTiming::RepeatedPeriods)
            //: %1: the group, %2: the periods one time spans (N), %3: the scatter of one
            //: time in s, %n: the runs it is pooled over
            lines << tr("Skutočné kyvadlá (%1, časy %2 periód): rozptyl jedného času "
                        "σ = %3 s, spoločný z opakovaní %n behov (jedna ruka, jedny stopky); "
                        "každý z nich má u(T) = σ/√n/N.",
                        nullptr, pool.runCount)
                         .arg(group, QString::number(pool.periodsTimed), fixed(pool.sigmaS, 3));
        else
            //: %1: the group, %2: the scatter of one lap reading in s, %n: the runs it is
            //: pooled over
            lines << tr("Skutočné kyvadlá (%1, medzičasy): rozptyl jedného medzičasu "
                        "σ = %2 s, spoločný z odchýlok od priamok %n behov (jedna ruka, jedny "
                        "stopky); každý z nich má u(T) zo sklonu svojej priamky s týmto σ.",
                        nullptr, pool.runCount)
                         .arg(group, fixed(pool.sigmaS, 3));
    }
    return lines;
}

QStringList SeriesReport::amplitudeLines() const
{
    QStringList lines;
    {
        const std::vector<AmplitudePoint> &points = amplitudePoints;
        // The two curves part as the swing grows: at 20° both give about 1.0077 or 1.0076, but at
        // 60° the exact ratio is 1.0732 and 1 + θₘ²/16 only 1.0685. The points below are held
        // against the exact one.
        lines << tr("Plná čiara: presná perióda T/T₀ = 1/AGM(1, cos(θₘ/2)); "
                    "prerušovaná: 1 + θₘ²/16 (θₘ v radiánoch).");
        // There is no early return: kindsLine and the loop find nothing in an empty list, so this
        // line ends the text by itself.
        if (points.empty())
            lines << tr("Žiadny beh vo výpočte ešte nekmitá s nameranou periódou.");
        if (const QString kinds = kindsLine(points); !kinds.isEmpty())
            lines << kinds;
        for (const AmplitudePoint &point : points) {
            // point.run counts from 0, while the reader's runs are numbered from 1.
            const QString run = QString::number(point.run + 1);
            const QString amplitude = fixed(point.amplitudeDeg, 1);
            // The ratio has no unit, and trimmed() makes sure that the empty one leaves no blank
            // before the comma or at the end of the line.
            const QString ratio =
                withUncertainty(point.periodRatio, point.periodRatioUncertainty, QString())
                    .trimmed();
            // A point whose distance in uncertainties is not known is still listed, only without
            // its distance from the curve.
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
    // This switch settles which results may be read. NoRows and the one-length problems return
    // from it, so the code below runs only for None, where the fits are dereferenced unchecked.
    switch (lesson.problem) {
    case GravityFitProblem::NoRows:
        return {tr("Na priamku treba aspoň dva behy s rôznou dĺžkou, ktoré kmitajú a sú vo "
                   "výpočte: zatiaľ nie je žiadny.")};
    case GravityFitProblem::OneRow:
    case GravityFitProblem::AllLengthsEqual:
        return oneLengthLines();
    case GravityFitProblem::None:
        break;
    }
    const GravityFits &fits = *lesson.fits;
    // Kept as an int for the plural form. The line through the origin has one free parameter, the
    // slope, so 5 points leave points - 1 = 4 degrees of freedom.
    const int points = static_cast<int>(lesson.points.size());
    if (const QString kinds = kindsLine(lesson.points); !kinds.isEmpty())
        lines << kinds;
    switch (fits.weighting) {
    case GravityWeighting::ByUncertainty:
        // One run with an uncertain length is enough for the longer text. Its weight depends on
        // the slope being sought, hence the repetition: with b = 4 s²/m, u(L) = 0.001 m and u(T²)
        // = 0.003 s², b·u(L) is 0.004 s² and w = 1 / (0.003² + 0.004²) = 40000.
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
    // A single run without u(T) has no weight to compare with the others, so the whole fit falls
    // back to equal weights and the text says why.
    case GravityWeighting::MissingUncertainty:
        lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou "
                    "(niektorý beh má menej ako dva intervaly, teda bez u(T)):");
        break;
    // A zero uncertainty would make the weight 1/u² infinite and pull the line through that one
    // point, so this too means equal weights.
    case GravityWeighting::ZeroUncertainty:
        lines << tr("Priamka T² = b·L cez počiatok preložená bodmi, všetky behy s rovnakou váhou "
                    "(niektorý beh má všetky intervaly rovnaké, u(T) = 0):");
        break;
    }
    const GravityEstimate &measuredG = fits.measured;
    lines << resultFormula(SeriesLesson::GravityFromLength) << deviationLine(measuredG);
    // The source of u(b) differs: a weighted fit takes it from the runs' own uncertainties, an
    // equal one from the scatter of the points about the line. Only the first can be checked by
    // χ²/ν, since the second already uses that scatter up.
    if (fits.weighted()) {
        if (const std::optional<double> chi = measuredG.fit.reducedChiSquare) {
            lines << tr("u(b) z neistôt behov; zhoda s priamkou χ²/ν = %1 (priemerný štvorec "
                        "odchýlky bodu od priamky meranej jeho neistotou; okolo 1: neistoty "
                        "vysvetľujú rozptyl bodov)")
                         .arg(fixed(*chi, 2));
            if (const QString verdict = fitVerdict(measuredG.fit); !verdict.isEmpty())
                lines << verdict;
        } else {
            lines << tr("u(b) z neistôt behov.");
        }
        // Both values are needed, as the sentence leads from the scatter of one reading to the
        // u(g) it gives. Of the pair that measured() returns, only the second part, the
        // uncertainty, is shown.
        if (pooledReadingSigmaS && measuredG.uGMPerS2)
            //: %n: the runs the scatter is pooled over, %1: the scatter of one reading in s,
            //: %2: the uncertainty of g it gives, in m/s²
            lines << tr("Rozptyl jedného merania ruky σ = %1 s (z odchýlok meraní od priamky, "
                        "spoločne za %n behov) dáva u(g) = %2 m/s².",
                        nullptr, pooledRunCount)
                         .arg(fixed(*pooledReadingSigmaS, 3),
                              measured(measuredG.gMPerS2, measuredG.uGMPerS2).second);
        // The pools are listed only for a weighted fit, where their σ stands behind the u(T) of
        // the real runs; with equal weights those uncertainties do not enter u(b).
        lines << realPoolLines();
    } else {
        //: %n: the degrees of freedom, the number of points less one
        lines << tr("u(b) z rozptylu bodov okolo priamky (%n stupňov voľnosti).", nullptr,
                    points - 1);
    }
    // The free intercept and the amplitude correction follow for both kinds of weighting, after
    // the main result they are to be compared with.
    lines << interceptLines();
    lines << amplitudeCorrectionLines(fits.amplitudeCorrected, fits.amplitudeEffectPercent);
    return lines;
}
