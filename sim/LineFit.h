// Straight-line least squares for the series window's lessons: through the
// origin (y = b x) or with an intercept (y = a + b x), with equal weights or
// weighted by each point's stated uncertainty. A fit that cannot be made says
// why in its status instead of handing back NaN.
//
// A weighted fit whose points also have an uncertainty in x uses the effective
// variance u_eff^2 = u^2 + (b ux)^2: an error dx moves the point off the line by
// b dx, as an error in y would. The weights then depend on the slope they
// give, so the fit is repeated with each new slope until it settles.
#pragma once

#include <optional>
#include <span>

struct FitPoint {
    double x = 0;
    double y = 0;
    double u = 0;  // standard uncertainty of y; read by the weighted fits only
    double ux = 0; // standard uncertainty of x; likewise
};

enum class Weighting {
    Equal, // uncertainties from the scatter of the residuals
    // w = 1 / u^2, or 1 / (u^2 + (b ux)^2) once any ux is not 0; the
    // uncertainties from the stated ones alone.
    ByUncertainty,
};

// Checked in this order; the first that applies is the status.
enum class FitStatus {
    Ok,
    TooFewPoints,   // none through the origin, fewer than two with an intercept
    NonFiniteValue, // an x or y is infinite or NaN
    // Weighted: a u that is not positive and finite, or whose 1 / u^2 is not;
    // once any ux is not 0: a u or ux negative or not finite, or an effective
    // u (at a slope on the way) whose weight is not positive and finite.
    BadUncertainty,
    AllXZero,     // through the origin: nothing to scale the slope by
    AllXEqual,    // with an intercept: the slope is not determined
    OutOfRange,   // the sums overflowed or underflowed double
    NotConverged, // effective variance: the slope had not settled after MaxFitIterations
};

// How many times the effective-variance fit is repeated before it gives up.
inline constexpr int MaxFitIterations = 50;

struct LineFit {
    FitStatus status = FitStatus::TooFewPoints;
    Weighting weighting = Weighting::Equal;
    bool withIntercept = false;
    int pointCount = 0;
    int degreesOfFreedom = 0; // n - 1 through the origin, n - 2 with an intercept
    // Effective variance: the weighted fits it took for the slope to settle; 0
    // when every ux is 0 or the weights are equal.
    int iterations = 0;

    double slope = 0;
    double intercept = 0; // 0 through the origin
    // Standard deviations of the estimates. Weighted: from the stated
    // uncertainties (1 / sqrt(sum w x^2) through the origin), so always present.
    // Equal weights: from the residuals, so absent with no degree of freedom.
    std::optional<double> slopeSd;
    std::optional<double> interceptSd; // with an intercept only

    // sum r^2; weighted, chi^2 = sum w r^2.
    double residualSumOfSquares = 0;
    // sqrt(residualSumOfSquares / degreesOfFreedom); absent with no degree of freedom.
    std::optional<double> residualSd;
    // Weighted only, with a degree of freedom: chi^2 / nu, near 1 when the stated
    // uncertainties account for the scatter.
    std::optional<double> reducedChiSquare;
    // 1 - RSS / (sum of squares of y about its (weighted) mean); through the
    // origin the uncentred form, about 0. Absent when that sum is 0.
    std::optional<double> rSquared;

    bool ok() const { return status == FitStatus::Ok; }
};

// Effective variance, in both forms, starts from the equal-weights slope: it
// exists whenever the fit does, whichever u are 0. It then refits with the
// weights of each new slope until b changes by no more than 1e-12 of itself.

// y = b x.
LineFit fitThroughOrigin(std::span<const FitPoint> points, Weighting weighting);

// y = a + b x, computed about the (weighted) means of x and y so that data far
// from the origin keep their digits.
LineFit fitWithIntercept(std::span<const FitPoint> points, Weighting weighting);

// What a weighted fit's chi^2/nu says of the uncertainties it was weighted by.
// Even right uncertainties give chi^2/nu spread widely about 1 when there are
// few degrees of freedom, so the verdict takes the middle 95 % of chi^2/nu's
// distribution at those degrees as "about 1".
enum class FitAgreement {
    AsExpected,   // the uncertainties explain the points' scatter
    TooClose,     // far below 1: the points lie closer than their uncertainties say
    TooScattered, // far above 1: something the uncertainties miss moves the points
};
FitAgreement fitAgreement(double reducedChiSquare, int degreesOfFreedom);
