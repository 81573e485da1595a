#include "LineFit.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

namespace {

double weightOf(const FitPoint &point, Weighting weighting)
{
    return weighting == Weighting::ByUncertainty ? 1 / (point.u * point.u) : 1.0;
}

FitStatus checkPoints(std::span<const FitPoint> points, Weighting weighting,
                      std::size_t fewestPoints)
{
    if (points.size() < fewestPoints)
        return FitStatus::TooFewPoints;
    for (const FitPoint &point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return FitStatus::NonFiniteValue;
    }
    if (weighting == Weighting::ByUncertainty) {
        for (const FitPoint &point : points) {
            // A u so small that its weight overflows, or so large that it
            // vanishes, would leave the sums meaningless without a NaN to show it.
            const double weight = weightOf(point, weighting);
            if (!(point.u > 0) || !std::isfinite(point.u) || !std::isfinite(weight) || weight == 0)
                return FitStatus::BadUncertainty;
        }
    }
    return FitStatus::Ok;
}

// The fit's description with no estimates in it.
LineFit emptyFit(std::span<const FitPoint> points, Weighting weighting, bool withIntercept,
                 FitStatus status)
{
    LineFit fit;
    fit.status = status;
    fit.weighting = weighting;
    fit.withIntercept = withIntercept;
    fit.pointCount = static_cast<int>(points.size());
    fit.degreesOfFreedom = std::max(0, fit.pointCount - (withIntercept ? 2 : 1));
    return fit;
}

bool finiteOrAbsent(std::optional<double> value)
{
    return !value || std::isfinite(*value);
}

// The uncertainties and the goodness of fit, shared by both forms once the
// estimates, the residual sum and the sum of w x^2 about the centre are known.
LineFit finish(std::span<const FitPoint> points, LineFit fit, double sumWxx, double sumWyy,
               double sumW, double centreX)
{
    const bool weighted = fit.weighting == Weighting::ByUncertainty;
    const bool hasDof = fit.degreesOfFreedom > 0;
    if (hasDof) {
        fit.residualSd = std::sqrt(fit.residualSumOfSquares / fit.degreesOfFreedom);
        if (weighted)
            fit.reducedChiSquare = fit.residualSumOfSquares / fit.degreesOfFreedom;
    }
    // Weighted, the stated uncertainties set the scale; with equal weights the
    // scatter does, which needs a degree of freedom to be seen.
    std::optional<double> scale;
    if (weighted)
        scale = 1.0;
    else if (hasDof)
        scale = fit.residualSd;
    if (scale) {
        fit.slopeSd = *scale / std::sqrt(sumWxx);
        if (fit.withIntercept)
            fit.interceptSd = *scale * std::sqrt(1 / sumW + centreX * centreX / sumWxx);
    }
    if (sumWyy > 0)
        fit.rSquared = 1 - fit.residualSumOfSquares / sumWyy;

    const bool finite = std::isfinite(sumWxx) && std::isfinite(sumWyy) &&
                        std::isfinite(fit.slope) && std::isfinite(fit.intercept) &&
                        std::isfinite(fit.residualSumOfSquares) && finiteOrAbsent(fit.slopeSd) &&
                        finiteOrAbsent(fit.interceptSd) && finiteOrAbsent(fit.residualSd) &&
                        finiteOrAbsent(fit.rSquared);
    if (!finite)
        return emptyFit(points, fit.weighting, fit.withIntercept, FitStatus::OutOfRange);
    return fit;
}

} // namespace

LineFit fitThroughOrigin(std::span<const FitPoint> points, Weighting weighting)
{
    LineFit fit = emptyFit(points, weighting, false, checkPoints(points, weighting, 1));
    if (!fit.ok())
        return fit;
    bool allZero = true;
    for (const FitPoint &point : points)
        allZero = allZero && point.x == 0;
    if (allZero) {
        fit.status = FitStatus::AllXZero;
        return fit;
    }

    double sumWxx = 0, sumWxy = 0, sumWyy = 0;
    for (const FitPoint &point : points) {
        const double w = weightOf(point, weighting);
        sumWxx += w * point.x * point.x;
        sumWxy += w * point.x * point.y;
        sumWyy += w * point.y * point.y;
    }
    if (!(sumWxx > 0) || !std::isfinite(sumWxx)) {
        fit.status = FitStatus::OutOfRange;
        return fit;
    }
    fit.slope = sumWxy / sumWxx;
    // From the residuals themselves rather than sum w y^2 - b sum w x y, which
    // cancels away the digits when the fit is good.
    for (const FitPoint &point : points) {
        const double r = point.y - fit.slope * point.x;
        fit.residualSumOfSquares += weightOf(point, weighting) * r * r;
    }
    return finish(points, fit, sumWxx, sumWyy, 0, 0);
}

LineFit fitWithIntercept(std::span<const FitPoint> points, Weighting weighting)
{
    LineFit fit = emptyFit(points, weighting, true, checkPoints(points, weighting, 2));
    if (!fit.ok())
        return fit;
    // Compared exactly: the mean of equal values need not equal them, so a
    // test on the centred sum would let rounding through as a slope.
    bool allEqual = true;
    for (const FitPoint &point : points)
        allEqual = allEqual && point.x == points.front().x;
    if (allEqual) {
        fit.status = FitStatus::AllXEqual;
        return fit;
    }

    double sumW = 0, sumWx = 0, sumWy = 0;
    for (const FitPoint &point : points) {
        const double w = weightOf(point, weighting);
        sumW += w;
        sumWx += w * point.x;
        sumWy += w * point.y;
    }
    const double meanX = sumWx / sumW, meanY = sumWy / sumW;

    double sumWxx = 0, sumWxy = 0, sumWyy = 0;
    for (const FitPoint &point : points) {
        const double w = weightOf(point, weighting);
        const double dx = point.x - meanX, dy = point.y - meanY;
        sumWxx += w * dx * dx;
        sumWxy += w * dx * dy;
        sumWyy += w * dy * dy;
    }
    if (!(sumWxx > 0) || !std::isfinite(sumWxx)) {
        fit.status = FitStatus::OutOfRange;
        return fit;
    }
    fit.slope = sumWxy / sumWxx;
    fit.intercept = meanY - fit.slope * meanX;
    for (const FitPoint &point : points) {
        const double r = (point.y - meanY) - fit.slope * (point.x - meanX);
        fit.residualSumOfSquares += weightOf(point, weighting) * r * r;
    }
    return finish(points, fit, sumWxx, sumWyy, sumW, meanX);
}

FitAgreement fitAgreement(double reducedChiSquare, int degreesOfFreedom)
{
    if (degreesOfFreedom < 1 || !std::isfinite(reducedChiSquare))
        return FitAgreement::AsExpected;
    const boost::math::chi_squared distribution(degreesOfFreedom);
    if (reducedChiSquare * degreesOfFreedom < boost::math::quantile(distribution, 0.025))
        return FitAgreement::TooClose;
    if (reducedChiSquare * degreesOfFreedom > boost::math::quantile(distribution, 0.975))
        return FitAgreement::TooScattered;
    return FitAgreement::AsExpected;
}
