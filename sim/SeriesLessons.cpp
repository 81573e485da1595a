/*
 * Turns the usable runs of a pendulum series into two results: g from period and length, and the
 * period's growth with amplitude. gravityFromLength first reduces the runs to points, then
 * problemOf decides the path: no result without points, g from a mean period at a single length,
 * or line fits of T^2 against L where lengths differ. On both paths each g is worked out twice,
 * from the periods as timed and from periods divided by exactPeriodRatio, so the two show the
 * amplitude's effect. periodAgainstAmplitude and periodRatioCurve share the same ratio functions,
 * which keeps measured points and drawn curves comparable. Nothing is kept between calls, and
 * points refer to runs by index, so they must be read with the span they came from.
 */
#include "sim/SeriesLessons.h"

#include "sim/Gravity.h"
#include "sim/SwingTheory.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using std::numbers::pi;

// u(T) as stated, or none where what was handed in cannot be one.
std::optional<double> uncertaintyOf(const LessonRun &run)
{
    const std::optional<double> uS = run.periodUncertaintyS;
    // Zero is kept as a stated value, distinct from none, because weightingOf gives the two
    // different answers.
    if (uS && std::isfinite(*uS) && *uS >= 0)
        return uS;
    return std::nullopt;
}

// u(L) in cm as stated, or 0 where what was handed in cannot be one.
double lengthUncertaintyCmOf(const LessonRun &run)
{
    const double uCm = run.lengthUncertaintyCm;
    return std::isfinite(uCm) && uCm > 0 ? uCm : 0;
}

// A missing u(T) outranks a zero one, so it returns at once while a zero is only remembered until
// every run has been seen. With no usable run the answer would be ByUncertainty, but
// gravityFromLength asks only after problemOf has found a line to fit.
GravityWeighting weightingOf(std::span<const LessonRun> runs)
{
    bool zero = false;
    for (const LessonRun &run : runs) {
        if (!run.usable)
            continue;
        const std::optional<double> uS = uncertaintyOf(run);
        if (!uS)
            return GravityWeighting::MissingUncertainty;
        zero = zero || (*uS == 0 && lengthUncertaintyCmOf(run) == 0);
    }
    return zero ? GravityWeighting::ZeroUncertainty : GravityWeighting::ByUncertainty;
}

GravityFitProblem problemOf(std::span<const LengthPoint> points, std::span<const LessonRun> runs)
{
    if (points.empty())
        return GravityFitProblem::NoRows;
    if (points.size() == 1)
        return GravityFitProblem::OneRow;
    const double firstCm = runs[points.front().run].lengthCm;
    // Lengths are compared exactly, in cm as handed in, so the slightest difference counts as two
    // lengths and leads to a line fit.
    const bool allEqual = std::all_of(points.begin(), points.end(), [&](const LengthPoint &point) {
        return runs[point.run].lengthCm == firstCm;
    });
    return allEqual ? GravityFitProblem::AllLengthsEqual : GravityFitProblem::None;
}

GravityEstimate gravityEstimate(double gMPerS2, std::optional<double> uGMPerS2)
{
    GravityEstimate estimate;
    estimate.gMPerS2 = gMPerS2;
    const double difference = gMPerS2 - StandardGravityMPerS2;
    estimate.deviationPercent = difference / StandardGravityMPerS2 * 100;
    estimate.uGMPerS2 = uGMPerS2;
    if (uGMPerS2 && *uGMPerS2 > 0)
        estimate.deviationInU = difference / *uGMPerS2;
    return estimate;
}

GravityEstimate estimateG(const LineFit &fit)
{
    GravityEstimate estimate;
    estimate.fit = fit;
    // After a failed fit g stays 0, so fit.ok() has to be checked before the number is used.
    if (!fit.ok())
        return estimate;
    // T^2 = (4 pi^2 / g) L, so g is inverse to the slope and has the same relative uncertainty. A
    // slope of 4.00 with sd 0.04 gives g = 9.87 and u(g) = 0.099.
    const double gMPerS2 = 4 * pi * pi / fit.slope;
    std::optional<double> uGMPerS2;
    if (fit.slopeSd)
        uGMPerS2 = gMPerS2 * *fit.slopeSd / fit.slope;
    estimate = gravityEstimate(gMPerS2, uGMPerS2);
    // gravityEstimate returns a fresh estimate with an empty fit, so the fit is put back here.
    estimate.fit = fit;
    return estimate;
}

struct MeanPeriod {
    double periodS = 0;
    std::optional<double> uncertaintyS;
    bool weighted = false;
};

// Several runs' T at one length as one: weighted where each has a u(T) > 0,
// else plain with the scatter of the runs about it.
MeanPeriod meanPeriod(const std::vector<double> &periodsS,
                      const std::vector<std::optional<double>> &uncertaintiesS)
{
    // Both vectors must have the same length and hold at least one run; an empty pair would count
    // as weighted and divide 0 by 0.
    const bool weighted = std::all_of(uncertaintiesS.begin(), uncertaintiesS.end(),
                                      [](const std::optional<double> &u) { return u && *u > 0; });
    const std::size_t k = periodsS.size();
    MeanPeriod mean;
    if (weighted) {
        double weights = 0, sum = 0;
        for (std::size_t i = 0; i < k; ++i) {
            // Periods 2.00 with u 0.01 and 2.04 with u 0.02 weigh 10000 and 2500, giving a mean of
            // 2.008 and an uncertainty of 1 / sqrt(12500) = 0.0089.
            const double w = 1 / (*uncertaintiesS[i] * *uncertaintiesS[i]);
            weights += w;
            sum += w * periodsS[i];
        }
        mean.periodS = sum / weights;
        mean.uncertaintyS = 1 / std::sqrt(weights);
        mean.weighted = true;
        return mean;
    }
    double sum = 0;
    for (const double t : periodsS)
        sum += t;
    mean.periodS = sum / static_cast<double>(k);
    // One run has no scatter, and k - 1 below would be 0.
    if (k == 1) {
        mean.uncertaintyS = uncertaintiesS.front(); // 0 or none, as the run has it
        return mean;
    }
    double squared = 0;
    for (const double t : periodsS)
        squared += (t - mean.periodS) * (t - mean.periodS);
    // Dividing by k - 1 gives the variance of one run, and by k again that of the mean: 2.00, 2.02
    // and 2.04 give sqrt(0.0008 / 2 / 3) = 0.012.
    mean.uncertaintyS = std::sqrt(squared / static_cast<double>(k - 1) / static_cast<double>(k));
    return mean;
}

GravityEstimate gravityFromOnePeriod(double lengthM, double uLengthM, const MeanPeriod &period)
{
    const double gMPerS2 = 4 * pi * pi * lengthM / (period.periodS * period.periodS);
    std::optional<double> uGMPerS2;
    if (period.uncertaintyS) {
        const double relativeL = uLengthM / lengthM;
        // T enters squared, so its relative uncertainty counts double. With L = 1 m, u(L) = 0.005
        // m, T = 2 s and u(T) = 0.01 s the parts are 0.005 and 0.01, so g = 9.87 has u(g) = 0.11.
        const double relativeT2 = 2 * *period.uncertaintyS / period.periodS;
        uGMPerS2 = gMPerS2 * std::sqrt(relativeL * relativeL + relativeT2 * relativeT2);
    }
    return gravityEstimate(gMPerS2, uGMPerS2);
}

OneLengthGravity oneLengthGravity(std::span<const LengthPoint> points,
                                  std::span<const LessonRun> runs)
{
    OneLengthGravity one;
    one.runCount = static_cast<int>(points.size());
    one.lengthM = points.front().lengthM;
    std::vector<double> periods, corrected;
    std::vector<std::optional<double>> uncertainties, correctedUncertainties;
    for (const LengthPoint &point : points) {
        const LessonRun &run = runs[point.run];
        one.lengthUncertaintyM = std::max(one.lengthUncertaintyM, point.lengthUncertaintyM);
        // Each run is corrected by its own amplitude before averaging, since runs at one length
        // may swing differently far.
        const double ratio = exactPeriodRatio(run.amplitudeRad);
        const std::optional<double> uS = uncertaintyOf(run);
        periods.push_back(run.periodS);
        uncertainties.push_back(uS);
        corrected.push_back(run.periodS / ratio);
        correctedUncertainties.push_back(uS ? std::optional<double>(*uS / ratio) : std::nullopt);
    }
    const MeanPeriod measured = meanPeriod(periods, uncertainties);
    const MeanPeriod correctedMean = meanPeriod(corrected, correctedUncertainties);
    one.periodS = measured.periodS;
    one.periodUncertaintyS = measured.uncertaintyS;
    one.periodsWeighted = measured.weighted;
    one.correctedPeriodS = correctedMean.periodS;
    one.correctedUncertaintyS = correctedMean.uncertaintyS;
    one.measured = gravityFromOnePeriod(one.lengthM, one.lengthUncertaintyM, measured);
    one.amplitudeCorrected =
        gravityFromOnePeriod(one.lengthM, one.lengthUncertaintyM, correctedMean);
    // Negative for a finite swing: the longer period makes the measured g too small. One run at 60
    // degrees has a ratio of 1.073, so 1 / 1.073^2 - 1 is about -13 %.
    one.amplitudeEffectPercent =
        (one.measured.gMPerS2 / one.amplitudeCorrected.gMPerS2 - 1) * 100;
    return one;
}

} // namespace

double exactPeriodRatio(double amplitudeRad)
{
    // Takes radians. The ratio is 1 at rest, 1.18 at 90 degrees, and grows without bound towards
    // pi, where the cosine reaches 0.
    return 1 / agm(1, std::cos(amplitudeRad / 2));
}

double smallAngleRatio(double amplitudeRad)
{
    return 1 + amplitudeRad * amplitudeRad / 16;
}

GravityLesson gravityFromLength(std::span<const LessonRun> runs)
{
    GravityLesson lesson;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const LessonRun &run = runs[i];
        if (!run.usable)
            continue;
        LengthPoint point;
        // Skipped runs make a point's position differ from its run's index, so the index is
        // stored.
        point.run = i;
        point.lengthM = run.lengthCm / 100;
        point.lengthUncertaintyM = lengthUncertaintyCmOf(run) / 100;
        point.real = run.real;
        point.periodSquaredS2 = run.periodS * run.periodS;
        const double correctedS = run.periodS / exactPeriodRatio(run.amplitudeRad);
        point.correctedPeriodSquaredS2 = correctedS * correctedS;
        if (const std::optional<double> uS = uncertaintyOf(run)) {
            point.periodSquaredUncertaintyS2 = 2 * run.periodS * *uS;
            // The correction scales T and u(T) alike.
            point.correctedUncertaintyS2 = 2 * correctedS * (*uS * correctedS / run.periodS);
        }
        lesson.points.push_back(point);
    }
    lesson.problem = problemOf(lesson.points, runs);
    // NoRows must stay out, as oneLengthGravity reads the first point.
    if (lesson.problem == GravityFitProblem::OneRow ||
        lesson.problem == GravityFitProblem::AllLengthsEqual)
        lesson.oneLength = oneLengthGravity(lesson.points, runs);
    if (lesson.problem != GravityFitProblem::None)
        return lesson;

    GravityFits fits;
    fits.weighting = weightingOf(runs);
    // One weighting serves all three fits, so they differ only in model or periods. Either reason
    // against weighting gives equal weights.
    const Weighting weighting = fits.weighted() ? Weighting::ByUncertainty : Weighting::Equal;
    std::vector<FitPoint> measured, corrected;
    measured.reserve(lesson.points.size());
    corrected.reserve(lesson.points.size());
    for (const LengthPoint &point : lesson.points) {
        // The 0 replaces a missing uncertainty only under equal weighting, because a single
        // missing one already rules out ByUncertainty.
        measured.push_back({point.lengthM, point.periodSquaredS2,
                            point.periodSquaredUncertaintyS2.value_or(0),
                            point.lengthUncertaintyM});
        corrected.push_back({point.lengthM, point.correctedPeriodSquaredS2,
                             point.correctedUncertaintyS2.value_or(0), point.lengthUncertaintyM});
    }
    fits.measured = estimateG(fitThroughOrigin(measured, weighting));
    fits.withIntercept = fitWithIntercept(measured, weighting);
    fits.interceptGravity = estimateG(fits.withIntercept);
    fits.amplitudeCorrected = estimateG(fitThroughOrigin(corrected, weighting));
    // A failed fit has g = 0, which would spoil the quotient, so the effect then stays 0.
    if (fits.measured.fit.ok() && fits.amplitudeCorrected.fit.ok())
        fits.amplitudeEffectPercent =
            (fits.measured.gMPerS2 / fits.amplitudeCorrected.gMPerS2 - 1) * 100;
    lesson.fits = fits;
    return lesson;
}

std::vector<AmplitudePoint> periodAgainstAmplitude(std::span<const LessonRun> runs)
{
    std::vector<AmplitudePoint> points;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const LessonRun &run = runs[i];
        if (!run.usable)
            continue;
        // Dividing by the small-swing period of the run's own length lets runs of different
        // lengths share one graph.
        const double t0S = smallSwingPeriodS(run.lengthCm);
        AmplitudePoint point;
        point.run = i;
        point.real = run.real;
        point.amplitudeDeg = run.amplitudeRad * 180 / pi;
        point.periodRatio = run.periodS / t0S;
        point.exactRatio = exactPeriodRatio(run.amplitudeRad);
        point.smallAngleRatio = smallAngleRatio(run.amplitudeRad);
        if (const std::optional<double> uS = uncertaintyOf(run)) {
            point.periodRatioUncertainty = *uS / t0S;
            // With u(T) = 0 the ratio's uncertainty is 0 too and cannot be a divisor.
            if (*uS > 0)
                point.deviationInU =
                    (point.periodRatio - point.exactRatio) / *point.periodRatioUncertainty;
        }
        points.push_back(point);
    }
    return points;
}

std::vector<RatioCurveSample> periodRatioCurve(int sampleCount)
{
    // At least two samples keep count - 1 above 0 in the division below. Three samples fall at 0,
    // 89.5 and 179 degrees.
    const int count = std::max(2, sampleCount);
    std::vector<RatioCurveSample> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Multiplied before dividing so the last sample lands on 179 exactly.
        const double amplitudeDeg = 179.0 * i / (count - 1);
        const double amplitudeRad = amplitudeDeg * pi / 180;
        samples.push_back(
            {amplitudeDeg, exactPeriodRatio(amplitudeRad), smallAngleRatio(amplitudeRad)});
    }
    return samples;
}
