#include "sim/RealPendulum.h"

#include <string_view>

#include "sim/Csv.h"
#include "sim/Gravity.h"
#include "sim/ReadingLine.h"
#include "sim/SeriesLessons.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Neither C0 nor C1 controls nor DEL: a group's name stands on one line of a
// table, a file and a protocol. The text is valid UTF-8 by then, so C1 is the
// two bytes C2 80 … C2 9F.
bool hasControlCharacter(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double squaredDeviationsS2(std::span<const std::int64_t> timesMs, double meanMs)
{
    double squaredMs2 = 0;
    for (const std::int64_t t : timesMs) {
        const double d = static_cast<double>(t) - meanMs;
        squaredMs2 += d * d;
    }
    return squaredMs2 / 1e6;
}

void repeatedFigures(RealRunFigures &figures, std::span<const std::int64_t> timesMs,
                     std::int32_t periodsTimed)
{
    const std::size_t k = timesMs.size();
    figures.timedCount = static_cast<int>(k);
    if (k == 0)
        return;
    long double sumMs = 0;
    for (const std::int64_t t : timesMs)
        sumMs += t;
    const double meanMs = static_cast<double>(sumMs / k);
    figures.meanS = meanMs / 1000;
    if (periodsTimed >= 1) {
        figures.periodS = *figures.meanS / periodsTimed;
        figures.periodUncertaintyPerSigma = 1 / std::sqrt(static_cast<double>(k)) / periodsTimed;
    }
    if (k < 2)
        return;
    figures.squaredDeviationsS2 = squaredDeviationsS2(timesMs, meanMs);
    figures.deviationDegrees = static_cast<int>(k - 1);
    // Three times alike to the hundredth do not make a stopwatch exact.
    figures.timeSigmaS = std::max(
        std::sqrt(figures.squaredDeviationsS2 / figures.deviationDegrees), StopwatchSigmaS);
    if (periodsTimed >= 1)
        figures.periodUncertaintyS =
            *figures.timeSigmaS / std::sqrt(static_cast<double>(k)) / periodsTimed;
}

void splitFigures(RealRunFigures &figures, std::span<const std::int64_t> timesMs,
                  double periodsPerInterval)
{
    const std::size_t n = timesMs.size();
    figures.timedCount = n < 2 ? 0 : static_cast<int>(n - 1);
    if (n < 2)
        return;
    figures.meanS =
        static_cast<double>(timesMs.back() - timesMs.front()) / 1000 / static_cast<double>(n - 1);
    const ReadingLine line = readingLine(timesMs);
    const bool periodsKnown = std::isfinite(periodsPerInterval) && periodsPerInterval > 0;
    if (line.intervalS && periodsKnown) {
        figures.periodS = *line.intervalS / periodsPerInterval;
        figures.periodUncertaintyPerSigma = 1 / std::sqrt(line.numberSpread) / periodsPerInterval;
    }
    if (!line.readingSigmaS)
        return;
    figures.squaredDeviationsS2 = line.squaredResidualsS2;
    figures.deviationDegrees = line.residualDegrees;
    // The stopwatch's floor lies above the run clock's, so the line's own
    // floor never acts on what is passed to it here.
    figures.timeSigmaS = std::max(*line.readingSigmaS, StopwatchSigmaS);
    if (const std::optional<double> intervalUS = line.intervalUncertaintyS(figures.timeSigmaS);
        intervalUS && periodsKnown)
        figures.periodUncertaintyS = *intervalUS / periodsPerInterval;
}

} // namespace

bool startsLikeAFormula(std::string_view group)
{
    return !group.empty() && std::string_view("=+-@").find(group.front()) != std::string_view::npos;
}

bool isValidRealPendulum(const RealPendulum &pendulum)
{
    const bool repeated = pendulum.timing == RealTiming::RepeatedPeriods;
    if (!repeated && pendulum.timing != RealTiming::SplitTimes)
        return false;
    return pendulum.lengthHundredthsCm >= MinRealLengthHundredthsCm &&
           pendulum.lengthHundredthsCm <= MaxRealLengthHundredthsCm &&
           pendulum.lengthUncertaintyHundredthsCm >= 0 &&
           pendulum.lengthUncertaintyHundredthsCm <= pendulum.lengthHundredthsCm &&
           pendulum.amplitudeTenthsDeg >= 0 &&
           pendulum.amplitudeTenthsDeg <= MaxRealAmplitudeTenthsDeg &&
           (!repeated ||
            (pendulum.periodsTimed >= 1 && pendulum.periodsTimed <= MaxPeriodsTimed)) &&
           !firstInvalidUtf8(pendulum.group) && !hasControlCharacter(pendulum.group) &&
           characterCount(pendulum.group) <= MaxGroupCharacters &&
           !startsLikeAFormula(pendulum.group);
}

RealRunFigures realRunFigures(const RealPendulum &pendulum, std::span<const std::int64_t> timesMs,
                              double periodsPerInterval)
{
    RealRunFigures figures;
    const double lengthM = pendulum.lengthCm() / 100;
    const double amplitudeRad = pendulum.amplitudeDeg() * std::numbers::pi / 180;
    figures.exactPeriodS = 2 * std::numbers::pi * std::sqrt(lengthM / StandardGravityMPerS2) *
                           exactPeriodRatio(amplitudeRad);

    if (pendulum.timing == RealTiming::SplitTimes)
        splitFigures(figures, timesMs, periodsPerInterval);
    else
        repeatedFigures(figures, timesMs, pendulum.periodsTimed);

    if (!figures.periodS || !(figures.exactPeriodS > 0))
        return figures;
    const double differenceS = *figures.periodS - figures.exactPeriodS;
    figures.deviationPercent = differenceS / figures.exactPeriodS * 100;
    if (figures.periodUncertaintyS && *figures.periodUncertaintyS > 0)
        figures.deviationInU = differenceS / *figures.periodUncertaintyS;
    return figures;
}
