#include "ui/report/RunReport.h"

#include "sim/HandTiming.h"
#include "sim/ModelClock.h"
#include "sim/RunData.h"
#include "sim/RunRecorder.h"
#include "ui/report/TimingReport.h"

#include <cmath>
#include <optional>

RunReport::RunReport(const RunRecorder &recorder) : recorder(recorder), worked(summarize(recorder))
{
}

QString RunReport::parametersTitle()
{
    return tr("Parametre behu");
}

QString RunReport::theoryTitle()
{
    return tr("Čo hovorí fyzika");
}

QString RunReport::intervalsTitle()
{
    return tr("Intervaly medzi meraniami");
}

QString RunReport::readingsTitle()
{
    return tr("Merania");
}

ReportSection RunReport::parameters() const
{
    // The run's start heads the section: a change within it follows as what
    // it was changed to, so no value stands for a swing it was not.
    const RunRecord &record = recorder.record();
    const RunParameters &run = record.start.parameters;
    QStringList lines;
    if (record.start.continuedFromPreviousSwing) {
        const SwingState &start = record.start.atStart;
        lines << tr("Dĺžka  L = %1 cm").arg(run.lengthCm)
              //: The run was started without new initial values: the pendulum went on
              //: swinging from where it stood when the run before stopped.
              << tr("Beh pokračoval v kyve od zastavenia predchádzajúceho behu.")
              << tr("Uhol pri štarte  θ = %1°").arg(fixed(wrapAngleDeg(start.thetaRad), 2))
              << tr("Uhlová rýchlosť pri štarte  ω = %1 rad/s").arg(fixed(start.omegaRadPerS, 3))
              << QStringLiteral("g = %1 m/s²").arg(fixed(StandardGravityMPerS2, 5));
    } else {
        //: Four lines, each a name, two spaces and a formula.
        const QString text = tr("Dĺžka  L = %1 cm\nPočiatočný uhol  θ₀ = %2°\n"
                                "Počiatočná rýchlosť  v₀ = %3 cm/s\ng = %4 m/s²")
                                 .arg(run.lengthCm)
                                 .arg(run.angleDeg)
                                 .arg(run.speedCmPerS)
                                 .arg(fixed(StandardGravityMPerS2, 5));
        lines = text.split(QLatin1Char('\n'));
    }
    for (const RunValueChange &change : record.changes)
        //: %1: the run's clock in s when the initial values were applied while the run
        //: went on (the swing started over from them); %2 to %4: the new values
        lines << tr("Zmena hodnôt v čase %1 s:  L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s")
                     .arg(fixed(change.clockMs / 1000.0, 2))
                     .arg(change.parameters.lengthCm)
                     .arg(change.parameters.angleDeg)
                     .arg(change.parameters.speedCmPerS);
    if (!record.changes.empty())
        lines << tr("Výsledky sú z kyvu od poslednej zmeny hodnôt.");
    return {parametersTitle(), lines};
}

ReportSection RunReport::theory() const
{
    const RunSummary &summary = worked;
    const SwingTheory &theory = summary.theory;
    QStringList lines;
    if (summary.smallSwingPeriodS)
        lines << tr("Malé kmity:  T₀ = 2π√(L/g) = %1 s").arg(fixed(*summary.smallSwingPeriodS, 4));
    switch (theory.kind) {
    case SwingTheory::Kind::Rest:
        lines << tr("Kyvadlo visí v pokoji: nekmitá.");
        break;
    case SwingTheory::Kind::Swing:
        lines << tr("Amplitúda z energie:  θₘ = %1°").arg(fixed(theory.amplitudeRad * DegPerRad, 2))
              << tr("Presná perióda:  T(θₘ) = %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::OverTheTop:
        //: Two lines: break it where it reads well.
        lines << tr("Kyvadlo má dosť energie, aby prešlo cez horný bod:\n"
                    "neprestajne sa otáča dokola.")
              << tr("Čas jednej otáčky:  %1 s").arg(fixed(*theory.periodS, 4));
        break;
    case SwingTheory::Kind::Separatrix:
        //: Two lines: break it where it reads well.
        lines << tr("Kyvadlo práve vystúpi do horného bodu a tam zastane:\n"
                    "perióda je nekonečná.");
        break;
    }
    if (const std::optional<double> &modelPeriod = summary.modelPeriodS)
        lines << tr("Perióda modelu (z prechodov θ = 0):  %1 s").arg(fixed(*modelPeriod, 4));
    else
        //: The model has not yet gone through a whole period: the dash stands for its length.
        lines << tr("Perióda modelu (z prechodov θ = 0):  —");
    return {theoryTitle(), lines};
}

ReportSection RunReport::intervals() const
{
    const RunSummary &summary = worked;
    const IntervalStatistics &statistics = summary.intervals;
    QStringList lines;
    if (statistics.count == 0) {
        lines << tr("Štatistika sa zobrazí od dvoch meraní.");
    } else {
        // A dash where there is no value yet.
        const auto seconds = [](const std::optional<double> &value, const QString &withValue,
                                const QString &withoutValue) {
            return value ? withValue.arg(fixed(*value, 3)) : withoutValue;
        };
        lines << tr("Počet intervalov:  n = %1").arg(statistics.count)
              << seconds(statistics.meanS, tr("Priemerný interval:  Δt̄ = %1 s"),
                         tr("Priemerný interval:  Δt̄ = —"))
              << seconds(statistics.sampleStdDevS, tr("Smerodajná odchýlka:  s = %1 s"),
                         tr("Smerodajná odchýlka:  s = —"))
              << seconds(statistics.standardErrorS, tr("Stredná chyba priemeru:  s/√n = %1 s"),
                         tr("Stredná chyba priemeru:  s/√n = —"));
        lines << lineLines();
        if (summary.intervalRatio)
            lines << ratioLine() << QStringLiteral("    ") + referenceLine();
    }
    if (summary.readingsBeforeChange > 0)
        lines << tr("Meraní pred poslednou zmenou hodnôt: %1 (nezapočítané)")
                     .arg(summary.readingsBeforeChange);
    if (summary.untimedReadingCount > 0)
        lines << tr("Meraní po zastavení behu: %1 (nezapočítané)").arg(summary.untimedReadingCount);
    return {intervalsTitle(), lines};
}

QStringList RunReport::lineLines() const
{
    const ReadingLine &line = worked.readingLine;
    const std::optional<double> uS = line.intervalUncertaintyS();
    if (!line.intervalS || !uS || !line.readingSigmaS)
        return {};
    QStringList lines;
    //: The slope of the least-squares line through each reading's time against its
    //: number, its uncertainty, and the scatter of one reading about the line
    lines << tr("Z priamky t = t₀ + k·Δt:  Δt = %1 ± %2 s, σ merania %3 s")
                 .arg(fixed(*line.intervalS, 4), fixed(*uS, 4), fixed(*line.readingSigmaS, 4));
    if (*line.readingSigmaS < ResolutionSigmaS)
        //: %1: the floor the clock's 10 ms ticks set on the scatter of one reading
        lines << tr("σ pod rozlíšením hodín: ± počíta s 10 ms/√12 = %1 s.")
                     .arg(fixed(ResolutionSigmaS, 4));
    const std::optional<double> &standardError = worked.intervals.standardErrorS;
    if (standardError && *standardError > *uS)
        lines << tr("Neistotou periódy je ± z priamky; s/√n je väčšia, lebo susedné intervaly "
                    "zdieľajú meranie, ktorého chyba sa v ich priemere ruší.");
    else
        lines << tr("Neistotou periódy je ± z priamky, nie s/√n.");
    return lines;
}

QString RunReport::ratioLine() const
{
    const RunSummary &summary = worked;
    const QString ratio = fixed(*summary.intervalRatio, 3);
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    // A half period is given by a pass through the bottom and by a turning
    // point alike: the hint cannot say which was timed.
    switch (summary.timing) {
    case RunSummary::Timing::EveryHalfPeriod:
        //: The mean interval over the period, and what it suggests the user timed.
        return turning ? tr("Pomer  Δt̄ / T = %1  (meriame každú polovicu otáčky)").arg(ratio)
                       : tr("Pomer  Δt̄ / T = %1  (meriame každú polovicu periódy)").arg(ratio);
    case RunSummary::Timing::EveryPeriod:
        return turning ? tr("Pomer  Δt̄ / T = %1  (meriame každú otáčku)").arg(ratio)
                       : tr("Pomer  Δt̄ / T = %1  (meriame každý celý kmit)").arg(ratio);
    case RunSummary::Timing::Unknown:
        break;
    }
    return tr("Pomer  Δt̄ / T = %1").arg(ratio);
}

QString RunReport::referenceLine() const
{
    const RunSummary &summary = worked;
    const QString periodS = fixed(*summary.referencePeriodS, 4);
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    //: Under the ratio: which period T it was taken against, and its length.
    if (summary.reference == RunSummary::Reference::Model)
        return turning ? tr("T = čas poslednej otáčky modelu, %1 s").arg(periodS)
                       : tr("T = posledná perióda modelu, %1 s").arg(periodS);
    return turning ? tr("T = teoretický čas otáčky, %1 s").arg(periodS)
                   : tr("T = presná perióda T(θₘ), %1 s").arg(periodS);
}

QString RunReport::periodNote() const
{
    const RunSummary &summary = worked;
    if (!summary.periodGapNeedsWord)
        return {};
    const double gap = *summary.modelPeriodGap;
    const QString by = fixed(100 * std::abs(gap), 1);
    const bool longer = gap > 0;
    const QString amplitude = fixed(summary.theory.amplitudeRad * DegPerRad, 2);
    if (!summary.energyLostSinceReset || !summary.periodAtPresentEnergyS) {
        if (summary.theory.kind == SwingTheory::Kind::OverTheTop)
            return (longer ? tr("Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca "
                                "energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým "
                                "viac čas "
                                "otáčky od energie závisí.")
                           : tr("Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca "
                                "energiu, a čím tesnejšie nad horným bodom sa kyvadlo otáča, tým "
                                "viac čas "
                                "otáčky od energie závisí."))
                .arg(by);
        return (longer ? tr("Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca "
                            "energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým "
                            "viac perióda "
                            "od energie závisí.")
                       : tr("Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca "
                            "energiu, a čím bližšie k hornému bodu kyvadlo kmitá (θₘ = %2°), tým "
                            "viac perióda "
                            "od energie závisí."))
            .arg(by, amplitude);
    }
    const QString lost = percent(*summary.energyLostSinceReset);
    const QString presentS = fixed(*summary.periodAtPresentEnergyS, 4);
    if (summary.theory.kind == SwingTheory::Kind::OverTheTop)
        return (longer ? tr("Otáčka modelu trvá o %1 % dlhšie, lebo výpočet po krokoch stráca "
                            "energiu (od nastavenia stratil %2 % energie; pri terajšej energii "
                            "trvá otáčka presne %3 s), a čím "
                            "tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od "
                            "energie závisí.")
                       : tr("Otáčka modelu trvá o %1 % kratšie, lebo výpočet po krokoch stráca "
                            "energiu (od nastavenia stratil %2 % energie; pri terajšej energii "
                            "trvá otáčka presne %3 s), a čím "
                            "tesnejšie nad horným bodom sa kyvadlo otáča, tým viac čas otáčky od "
                            "energie závisí."))
            .arg(by, lost, presentS);
    //: %2 is the share of the energy lost since the values were set, %3 the exact period at
    //: the energy the model has now, %4 the swing's amplitude.
    return (longer ? tr("Perióda modelu je o %1 % dlhšia, lebo výpočet po krokoch stráca energiu "
                        "(od nastavenia stratil %2 % energie; pri terajšej energii je perióda "
                        "presne %3 s), a čím bližšie k "
                        "hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie "
                        "závisí.")
                   : tr("Perióda modelu je o %1 % kratšia, lebo výpočet po krokoch stráca energiu "
                        "(od nastavenia stratil %2 % energie; pri terajšej energii je perióda "
                        "presne %3 s), a čím bližšie k "
                        "hornému bodu kyvadlo kmitá (θₘ = %4°), tým viac perióda od energie "
                        "závisí."))
        .arg(by, lost, presentS, amplitude);
}

QString RunReport::boundNote() const
{
    if (!worked.readingsTruncated)
        return {};
    return tr("Dosiahnutý limit %1 meraní v jednom behu: ďalšie sa už nezaznamenávajú.")
        .arg(MaxRunReadings);
}

QString RunReport::energyLoss() const
{
    const RunSummary &summary = worked;
    const std::optional<double> initial = recorder.swingStartEnergyJPerKg();
    if (!initial)
        return tr("Energia sa zobrazí od prvého kroku behu.");
    if (*initial == 0)
        return tr("Kyvadlo visí v pokoji: nemá energiu, a tak ani čo strácať.");
    const bool turning = summary.theory.kind == SwingTheory::Kind::OverTheTop;
    const EnergyLoss &loss = summary.swingEnergyLoss;
    const QString sinceReset =
        summary.energyLostSinceReset ? percent(*summary.energyLostSinceReset) : QStringLiteral("—");
    if (!loss.perPeriod)
        //: %1 is the share lost since the values were set, or a dash before it is known.
        return turning ? tr("Strata energie za otáčku — (ešte neprebehla celá otáčka), od "
                            "nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.")
                             .arg(sinceReset)
                       : tr("Strata energie za periódu — (ešte neprebehla celá perióda), od "
                            "nastavenia spolu %1 %; presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.")
                             .arg(sinceReset);
    // The mean is over the whole turns or periods seen, and the noun after
    // their count takes its form from it.
    const QString perPeriod = percent(*loss.perPeriod);
    if (turning)
        //: %1 is the mean loss a turn, %n the count of whole turns it is the mean of, %2 the
        //: share lost since the values were set (or a dash before it is known). One line under
        //: the graph: keep it about as long.
        return tr("Strata energie za otáčku %1 % (priemer za %n otáčok), od nastavenia spolu %2 %; "
                  "presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.",
                  nullptr, loss.periods)
            .arg(perPeriod, sinceReset);
    //: %1 is the mean loss a period, %n the count of whole periods it is the mean of, %2 the
    //: share lost since the values were set (or a dash before it is known). One line under the
    //: graph: keep it about as long.
    return tr("Strata energie za periódu %1 % (priemer za %n periód), od nastavenia spolu %2 %; "
              "presný pohyb nestráca nič, stratu spôsobuje výpočet po krokoch.",
              nullptr, loss.periods)
        .arg(perPeriod, sinceReset);
}

QStringList RunReport::readingsHeader()
{
    return {QStringLiteral("n"), QStringLiteral("t [s]"), QStringLiteral("Δt [s]")};
}

QStringList RunReport::readingCells(const RunData &data, std::size_t row,
                                    const NumberFormat &numbers)
{
    const auto readings = data.readings();
    QString interval;
    // A reading taken while the clock stood still has the stopped clock's
    // time: no timing, so its interval is a mark instead of a number.
    if (row >= data.timedReadings().size())
        //: In the table's Δt column instead of a number, for a reading taken after the run stopped.
        interval = tr("po zastavení");
    else if (row > 0)
        interval = numbers(secondsBetween(readings[row - 1], readings[row]), 2);
    return {QString::number(row + 1), numbers(secondsBetween(readings[0], readings[row]), 2),
            interval};
}

ReportTable RunReport::readings(const NumberFormat &numbers) const
{
    ReportTable table{readingsTitle(), readingsHeader(), {}};
    const RunData &data = recorder.data();
    table.rows.reserve(static_cast<qsizetype>(data.readings().size()));
    for (std::size_t row = 0; row < data.readings().size(); ++row)
        table.rows << readingCells(data, row, numbers);
    return table;
}

ReportTable RunReport::figures(const NumberFormat &number) const
{
    const RunSummary &summary = worked;
    const RunParameters &run = summary.parameters;
    const SwingTheory &theory = summary.theory;
    const IntervalStatistics &statistics = summary.intervals;
    ReportTable table;
    const auto row = [&table](const QString &label, const QString &value) {
        table.rows << QStringList{label, value};
    };
    row(QStringLiteral("L [cm]"), QString::number(run.lengthCm));
    if (summary.continuedFrom) {
        row(tr("θ pri štarte [°]"), number(wrapAngleDeg(summary.continuedFrom->thetaRad), 2));
        row(tr("ω pri štarte [rad/s]"), number(summary.continuedFrom->omegaRadPerS, 3));
    } else {
        row(QStringLiteral("θ₀ [°]"), QString::number(run.angleDeg));
        row(QStringLiteral("v₀ [cm/s]"), QString::number(run.speedCmPerS));
    }
    row(QStringLiteral("g [m/s²]"), number(StandardGravityMPerS2, 5));
    row(QStringLiteral("T₀ [s]"), number(summary.smallSwingPeriodS, 4));
    if (theory.kind == SwingTheory::Kind::OverTheTop) {
        row(tr("čas otáčky [s]"), number(theory.periodS, 4));
    } else {
        row(QStringLiteral("θₘ [°]"), number(theory.amplitudeRad * DegPerRad, 2));
        row(QStringLiteral("T(θₘ) [s]"),
            number(theory.kind == SwingTheory::Kind::Swing ? theory.periodS : std::nullopt, 4));
    }
    row(tr("perióda modelu [s]"), number(summary.modelPeriodS, 4));
    row(tr("počet intervalov"), QString::number(statistics.count));
    row(tr("merania po zastavení"), QString::number(summary.untimedReadingCount));
    if (summary.readingsBeforeChange > 0)
        row(tr("merania pred zmenou hodnôt"), QString::number(summary.readingsBeforeChange));
    row(QStringLiteral("Δt̄ [s]"), number(statistics.meanS, 4));
    row(QStringLiteral("s [s]"), number(statistics.sampleStdDevS, 4));
    row(QStringLiteral("s/√n [s]"), number(statistics.standardErrorS, 4));
    const ReadingLine &line = summary.readingLine;
    //: The copied figures: the slope of the line through the readings' times
    row(tr("Δt z priamky [s]"), number(line.intervalS, 5));
    row(tr("u(Δt) z priamky [s]"), number(line.intervalUncertaintyS(), 5));
    row(tr("σ merania [s]"), number(line.readingSigmaS, 4));
    row(QStringLiteral("Δt̄ / T"), number(summary.intervalRatio, 4));
    return table;
}

QString RunReport::graphCaption(const QString &graphName, bool exactMotionShown) const
{
    const RunParameters &run = worked.parameters;
    if (const std::optional<SwingState> &start = worked.continuedFrom)
        //: The title line over a saved graph: %1 is the graph's tab name, then the run's
        //: length and its state at Start, as it went on from the swing before.
        return (exactMotionShown
                    ? tr("%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte; "
                         "čiarkovane presný pohyb")
                    : tr("%1 — L = %2 cm, pokračovanie kyvu: θ = %3°, ω = %4 rad/s pri štarte"))
            .arg(graphName)
            .arg(run.lengthCm)
            .arg(fixed(wrapAngleDeg(start->thetaRad), 2))
            .arg(fixed(start->omegaRadPerS, 3));
    //: The title line over a saved graph: %1 is the graph's tab name, then the run's values.
    return (exactMotionShown ? tr("%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s; čiarkovane presný pohyb")
                             : tr("%1 — L = %2 cm, θ₀ = %3°, v₀ = %4 cm/s"))
        .arg(graphName)
        .arg(run.lengthCm)
        .arg(run.angleDeg)
        .arg(run.speedCmPerS);
}

QString RunReport::tabSeparatedText(const QLocale &locale) const
{
    const NumberFormat numbers(locale);
    QStringList rows = tabSeparatedRows(readings(numbers));
    // The hand's timing after the counts of the readings, so that the
    // intervals' statistics still close the column of names.
    ReportTable figureTable = figures(numbers);
    const QString afterName = tr("merania po zastavení");
    qsizetype at = 0;
    while (at < figureTable.rows.size() && figureTable.rows[at].value(0) != afterName)
        ++at;
    at = at < figureTable.rows.size() ? at + 1 : figureTable.rows.size();
    for (const QStringList &row : TimingReport::figures(handTiming(recorder), numbers).rows)
        figureTable.rows.insert(at++, row);
    rows << QString() << tabSeparatedRows(figureTable);
    return rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
