// The arithmetic of a graph's axis, apart from any drawing: a round step, a
// scale that covers the data and ends on whole steps, its ticks and the
// decimals their labels need. Every graph's axes come from here, so two graphs
// of the same data agree on their scales.
#pragma once

#include <optional>
#include <string>
#include <vector>

// An axis in data units: it runs from min to max, both whole multiples of step.
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 1;
    bool operator==(const AxisScale &) const = default;
};

// The smallest of 1, 2 or 5 times a power of ten that is at least value; 1 for
// a value that is not a positive finite number.
double niceStep(double value);

// About `steps` round steps over [low, high], widened outwards to whole steps:
// 0..L for a time, -L..L for a swing (twice the steps, so as many each side),
// or any range such as 0.2..1.3. A range of no width still gets one step.
AxisScale roundAxis(double low, double high, int steps);

// The ticks from min to max, each a whole multiple of the step, so zero is
// exactly zero and the ends are exactly min and max.
std::vector<double> tickValues(const AxisScale &axis);

// Decimals a label needs for ticks this far apart: none from 1 up, one for
// 0.5 or 0.2, two for 0.05...
int tickDecimals(double step);

// A tick's label with the decimals its step needs, with a decimal point
// whatever the locale, and never "-0".
std::string tickLabel(double value, double step);

// The part of the straight line y = intercept + slope * x inside the box the
// two axes span, as the x of its two ends; nothing if it misses the box.
struct XSpan {
    double from = 0;
    double to = 0;
};
std::optional<XSpan> lineInside(double intercept, double slope, const AxisScale &x,
                                const AxisScale &y);
