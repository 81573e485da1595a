#include "sim/HandTiming.h"

#include "sim/ExactSwing.h"
#include "sim/LineFit.h"
#include "sim/Pendulum.h"
#include "sim/PendulumLab.h"
#include "sim/ReadingLine.h"
#include "sim/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Clock differences as signed: the run's clock may wrap.
double secondsFrom(std::uint32_t originMs, std::uint32_t clockMs)
{
    return static_cast<std::int32_t>(clockMs - originMs) / 1000.0;
}

// The moments between two successive samples at ta and tb, each by linear
// interpolation: a pass where the unwrapped angle crosses a whole turn (the
// bottom), a turn where the angular velocity changes sign. Near both the
// motion is at an inflection, so a straight line between two ticks is good
// to far below a millisecond.
template <typename Found>
void eventsBetween(const ThetaSample &a, double ta, const ThetaSample &b, double tb,
                   const Found &found)
{
    if (a.thetaRad != b.thetaRad) {
        // The multiples of 2 pi in (low, high]: each crossing counted once,
        // also where a sample lies on the bottom itself.
        const double low = std::min(a.thetaRad, b.thetaRad);
        const double high = std::max(a.thetaRad, b.thetaRad);
        for (double turn = std::floor(low / TwoPi) + 1; turn <= std::floor(high / TwoPi); ++turn)
            found(HandTiming::Events::BottomPasses,
                  ta + (turn * TwoPi - a.thetaRad) / (b.thetaRad - a.thetaRad) * (tb - ta));
    }
    const double wa = a.omegaRadPerS, wb = b.omegaRadPerS;
    if ((wa > 0 && wb <= 0) || (wa < 0 && wb >= 0))
        found(HandTiming::Events::TurningPoints, ta + wa / (wa - wb) * (tb - ta));
}

struct Reading {
    std::size_t number = 0;
    double timeS = 0;
};

// The moments that follow the last sample, as the lab would have stepped the
// model had the run gone on: the first of each kind within a period and a
// quarter. A reading that ended the run (through the count field, or Stop at
// once) came before its moment, which no sample shows.
void predictPast(const ThetaSample &last, double lastS, double lengthCm,
                 std::vector<double> &bottomPasses, std::vector<double> &turningPoints)
{
    constexpr double LongestLookS = 60; // near the separatrix a period has no bound
    const ExactSwing motion(last.thetaRad, last.omegaRadPerS, lengthCm, Gravity);
    if (motion.kind() == SwingTheory::Kind::Rest)
        return;
    const double lookS = std::min(1.25 * motion.periodS().value_or(LongestLookS), LongestLookS);
    const double stepS = PendulumLab::TickMs / 1000.0;
    PendulumState model;
    model.theta[0] = last.thetaRad;
    model.omega[0] = last.omegaRadPerS;
    model.lengthCm = lengthCm;
    bool passFound = false, turnFound = false;
    ThetaSample before = last;
    const int steps = static_cast<int>(std::ceil(lookS / stepS));
    for (int step = 1; step <= steps && !(passFound && turnFound); ++step) {
        const double t = lastS + step * stepS;
        advance(model, PendulumLab::TickMs);
        commitStep(model);
        const ThetaSample after{0, static_cast<float>(model.omega[0]), model.theta[0]};
        eventsBetween(before, t - stepS, after, t, [&](HandTiming::Events kind, double timeS) {
            bool &found = kind == HandTiming::Events::BottomPasses ? passFound : turnFound;
            if (!found)
                (kind == HandTiming::Events::BottomPasses ? bottomPasses : turningPoints)
                    .push_back(timeS);
            found = true;
        });
        before = after;
    }
}

// The lag of the readings to one kind of moment, from the circular mean of
// each reading's phase between its neighbouring moments (a mean of offsets
// would split readings either side of the half-way point between two
// moments), put within half a spacing of the typical lag.
double lagTo(const std::vector<double> &events, const std::vector<Reading> &readings,
             double spacingS)
{
    double sumCos = 0, sumSin = 0;
    for (const Reading &reading : readings) {
        const auto after = std::upper_bound(events.begin(), events.end(), reading.timeS);
        const std::size_t i =
            std::clamp<std::size_t>(static_cast<std::size_t>(after - events.begin()), 1,
                                    events.size() - 1) -
            1;
        const double phase = (reading.timeS - events[i]) / (events[i + 1] - events[i]);
        sumCos += std::cos(TwoPi * phase);
        sumSin += std::sin(TwoPi * phase);
    }
    const double lag = std::atan2(sumSin, sumCos) / TwoPi * spacingS;
    const double lowest = TypicalLagS - spacingS / 2;
    const double shifted = std::fmod(lag - lowest, spacingS);
    return lowest + (shifted < 0 ? shifted + spacingS : shifted);
}

struct Assigned {
    std::vector<HandTiming::Offset> offsets;
    // Every reading lies within a quarter of the local spacing of its moment.
    bool followed = true;
};

// Each reading's offset to the moment nearest to it less the lag.
Assigned offsetsTo(const std::vector<double> &events, const std::vector<Reading> &readings,
                   double lagS)
{
    Assigned assigned;
    for (const Reading &reading : readings) {
        const double aimed = reading.timeS - lagS;
        const auto after = std::lower_bound(events.begin(), events.end(), aimed);
        std::size_t nearest = static_cast<std::size_t>(after - events.begin());
        if (nearest == events.size() ||
            (nearest > 0 && aimed - events[nearest - 1] < events[nearest] - aimed))
            --nearest;
        // The spacing on the reading's side of its moment.
        const bool before = aimed < events[nearest];
        const std::size_t other = before
                                      ? (nearest > 0 ? nearest - 1 : 1)
                                      : (nearest + 1 < events.size() ? nearest + 1 : nearest - 1);
        const double localSpacingS = std::abs(events[nearest] - events[other]);
        assigned.followed =
            assigned.followed && std::abs(aimed - events[nearest]) <= localSpacingS / 4;
        assigned.offsets.push_back({reading.number, reading.timeS - events[nearest]});
    }
    return assigned;
}

double median(std::vector<double> values)
{
    const std::size_t half = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + half, values.end());
    const double upper = values[half];
    if (values.size() % 2 == 1)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + half) + upper) / 2;
}

// One kind of moment as the readings keep to it, worked out from all of them
// at once so that no single reading decides: the lag is the offsets' median
// and the spread their median absolute deviation, scaled to a standard
// deviation for normal scatter.
struct Family {
    HandTiming::Events kind = HandTiming::Events::BottomPasses;
    double spacingS = 0;
    double lagS = 0;
    double spreadS = 0;
    Assigned assigned;
};

Family familyOf(HandTiming::Events kind, const std::vector<double> &events, double spacingS,
                const std::vector<Reading> &readings)
{
    Family family;
    family.kind = kind;
    family.spacingS = spacingS;
    const auto offsetsOf = [](const Assigned &assigned) {
        std::vector<double> values;
        for (const HandTiming::Offset &offset : assigned.offsets)
            values.push_back(offset.offsetS);
        return values;
    };
    // The circular mean finds the moments the readings keep to; the median
    // of the offsets to them, assigned again, is not pulled by a stray reading.
    const double firstLagS =
        median(offsetsOf(offsetsTo(events, readings, lagTo(events, readings, spacingS))));
    family.assigned = offsetsTo(events, readings, firstLagS);
    const std::vector<double> offsets = offsetsOf(family.assigned);
    family.lagS = median(offsets);
    std::vector<double> deviations;
    for (const double offset : offsets)
        deviations.push_back(std::abs(offset - family.lagS));
    family.spreadS = 1.4826 * median(deviations);
    return family;
}

bool keptToBetter(const Family &a, const Family &b)
{
    // Spreads within a quarter of each other, or within the clock's own
    // rounding, tell the kinds no more apart than equal ones.
    const double margin = std::max(0.25 * std::min(a.spreadS, b.spreadS), ResolutionSigmaS);
    if (std::abs(a.spreadS - b.spreadS) > margin)
        return a.spreadS < b.spreadS;
    return std::abs(a.lagS - TypicalLagS) < std::abs(b.lagS - TypicalLagS);
}

// The offsets' trend against the reading's number.
void findDrift(HandTiming &timing)
{
    if (timing.offsets.size() < 3)
        return;
    std::vector<FitPoint> points;
    for (const HandTiming::Offset &offset : timing.offsets)
        points.push_back({static_cast<double>(offset.number), offset.offsetS});
    const LineFit fit = fitWithIntercept(points, Weighting::Equal);
    if (!fit.ok())
        return;
    timing.lagDriftSPerReading = fit.slope;
    timing.lagDriftUncertaintySPerReading = fit.slopeSd;
    if (timing.offsets.size() < MinDriftReadings || !fit.slopeSd || !fit.residualSd)
        return;
    const double spanReadings =
        static_cast<double>(timing.offsets.back().number - timing.offsets.front().number);
    const double driftOverRunS = std::abs(fit.slope) * spanReadings;
    timing.lagDriftSignificant = std::abs(fit.slope) >= 2 * *fit.slopeSd &&
                                 driftOverRunS > std::max(*fit.residualSd, ReadingResolutionS);
}

} // namespace

HandTiming handTiming(const RunRecorder &recorder)
{
    HandTiming timing;
    const RunData &run = recorder.data();
    const std::optional<std::uint32_t> swingStart = recorder.swingStartMs();
    if (run.sampleCount() == 0 || !swingStart)
        return timing;
    const std::uint32_t originMs = run.sample(0).clockMs;

    // The swing's moments, in seconds from the oldest sample.
    std::vector<double> bottomPasses, turningPoints;
    std::size_t first = run.sampleCount();
    while (first > 0 && recorder.inSwing(run.sample(first - 1)))
        --first;
    for (std::size_t i = first + 1; i < run.sampleCount(); ++i) {
        const ThetaSample a = run.sample(i - 1), b = run.sample(i);
        eventsBetween(a, secondsFrom(originMs, a.clockMs), b, secondsFrom(originMs, b.clockMs),
                      [&](HandTiming::Events kind, double timeS) {
                          (kind == HandTiming::Events::BottomPasses ? bottomPasses : turningPoints)
                              .push_back(timeS);
                      });
    }
    const std::size_t recordedPasses = bottomPasses.size();
    const std::size_t recordedTurns = turningPoints.size();

    std::vector<Reading> readings;
    const auto timed = run.timedReadings();
    for (std::size_t i = 0; i < timed.size(); ++i)
        if (static_cast<std::int32_t>(timed[i] - *swingStart) >= 0)
            readings.push_back({i + 1, secondsFrom(originMs, timed[i])});

    if (recorder.swingStartEnergyJPerKg() == 0.0) {
        timing.missing = HandTiming::Missing::BobAtRest;
        return timing;
    }
    if (!readings.empty()) {
        double latestEventS = -INFINITY;
        if (!bottomPasses.empty())
            latestEventS = bottomPasses.back();
        if (!turningPoints.empty())
            latestEventS = std::max(latestEventS, turningPoints.back());
        if (latestEventS <= readings.back().timeS)
            timing.awaitingEventAfterMs = timed[readings.back().number - 1];
    }
    if (readings.size() < HandTiming::MinReadings)
        return timing;

    // The rod the last samples swung on: a reset after Stop is the next run's.
    if (const std::int32_t lengthCm = recorder.record().lastPartParameters().lengthCm;
        lengthCm > 0) {
        const ThetaSample last = run.sample(run.sampleCount() - 1);
        predictPast(last, secondsFrom(originMs, last.clockMs), lengthCm, bottomPasses,
                    turningPoints);
    }

    std::optional<Family> chosen;
    for (const auto &[kind, events, recorded] :
         {std::tuple{HandTiming::Events::BottomPasses, &bottomPasses, recordedPasses},
          std::tuple{HandTiming::Events::TurningPoints, &turningPoints, recordedTurns}}) {
        if (events->size() < 2)
            continue;
        // The spacing from what the samples showed where they show two moments:
        // the predicted one only fills in past the stop.
        const std::size_t counted = recorded >= 2 ? recorded : events->size();
        const double spacingS = ((*events)[counted - 1] - events->front()) / double(counted - 1);
        Family family = familyOf(kind, *events, spacingS, readings);
        if (family.assigned.followed && (!chosen || keptToBetter(family, *chosen)))
            chosen = std::move(family);
    }
    if (!chosen) {
        timing.missing = HandTiming::Missing::NoEventsFollowed;
        return timing;
    }
    timing.missing = HandTiming::Missing::Nothing;
    timing.events = chosen->kind;
    timing.eventSpacingS = chosen->spacingS;
    timing.offsets = std::move(chosen->assigned.offsets);

    const double n = static_cast<double>(timing.offsets.size());
    double sum = 0;
    std::size_t early = 0;
    for (const HandTiming::Offset &offset : timing.offsets) {
        sum += offset.offsetS;
        early += offset.offsetS < 0;
    }
    timing.lagS = sum / n;
    double squares = 0;
    for (const HandTiming::Offset &offset : timing.offsets)
        squares += (offset.offsetS - timing.lagS) * (offset.offsetS - timing.lagS);
    timing.scatterS = std::sqrt(squares / (n - 1));
    timing.earlyShare = static_cast<double>(early) / n;
    findDrift(timing);
    return timing;
}

bool eventAfter(const RunRecorder &recorder, std::uint32_t clockMs)
{
    const RunData &run = recorder.data();
    bool found = false;
    for (std::size_t i = run.sampleCount(); i > 1 && !found; --i) {
        const ThetaSample a = run.sample(i - 2), b = run.sample(i - 1);
        if (!recorder.inSwing(a) || static_cast<std::int32_t>(b.clockMs - clockMs) <= 0)
            break;
        eventsBetween(a, secondsFrom(clockMs, a.clockMs), b, secondsFrom(clockMs, b.clockMs),
                      [&found](HandTiming::Events, double timeS) { found = found || timeS > 0; });
    }
    return found;
}
