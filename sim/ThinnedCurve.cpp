/*
 * Thins the whole run in rebuild, then in extend only from the start of the column holding the
 * newest sample scanned, whose time both store for the next extend.
 */
#include "sim/ThinnedCurve.h"

#include <algorithm>

namespace {

std::uint32_t newestMs(const RunData &run)
{
    return run.sampleCount() > 0 ? run.sample(run.sampleCount() - 1).clockMs : 0;
}

} // namespace

void ThinnedCurve::rebuild(const RunData &run, std::uint32_t limitMs, int columns,
                           const ValueOf &valueOf)
{
    thinned = thinValuesForPlot(run, 0, limitMs + 1, std::max(columns, 1), valueOf);
    scannedMs = newestMs(run);
}

std::uint32_t ThinnedCurve::extend(const RunData &run, std::uint32_t limitMs, int columns,
                                   const ValueOf &valueOf)
{
    columns = std::max(columns, 1);
    // The newest column looked at is thinned again with what came after it;
    // the columns before it are final.
    const auto column =
        std::min<std::int64_t>(std::int64_t{scannedMs} * columns / std::max(limitMs, 1u), columns);
    // With limitMs 60000, 600 columns and scannedMs 12345, column is 123 and fromMs 12300:
    // rounding down never skips past the last scan.
    const auto fromMs = static_cast<std::uint32_t>(column * limitMs / columns);
    thinned.erase(std::find_if(thinned.begin(), thinned.end(),
                               [fromMs](const SampleValue &p) { return p.clockMs >= fromMs; }),
                  thinned.end());
    // Once scannedMs reaches limitMs, column equals columns, and the tail still needs one column.
    const std::vector<SampleValue> tail = thinValuesForPlot(
        run, fromMs, limitMs + 1, std::max(columns - static_cast<int>(column), 1), valueOf);
    thinned.insert(thinned.end(), tail.begin(), tail.end());
    scannedMs = newestMs(run);
    return fromMs;
}

void ThinnedCurve::clear()
{
    thinned.clear();
    // From 0, the next extend thins the whole run.
    scannedMs = 0;
}
