/*
 * Works a run out into one RunSummary, whether it comes from a recorder, from clock readings or
 * from a series' times. The readings or times are first turned into interval statistics and a
 * fitted line, and one shared helper then adds the theory, picks the reference period and
 * compares. The recorder's way goes through the same path with only the readings after the last
 * change of values, then corrects the counts and adds the energy, which needs samples.
 */
#include "sim/RunSummary.h"

#include "sim/ExactSwing.h"
#include "sim/RunRecorder.h"
#include "sim/Series.h"

#include <algorithm>
#include <cmath>

RunSummary summarize(const RunRecorder &recorder)
{
    const RunData &data = recorder.data();
    const RunRecord &record = recorder.record();
    const std::span<const std::uint32_t> readings = lastPartReadings(recorder);
    RunSummary summary = summarize(record.lastPartParameters(), readings, recorder.modelPeriodS(),
                                   record.lastPartContinuedFrom());
    // The call above counted the last part's readings alone, so the count is replaced by the whole
    // run's. With 12 readings, 10 of them timed and 4 taken before the change, this gives 12 in
    // all, 2 untimed and 4 before the change, and the intervals stand on the other 6.
    summary.readingCount = data.readings().size();
    summary.untimedReadingCount = data.readings().size() - data.timedReadings().size();
    summary.readingsBeforeChange = data.timedReadings().size() - readings.size();
    summary.readingsTruncated = data.readingsTruncated();

    // What only the recorder knows: the energy the swing has kept.
    summary.swingEnergyLoss = recorder.swingEnergyLoss();
    const std::optional<BottomPass> pass = recorder.swingLatestPass();
    if (summary.parameters.lengthCm > 0)
        summary.energyLostSinceReset = recorder.energyLostSinceReset();
    const std::optional<double> periodEnergy = recorder.swingLatestPeriodMeanEnergyJPerKg();
    if (summary.parameters.lengthCm > 0 && pass && periodEnergy) {
        // The state on the bottom with that energy, all of it the bob's speed.
        const double lengthM = summary.parameters.lengthCm / 100.0;
        // Per kg the energy is v^2 / 2, so v = sqrt(2E) and omega = v / L: 0.5 J/kg is 1 m/s,
        // which on a 50 cm rod is 2 rad/s. The sign is that of the latest pass.
        const double omega = pass->direction * std::sqrt(2 * *periodEnergy) / lengthM;
        const ExactSwing present(0, omega, summary.parameters.lengthCm,
                                 static_cast<double>(Gravity));
        // For the other kinds the period stays empty.
        if (present.kind() == SwingTheory::Kind::Swing ||
            present.kind() == SwingTheory::Kind::OverTheTop)
            summary.periodAtPresentEnergyS = present.periodS();
    }
    return summary;
}

std::span<const std::uint32_t> lastPartReadings(const RunRecorder &recorder)
{
    const std::span<const std::uint32_t> timed = recorder.data().timedReadings();
    // The offset is capped because subspan must not start past the end; a change after the last
    // timed reading gives an empty span.
    return timed.subspan(std::min(recorder.record().lastPartFirstReading(), timed.size()));
}

namespace {

// All but the energy, which only a recorder knows, from the intervals however
// they were measured.
RunSummary summarizeIntervals(const RunParameters &parameters, std::size_t readingCount,
                              const IntervalStatistics &intervals, const ReadingLine &line,
                              std::optional<double> modelPeriodS,
                              std::optional<SwingState> continuedFrom)
{
    RunSummary summary;
    summary.parameters = parameters;
    summary.continuedFrom = continuedFrom;
    const RunParameters &run = summary.parameters;
    // Before the first reset there is no swing to speak of.
    if (run.lengthCm > 0) {
        // A swing that went on is judged by its state at Start, since the angle and speed of its
        // values are not where it began.
        summary.theory = continuedFrom
                             ? swingTheoryFromState(continuedFrom->thetaRad,
                                                    continuedFrom->omegaRadPerS, run.lengthCm)
                             : swingTheory(run.angleDeg, run.speedCmPerS, run.lengthCm);
        summary.smallSwingPeriodS = smallSwingPeriodS(run.lengthCm);
    }
    summary.modelPeriodS = modelPeriodS;
    summary.readingCount = readingCount;
    summary.intervals = intervals;
    summary.readingLine = line;

    // The model's period comes first because the readings were taken on the model, whose period
    // may differ from the theory's. With neither, the reference stays None and no ratio is formed.
    if (summary.modelPeriodS) {
        summary.reference = RunSummary::Reference::Model;
        summary.referencePeriodS = summary.modelPeriodS;
    } else if (summary.theory.kind != SwingTheory::Kind::Rest && summary.theory.periodS) {
        summary.reference = RunSummary::Reference::Theory;
        summary.referencePeriodS = summary.theory.periodS;
    }

    // For a reference of 2 s, a mean interval of 1 s gives 0.5, every half period; 1.94 s gives
    // 0.97, every period; 1.5 s gives 0.75 and the timing stays Unknown.
    if (summary.referencePeriodS && summary.intervals.meanS && *summary.referencePeriodS > 0) {
        const double ratio = *summary.intervals.meanS / *summary.referencePeriodS;
        summary.intervalRatio = ratio;
        if (std::abs(ratio - 0.5) < TimingHintTolerance)
            summary.timing = RunSummary::Timing::EveryHalfPeriod;
        else if (std::abs(ratio - 1) < TimingHintTolerance)
            summary.timing = RunSummary::Timing::EveryPeriod;
    }

    const bool periodic = summary.theory.kind == SwingTheory::Kind::Swing ||
                          summary.theory.kind == SwingTheory::Kind::OverTheTop;
    // Reads theory.periodS without testing it, so it relies on both periodic kinds coming with a
    // period. A model period of 2.05 s against 2 s gives a gap of 0.025, past the tolerance.
    if (periodic && summary.modelPeriodS && *summary.theory.periodS > 0) {
        summary.modelPeriodGap = *summary.modelPeriodS / *summary.theory.periodS - 1;
        summary.periodGapNeedsWord = std::abs(*summary.modelPeriodGap) > PeriodGapTolerance;
    }

    return summary;
}

} // namespace

RunSummary summarize(const RunParameters &parameters, std::span<const std::uint32_t> readingsMs,
                     std::optional<double> modelPeriodS, std::optional<SwingState> continuedFrom)
{
    return summarizeIntervals(parameters, readingsMs.size(), intervalStatistics(readingsMs),
                              readingLine(timesFromReadings(readingsMs)), modelPeriodS,
                              continuedFrom);
}

RunSummary summarize(const RunParameters &parameters, std::span<const std::int64_t> timesMs,
                     std::optional<SwingState> continuedFrom)
{
    // A series' times come without a model period, so the reference here can only be the theory's.
    return summarizeIntervals(parameters, timesMs.size(), intervalStatistics(timesMs),
                              readingLine(timesMs), std::nullopt, continuedFrom);
}
