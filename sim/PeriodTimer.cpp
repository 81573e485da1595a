#include "sim/PeriodTimer.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double TurnRad = 2 * std::numbers::pi;

// Every comparison is against this one product, so a sample equal to it is
// on the bottom by every test, never on it by one and beside it by another.
double bottomRad(std::int64_t turn)
{
    return static_cast<double>(turn) * TurnRad;
}

// The greatest turn whose bottom is at or below thetaRad.
std::int64_t turnAtOrBelow(double thetaRad)
{
    auto turn = static_cast<std::int64_t>(std::floor(thetaRad / TurnRad));
    while (bottomRad(turn + 1) <= thetaRad)
        ++turn;
    while (bottomRad(turn) > thetaRad)
        --turn;
    return turn;
}

// Past this, a double no longer tells one turn from the next.
constexpr double LargestUsableRad = 1e15;

} // namespace

void PeriodTimer::reset()
{
    *this = PeriodTimer{};
}

void PeriodTimer::feed(double tS, double thetaRad)
{
    if (!std::isfinite(tS) || !std::isfinite(thetaRad) || std::abs(thetaRad) > LargestUsableRad) {
        hasPrevious = false;
        onBottom = false;
        return;
    }
    if (!hasPrevious) {
        hasPrevious = true;
        previousS = tS;
        previousRad = thetaRad;
        bottomTurn = turnAtOrBelow(thetaRad);
        onBottom = bottomRad(bottomTurn) == thetaRad;
        arrivedDirection = 0;
        arrivedS = tS;
        return;
    }

    const double fromS = previousS, fromRad = previousRad;
    previousS = tS;
    previousRad = thetaRad;
    if (thetaRad == fromRad)
        return; // still wherever it was, on a bottom or not

    const int direction = thetaRad > fromRad ? 1 : -1;
    std::int64_t nextTurn;
    if (onBottom) {
        if (arrivedDirection == direction)
            pass(direction, arrivedS);
        nextTurn = bottomTurn + direction;
    } else {
        const std::int64_t below = turnAtOrBelow(fromRad);
        nextTurn = direction > 0 ? below + 1 : below;
    }

    // Bottoms strictly between the two samples; a step across many turns
    // only needs its last two.
    const std::int64_t turnBelow = turnAtOrBelow(thetaRad);
    const bool landsOnBottom = bottomRad(turnBelow) == thetaRad;
    const std::int64_t lastTurn =
        direction < 0 ? turnBelow + 1 : (landsOnBottom ? turnBelow - 1 : turnBelow);
    if ((lastTurn - nextTurn) * direction >= 0) {
        const std::int64_t firstTurn =
            (lastTurn - nextTurn) * direction > 1 ? lastTurn - direction : nextTurn;
        for (std::int64_t turn = firstTurn;; turn += direction) {
            const double fraction = (bottomRad(turn) - fromRad) / (thetaRad - fromRad);
            pass(direction, fromS + fraction * (tS - fromS));
            if (turn == lastTurn)
                break;
        }
    }

    onBottom = landsOnBottom;
    if (landsOnBottom) {
        bottomTurn = turnBelow;
        arrivedDirection = direction;
        arrivedS = tS;
    }
}

void PeriodTimer::pass(int direction, double tS)
{
    Passes &passes = direction > 0 ? upPasses : downPasses;
    passes.beforeLastS = passes.lastS;
    passes.lastS = tS;
    if (passes.count < 2)
        ++passes.count;
    latestDirection = direction;
}

std::optional<double> PeriodTimer::periodS() const
{
    const Passes &passes = latestDirection > 0 ? upPasses : downPasses;
    if (latestDirection == 0 || passes.count < 2)
        return std::nullopt;
    return passes.lastS - passes.beforeLastS;
}
