#include "ui/report/SeriesRowNotes.h"

#include "sim/Series.h"

namespace {

constexpr double MsPerDay = 24 * 60 * 60 * 1000.0;

} // namespace

QString SeriesRowNotes::noSwingExplanation(const SwingTheory &theory)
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

QString SeriesRowNotes::implausibleExplanation(const SeriesRowFigures &row)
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
    reasons << tr("Preto sa pri otváraní súboru nezaradí do výpočtu; zaškrtni ho, len ak sú "
                  "jeho časy naozaj správne.");
    return reasons.join(QLatin1Char('\n'));
}

QString SeriesRowNotes::realExplanation(const RealPendulum &real)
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

QString SeriesRowNotes::noHandLagExplanation()
{
    return tr("Oneskorenie a rozptyl ruky má len beh nameraný v Torvele: z jeho záznamu pohybu "
              "sa vie, kedy kyvadlo naozaj prešlo, a súbor série ich potom uchová. Nemá ich beh "
              "zo súboru jedného behu ani zo staršieho súboru, beh s menej ako tromi meraniami a "
              "beh, ktorého merania sa nedržia prechodov ani bodov obratu.");
}

QString SeriesRowNotes::cellToolTip(const SeriesRowFigures &row, SeriesColumn column)
{
    if ((column == SeriesColumn::Lag || column == SeriesColumn::Scatter) && !row.handLag &&
        !row.real)
        return noHandLagExplanation();
    return rowToolTip(row);
}

QString SeriesRowNotes::rowToolTip(const SeriesRowFigures &row)
{
    QStringList parts;
    if (row.real)
        parts << realExplanation(*row.real);
    if (!row.leftOutMs.empty()) {
        QStringList times;
        for (const std::int64_t ms : row.leftOutMs)
            times << fixed(static_cast<double>(ms) / 1000, 2);
        const QString list = times.join(QStringLiteral("; "));
        parts << (row.real && row.real->timing == RealTiming::SplitTimes
                      //: %1: the laps a student left out, in s, separated by semicolons
                      ? tr("Vynechané medzičasy (nie sú v T): %1 s").arg(list)
                      //: %1: the times a student left out, in s, separated by semicolons
                      : tr("Vynechané časy (nie sú v T): %1 s").arg(list));
    }
    if (row.real && row.sigmaPooled && row.readingSigmaS)
        //: %1: the scatter of one time in s, pooled over the runs of a group timed alike
        parts << tr("Rozptyl jedného času σ = %1 s je spoločný pre behy tejto skupiny merané "
                    "rovnako (jedna ruka, jedny stopky), nie len z vlastných časov behu.")
                     .arg(fixed(*row.readingSigmaS, 3));
    if (!row.swings)
        parts << noSwingExplanation(row.summary.theory);
    parts << implausibleExplanation(row);
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}
