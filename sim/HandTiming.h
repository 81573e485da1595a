// The hand held against the truth: when the bob really passed the bottom or
// turned, found from the recorded samples between two ticks, and how far
// each timed reading lay from the moment it was meant to catch. A steady lag
// (the mean offset) is the same in every reading and cancels in an interval;
// the scatter is what makes the intervals differ, and so what u(T) is made of.
// A lag that drifts from reading to reading does not cancel: it lengthens (or
// shortens) every interval by its drift per reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class RunRecorder;

struct HandTiming {
    // The moments a student times: both come every half period of a swing,
    // a quarter period apart; over the top only the bottom passes, once a turn.
    enum class Events { BottomPasses, TurningPoints };
    // Why there is nothing to show, if there is not.
    enum class Missing {
        Nothing,
        TooFewReadings,   // fewer than MinReadings timed readings in the swing in force
        BobAtRest,        // nothing passes, nothing turns
        NoEventsFollowed, // the readings keep to neither kind of moment
    };
    struct Offset {
        std::size_t number = 0; // the reading's number in the run, from 1
        double offsetS = 0;     // the reading less its moment: late is positive
    };

    static constexpr std::size_t MinReadings = 3;

    Missing missing = Missing::TooFewReadings;
    Events events = Events::BottomPasses;
    std::vector<Offset> offsets;
    double lagS = 0;          // the mean offset
    double scatterS = 0;      // the offsets' standard deviation, with n - 1
    double earlyShare = 0;    // of the readings, those before their moment, 0 to 1
    double eventSpacingS = 0; // the mean time between two moments of the kind timed
    // The offsets' least-squares slope against the reading's number, and its
    // standard deviation (none below three readings).
    double lagDriftSPerReading = 0;
    std::optional<double> lagDriftUncertaintySPerReading;
    // The drift is real (at least twice its uncertainty) and large enough to
    // matter: over the run it moves a reading by more than the scatter about
    // the trend and more than one tick of the clock. Then the lag does not cancel.
    bool lagDriftSignificant = false;
    // The latest timed reading, while no recorded moment of either kind has
    // followed it yet: its moment is then the one the model, stepped on from
    // the last sample, predicts, and the timing is worked out again once a
    // sample shows it (a run that ends on that reading never does).
    std::optional<std::uint32_t> awaitingEventAfterMs;

    bool available() const { return missing == Missing::Nothing; }
};

// In a swing the bottom passes and the turning points come equally spaced, a
// quarter period apart, so readings keep to both alike: the kind whose
// offsets scatter clearly less is taken, and otherwise the one whose lag lies
// nearer this (a person reacts late by 0.1 to 0.3 s, or anticipates a little).
// A kind is taken only where every reading lies within a quarter of its
// spacing of a moment.
inline constexpr double TypicalLagS = 0.1;
// A drift of the lag is said from this many readings on.
inline constexpr std::size_t MinDriftReadings = 4;

// From the swing in force alone: its samples and the readings taken while the
// clock ran since it began.
HandTiming handTiming(const RunRecorder &recorder);

// Whether the swing in force has passed the bottom or turned after clockMs:
// what a view waiting on awaitingEventAfterMs asks, from the newest samples back.
bool eventAfter(const RunRecorder &recorder, std::uint32_t clockMs);
