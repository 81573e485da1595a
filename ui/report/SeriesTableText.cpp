#include "ui/report/SeriesTableText.h"

#include <optional>

namespace {

// Why a row takes no part in either fit, where the physics is the reason.
QString noSwingReason(const SwingTheory &theory)
{
    switch (theory.kind) {
    //: Stands in a table cell instead of a number: the pendulum goes round
    case SwingTheory::Kind::OverTheTop:
        return SeriesTableText::tr("cez horný bod");
    //: Stands in a table cell instead of a number: it just reaches the top
    case SwingTheory::Kind::Separatrix:
        return SeriesTableText::tr("na separatrici");
    //: Stands in a table cell instead of a number: the pendulum does not swing
    case SwingTheory::Kind::Rest:
        return SeriesTableText::tr("v pokoji");
    case SwingTheory::Kind::Swing:
        break;
    }
    return {};
}

} // namespace

QString SeriesTableText::columnTitle(SeriesColumn column)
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

QString SeriesTableText::columnToolTip(SeriesColumn column)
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

QString SeriesTableText::cellText(const SeriesRowFigures &row, int number, SeriesColumn column,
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

QString SeriesTableText::periodSquaredText(const SeriesRowFigures &row, const NumberFormat &format)
{
    return row.periodS ? format(*row.periodS * *row.periodS, 4) : QString();
}

QString SeriesTableText::periodSquaredUncertaintyText(const SeriesRowFigures &row,
                                                      const NumberFormat &format)
{
    if (!row.periodS || !row.periodUncertaintyS)
        return {};
    return format(2 * *row.periodS * *row.periodUncertaintyS, 4);
}
