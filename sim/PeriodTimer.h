// Times the swing the model actually makes, from its angle step by step: the
// time between passes through the bottom (theta = 0 mod 2 pi) in the same
// direction, whether the bob swings about a bottom or goes round.
#pragma once

#include <cstdint>
#include <optional>

class PeriodTimer
{
public:
    void reset();

    // One model step; tS must increase from call to call. A non-finite angle
    // breaks the sequence: no pass is interpolated across it.
    void feed(double tS, double thetaRad);

    // The time between the last two passes in the direction of the latest;
    // none until two such passes have been seen since the last reset.
    std::optional<double> periodS() const;

private:
    struct Passes {
        int count = 0; // capped at 2: only "two or more" matters
        double lastS = 0;
        double beforeLastS = 0;
    };

    void pass(int direction, double tS);

    Passes upPasses, downPasses;
    int latestDirection = 0;

    bool hasPrevious = false;
    double previousS = 0;
    double previousRad = 0;

    // A sample exactly on a bottom only becomes a pass once the next one shows
    // the bob going on rather than turning back.
    bool onBottom = false;
    std::int64_t bottomTurn = 0;
    int arrivedDirection = 0; // 0: we did not see it arrive
    double arrivedS = 0;
};
