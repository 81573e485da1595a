// One run worked out once: what the physics says of the swing it started from,
// the model's own period, the hand readings' intervals and how they compare.
// The results window, its clipboard text and the series all read this, so the
// choices made here (which period to compare against, when to say what was
// timed) are made in one place.
#pragma once

#include "RunData.h"
#include "RunParameters.h"
#include "SwingTheory.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class RunRecorder;

struct RunSummary {
    RunParameters parameters;
    SwingTheory theory;                      // Rest before the first reset
    std::optional<double> smallSwingPeriodS; // 2 pi sqrt(L / g), once there is a length
    std::optional<double> modelPeriodS;      // timed from the model's passes through the bottom
    std::size_t readingCount = 0;
    // Taken while the clock stood still: shown, but no timing, so they are
    // left out of the intervals.
    std::size_t untimedReadingCount = 0;
    bool readingsTruncated = false;
    IntervalStatistics intervals; // of the timed readings

    // The period the hand timing should agree with: the model's own once it
    // has been seen, else the one the physics gives; none for a bob at rest.
    enum class Reference { None, Model, Theory };
    Reference reference = Reference::None;
    std::optional<double> referencePeriodS;

    // The mean interval over the reference period, with what it suggests was timed.
    std::optional<double> intervalRatio;
    enum class Timing { Unknown, EveryPass, EveryFullSwing };
    Timing timing = Timing::Unknown;
};

// Within this of 0.5 or 1 the ratio names what was timed.
inline constexpr double TimingHintTolerance = 0.05;

RunSummary summarize(const RunRecorder &recorder);

// A run known by its values and its readings alone (a run of a series): all
// its readings are timings, and the model's period is what was seen, if any.
RunSummary summarize(const RunParameters &parameters, std::span<const std::uint32_t> readingsMs,
                     std::optional<double> modelPeriodS = std::nullopt);
