// The run's clock counts model milliseconds in an unsigned 32-bit number that
// wraps after about 49.7 days. Every difference of two readings is taken
// modulo 2^32, so a run that straddles the wrap still measures right.
#pragma once

#include <cstdint>

constexpr std::uint32_t msBetween(std::uint32_t earlierMs, std::uint32_t laterMs)
{
    return laterMs - earlierMs;
}

constexpr double secondsBetween(std::uint32_t earlierMs, std::uint32_t laterMs)
{
    return msBetween(earlierMs, laterMs) / 1000.0;
}
