#include "sim/AxisScale.h"

#include "sim/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Values a rounding error away from a whole step count as on it.
constexpr double Slack = 1e-9;

} // namespace

double niceStep(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= value * (1 - Slack))
            return factor * power;
    return 10 * power;
}

AxisScale roundAxis(double low, double high, int steps)
{
    const double step = niceStep((high - low) / std::max(steps, 1));
    const double first = std::floor(low / step + Slack);
    double last = std::ceil(high / step - Slack);
    if (!(last > first))
        last = first + 1;
    return {first * step, last * step, step};
}

std::vector<double> tickValues(const AxisScale &axis)
{
    std::vector<double> ticks;
    if (!(axis.step > 0) || !(axis.max >= axis.min))
        return ticks;
    const long long first = std::llround(axis.min / axis.step);
    const long long last = std::llround(axis.max / axis.step);
    // A scale with more ticks than a screen has pixels is a caller's fault;
    // bounded, it costs a blank axis rather than the memory.
    if (last - first > 10'000)
        return ticks;
    ticks.reserve(static_cast<std::size_t>(last - first + 1));
    for (long long k = first; k <= last; ++k)
        ticks.push_back(static_cast<double>(k) * axis.step);
    return ticks;
}

int tickDecimals(double step)
{
    if (!(step > 0) || !std::isfinite(step) || step >= 1)
        return 0;
    return static_cast<int>(std::ceil(-std::log10(step) - Slack));
}

std::string tickLabel(double value, double step)
{
    return formatFixed(value, tickDecimals(step));
}

std::optional<XSpan> lineInside(double intercept, double slope, const AxisScale &x,
                                const AxisScale &y)
{
    if (!std::isfinite(intercept) || !std::isfinite(slope))
        return std::nullopt;
    double from = x.min;
    double to = x.max;
    if (slope == 0) {
        if (intercept < y.min || intercept > y.max)
            return std::nullopt;
    } else {
        // Where the line crosses the bottom and the top, in the order of x.
        double atBottom = (y.min - intercept) / slope;
        double atTop = (y.max - intercept) / slope;
        if (atBottom > atTop)
            std::swap(atBottom, atTop);
        from = std::max(from, atBottom);
        to = std::min(to, atTop);
    }
    if (!(from <= to))
        return std::nullopt;
    return XSpan{from, to};
}
