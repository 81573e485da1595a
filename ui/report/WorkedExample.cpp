#include "ui/report/WorkedExample.h"

#include "sim/ReadingLine.h"
#include "sim/RealPendulum.h"
#include "sim/SeriesFigures.h"
#include "sim/SeriesLessons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

const QString Seconds = QStringLiteral("s");
const QString SecondsSquared = QStringLiteral("s²");
const QString Metres = QStringLiteral("m");
const QString Acceleration = QStringLiteral("m/s²");
const QString Slope = QStringLiteral("s²/m");

} // namespace

WorkedExample::Shown WorkedExample::shownFixed(double value, int decimals)
{
    // formatFixed rounds as every printed number is rounded, whatever the
    // locale; its digits read back are the value the next line computes with.
    return {QString::fromStdString(formatFixed(value, decimals)).toDouble(), decimals};
}

WorkedExample::Shown WorkedExample::shownSignificant(double value, int digits)
{
    const int magnitude =
        value > 0 && std::isfinite(value) ? static_cast<int>(std::floor(std::log10(value))) : 0;
    return shownFixed(value, std::clamp(digits - 1 - magnitude, 0, 12));
}

WorkedExample::Shown WorkedExample::shownLength(double lengthM)
{
    // 0.344 m, not 0.34 m: a length rounded for print would make g another.
    for (const int decimals : {3, 4})
        if (const double scaled = lengthM * std::pow(10.0, decimals);
            std::abs(scaled - std::round(scaled)) < 1e-6)
            return shownFixed(lengthM, decimals);
    return shownFixed(lengthM, 4);
}

QString WorkedExample::text(Shown value, const QString &unit) const
{
    const QString number = numbers(value.value, value.decimals);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

void WorkedExample::add(const QString &formula, const QString &substitution, Shown result,
                        const QString &unit, const QString &symbol,
                        std::optional<double> programValue)
{
    QString line = QStringLiteral("%1 = %2 = %3").arg(formula, substitution, text(result, unit));
    if (programValue &&
        numbers(*programValue, result.decimals) != numbers(result.value, result.decimals))
        //: After a worked line whose result, worked out from the rounded values printed,
        //: differs from the program's own figure. %1: the quantity's symbol, %2: the
        //: program's figure with its unit
        line +=
            QLatin1Char(' ') + tr("(%1 z nezaokrúhlených hodnôt: %2)")
                                   .arg(symbol, text(Shown{*programValue, result.decimals}, unit));
    worked << line;
}

WorkedExample::WorkedExample(const SeriesFigures &figures, const GravityLesson &gravity,
                             const NumberFormat &numbers)
    : numbers(numbers)
{
    if (gravity.points.empty() || (!gravity.fits && !gravity.oneLength))
        return;
    const LengthPoint &point = gravity.points.front();
    const SeriesRowFigures &row = figures.rows[point.run];
    if (!row.periodS)
        return;
    //: %1: the run's number
    worked << tr("Výpočet pre beh %1:").arg(point.run + 1);
    const Shown periodS = period(row);
    const std::optional<Shown> periodUncertaintyS = periodUncertainty(row, figures);
    const Shown squaredS2 = shownFixed(periodS.value * periodS.value, 4);
    worked << QStringLiteral("T² = (%1)² = %2")
                  .arg(text(periodS, Seconds), text(squaredS2, SecondsSquared));
    if (numbers(point.periodSquaredS2, 4) != numbers(squaredS2.value, 4))
        worked.back() +=
            QLatin1Char(' ') +
            tr("(%1 z nezaokrúhlených hodnôt: %2)")
                .arg(QStringLiteral("T²"), text(Shown{point.periodSquaredS2, 4}, SecondsSquared));
    if (periodUncertaintyS)
        add(QStringLiteral("u(T²) = 2·T·u(T)"),
            QStringLiteral("2 · %1 · %2")
                .arg(text(periodS, Seconds), text(*periodUncertaintyS, Seconds)),
            shownSignificant(2 * periodS.value * periodUncertaintyS->value, 3), SecondsSquared);

    const Shown lengthM = shownLength(point.lengthM);
    const Shown rowGravity = shownFixed(4 * pi * pi * lengthM.value / squaredS2.value, 3);
    //: A worked line: g from this one run alone
    worked << tr("g = 4π²·L/T² = 4π² · %1 m / %2 s² = %3 m/s² (len z tohto behu)")
                  .arg(numbers(lengthM.value, lengthM.decimals), text(squaredS2, {}),
                       text(rowGravity, {}));
    if (const std::optional<Shown> smallS = smallSwingPeriod(row, point, periodS)) {
        const Shown corrected =
            shownFixed(4 * pi * pi * lengthM.value / (smallS->value * smallS->value), 3);
        //: A worked line: g from this one run alone, its period corrected for the amplitude
        worked << tr("g = 4π²·L/T₀² = 4π² · %1 m / (%2 s)² = %3 m/s² (len z tohto behu, s "
                     "korekciou na amplitúdu)")
                      .arg(numbers(lengthM.value, lengthM.decimals), text(*smallS, {}),
                           text(corrected, {}));
    }

    if (gravity.fits)
        lineResult(gravity);
    else
        oneLengthResult(gravity, lengthM, periodS, periodUncertaintyS, rowGravity);
}

WorkedExample::Shown WorkedExample::period(const SeriesRowFigures &row)
{
    if (row.real && row.real->timing == RealTiming::RepeatedPeriods && row.meanIntervalS) {
        const Shown meanS = shownFixed(*row.meanIntervalS, 4);
        const int periodsTimed = row.real->periodsTimed;
        const Shown periodS = shownFixed(meanS.value / periodsTimed, 5);
        //: t̄: the mean of the times of N periods; %1: its value with its unit, %2: N,
        //: %n: how many times were taken
        worked << tr("t̄ = %1: priemer %n časov, z ktorých každý trvá N = %2 periód", nullptr,
                     row.intervalCount)
                      .arg(text(meanS, Seconds), QString::number(periodsTimed));
        add(QStringLiteral("T = t̄/N"),
            QStringLiteral("%1 / %2").arg(text(meanS, Seconds), QString::number(periodsTimed)),
            periodS, Seconds, QStringLiteral("T"), row.periodS);
        return periodS;
    }
    // The readings' interval is a fitted slope, not a mean: the student takes
    // it as given. One decimal more where p = ½, so that doubling it keeps T's digits.
    const double periods = row.periodsPerInterval.value();
    const double intervalS = row.real ? *row.periodS * periods : *row.summary.readingLine.intervalS;
    const Shown interval = shownFixed(intervalS, periods < 1 ? 6 : 5);
    //: Δt: the interval between two readings; %1: its value with its unit
    worked << tr("Δt = %1: sklon priamky t = t₀ + k·Δt, ktorú metóda najmenších štvorcov "
                 "preloží časmi meraní (k je poradie merania)")
                  .arg(text(interval, Seconds));
    const Shown periodS = shownFixed(interval.value / periods, 5);
    add(QStringLiteral("T = Δt/p"),
        QStringLiteral("%1 / %2").arg(text(interval, Seconds),
                                      numbers(periods, row.periodsPerInterval.halves % 2 ? 1 : 0)),
        periodS, Seconds, QStringLiteral("T"), row.periodS);
    return periodS;
}

std::optional<WorkedExample::Shown> WorkedExample::periodUncertainty(const SeriesRowFigures &row,
                                                                     const SeriesFigures &figures)
{
    if (!row.periodUncertaintyS || !row.readingSigmaS)
        return std::nullopt;
    const bool repeated = row.real && row.real->timing == RealTiming::RepeatedPeriods;
    // The model's clock ticks every 10 ms, the stopwatch every 0.01 s: a
    // scatter below either is no scatter the run could show.
    const double floorS = row.real ? StopwatchSigmaS : ResolutionSigmaS;
    const double usedSigmaS = std::max(*row.readingSigmaS, floorS);
    const Shown sigmaS = shownSignificant(usedSigmaS, 4);
    // A scatter pooled over this run alone is its own; a run with a single
    // time, which has none, borrows one.
    const int pooledRuns = !row.sigmaPooled ? 1
                           : row.realPool   ? figures.realPools[*row.realPool].runCount
                                            : figures.pooledRunCount;
    const bool own =
        !row.sigmaPooled || (pooledRuns == 1 && (!row.real || row.deviationDegrees > 0));
    QString whence;
    if (*row.readingSigmaS <= floorS && row.real)
        //: %1: the stopwatch's step, 0.01 s
        whence = tr("nie menší ako krok stopiek %1 s/√6").arg(numbers(0.01, 2));
    else if (*row.readingSigmaS <= floorS)
        //: %1: the step of the run's clock, 0.01 s
        whence = tr("nie menší ako krok hodín behu %1 s/√12").arg(numbers(0.01, 2));
    else if (own)
        whence = tr("z tohto behu");
    else if (row.real)
        whence = tr("spoločný pre skutočné behy merané rovnako");
    else
        //: %n: the model's runs the scatter of one reading is pooled over
        whence = tr("spoločný za %n behov modelu", nullptr, pooledRuns);
    if (repeated) {
        //: σ: the scatter of one time of N periods; %1: its value, %2: where it comes from
        worked << tr("σ = %1: rozptyl jedného času, %2").arg(text(sigmaS, Seconds), whence);
        const int count = row.intervalCount;
        const int periodsTimed = row.real->periodsTimed;
        const Shown uS = shownSignificant(
            sigmaS.value / (std::sqrt(static_cast<double>(count)) * periodsTimed), 3);
        add(QStringLiteral("u(T) = σ/(√n·N)"),
            QStringLiteral("%1 / (√%2 · %3)")
                .arg(text(sigmaS, Seconds), QString::number(count), QString::number(periodsTimed)),
            uS, Seconds);
        return uS;
    }
    const double periods = row.periodsPerInterval.value();
    // How firmly the readings' spread in number holds the slope: n(n² − 1)/12
    // for n readings in a row, and a sum of such over the stretches that
    // left-out laps leave, so always a multiple of ½. A real run keeps only
    // u(T), which is σ/√spread/p.
    const double spread =
        row.real ? std::round(2 * std::pow(usedSigmaS / (*row.periodUncertaintyS * periods), 2)) / 2
                 : row.summary.readingLine.numberSpread;
    const Shown spreadShown = shownFixed(spread, spread == std::round(spread) ? 0 : 1);
    //: σ: the scatter of one reading about the readings' line; %1: its value, %2: where it
    //: comes from
    worked << tr("σ = %1: rozptyl jedného merania okolo priamky, %2")
                  .arg(text(sigmaS, Seconds), whence);
    const Shown intervalUS = shownSignificant(sigmaS.value / std::sqrt(spreadShown.value), 4);
    add(QStringLiteral("u(Δt) = σ/√Σ(k − k̄)²"),
        QStringLiteral("%1 / √%2").arg(text(sigmaS, Seconds), text(spreadShown, {})), intervalUS,
        Seconds);
    const Shown uS = shownSignificant(intervalUS.value / periods, 3);
    add(QStringLiteral("u(T) = u(Δt)/p"),
        QStringLiteral("%1 / %2").arg(text(intervalUS, Seconds),
                                      numbers(periods, row.periodsPerInterval.halves % 2 ? 1 : 0)),
        uS, Seconds);
    return uS;
}

std::optional<WorkedExample::Shown> WorkedExample::smallSwingPeriod(const SeriesRowFigures &row,
                                                                    const LengthPoint &point,
                                                                    Shown periodS)
{
    // A real pendulum's amplitude is typed in tenths of a degree.
    const Shown amplitudeDeg = shownFixed(row.amplitudeRad * DegPerRad, row.real ? 1 : 2);
    const Shown ratio = shownFixed(exactPeriodRatio(amplitudeDeg.value / DegPerRad), 6);
    if (ratio.value <= 1)
        return std::nullopt;
    add(QStringLiteral("T(θₘ)/T₀ = 1/AGM(1, cos(θₘ/2))"),
        QStringLiteral("1/AGM(1, cos(%1°/2))")
            .arg(numbers(amplitudeDeg.value, amplitudeDeg.decimals)),
        ratio, {});
    const Shown smallS = shownFixed(periodS.value / ratio.value, 4);
    add(QStringLiteral("T₀ = T/(T(θₘ)/T₀)"),
        QStringLiteral("%1 / %2").arg(text(periodS, Seconds), text(ratio, {})), smallS, Seconds,
        QStringLiteral("T₀"), std::sqrt(point.correctedPeriodSquaredS2));
    return smallS;
}

void WorkedExample::lineResult(const GravityLesson &gravity)
{
    const GravityEstimate &measured = gravity.fits->measured;
    const LineFit &fit = measured.fit;
    worked << tr("Všetky behy vo výpočte:");
    const Shown slope = shownFixed(fit.slope, 4);
    const std::optional<Shown> slopeU =
        fit.slopeSd ? std::optional(shownSignificant(*fit.slopeSd, 3)) : std::nullopt;
    if (slopeU)
        //: %1: the slope b, %2: its uncertainty, each with its unit
        worked << tr("b = %1, u(b) = %2: smernica priamky T² = b·L metódou najmenších štvorcov")
                      .arg(text(slope, Slope), text(*slopeU, Slope));
    else
        //: %1: the slope b with its unit
        worked << tr("b = %1: smernica priamky T² = b·L metódou najmenších štvorcov")
                      .arg(text(slope, Slope));
    const Shown g = shownFixed(4 * pi * pi / slope.value, 3);
    add(QStringLiteral("g = 4π²/b"), QStringLiteral("4π² / %1").arg(text(slope, Slope)), g,
        Acceleration, QStringLiteral("g"), measured.gMPerS2);
    if (slopeU)
        add(QStringLiteral("u(g) = g·u(b)/b"),
            QStringLiteral("%1 · %2 / %3")
                .arg(text(g, Acceleration), text(*slopeU, Slope), text(slope, Slope)),
            shownSignificant(g.value * slopeU->value / slope.value, 2), Acceleration,
            QStringLiteral("u(g)"), measured.uGMPerS2);
}

void WorkedExample::oneLengthResult(const GravityLesson &gravity, Shown lengthM, Shown periodS,
                                    std::optional<Shown> periodUncertaintyS, Shown rowGravity)
{
    const OneLengthGravity &one = *gravity.oneLength;
    const Shown lengthUM = shownLength(one.lengthUncertaintyM);
    if (one.runCount == 1) {
        // The run is the result: its own g, set against the program's.
        if (numbers(one.measured.gMPerS2, 3) != numbers(rowGravity.value, 3))
            worked.back() +=
                QLatin1Char(' ') +
                tr("(%1 z nezaokrúhlených hodnôt: %2)")
                    .arg(QStringLiteral("g"), text(Shown{one.measured.gMPerS2, 3}, Acceleration));
        if (periodUncertaintyS)
            oneLengthUncertainty(rowGravity, lengthM, lengthUM, periodS, *periodUncertaintyS,
                                 one.measured.uGMPerS2);
        return;
    }
    worked << tr("Všetky behy vo výpočte:");
    const Shown meanS = shownFixed(one.periodS, 5);
    const std::optional<Shown> meanUS =
        one.periodUncertaintyS ? std::optional(shownSignificant(*one.periodUncertaintyS, 3))
                               : std::nullopt;
    const QString period =
        meanUS
            ? QStringLiteral("T = %1, u(T) = %2").arg(text(meanS, Seconds), text(*meanUS, Seconds))
            : QStringLiteral("T = %1").arg(text(meanS, Seconds));
    if (one.periodsWeighted)
        //: %1: the length, %2: the period (and its uncertainty) of the runs at that length
        worked << tr("L = %1; %2: priemer periód behov vážený 1/u(T)²")
                      .arg(text(lengthM, Metres), period);
    else
        //: %1: the length, %2: the period (and its uncertainty) of the runs at that length
        worked << tr("L = %1; %2: priemer periód behov").arg(text(lengthM, Metres), period);
    const Shown g = shownFixed(4 * pi * pi * lengthM.value / (meanS.value * meanS.value), 3);
    add(QStringLiteral("g = 4π²·L/T²"),
        QStringLiteral("4π² · %1 / (%2)²").arg(text(lengthM, Metres), text(meanS, Seconds)), g,
        Acceleration, QStringLiteral("g"), one.measured.gMPerS2);
    if (meanUS)
        oneLengthUncertainty(g, lengthM, lengthUM, meanS, *meanUS, one.measured.uGMPerS2);
}

void WorkedExample::oneLengthUncertainty(Shown gravity, Shown lengthM, Shown lengthUncertaintyM,
                                         Shown periodS, Shown periodUncertaintyS,
                                         std::optional<double> programValue)
{
    const QString g = text(gravity, Acceleration);
    const QString timeShare = QStringLiteral("2 · %1 / %2")
                                  .arg(text(periodUncertaintyS, Seconds), text(periodS, Seconds));
    const double timeShareValue = 2 * periodUncertaintyS.value / periodS.value;
    if (lengthUncertaintyM.value > 0) {
        const double lengthShare = lengthUncertaintyM.value / lengthM.value;
        add(QStringLiteral("u(g) = g·√((u(L)/L)² + (2·u(T)/T)²)"),
            QStringLiteral("%1 · √((%2 / %3)² + (%4)²)")
                .arg(g, text(lengthUncertaintyM, Metres), text(lengthM, Metres), timeShare),
            shownSignificant(gravity.value * std::hypot(lengthShare, timeShareValue), 2),
            Acceleration, QStringLiteral("u(g)"), programValue);
    } else {
        add(QStringLiteral("u(g) = g·2·u(T)/T"), QStringLiteral("%1 · %2").arg(g, timeShare),
            shownSignificant(gravity.value * timeShareValue, 2), Acceleration,
            QStringLiteral("u(g)"), programValue);
    }
}
