/*
 * Checks the typed description of a real pendulum and works out a run's period, its uncertainty
 * and its deviation from the model. realRunFigures computes the model period first, then sends the
 * times one of three ways: repeated times are averaged, an unbroken series of split times goes
 * through readingLine, and one with intervals left out is fitted over its separate stretches. Each
 * way stops early when too few times remain, leaving the later optionals empty. The comparison
 * with the model comes last and needs only the period and uncertainty they produced.
 */
#include "sim/RealPendulum.h"

#include <string_view>

#include "sim/Csv.h"
#include "sim/Gravity.h"
#include "sim/ReadingLine.h"
#include "sim/SeriesLessons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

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
        // In valid UTF-8 the byte after C2 is at least 80, so only the upper bound needs testing:
        // C2 9F is refused, while C2 A0, a no-break space, passes.
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

// Counts code points by skipping continuation bytes, those of the form 10xxxxxx: the two bytes C3
// A9 (é) count as one. A combining mark still counts separately from its letter.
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

// Each time is an independent measurement, so the uncertainty of their mean falls with the square
// root of their count. Times of 20000 and 20100 ms with N = 10 give a mean of 20.05 s, a period of
// 2.005 s and, from a scatter of about 0.071 s, an uncertainty of 0.005 s.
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
    // Without a valid N the mean and the scatter are still reported; only the figures divided by N
    // stay empty.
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
    // The intervals' sum telescopes to last minus first, so this mean ignores the readings
    // between. The period below uses the line's slope instead, which draws on all of them.
    figures.meanS =
        static_cast<double>(timesMs.back() - timesMs.front()) / 1000 / static_cast<double>(n - 1);
    const ReadingLine line = readingLine(timesMs);
    // A NaN, infinite, zero or negative value leaves the period and its uncertainty empty, but
    // does not stop the scatter from being worked out.
    const bool periodsKnown = std::isfinite(periodsPerInterval) && periodsPerInterval > 0;
    if (line.intervalS && periodsKnown) {
        figures.periodS = *line.intervalS / periodsPerInterval;
        figures.periodUncertaintyPerSigma = 1 / std::sqrt(line.numberSpread) / periodsPerInterval;
    }
    // Two readings get this far with a period but no scatter of their own.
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

// The binary search requires leftOut in increasing order; an unsorted list would let left-out
// entries slip through as kept.
bool isLeftOut(std::span<const std::size_t> leftOut, std::size_t index)
{
    return std::binary_search(leftOut.begin(), leftOut.end(), index);
}

// An interval left out of split times is a missed or a doubled press: the
// readings on either side of it are still good, each lap between them p
// periods. So the readings fall into stretches joined by kept intervals, and
// one slope is fitted to all stretches at once, each with its own start
// (readings numbered anew in each): dropping a reading instead would make a
// neighbouring lap 2p long, and numbering across the gap would need to know
// how many periods the lost lap held.
void splitFiguresWithout(RealRunFigures &figures, std::span<const std::int64_t> timesMs,
                         double periodsPerInterval, std::span<const std::size_t> leftOut)
{
    double sumXX = 0;
    double sumXY = 0;
    double keptMs = 0;
    int kept = 0;
    int points = 0;
    int stretches = 0;
    struct Stretch {
        std::size_t begin, end;
    };
    std::vector<Stretch> all;
    std::size_t begin = 0;
    // Index i stands for the interval ending at reading i. The loop runs one step past the last
    // reading so that the final stretch is closed by the same branch as the others. With six
    // readings and interval 3 left out, the stretches are [0, 3) and [3, 6).
    for (std::size_t i = 1; i <= timesMs.size(); ++i) {
        if (i < timesMs.size() && !isLeftOut(leftOut, i)) {
            keptMs += static_cast<double>(timesMs[i] - timesMs[i - 1]);
            ++kept;
            continue;
        }
        // A reading with a left-out interval on both sides forms a stretch of one, which says
        // nothing about the slope and would only inflate the counts of points and stretches.
        if (i - begin >= 2)
            all.push_back({begin, i});
        begin = i;
    }
    figures.timedCount = kept;
    // Past this point at least one stretch has two readings, so sumXX is above zero when the slope
    // is divided by it.
    if (kept == 0)
        return;
    figures.meanS = keptMs / kept / 1000;
    const auto meanOf = [&](const Stretch &s) {
        const double count = static_cast<double>(s.end - s.begin);
        // Times are taken from the stretch's first reading, which keeps the numbers small. The
        // fitting and residual loops must use the same origin, or the mean would not match.
        double sumT = 0;
        for (std::size_t i = s.begin; i < s.end; ++i)
            sumT += static_cast<double>(timesMs[i] - timesMs[s.begin]);
        return std::pair{(count - 1) / 2, sumT / count};
    };
    for (const Stretch &s : all) {
        const auto [meanK, meanT] = meanOf(s);
        for (std::size_t i = s.begin; i < s.end; ++i) {
            const double k = static_cast<double>(i - s.begin) - meanK;
            sumXX += k * k;
            sumXY += k * (static_cast<double>(timesMs[i] - timesMs[s.begin]) - meanT);
        }
        points += static_cast<int>(s.end - s.begin);
        ++stretches;
    }
    const double slopeMs = sumXY / sumXX;
    const bool periodsKnown = std::isfinite(periodsPerInterval) && periodsPerInterval > 0;
    if (periodsKnown)
        figures.periodS = slopeMs / 1000 / periodsPerInterval;
    // Each stretch uses up one degree of freedom for its own start, and the common slope one more:
    // two stretches of three readings leave 6 - 2 - 1 = 3.
    const int degrees = points - stretches - 1;
    if (degrees < 1)
        return;
    double squaresMs2 = 0;
    for (const Stretch &s : all) {
        const auto [meanK, meanT] = meanOf(s);
        for (std::size_t i = s.begin; i < s.end; ++i) {
            // The residual is taken about the stretch's own means but with the common slope, so a
            // gap of unknown length between stretches adds nothing to the scatter.
            const double r = static_cast<double>(timesMs[i] - timesMs[s.begin]) - meanT -
                             slopeMs * (static_cast<double>(i - s.begin) - meanK);
            squaresMs2 += r * r;
        }
    }
    figures.timeSigmaS = std::max(std::sqrt(squaresMs2 / degrees) / 1000, StopwatchSigmaS);
    if (periodsKnown)
        figures.periodUncertaintyS = *figures.timeSigmaS / std::sqrt(sumXX) / periodsPerInterval;
}

} // namespace

// Only the first character matters: "A=1" is accepted, and so is an empty group.
bool startsLikeAFormula(std::string_view group)
{
    return !group.empty() && std::string_view("=+-@").find(group.front()) != std::string_view::npos;
}

bool isValidRealPendulum(const RealPendulum &pendulum)
{
    // An enum can hold a number that is neither of its named values, so both are tested for
    // explicitly.
    const bool repeated = pendulum.timing == RealTiming::RepeatedPeriods;
    if (!repeated && pendulum.timing != RealTiming::SplitTimes)
        return false;
    // The order of the text checks matters: hasControlCharacter and characterCount rely on valid
    // UTF-8, so firstInvalidUtf8 comes before them. periodsTimed is ignored for split times.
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
                              double periodsPerInterval, std::span<const std::size_t> leftOut)
{
    RealRunFigures figures;
    const double lengthM = pendulum.lengthCm() / 100;
    const double amplitudeRad = pendulum.amplitudeDeg() * std::numbers::pi / 180;
    // The small-swing period 2π·sqrt(L/g), about 2.006 s for 1 m, stretched by the ratio for the
    // amplitude, which must be in radians like the argument here.
    figures.exactPeriodS = 2 * std::numbers::pi * std::sqrt(lengthM / StandardGravityMPerS2) *
                           exactPeriodRatio(amplitudeRad);

    if (pendulum.timing == RealTiming::SplitTimes && leftOut.empty()) {
        splitFigures(figures, timesMs, periodsPerInterval);
    } else if (pendulum.timing == RealTiming::SplitTimes) {
        splitFiguresWithout(figures, timesMs, periodsPerInterval, leftOut);
    } else {
        // Repeated times do not depend on their neighbours, so left-out ones can simply be
        // dropped. The indices refer to the full list, hence the test before copying.
        std::vector<std::int64_t> kept;
        for (std::size_t i = 0; i < timesMs.size(); ++i)
            if (!isLeftOut(leftOut, i))
                kept.push_back(timesMs[i]);
        repeatedFigures(figures, kept, pendulum.periodsTimed);
    }

    // Written as a negated comparison so that a NaN model period also stops here, before the
    // division.
    if (!figures.periodS || !(figures.exactPeriodS > 0))
        return figures;
    // Positive when the real pendulum is slower than the model. A period of 2.010 s against 2.000
    // s with an uncertainty of 0.005 s gives 0.5 % and 2 uncertainties.
    const double differenceS = *figures.periodS - figures.exactPeriodS;
    figures.deviationPercent = differenceS / figures.exactPeriodS * 100;
    if (figures.periodUncertaintyS && *figures.periodUncertaintyS > 0)
        figures.deviationInU = differenceS / *figures.periodUncertaintyS;
    return figures;
}
