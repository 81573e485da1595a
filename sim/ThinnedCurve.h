// A curve drawn from the run's samples, thinned to a plot's pixel columns and
// kept up to date ten times a second: only its newest column is thinned again,
// so following an hour-long run costs what the last tenth of a second added.
#pragma once

#include "sim/RunData.h"

#include <cstdint>
#include <functional>
#include <vector>

class ThinnedCurve
{
public:
    using ValueOf = std::function<double(const ThetaSample &)>;

    // The time axis runs from 0 to limitMs over `columns` pixel columns.
    void rebuild(const RunData &run, std::uint32_t limitMs, int columns, const ValueOf &valueOf);

    // Takes in what the run added since the last call, on the same axis;
    // returns the clock time from which the points changed.
    std::uint32_t extend(const RunData &run, std::uint32_t limitMs, int columns,
                         const ValueOf &valueOf);

    void clear();

    // In time order, at most four a column; none where the value is NaN.
    const std::vector<SampleValue> &points() const { return thinned; }

private:
    std::vector<SampleValue> thinned;
    // The newest sample looked at, so that a curve with no points yet (its
    // values all NaN so far) is not thinned again from the start every time.
    std::uint32_t scannedMs = 0;
};
