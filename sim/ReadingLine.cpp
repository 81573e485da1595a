/*
 * Turns a series of press times into one interval with its uncertainty by a least-squares line.
 * readingLine fills a ReadingLine in two stages, the slope from two readings and the scatter from
 * three, and returns early with the rest at its defaults. pooledReadingSigmaS joins the residual
 * sums of several lines into one scatter, which intervalUncertaintyS accepts in place of a line's
 * own.
 */
#include "sim/ReadingLine.h"

#include <algorithm>
#include <cmath>

std::optional<double>
ReadingLine::intervalUncertaintyS(std::optional<double> sigmaPerReadingS) const
{
    if (readingCount < 3 || !sigmaPerReadingS || !std::isfinite(*sigmaPerReadingS) ||
        numberSpread <= 0)
        return std::nullopt;
    // Three readings have a numberSpread of 1 + 0 + 1 = 2, so a scatter of 0.010 s gives about
    // 0.0071 s.
    return std::max(*sigmaPerReadingS, ResolutionSigmaS) / std::sqrt(numberSpread);
}

ReadingLine readingLine(std::span<const std::int64_t> timesMs)
{
    ReadingLine line;
    const std::size_t n = timesMs.size();
    line.readingCount = static_cast<int>(n);
    if (n < 2)
        return line;

    // Centred on both means, so that times of many days lose no digits to a
    // large t_0; seconds only after the subtraction, which is exact in ms.
    const double meanNumber = (n - 1) / 2.0;
    long double timeSumMs = 0;
    for (const std::int64_t t : timesMs)
        timeSumMs += t;
    const double meanTimeMs = static_cast<double>(timeSumMs / n);
    double spread = 0, covarianceMs = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double dk = k - meanNumber;
        spread += dk * dk;
        covarianceMs += dk * (static_cast<double>(timesMs[k]) - meanTimeMs);
    }
    // From two readings up spread is at least 0.5, so this never divides by zero. Times 0, 1000,
    // 2020 give 2020 / 2 = 1010 ms.
    const double slopeMs = covarianceMs / spread;
    line.numberSpread = spread;
    line.intervalS = slopeMs / 1000;
    // A line through two points leaves no residuals, so there is no scatter to estimate.
    if (n < 3)
        return line;

    double squaredMs2 = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double residualMs =
            static_cast<double>(timesMs[k]) - meanTimeMs - slopeMs * (k - meanNumber);
        squaredMs2 += residualMs * residualMs;
    }
    line.residualDegrees = static_cast<int>(n - 2);
    line.squaredResidualsS2 = squaredMs2 / 1e6;
    line.readingSigmaS = std::sqrt(line.squaredResidualsS2 / line.residualDegrees);
    return line;
}

std::optional<double> pooledReadingSigmaS(std::span<const ReadingLine *const> lines)
{
    double squared = 0;
    int degrees = 0;
    for (const ReadingLine *line : lines) {
        squared += line->squaredResidualsS2;
        degrees += line->residualDegrees;
    }
    // Lines below three readings add nothing to either sum, so a set of only such lines ends here.
    if (degrees == 0)
        return std::nullopt;
    return std::sqrt(squared / degrees);
}
