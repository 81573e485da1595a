/*
 * Turns a run's clock times into the axes, markers and repaint strip that its graphs share. Times
 * stay whole milliseconds and are divided by 1000 only where they meet an axis or the frame, whose
 * x counts seconds. The result of lastClockMs is meant for runTimeAxis, and timeLimitMs later
 * reads the end of that axis back from the frame.
 */
#include "ui/plot/RunPlot.h"

#include "ui/plot/PlotPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

std::uint32_t lastClockMs(const RunData &run)
{
    std::uint32_t lastMs = 0;
    if (run.sampleCount() > 0)
        lastMs = run.sample(run.sampleCount() - 1).clockMs;
    const auto readings = run.timedReadings();
    // The largest reading is searched for, so this does not rely on their order.
    if (!readings.empty())
        lastMs = std::max(lastMs, *std::max_element(readings.begin(), readings.end()));
    return lastMs;
}

AxisScale runTimeAxis(std::uint32_t lastMs)
{
    return roundAxis(0, std::max(lastMs / 1000.0, 1.0), 6);
}

std::uint32_t timeLimitMs(const PlotFrame &frame)
{
    // Rounded up so a fraction of a millisecond at the axis's end is kept; the cap of 4.0e9 stays
    // below 4294967295, beyond which the conversion would be undefined.
    return static_cast<std::uint32_t>(std::min(std::ceil(frame.xAxis().max * 1000), 4.0e9));
}

AxisScale angleAxis(double largestDeg, double reachDeg)
{
    const double extent = std::max(reachDeg, 1.0);
    return largestDeg > 90 ? AxisScale{-180, 180, 90} : roundAxis(-extent, extent, 6);
}

void drawReadingMarkers(PlotPainter &plot, const RunData &run)
{
    // A run may hold many more readings than the plot has pixels; the painter
    // draws one line a column.
    const auto readings = run.timedReadings();
    std::vector<double> seconds(readings.size());
    std::transform(readings.begin(), readings.end(), seconds.begin(),
                   [](std::uint32_t ms) { return ms / 1000.0; });
    plot.drawMarkers(seconds);
}

QRect changedColumns(const PlotFrame &frame, std::uint32_t fromMs, std::uint32_t toMs)
{
    const int left = static_cast<int>(std::floor(frame.mapX(fromMs / 1000.0))) - 3;
    const int right = static_cast<int>(std::ceil(frame.mapX(toMs / 1000.0))) + 3;
    // Columns mapped to 100.4 and 120.2 give left 97 and right 124, a strip 27 wide.
    return QRect(left, frame.plot().top() - 2, right - left, frame.plot().height() + 4);
}
