#include "sim/HandTiming.h"

#include "sim/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Each reading's offset to its nearest moment after the lag, if every reading
// lies within a quarter of the local spacing of it; none otherwise.
std::optional<std::vector<HandTiming::Offset>>
offsetsTo(const std::vector<double> &events, const std::vector<Reading> &readings, double lagS)
{
    std::vector<HandTiming::Offset> offsets;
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
        if (std::abs(aimed - events[nearest]) > localSpacingS / 4)
            return std::nullopt;
        offsets.push_back({reading.number, reading.timeS - events[nearest]});
    }
    return offsets;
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

    struct Candidate {
        HandTiming::Events kind;
        const std::vector<double> *events;
        double spacingS = 0;
        double lagS = 0;
    };
    std::vector<Candidate> candidates;
    for (const auto &[kind, events] :
         {std::pair{HandTiming::Events::BottomPasses, &bottomPasses},
          std::pair{HandTiming::Events::TurningPoints, &turningPoints}}) {
        if (events->size() < 2)
            continue;
        const double spacingS = (events->back() - events->front()) / double(events->size() - 1);
        candidates.push_back({kind, events, spacingS, lagTo(*events, readings, spacingS)});
    }
    // The kind whose lag a hand most likely has first; the other only if the
    // readings keep to it alone.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return std::abs(a.lagS - TypicalLagS) < std::abs(b.lagS - TypicalLagS);
    });
    timing.missing = HandTiming::Missing::NoEventsFollowed;
    for (const Candidate &candidate : candidates) {
        std::optional<std::vector<HandTiming::Offset>> offsets =
            offsetsTo(*candidate.events, readings, candidate.lagS);
        if (!offsets)
            continue;
        timing.missing = HandTiming::Missing::Nothing;
        timing.events = candidate.kind;
        timing.eventSpacingS = candidate.spacingS;
        timing.offsets = std::move(*offsets);
        break;
    }
    if (!timing.available())
        return timing;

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
