// What a run was started with and what it was changed to while it went on.
// It is the run's own: settings changed after the run stopped are the next
// run's, so the views, the series and the protocol of a run read this, never
// the values of the swing in force now.
#pragma once

#include "sim/RunParameters.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct SwingState {
    double thetaRad = 0;
    double omegaRadPerS = 0;
    bool operator==(const SwingState &) const = default;
};

struct RunStart {
    // The values of the last reset before Start: the swing's length, and its
    // start unless the run went on from the swing before.
    RunParameters parameters;
    SwingState atStart; // the model's state at the run's clock 0
    // Start does not reset the pendulum: with no reset since the run before,
    // the swing goes on from where it stopped, not from the values.
    bool continuedFromPreviousSwing = false;
};

// The values reset while the run's clock went on: the swing started over.
struct RunValueChange {
    std::uint32_t clockMs = 0;
    // Readings taken before the reset, also at the same clockMs: they belong
    // to the swing before.
    std::size_t readingsBefore = 0;
    RunParameters parameters;
};

struct RunRecord {
    RunStart start;
    std::vector<RunValueChange> changes;

    // The part after the last change, or the whole run: the one swing that an
    // analysis of the readings may stand on.
    const RunParameters &lastPartParameters() const
    {
        return changes.empty() ? start.parameters : changes.back().parameters;
    }
    std::size_t lastPartFirstReading() const
    {
        return changes.empty() ? 0 : changes.back().readingsBefore;
    }
    // Where the last part's swing started when not from its values.
    std::optional<SwingState> lastPartContinuedFrom() const
    {
        if (changes.empty() && start.continuedFromPreviousSwing)
            return start.atStart;
        return std::nullopt;
    }
};
