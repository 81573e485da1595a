#include "PeriodTimer.h"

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
        m_hasPrevious = false;
        m_onBottom = false;
        return;
    }
    if (!m_hasPrevious) {
        m_hasPrevious = true;
        m_previousS = tS;
        m_previousRad = thetaRad;
        m_bottomTurn = turnAtOrBelow(thetaRad);
        m_onBottom = bottomRad(m_bottomTurn) == thetaRad;
        m_arrivedDirection = 0;
        m_arrivedS = tS;
        return;
    }

    const double fromS = m_previousS, fromRad = m_previousRad;
    m_previousS = tS;
    m_previousRad = thetaRad;
    if (thetaRad == fromRad)
        return; // still wherever it was, on a bottom or not

    const int direction = thetaRad > fromRad ? 1 : -1;
    std::int64_t nextTurn;
    if (m_onBottom) {
        if (m_arrivedDirection == direction)
            pass(direction, m_arrivedS);
        nextTurn = m_bottomTurn + direction;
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

    m_onBottom = landsOnBottom;
    if (landsOnBottom) {
        m_bottomTurn = turnBelow;
        m_arrivedDirection = direction;
        m_arrivedS = tS;
    }
}

void PeriodTimer::pass(int direction, double tS)
{
    Passes &passes = direction > 0 ? m_up : m_down;
    passes.beforeLastS = passes.lastS;
    passes.lastS = tS;
    if (passes.count < 2)
        ++passes.count;
    m_latestDirection = direction;
}

std::optional<double> PeriodTimer::periodS() const
{
    const Passes &passes = m_latestDirection > 0 ? m_up : m_down;
    if (m_latestDirection == 0 || passes.count < 2)
        return std::nullopt;
    return passes.lastS - passes.beforeLastS;
}
