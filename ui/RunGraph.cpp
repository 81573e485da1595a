#include "RunGraph.h"

#include <algorithm>
#include <cmath>

std::uint32_t RunGraph::lastClockMs(const RunData &run)
{
    std::uint32_t lastMs = 0;
    if (run.sampleCount() > 0)
        lastMs = run.sample(run.sampleCount() - 1).clockMs;
    const auto readings = run.timedReadings();
    if (!readings.empty())
        lastMs = std::max(lastMs, *std::max_element(readings.begin(), readings.end()));
    return lastMs;
}

AxisScale RunGraph::timeAxis(std::uint32_t lastMs)
{
    return roundAxis(0, std::max(lastMs / 1000.0, 1.0), 6);
}

std::uint32_t RunGraph::limitMsOf(const PlotFrame &frame)
{
    return static_cast<std::uint32_t>(std::min(std::ceil(frame.xAxis().max * 1000), 4.0e9));
}
