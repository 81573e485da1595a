// The arithmetic of the series window's two lessons, on a plain description
// of each run, so the window only shows what is worked out here:
// g from the length (T^2 against L) and the period against the amplitude.
#pragma once

#include "sim/LineFit.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// The two lessons a series is for, as a window offers them.
enum class SeriesLesson { GravityFromLength, PeriodAgainstAmplitude };

// One run of a series as the lessons need it. A usable run has lengthCm > 0
// and a finite periodS > 0; the others may hold anything.
struct LessonRun {
    double lengthCm = 0;
    double amplitudeRad = 0; // from the energy, in [0, pi) for a run that swings
    double periodS = 0;      // mean hand-timed interval / periods per interval
    // (s / sqrt(n)) / p; none below two intervals. A negative or non-finite
    // value counts as none.
    std::optional<double> periodUncertaintyS;
    // It swings (neither over the top nor on the separatrix) and the student
    // ticked it into the fit. Runs without it take no part in either lesson.
    bool usable = false;
    // u(L) of a length measured with a tape; the model's lengths are exact. A
    // negative or non-finite value counts as 0.
    double lengthUncertaintyCm = 0;
    // A pendulum timed with a stopwatch, not the model: the graphs mark it apart.
    bool real = false;
};

// Which kinds of run a lesson's graph shows, each with its own mark: the model's runs
// filled, a real pendulum's hollow.
struct SeriesRunKinds {
    bool model = true;
    bool real = false;
};

// T / T0 of a swing reaching amplitudeRad either side: 1 / AGM(1, cos(amplitude / 2)).
double exactPeriodRatio(double amplitudeRad);
// The first correction of the small-swing series: 1 + amplitude^2 / 16.
double smallAngleRatio(double amplitudeRad);

// ---- g from the length -------------------------------------------------------

// Why there is no line; with one length there is still g from that length.
enum class GravityFitProblem {
    None,
    NoRows,          // no usable run
    OneRow,          // one usable run
    AllLengthsEqual, // usable runs, but all at one length: no line to fit
};

// Why the fits are weighted or not. Weighted, a run's weight is
// 1 / (u(T^2)^2 + (b u(L))^2) with b the fit's own slope, found by refitting
// until it settles; with u(L) = 0 that is 1 / u(T^2)^2.
enum class GravityWeighting {
    ByUncertainty, // every usable run has u(T) > 0 or u(L) > 0 (and has a u(T))
    // A usable run has no u(T) (fewer than two intervals timed), whatever its
    // u(L): its period's scatter is unknown, and u(L) alone would weight it as
    // if T had been timed exactly.
    MissingUncertainty,
    // A usable run's intervals were all equal and its length is exact:
    // u(T) = 0 and u(L) = 0 give no weight.
    ZeroUncertainty,
};

struct LengthPoint {
    std::size_t run = 0; // index into the runs handed in
    double lengthM = 0;
    double periodSquaredS2 = 0;
    std::optional<double> periodSquaredUncertaintyS2; // 2 T u(T)
    // The same with T divided by exactPeriodRatio(amplitude), as if the swing were small.
    double correctedPeriodSquaredS2 = 0;
    std::optional<double> correctedUncertaintyS2;
    double lengthUncertaintyM = 0; // u(L), 0 for the model's exact lengths
    bool real = false;             // as the run
};

struct GravityEstimate {
    LineFit fit; // T^2 [s^2] = b L [m], through the origin; not made from one length
    double gMPerS2 = 0;                 // 4 pi^2 / b
    std::optional<double> uGMPerS2;     // g u(b) / b
    double deviationPercent = 0;        // (g - 9.80665) / 9.80665, in %
    std::optional<double> deviationInU; // (g - 9.80665) / u(g); absent when u(g) is absent or 0
};

struct GravityFits {
    GravityWeighting weighting = GravityWeighting::ByUncertainty;
    bool weighted() const { return weighting == GravityWeighting::ByUncertainty; }
    GravityEstimate measured;           // the periods as timed
    LineFit withIntercept;              // T^2 = a + b L, weighted as the others
    GravityEstimate interceptGravity;   // 4 pi^2 / b of that fit, b's uncertainty in it
    GravityEstimate amplitudeCorrected; // the corrected periods
    // (g measured - g corrected) / g corrected, in %: what timing swings of a
    // finite amplitude did to g (about -0.38 % at 10 degrees).
    double amplitudeEffectPercent = 0;
};

// g = 4 pi^2 L / T^2 from one length, the school's single measurement: no
// line, so nothing tests T^2 = b L, yet g has its uncertainty from u(T) and u(L).
struct OneLengthGravity {
    int runCount = 0;
    double lengthM = 0;
    double lengthUncertaintyM = 0; // the largest of the runs': one tape, one error for all
    // The runs' mean T weighted by 1 / u(T)^2; where a run has no u(T) > 0, the
    // plain mean with the standard error of the runs' periods (none from one run).
    double periodS = 0;
    std::optional<double> periodUncertaintyS;
    bool periodsWeighted = false;
    double correctedPeriodS = 0; // the same of each T divided by exactPeriodRatio(amplitude)
    std::optional<double> correctedUncertaintyS;
    // u(g) / g = sqrt((u(L) / L)^2 + (2 u(T) / T)^2); their fits stay empty.
    GravityEstimate measured;
    GravityEstimate amplitudeCorrected;
    double amplitudeEffectPercent = 0; // as GravityFits'
};

struct GravityLesson {
    std::vector<LengthPoint> points; // one per usable run, in the runs' order
    GravityFitProblem problem = GravityFitProblem::NoRows;
    std::optional<GravityFits> fits; // present exactly when problem is None
    // Present exactly when problem is OneRow or AllLengthsEqual.
    std::optional<OneLengthGravity> oneLength;
};

GravityLesson gravityFromLength(std::span<const LessonRun> runs);

// ---- The period against the amplitude ----------------------------------------

struct AmplitudePoint {
    std::size_t run = 0; // index into the runs handed in
    double amplitudeDeg = 0;
    double periodRatio = 0;                       // T / T0
    std::optional<double> periodRatioUncertainty; // u(T) / T0
    double exactRatio = 0;                        // exactPeriodRatio(amplitude)
    double smallAngleRatio = 0;                   // 1 + amplitude^2 / 16
    // (T / T0 - exact) / (u(T) / T0); absent without u(T) or with u(T) = 0.
    std::optional<double> deviationInU;
    bool real = false; // as the run
};

// One per usable run, in the runs' order.
std::vector<AmplitudePoint> periodAgainstAmplitude(std::span<const LessonRun> runs);

struct RatioCurveSample {
    double amplitudeDeg = 0;
    double exactRatio = 0;
    double smallAngleRatio = 0;
};

// Both curves at sampleCount amplitudes evenly from 0 to 179 degrees, both
// ends included; fewer than two samples give the two ends.
std::vector<RatioCurveSample> periodRatioCurve(int sampleCount);
