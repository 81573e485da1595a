// What a recording's columns are, and the swing they hold: the time in
// seconds and either the gyroscope's angular velocity (up to three
// components, in rad/s) or the angle from the vertical (rad), positions
// turned into angles about the pivot. The header says what it can; where it
// does not, the guess says which of its parts it is unsure of, so that the
// window can ask and pass the user's choice back as a layout.
#pragma once

#include "sim/RecordingTable.h"

#include <array>
#include <optional>
#include <vector>

// Fewer rows than this hold no swing worth analysing.
inline constexpr std::size_t MinRecordingRows = 20;

struct RecordingLayout {
    std::size_t timeColumn = 0;
    RecordingUnit timeUnit = RecordingUnit::Second;
    // AngularVelocity: one to three gyroscope components; Angle: one column;
    // Position: x then y.
    RecordingQuantity quantity = RecordingQuantity::Unknown;
    std::vector<std::size_t> signalColumns;
    RecordingUnit signalUnit = RecordingUnit::None; // unused for positions
    // Positions: the pivot in the columns' unit; without it the centre of
    // the circle the bob's path lies on.
    std::optional<std::array<double, 2>> pivot;
};

struct LayoutGuess {
    RecordingLayout layout;       // filled in even where unsure, as a window's first choice
    bool timeColumnNamed = false; // the header names the time column
    bool timeUnitNamed = false;
    bool quantityNamed = false;
    bool signalUnitNamed = false; // positions need none

    bool certain() const
    {
        return timeColumnNamed && timeUnitNamed && quantityNamed && signalUnitNamed;
    }
};

LayoutGuess guessLayout(const RecordingTable &table);

struct RecordingSignal {
    RecordingQuantity quantity = RecordingQuantity::AngularVelocity; // or Angle
    std::vector<double> timesS;
    std::vector<std::vector<double>> components; // rad/s each, or the one angle in rad
    std::size_t firstRowLine = 1;
    // Positions: the pivot used and the bob's mean distance from it, in the
    // columns' unit.
    std::optional<std::array<double, 2>> pivot;
    std::optional<double> radius;
};

struct SignalRead {
    std::optional<RecordingSignal> signal;
    std::optional<RecordingFault> fault; // marked SIM_TEXT("RecordingSignal", …)
};

// Takes the table's columns over rather than copying an hour of them.
SignalRead recordingSignal(RecordingTable table, const RecordingLayout &layout);
