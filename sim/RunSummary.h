// One run worked out once: what the physics says of the swing it started from,
// the model's own period, the hand readings' intervals and how they compare.
// The results window, its clipboard text and the series all read this, so the
// choices made here (which period to compare against, when to say what was
// timed) are made in one place.
#pragma once

#include "sim/ReadingLine.h"
#include "sim/RunData.h"
#include "sim/RunParameters.h"
#include "sim/RunRecord.h"
#include "sim/SwingEnergy.h"
#include "sim/SwingTheory.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class RunRecorder;

struct RunSummary {
    // Of the swing the readings were taken on: the run's, or its part after
    // the last change of values within it.
    RunParameters parameters;
    // Where that swing started when it went on from the run before: the
    // theory is of this state, not of the values' angle and speed.
    std::optional<SwingState> continuedFrom;
    SwingTheory theory;                      // Rest before the first reset
    std::optional<double> smallSwingPeriodS; // 2 pi sqrt(L / g), once there is a length
    std::optional<double> modelPeriodS;      // timed from the model's passes through the bottom
    std::size_t readingCount = 0;
    // Taken while the clock stood still: shown, but no timing, so they are
    // left out of the intervals.
    std::size_t untimedReadingCount = 0;
    // Taken before the last change of values within the run: of another
    // swing, so left out of the intervals too.
    std::size_t readingsBeforeChange = 0;
    bool readingsTruncated = false;
    IntervalStatistics intervals; // of the timed readings: how scattered the hand was
    ReadingLine readingLine;      // of the timed readings: the interval and its uncertainty

    // The period the hand timing should agree with: the model's own once it
    // has been seen, else the one the physics gives; none for a bob at rest.
    enum class Reference { None, Model, Theory };
    Reference reference = Reference::None;
    std::optional<double> referencePeriodS;

    // The mean interval over the reference period, with what it suggests was
    // timed: every half period (a pass through the bottom and a turning point
    // both give that, so it cannot say which), or every period (a whole swing,
    // or a turn over the top).
    std::optional<double> intervalRatio;
    enum class Timing { Unknown, EveryHalfPeriod, EveryPeriod };
    Timing timing = Timing::Unknown;

    // The model's period against the physics' (T(theta_m), or the time of a
    // turn over the top), once both are known: modelPeriodS / theory.periodS - 1.
    // Past PeriodGapTolerance the window says why they differ: the step loses
    // energy, and the period depends on the energy the more, the closer the
    // swing comes to the top.
    std::optional<double> modelPeriodGap;
    bool periodGapNeedsWord = false;

    // Of the swing in force, from its samples: the loss a period, and since the
    // reset, read at the passes through the bottom as the loss a period is
    // (EnergyLossMeter::lossSinceReset), so that the two agree; it changes only
    // twice a period; none before a pass, or without energy.
    EnergyLoss swingEnergyLoss;
    std::optional<double> energyLostSinceReset;
    // The exact period at the energy the model swung with over its latest
    // whole period (the samples' mean): what the model's own period should be
    // near, as the loss shortens a swing and slows a turn. Changes once a period.
    std::optional<double> periodAtPresentEnergyS;
};

// Within this of 0.5 or 1 the ratio names what was timed.
inline constexpr double TimingHintTolerance = 0.05;
// A model period further than this from the physics' needs a word of why.
inline constexpr double PeriodGapTolerance = 0.01;

RunSummary summarize(const RunRecorder &recorder);

// A run known by its values and its clock readings alone: all its readings
// are timings, and the model's period is what was seen, if any.
RunSummary summarize(const RunParameters &parameters, std::span<const std::uint32_t> readingsMs,
                     std::optional<double> modelPeriodS = std::nullopt,
                     std::optional<SwingState> continuedFrom = std::nullopt);

// A run of a series, by its values and its times from the first reading as
// the series keeps them (SeriesRun::timesMs), with no wrap of the clock.
RunSummary summarize(const RunParameters &parameters, std::span<const std::int64_t> timesMs,
                     std::optional<SwingState> continuedFrom = std::nullopt);

// The run's timed readings that an analysis may use: those after the last
// change of values within it.
std::span<const std::uint32_t> lastPartReadings(const RunRecorder &recorder);
