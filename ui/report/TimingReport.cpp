#include "ui/report/TimingReport.h"

#include <cmath>

QString TimingReport::missingReason(const HandTiming &timing)
{
    switch (timing.missing) {
    case HandTiming::Missing::Nothing:
        break;
    case HandTiming::Missing::TooFewReadings:
        return tr("Presnosť merania sa zobrazí od troch meraní počas kyvu.");
    case HandTiming::Missing::BobAtRest:
        return tr("Kyvadlo visí v pokoji: neprechádza dolnou polohou ani sa neobracia, a tak "
                  "nie je čo merať.");
    case HandTiming::Missing::NoEventsFollowed:
        return tr("Merania nesledujú prechody dolnou polohou ani body obratu: niektoré sú od "
                  "najbližšieho z nich ďalej než štvrtinu času medzi nimi.");
    }
    return {};
}

QString TimingReport::eventsName(HandTiming::Events events)
{
    return events == HandTiming::Events::BottomPasses ? tr("prechody dolnou polohou")
                                                      : tr("body obratu");
}

// A lag that grows by d a reading lengthens every interval by d, and an
// interval spans p periods: T comes out longer by d / p than the T_true the
// readings would give without it, T - d / p.
QStringList TimingReport::driftSentences(const HandTiming &timing, const ReadingLine &line,
                                         std::optional<PeriodsPerInterval> periods)
{
    const double driftS = timing.lagDriftSPerReading;
    const std::optional<double> driftUncertaintyS = timing.lagDriftUncertaintySPerReading;
    const QString drift = withUncertainty(std::abs(driftS), driftUncertaintyS, QStringLiteral("s"));
    QStringList lines;
    //: %1: how much the lag changed from one reading to the next, with its uncertainty and unit
    lines << (driftS > 0 ? tr("Oneskorenie rástlo o %1 na meranie, a tak sa v perióde neodčíta: "
                              "každý interval je o toľko dlhší.")
                         : tr("Oneskorenie klesalo o %1 na meranie, a tak sa v perióde "
                              "neodčíta: každý interval je o toľko kratší."))
                 .arg(drift);
    if (!periods || !line.intervalS || periods->halves <= 0)
        return lines;
    const double p = periods->value();
    const double effectS = driftS / p;
    const double trueS = *line.intervalS / p - effectS;
    if (!(trueS > 0))
        return lines;
    const std::optional<double> effectUncertaintyS =
        driftUncertaintyS ? std::optional(*driftUncertaintyS / p) : std::nullopt;
    const QString effect =
        withUncertainty(std::abs(effectS), effectUncertaintyS, QStringLiteral("s"));
    const QString share = percent(std::abs(effectS) / trueS);
    //: %1: how much longer the period comes out, with its uncertainty and unit; %2 that as a
    //: percentage
    lines << (driftS > 0 ? tr("T z meraní je preto o %1 (%2 %) dlhšia, než by bola pri stálom "
                              "oneskorení.")
                         //: %1: how much shorter the period comes out, with its uncertainty and
                         //: unit; %2 that as a percentage
                         : tr("T z meraní je preto o %1 (%2 %) kratšia, než by bola pri stálom "
                              "oneskorení."))
                 .arg(effect, share);
    return lines;
}

QStringList TimingReport::sentences(const HandTiming &timing, const ReadingLine &line,
                                    std::optional<PeriodsPerInterval> periods)
{
    if (!timing.available())
        return {missingReason(timing)};
    QStringList lines;
    //: %1 is the time between two such moments in seconds.
    lines << (timing.events == HandTiming::Events::BottomPasses
                  ? tr("Merania zodpovedajú prechodom kyvadla dolnou polohou (jeden každých %1 s).")
                  : tr("Merania zodpovedajú bodom obratu kyvadla (jeden každých %1 s)."))
                 .arg(fixed(timing.eventSpacingS, 3));
    const QString lag = fixed(std::abs(timing.lagS), 3);
    lines << (timing.lagS >= 0 ? tr("Ruka meria v priemere o %1 s neskôr (oneskorenie).").arg(lag)
                               : tr("Ruka meria v priemere o %1 s skôr (predstih).").arg(lag));
    //: %1 is the standard deviation of the readings' offsets in seconds, %2 a percentage.
    lines << tr("Merania sú okolo toho rozptýlené so smerodajnou odchýlkou σ = %1 s; %2 % z nich "
                "prišlo skôr ako kyvadlo.")
                 .arg(fixed(timing.scatterS, 3), fixed(100 * timing.earlyShare, 0));
    if (timing.lagDriftSignificant)
        lines << driftSentences(timing, line, periods);
    else
        lines << tr("Oneskorenie sa v perióde odčíta: každý interval začína aj končí o to isté "
                    "neskôr. Rozptyl sa neodčíta a práve z neho je neistota u(T).");
    if (line.readingSigmaS)
        //: %1: the scatter of one reading about the least-squares line, in s
        lines << tr("Odchýlky meraní od priamky t = t₀ + k·Δt dávajú σ = %1 s na meranie: ten "
                    "istý rozptyl ruky, zistený bez znalosti okamihov, keď kyvadlo naozaj prešlo.")
                     .arg(fixed(*line.readingSigmaS, 3));
    // u(T) is u(interval) / p, and u(interval) depends on the readings, not on
    // how far apart they are: twice the periods an interval, half the u(T).
    if (periods && line.intervalUncertaintyS() && periods->halves <= 50) {
        const PeriodsPerInterval doubled{2 * periods->halves};
        //: %1 and %2: periods one interval spans, now and twice as many
        lines << tr("Interval cez dvakrát viac periód (p = %2 namiesto %1) by pri rovnakom počte "
                    "meraní znížil u(T) na polovicu.")
                     .arg(QString::fromStdString(periodsPerIntervalLabel(*periods)),
                          QString::fromStdString(periodsPerIntervalLabel(doubled)));
    }
    return lines;
}

ReportTable TimingReport::figures(const HandTiming &timing, const NumberFormat &numbers)
{
    ReportTable table;
    const bool available = timing.available();
    const auto value = [available](double v) {
        return available ? std::optional<double>(v) : std::nullopt;
    };
    table.rows << QStringList{tr("oneskorenie ruky [s]"), numbers(value(timing.lagS), 3)}
               << QStringList{tr("rozptyl ruky σ [s]"), numbers(value(timing.scatterS), 3)}
               << QStringList{tr("podiel skorých meraní"), numbers(value(timing.earlyShare), 2)}
               << QStringList{tr("merané okamihy"),
                              available ? eventsName(timing.events) : missingReason(timing)};
    return table;
}
