#include "sim/LineFit.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <vector>

namespace {

bool hasXUncertainty(std::span<const FitPoint> points)
{
    return std::any_of(points.begin(), points.end(),
                       [](const FitPoint &point) { return point.ux != 0; });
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
    if (weighting != Weighting::ByUncertainty)
        return FitStatus::Ok;
    if (hasXUncertainty(points)) {
        // A u of 0 is allowed here: b ux may still give the point a weight,
        // which is checked at each slope on the way.
        for (const FitPoint &point : points) {
            if (!(point.u >= 0) || !std::isfinite(point.u) || !(point.ux >= 0) ||
                !std::isfinite(point.ux))
                return FitStatus::BadUncertainty;
        }
        return FitStatus::Ok;
    }
    for (const FitPoint &point : points) {
        // A u so small that its weight overflows, or so large that it
        // vanishes, would leave the sums meaningless without a NaN to show it.
        const double weight = 1 / (point.u * point.u);
        if (!(point.u > 0) || !std::isfinite(point.u) || !std::isfinite(weight) || weight == 0)
            return FitStatus::BadUncertainty;
    }
    return FitStatus::Ok;
}

// 1 / u^2, or 1 for equal weights.
std::vector<double> statedWeights(std::span<const FitPoint> points, Weighting weighting)
{
    std::vector<double> weights(points.size(), 1.0);
    if (weighting == Weighting::ByUncertainty) {
        for (std::size_t i = 0; i < points.size(); ++i)
            weights[i] = 1 / (points[i].u * points[i].u);
    }
    return weights;
}

// 1 / (u^2 + (b ux)^2); false where one of them is not a usable weight.
bool effectiveWeights(std::span<const FitPoint> points, double slope, std::vector<double> &weights)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FitPoint &point = points[i];
        const double shift = slope * point.ux;
        const double weight = 1 / (point.u * point.u + shift * shift);
        if (!std::isfinite(weight) || !(weight > 0))
            return false;
        weights[i] = weight;
    }
    return true;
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

// y = b x with the given weights, for points that passed the checks.
LineFit originWith(std::span<const FitPoint> points, std::span<const double> weights, LineFit fit)
{
    double sumWxx = 0, sumWxy = 0, sumWyy = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FitPoint &point = points[i];
        const double w = weights[i];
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
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double r = points[i].y - fit.slope * points[i].x;
        fit.residualSumOfSquares += weights[i] * r * r;
    }
    return finish(points, fit, sumWxx, sumWyy, 0, 0);
}

// y = a + b x with the given weights, computed about the weighted means.
LineFit interceptWith(std::span<const FitPoint> points, std::span<const double> weights,
                      LineFit fit)
{
    double sumW = 0, sumWx = 0, sumWy = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double w = weights[i];
        sumW += w;
        sumWx += w * points[i].x;
        sumWy += w * points[i].y;
    }
    const double meanX = sumWx / sumW, meanY = sumWy / sumW;

    double sumWxx = 0, sumWxy = 0, sumWyy = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double w = weights[i];
        const double dx = points[i].x - meanX, dy = points[i].y - meanY;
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
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double r = (points[i].y - meanY) - fit.slope * (points[i].x - meanX);
        fit.residualSumOfSquares += weights[i] * r * r;
    }
    return finish(points, fit, sumWxx, sumWyy, sumW, meanX);
}

using FitWith = LineFit (*)(std::span<const FitPoint>, std::span<const double>, LineFit);

// The weights depend on the slope they give: refit with each new slope's
// weights until it stops moving. `fit` is the described, checked fit.
LineFit effectiveVarianceFit(std::span<const FitPoint> points, const LineFit &fit, FitWith fitWith)
{
    LineFit equal = fit;
    equal.weighting = Weighting::Equal;
    std::vector<double> weights(points.size(), 1.0);
    const LineFit start = fitWith(points, weights, equal);
    if (!start.ok())
        return emptyFit(points, fit.weighting, fit.withIntercept, start.status);
    double slope = start.slope;
    for (int iteration = 1; iteration <= MaxFitIterations; ++iteration) {
        if (!effectiveWeights(points, slope, weights))
            return emptyFit(points, fit.weighting, fit.withIntercept, FitStatus::BadUncertainty);
        LineFit next = fitWith(points, weights, fit);
        if (!next.ok())
            return next;
        next.iterations = iteration;
        if (std::abs(next.slope - slope) <= 1e-12 * std::abs(next.slope))
            return next;
        slope = next.slope;
    }
    LineFit failed = emptyFit(points, fit.weighting, fit.withIntercept, FitStatus::NotConverged);
    failed.iterations = MaxFitIterations;
    return failed;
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
    if (weighting == Weighting::ByUncertainty && hasXUncertainty(points))
        return effectiveVarianceFit(points, fit, originWith);
    return originWith(points, statedWeights(points, weighting), fit);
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
    if (weighting == Weighting::ByUncertainty && hasXUncertainty(points))
        return effectiveVarianceFit(points, fit, interceptWith);
    return interceptWith(points, statedWeights(points, weighting), fit);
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
