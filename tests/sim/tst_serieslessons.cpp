// The two lessons of a series: g from the length, with the amplitude taken out,
// and the period against the amplitude, on synthetic runs whose answers are
// known from the theory or worked by hand.
#include "sim/Gravity.h"
#include "sim/SeriesFigures.h"
#include "sim/SeriesLessons.h"
#include "sim/SwingTheory.h"

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

using std::numbers::pi;
constexpr double NoU = -1;

// T / T0 from tables of the complete elliptic integral, 2 K(sin(amplitude / 2)) / pi.
constexpr double RatioAt10Deg = 1.001907;
constexpr double RatioAt60Deg = 1.073182;
constexpr double RatioAt90Deg = 1.180341;
// smallSwingPeriodS(100), 2 pi sqrt(1 m / 9.80665 m/s^2).
constexpr double T0At1M = 2.0064092925890407;

LessonRun run(double lengthCm, double amplitudeDeg, double periodS, double uS = NoU,
              bool usable = true)
{
    LessonRun r;
    r.lengthCm = lengthCm;
    r.amplitudeRad = amplitudeDeg * pi / 180;
    r.periodS = periodS;
    if (uS >= 0)
        r.periodUncertaintyS = uS;
    r.usable = usable;
    return r;
}

// A real pendulum: timed with a stopwatch, its length measured to u(L).
LessonRun realRun(double lengthCm, double uLengthCm, double amplitudeDeg, double periodS,
                  double uS = NoU)
{
    LessonRun r = run(lengthCm, amplitudeDeg, periodS, uS);
    r.lengthUncertaintyCm = uLengthCm;
    r.real = true;
    return r;
}

// A run timed without error: the exact period for its amplitude.
LessonRun exactRun(double lengthCm, double amplitudeDeg, double uS = NoU)
{
    return run(lengthCm, amplitudeDeg, exactPeriodS(lengthCm, amplitudeDeg * pi / 180), uS);
}

// A real pendulum's run as typed: times of N periods (repeated) or laps
// (split, one period apart), in ms.
SeriesRun typedRun(const std::string &group, RealTiming timing, int periodsTimed, int lengthCm,
                   QList<std::int64_t> timesMs, bool inFit = true)
{
    SeriesRun r;
    RealPendulum real;
    real.lengthHundredthsCm = lengthCm * 100;
    real.timing = timing;
    real.periodsTimed = periodsTimed;
    real.group = group;
    r.real = real;
    r.timesMs.assign(timesMs.begin(), timesMs.end());
    r.inFit = inFit;
    return r;
}

SeriesRun repeatedRun(const std::string &group, int periodsTimed, int lengthCm,
                      QList<std::int64_t> timesMs, bool inFit = true)
{
    return typedRun(group, RealTiming::RepeatedPeriods, periodsTimed, lengthCm, timesMs, inFit);
}

SeriesRun lapsRun(const std::string &group, int lengthCm, QList<std::int64_t> timesMs)
{
    return typedRun(group, RealTiming::SplitTimes, 0, lengthCm, timesMs);
}

QByteArray describe(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 17) : QByteArray("none");
}

bool near(double actual, double expected, double relative)
{
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

bool near(std::optional<double> actual, double expected, double relative)
{
    return actual && near(*actual, expected, relative);
}

} // namespace

Q_DECLARE_METATYPE(QList<LessonRun>)
Q_DECLARE_METATYPE(GravityFitProblem)
Q_DECLARE_METATYPE(GravityWeighting)
Q_DECLARE_METATYPE(QList<SeriesRun>)

class TestSeriesLessons : public QObject
{
    Q_OBJECT

private slots:
    // Runs timed exactly at any amplitude give standard gravity once the
    // amplitude is taken out; as timed, every amplitude lengthens T and lowers g.
    void exactPeriodsGiveStandardGravity_data()
    {
        QTest::addColumn<QList<LessonRun>>("runs");
        QTest::addColumn<GravityWeighting>("weighting");
        const QList<double> lengths = {50, 80, 100, 120, 150};
        const QList<double> small = {5, 10, 20, 30, 45};
        const QList<double> large = {60, 90, 120, 150, 170};
        QList<LessonRun> smallWeighted, smallEqual, largeWeighted;
        for (int i = 0; i < lengths.size(); ++i) {
            smallWeighted.append(exactRun(lengths[i], small[i], 0.004 + 0.001 * i));
            smallEqual.append(exactRun(lengths[i], small[i]));
            largeWeighted.append(exactRun(lengths[i], large[i], 0.01));
        }
        QTest::addRow("small amplitudes, weighted")
            << smallWeighted << GravityWeighting::ByUncertainty;
        QTest::addRow("small amplitudes, equal weights")
            << smallEqual << GravityWeighting::MissingUncertainty;
        QTest::addRow("large amplitudes, weighted")
            << largeWeighted << GravityWeighting::ByUncertainty;
        // Runs left out of the fit hold values that would spoil it.
        QList<LessonRun> withLeftOut = smallWeighted;
        withLeftOut.insert(0, run(70, 30, 99.0, 0.001, false));
        withLeftOut.append(run(90, 0, 0.5, NoU, false));
        QTest::addRow("runs left out are ignored")
            << withLeftOut << GravityWeighting::ByUncertainty;
    }

    void exactPeriodsGiveStandardGravity()
    {
        QFETCH(QList<LessonRun>, runs);
        QFETCH(GravityWeighting, weighting);
        const GravityLesson lesson = gravityFromLength(runs);
        QCOMPARE(lesson.problem, GravityFitProblem::None);
        QCOMPARE(lesson.points.size(), std::size_t(5));
        QVERIFY(lesson.fits);
        const GravityFits &fits = *lesson.fits;
        QCOMPARE(fits.weighting, weighting);
        const GravityEstimate &corrected = fits.amplitudeCorrected;
        QVERIFY(corrected.fit.ok());
        QVERIFY2(near(corrected.gMPerS2, StandardGravityMPerS2, 1e-9), describe(corrected.gMPerS2));
        QVERIFY2(std::abs(corrected.deviationPercent) < 1e-7, describe(corrected.deviationPercent));
        QVERIFY2(fits.measured.gMPerS2 < corrected.gMPerS2, describe(fits.measured.gMPerS2));
        QVERIFY2(fits.amplitudeEffectPercent < 0, describe(fits.amplitudeEffectPercent));
        QVERIFY(fits.withIntercept.ok());
    }

    // All runs at 10 degrees: T is 1.001907 T0, so g as timed is g / 1.001907^2,
    // 0.38 % low.
    void amplitudeEffectAtTenDegrees()
    {
        const QList<LessonRun> runs = {exactRun(50, 10, 0.01), exactRun(100, 10, 0.01),
                                       exactRun(150, 10, 0.01)};
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        const double expected = 1 / (RatioAt10Deg * RatioAt10Deg);
        QVERIFY2(near(lesson.fits->measured.gMPerS2, StandardGravityMPerS2 * expected, 2e-6),
                 describe(lesson.fits->measured.gMPerS2));
        QVERIFY2(std::abs(lesson.fits->amplitudeEffectPercent - (expected - 1) * 100) < 2e-4,
                 describe(lesson.fits->amplitudeEffectPercent));
        QVERIFY2(std::abs(lesson.fits->amplitudeEffectPercent + 0.38) < 0.01,
                 describe(lesson.fits->amplitudeEffectPercent));
    }

    // g, u(g) and the deviations, worked by hand. Small swings (amplitude 0)
    // so the corrected fit equals the timed one.
    void gravityAndItsUncertainty_data()
    {
        QTest::addColumn<QList<LessonRun>>("runs");
        QTest::addColumn<double>("slope"); // s^2 / m
        QTest::addColumn<double>("slopeU");
        QTest::addColumn<double>("reducedChiSquare"); // -1: none (unweighted)

        // T^2 = 4 and 8.2 at 1 m and 2 m, equal weights: b = 20.4 / 5 = 4.08,
        // residuals -0.08 and 0.04, s^2 = 0.008 / (2 - 1), u(b) = sqrt(0.008 / 5) = 0.04.
        QTest::addRow("equal weights, one degree of freedom")
            << QList<LessonRun>{run(100, 0, 2), run(200, 0, std::sqrt(8.2))} << 4.08 << 0.04
            << -1.0;
        // T^2 = 4 and 8, u(T) = 0.01: u(T^2) = 2 T u(T) = 0.04 and 0.04 sqrt 2, so
        // sum L^2 / u(T^2)^2 = 625 + 1250 and u(b) = 1 / sqrt(1875); b = 4, chi^2 = 0.
        QTest::addRow("weighted, u(T^2) = 2 T u(T)")
            << QList<LessonRun>{run(100, 0, 2, 0.01), run(200, 0, std::sqrt(8.0), 0.01)} << 4.0
            << 1 / std::sqrt(1875.0) << 0.0;
        // Three runs off the line, lengths not whole metres, unequal u(T):
        // w = 1 / u(T^2)^2 = 1 / (4 T^2 u(T)^2), b = sum w L T^2 / sum w L^2,
        // u(b) = 1 / sqrt(sum w L^2), chi^2 / nu with nu = 2.
        {
            const double lengthM[] = {0.5, 0.75, 1.25}, t2[] = {2.1, 3.0, 4.9},
                         uS[] = {0.02, 0.01, 0.02};
            double sxx = 0, sxy = 0;
            for (int i = 0; i < 3; ++i) {
                const double w = 1 / (4 * t2[i] * uS[i] * uS[i]);
                sxx += w * lengthM[i] * lengthM[i];
                sxy += w * lengthM[i] * t2[i];
            }
            const double b = sxy / sxx;
            double chi2 = 0;
            for (int i = 0; i < 3; ++i)
                chi2 += std::pow(t2[i] - b * lengthM[i], 2) / (4 * t2[i] * uS[i] * uS[i]);
            QList<LessonRun> runs;
            for (int i = 0; i < 3; ++i)
                runs.append(run(lengthM[i] * 100, 0, std::sqrt(t2[i]), uS[i]));
            QTest::addRow("weighted, three runs") << runs << b << 1 / std::sqrt(sxx) << chi2 / 2;
        }
        // With u(L) the weights are 1 / (u(T^2)^2 + (b u(L))^2), b the fit's own
        // slope: worked independently in Python's decimal module at 50 digits,
        // refitting from b = 1 until b stood still at 40 digits, with
        // u(b) = 1 / sqrt(sum w L^2) and chi^2 = sum w (T^2 - b L)^2 from that b.
        QTest::addRow("real runs, u(L) = 0.5 cm")
            << QList<LessonRun>{realRun(45.2, 0.5, 0, 1.351, 0.012),
                                realRun(70.0, 0.5, 0, 1.683, 0.010),
                                realRun(98.5, 0.5, 0, 1.990, 0.015)}
            << 4.0357024443952572 << 0.037728116003027785 << 0.047217340759773935;
        // The real run's intervals all equal: b u(L) alone weighs it.
        QTest::addRow("a real run with u(T) = 0 beside the model's")
            << QList<LessonRun>{run(50, 0, 1.419, 0.01), run(100, 0, 2.007, 0.01),
                                realRun(80, 0.5, 0, 1.795, 0)}
            << 4.0276086900028272 << 0.019963369442141065 << 0.00010165664790937088;
    }

    void gravityAndItsUncertainty()
    {
        QFETCH(QList<LessonRun>, runs);
        QFETCH(double, slope);
        QFETCH(double, slopeU);
        QFETCH(double, reducedChiSquare);
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        const double g = 4 * pi * pi / slope;
        const double uG = g * slopeU / slope;
        for (const GravityEstimate *estimate :
             {&lesson.fits->measured, &lesson.fits->amplitudeCorrected}) {
            QVERIFY2(near(estimate->fit.slope, slope, 1e-12), describe(estimate->fit.slope));
            QVERIFY2(near(estimate->gMPerS2, g, 1e-12), describe(estimate->gMPerS2));
            QVERIFY2(near(estimate->uGMPerS2, uG, 1e-10), describe(estimate->uGMPerS2));
            const double deviation = g - StandardGravityMPerS2;
            QVERIFY2(
                near(estimate->deviationPercent, deviation / StandardGravityMPerS2 * 100, 1e-9),
                describe(estimate->deviationPercent));
            QVERIFY2(near(estimate->deviationInU, deviation / uG, 1e-9),
                     describe(estimate->deviationInU));
            if (reducedChiSquare < 0)
                QVERIFY2(!estimate->fit.reducedChiSquare, describe(estimate->fit.reducedChiSquare));
            else
                QVERIFY2(estimate->fit.reducedChiSquare &&
                             std::abs(*estimate->fit.reducedChiSquare - reducedChiSquare) <=
                                 1e-9 * std::max(1.0, reducedChiSquare),
                         describe(estimate->fit.reducedChiSquare));
        }
        QCOMPARE(lesson.fits->amplitudeEffectPercent, 0.0);
    }

    // Runs exactly on the line with equal weights leave no scatter: u(g) is 0
    // and a deviation in units of it has no meaning.
    void noScatterNoDeviationInU()
    {
        // T^2 = 4 and 9 at 1 and 2.25 m: b = 4 exactly, residuals exactly 0.
        const QList<LessonRun> runs = {run(100, 0, 2), run(225, 0, 3)};
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        QCOMPARE(lesson.fits->measured.gMPerS2, pi * pi);
        QVERIFY(lesson.fits->measured.uGMPerS2);
        QCOMPARE(*lesson.fits->measured.uGMPerS2, 0.0);
        QVERIFY2(!lesson.fits->measured.deviationInU, describe(lesson.fits->measured.deviationInU));
    }

    // T^2 = 4.1, 8.0, 12.1 at 1, 2, 3 m with equal weights: b = 4, a = 1/15,
    // RSS = 1/150 on one degree of freedom, u(b) = sqrt(RSS / 2),
    // u(a) = sqrt(RSS (1/3 + 2^2 / 2)).
    void interceptFitByHand()
    {
        const QList<LessonRun> runs = {run(100, 0, std::sqrt(4.1)), run(200, 0, std::sqrt(8.0)),
                                       run(300, 0, std::sqrt(12.1))};
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        const LineFit &fit = lesson.fits->withIntercept;
        QVERIFY(fit.ok());
        QCOMPARE(fit.weighting, Weighting::Equal);
        QVERIFY2(near(fit.slope, 4, 1e-12), describe(fit.slope));
        QVERIFY2(near(fit.intercept, 1.0 / 15, 1e-10), describe(fit.intercept));
        QVERIFY2(near(fit.slopeSd, std::sqrt(1.0 / 300), 1e-9), describe(fit.slopeSd));
        QVERIFY2(near(fit.interceptSd, std::sqrt(7.0 / 450), 1e-9), describe(fit.interceptSd));
    }

    void weightingChoice_data()
    {
        QTest::addColumn<QList<LessonRun>>("runs");
        QTest::addColumn<GravityWeighting>("weighting");
        QTest::addRow("every run with u(T)")
            << QList<LessonRun>{run(50, 5, 1.42, 0.01), run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ByUncertainty;
        QTest::addRow("a run without u(T)")
            << QList<LessonRun>{run(50, 5, 1.42, 0.01), run(100, 5, 2.01)}
            << GravityWeighting::MissingUncertainty;
        QTest::addRow("the run without u(T) is left out")
            << QList<LessonRun>{run(50, 5, 1.42, 0.01), run(70, 5, 1.7, NoU, false),
                                run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ByUncertainty;
        QTest::addRow("a run with u(T) = 0")
            << QList<LessonRun>{run(50, 5, 1.42, 0), run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ZeroUncertainty;
        QTest::addRow("u(T) = 0 and one without")
            << QList<LessonRun>{run(50, 5, 1.42, 0), run(100, 5, 2.01)}
            << GravityWeighting::MissingUncertainty;
        QTest::addRow("u(T) = 0, u(L) > 0")
            << QList<LessonRun>{realRun(50, 0.5, 5, 1.42, 0), run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ByUncertainty;
        // u(L) alone would weigh the run as if T had been timed exactly.
        QTest::addRow("no u(T), u(L) > 0")
            << QList<LessonRun>{realRun(50, 0.5, 5, 1.42), run(100, 5, 2.01, 0.02)}
            << GravityWeighting::MissingUncertainty;
        QTest::addRow("u(T) = 0, a negative u(L) is none")
            << QList<LessonRun>{realRun(50, -0.5, 5, 1.42, 0), run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ZeroUncertainty;
        QTest::addRow("u(T) = 0, u(L) not finite is none")
            << QList<LessonRun>{realRun(50, std::numeric_limits<double>::infinity(), 5, 1.42, 0),
                                run(100, 5, 2.01, 0.02)}
            << GravityWeighting::ZeroUncertainty;
    }

    // Weighted only when every run in the fit gives a weight; all three fits alike.
    void weightingChoice()
    {
        QFETCH(QList<LessonRun>, runs);
        QFETCH(GravityWeighting, weighting);
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        QCOMPARE(lesson.fits->weighting, weighting);
        const Weighting fitWeighting = weighting == GravityWeighting::ByUncertainty
                                           ? Weighting::ByUncertainty
                                           : Weighting::Equal;
        QCOMPARE(lesson.fits->measured.fit.weighting, fitWeighting);
        QCOMPARE(lesson.fits->withIntercept.weighting, fitWeighting);
        QCOMPARE(lesson.fits->amplitudeCorrected.fit.weighting, fitWeighting);
        QVERIFY(lesson.fits->measured.fit.ok() && lesson.fits->withIntercept.ok() &&
                lesson.fits->amplitudeCorrected.fit.ok());
    }

    void tooFewRows_data()
    {
        QTest::addColumn<QList<LessonRun>>("runs");
        QTest::addColumn<GravityFitProblem>("problem");
        QTest::addColumn<int>("points");
        QTest::addRow("no runs") << QList<LessonRun>() << GravityFitProblem::NoRows << 0;
        QTest::addRow("every run left out")
            << QList<LessonRun>{run(50, 5, 1.42, 0.01, false), run(100, 5, 2.01, 0.01, false)}
            << GravityFitProblem::NoRows << 0;
        QTest::addRow("one run in the fit")
            << QList<LessonRun>{run(50, 5, 1.42, 0.01), run(100, 5, 2.01, 0.01, false)}
            << GravityFitProblem::OneRow << 1;
        QTest::addRow("two runs at one length")
            << QList<LessonRun>{run(100, 5, 2.01, 0.01), run(100, 30, 2.04, 0.01)}
            << GravityFitProblem::AllLengthsEqual << 2;
        QTest::addRow("the other length is left out")
            << QList<LessonRun>{run(100, 5, 2.01), run(60, 5, 1.55, NoU, false), run(100, 5, 2.02),
                                run(100, 5, 2.00)}
            << GravityFitProblem::AllLengthsEqual << 3;
        QTest::addRow("two lengths") << QList<LessonRun>{run(100, 5, 2.01), run(60, 5, 1.55)}
                                     << GravityFitProblem::None << 2;
    }

    // The fits need two runs at different lengths; short of that the lesson
    // says what is missing and fits nothing, but still has the points to show.
    void tooFewRows()
    {
        QFETCH(QList<LessonRun>, runs);
        QFETCH(GravityFitProblem, problem);
        QFETCH(int, points);
        const GravityLesson lesson = gravityFromLength(runs);
        QCOMPARE(lesson.problem, problem);
        QCOMPARE(static_cast<int>(lesson.points.size()), points);
        QCOMPARE(lesson.fits.has_value(), problem == GravityFitProblem::None);
        QCOMPARE(lesson.oneLength.has_value(), problem == GravityFitProblem::OneRow ||
                                                   problem == GravityFitProblem::AllLengthsEqual);
    }

    // Real runs timed alike share one scatter of a single time, pooled over
    // their repeats: sum (n - 1) s^2 / sum (n - 1), worked by hand. u(T) of a
    // run is then that sigma / sqrt(n) / N, or the laps' line with it.
    void realRunsPoolOneScatter_data()
    {
        QTest::addColumn<QList<SeriesRun>>("runs");
        QTest::addColumn<QList<double>>("periodUncertaintiesS"); // -1: none
        QTest::addColumn<QList<double>>("poolSigmasS");
        QTest::addColumn<QList<int>>("poolRunCounts");
        // 14.2, 14.4, 14.3 s: 0.02 s^2 over 2 degrees; 17.9, 18.1, 18.0, 18.0 s:
        // 0.02 s^2 over 3; one time alone adds nothing. sigma^2 = 0.04 / 5.
        const SeriesRun three = repeatedRun("A", 10, 50, {14'200, 14'400, 14'300});
        const SeriesRun four = repeatedRun("A", 10, 80, {17'900, 18'100, 18'000, 18'000});
        const SeriesRun single = repeatedRun("A", 10, 100, {20'060});
        const double sigma = std::sqrt(0.008);
        QTest::addRow("three runs of a group, one with a single time")
            << QList<SeriesRun>{three, four, single}
            << QList<double>{sigma / std::sqrt(3.0) / 10, sigma / 2 / 10, sigma / 10}
            << QList<double>{sigma} << QList<int>{2};
        // Another group, another N: other hands or other timings, pooled apart;
        // a kind with no repeats at all has no scatter to lend.
        QTest::addRow("groups and N apart")
            << QList<SeriesRun>{three, four, single, repeatedRun("B", 10, 60, {15'000}),
                                repeatedRun("A", 5, 70, {8'400, 8'500})}
            << QList<double>{sigma / std::sqrt(3.0) / 10, sigma / 2 / 10, sigma / 10, -1,
                             std::sqrt(0.005) / std::sqrt(2.0) / 5}
            << QList<double>{sigma, std::sqrt(0.005)} << QList<int>{2, 1};
        // A botched run left out neither lends its scatter nor takes the pool's.
        QTest::addRow("a run left out keeps its own")
            << QList<SeriesRun>{three, repeatedRun("A", 10, 90, {14'000, 15'000}, false), four,
                                single}
            << QList<double>{sigma / std::sqrt(3.0) / 10, std::sqrt(0.5) / std::sqrt(2.0) / 10,
                             sigma / 2 / 10, sigma / 10}
            << QList<double>{sigma} << QList<int>{2};
        // Laps 0, 1.000, 2.020, 3.000 s: the line's residuals -2, -4, 14, -8 ms,
        // 280 ms^2 over 2 degrees; its number spread is 5. Two readings alone
        // spread 1/2, so sigma sqrt(2).
        const double lapSigma = std::sqrt(0.00014);
        QTest::addRow("laps pool their line's residuals")
            << QList<SeriesRun>{lapsRun("A", 25, {0, 1'000, 2'020, 3'000}),
                                lapsRun("A", 56, {0, 1'500}), three}
            << QList<double>{lapSigma / std::sqrt(5.0), lapSigma * std::sqrt(2.0),
                             std::sqrt(0.01) / std::sqrt(3.0) / 10}
            << QList<double>{lapSigma, std::sqrt(0.01)} << QList<int>{1, 1};
        // Times alike to the hundredth do not make a stopwatch exact.
        QTest::addRow("never below the stopwatch")
            << QList<SeriesRun>{repeatedRun("", 10, 50, {14'200, 14'200}),
                                repeatedRun("", 10, 80, {18'000})}
            << QList<double>{StopwatchSigmaS / std::sqrt(2.0) / 10, StopwatchSigmaS / 10}
            << QList<double>{StopwatchSigmaS} << QList<int>{1};
    }

    void realRunsPoolOneScatter()
    {
        QFETCH(QList<SeriesRun>, runs);
        QFETCH(QList<double>, periodUncertaintiesS);
        QFETCH(QList<double>, poolSigmasS);
        QFETCH(QList<int>, poolRunCounts);
        const std::vector<SeriesRun> series(runs.begin(), runs.end());
        const SeriesFigures figures = seriesFigures(series);
        QCOMPARE(figures.realPools.size(), std::size_t(poolSigmasS.size()));
        for (std::size_t k = 0; k < figures.realPools.size(); ++k) {
            QVERIFY2(near(figures.realPools[k].sigmaS, poolSigmasS[k], 1e-12),
                     describe(figures.realPools[k].sigmaS));
            QCOMPARE(figures.realPools[k].runCount, poolRunCounts[k]);
        }
        for (std::size_t i = 0; i < figures.rows.size(); ++i) {
            const std::optional<double> uS = figures.rows[i].periodUncertaintyS;
            if (periodUncertaintiesS[i] < 0)
                QVERIFY2(!uS, describe(uS));
            else
                QVERIFY2(near(uS, periodUncertaintiesS[i], 1e-12),
                         QByteArray::number(int(i)) + ": " + describe(uS));
        }
    }

    // A run with one time used to leave the whole series unweighted; with its
    // group's scatter it is weighted like the others.
    void aSingleTimeKeepsTheFitWeighted()
    {
        const std::vector<SeriesRun> series{repeatedRun("A", 10, 50, {14'200, 14'400, 14'300}),
                                            repeatedRun("A", 10, 100, {20'060})};
        const std::vector<LessonRun> runs = lessonRuns(seriesFigures(series).rows);
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        QCOMPARE(lesson.fits->weighting, GravityWeighting::ByUncertainty);
    }

    // Classes timing "10 periods" three (or five) times at five (or ten)
    // lengths with a hand of sigma = 0.12 s: the corrected g lies within
    // +-u(g) of the truth in about 68 % of classes, as u(g) promises. Weights
    // from each run's own three times made it 56 %.
    void uncertaintyCoversTheTruth_data()
    {
        QTest::addColumn<QList<int>>("lengthsCm");
        QTest::addColumn<int>("repeats");
        QTest::addRow("five lengths, three times")
            << QList<int>{40, 60, 80, 100, 120} << 3;
        QTest::addRow("ten lengths, five times")
            << QList<int>{30, 40, 50, 60, 70, 80, 90, 100, 110, 120} << 5;
    }

    void uncertaintyCoversTheTruth()
    {
        QFETCH(QList<int>, lengthsCm);
        QFETCH(int, repeats);
        constexpr double TrueG = 9.81, HandSigmaS = 0.12, AmplitudeDeg = 3;
        constexpr int PeriodsTimed = 10, Classes = 1'000;
        std::mt19937_64 random(20'240'917);
        std::normal_distribution<double> hand(0, HandSigmaS);
        int covered = 0;
        for (int c = 0; c < Classes; ++c) {
            std::vector<SeriesRun> series;
            for (const int lengthCm : lengthsCm) {
                const double periodS = 2 * pi * std::sqrt(lengthCm / 100.0 / TrueG) *
                                       exactPeriodRatio(AmplitudeDeg * pi / 180);
                QList<std::int64_t> timesMs;
                // The stopwatch shows hundredths.
                for (int k = 0; k < repeats; ++k)
                    timesMs << 10 * std::llround((PeriodsTimed * periodS + hand(random)) * 100);
                SeriesRun r = repeatedRun("", PeriodsTimed, lengthCm, timesMs);
                r.real->lengthUncertaintyHundredthsCm = 0;
                r.real->amplitudeTenthsDeg = static_cast<int>(AmplitudeDeg * 10);
                series.push_back(r);
            }
            const std::vector<LessonRun> runs = lessonRuns(seriesFigures(series).rows);
            const GravityLesson lesson = gravityFromLength(runs);
            QVERIFY(lesson.fits && lesson.fits->amplitudeCorrected.uGMPerS2);
            const GravityEstimate &g = lesson.fits->amplitudeCorrected;
            covered += std::abs(g.gMPerS2 - TrueG) <= *g.uGMPerS2;
        }
        const double share = static_cast<double>(covered) / Classes;
        qInfo("within u(g): %.3f", share);
        QVERIFY2(share >= 0.62 && share <= 0.74, QByteArray::number(share));
    }

    // g = 4 pi^2 L / T^2 from one length, worked by hand: L = (1.000 +- 0.005) m,
    // T = (2.0100 +- 0.0050) s at no amplitude give 9.771644 m/s^2 and
    // u(g) = g sqrt(0.005^2 + (2 0.005 / 2.01)^2) = 0.068924 m/s^2. Several
    // runs at one length take their T's weighted mean: 2.00 +- 0.01 s and
    // 2.03 +- 0.02 s give 2.006 +- 0.0089443 s; without u(T), the plain mean
    // and its standard error. At 10 degrees the corrected T is T / 1.001907.
    void gravityFromOneLength_data()
    {
        QTest::addColumn<QList<LessonRun>>("runs");
        QTest::addColumn<GravityFitProblem>("problem");
        QTest::addColumn<double>("periodS");
        QTest::addColumn<double>("periodUncertaintyS");
        QTest::addColumn<double>("correctedG");
        QTest::addColumn<double>("correctedUG");
        QTest::addRow("one run")
            << QList<LessonRun>{realRun(100, 0.5, 0, 2.01, 0.005), run(60, 0, 1.5, 0.01, false)}
            << GravityFitProblem::OneRow << 2.01 << 0.005 << 9.77164367326488
            << 0.06892428887633681;
        QTest::addRow("two runs at one length, weighted mean")
            << QList<LessonRun>{realRun(100, 0.3, 0, 2.00, 0.01), realRun(100, 0.2, 0, 2.03, 0.02)}
            << GravityFitProblem::AllLengthsEqual << 2.006 << 0.00894427190999916
            << 9.810652192067229 << 0.09230470942181354;
        const double corrected = 2.01 / RatioAt10Deg, uCorrected = 0.01 / RatioAt10Deg;
        QTest::addRow("without u(T), at 10 degrees")
            << QList<LessonRun>{run(100, 10, 2.00), run(100, 10, 2.02)}
            << GravityFitProblem::AllLengthsEqual << 2.01 << 0.01
            << 4 * pi * pi / (corrected * corrected)
            << 4 * pi * pi / (corrected * corrected) * 2 * uCorrected / corrected;
    }

    void gravityFromOneLength()
    {
        QFETCH(QList<LessonRun>, runs);
        QFETCH(GravityFitProblem, problem);
        QFETCH(double, periodS);
        QFETCH(double, periodUncertaintyS);
        QFETCH(double, correctedG);
        QFETCH(double, correctedUG);
        const GravityLesson lesson = gravityFromLength(runs);
        QCOMPARE(lesson.problem, problem);
        QVERIFY(!lesson.fits);
        QVERIFY(lesson.oneLength);
        const OneLengthGravity &one = *lesson.oneLength;
        QVERIFY2(near(one.periodS, periodS, 1e-12), describe(one.periodS));
        QVERIFY2(near(one.periodUncertaintyS, periodUncertaintyS, 1e-9),
                 describe(one.periodUncertaintyS));
        QVERIFY2(near(one.amplitudeCorrected.gMPerS2, correctedG, 1e-6),
                 describe(one.amplitudeCorrected.gMPerS2));
        QVERIFY2(near(one.amplitudeCorrected.uGMPerS2, correctedUG, 1e-5),
                 describe(one.amplitudeCorrected.uGMPerS2));
        const double measuredG = 4 * pi * pi * one.lengthM / (periodS * periodS);
        QVERIFY2(near(one.measured.gMPerS2, measuredG, 1e-12), describe(one.measured.gMPerS2));
        QVERIFY(!one.measured.fit.ok());
    }

    // The intercept fit's own g, 4 pi^2 / b with u(g) = g u(b) / b: points on
    // T^2 = 0.1 + 4 L give b = 4 exactly, so g = pi^2.
    void interceptFitGravity()
    {
        const QList<LessonRun> runs = {run(50, 0, std::sqrt(2.1), 0.01),
                                       run(100, 0, std::sqrt(4.1), 0.01),
                                       run(150, 0, std::sqrt(6.1), 0.01)};
        const GravityLesson lesson = gravityFromLength(runs);
        QVERIFY(lesson.fits);
        const GravityEstimate &g = lesson.fits->interceptGravity;
        QVERIFY2(near(g.gMPerS2, pi * pi, 1e-9), describe(g.gMPerS2));
        const LineFit &fit = lesson.fits->withIntercept;
        QVERIFY2(near(g.uGMPerS2, pi * pi * *fit.slopeSd / 4, 1e-9), describe(g.uGMPerS2));
    }

    // What the graph of T^2 against L plots, one point per run in the fit.
    void lengthPoints()
    {
        const double t = 2.15, u = 0.012;
        const QList<LessonRun> runs = {run(80, 10, 1.8, 0.01, false), run(100, 60, t, u),
                                       run(140, 0, 2.4)};
        const GravityLesson lesson = gravityFromLength(runs);
        QCOMPARE(lesson.points.size(), std::size_t(2));
        const LengthPoint &first = lesson.points[0];
        QCOMPARE(first.run, std::size_t(1));
        QCOMPARE(first.lengthM, 1.0);
        QVERIFY2(near(first.periodSquaredS2, t * t, 1e-15), describe(first.periodSquaredS2));
        QVERIFY2(near(first.periodSquaredUncertaintyS2, 2 * t * u, 1e-15),
                 describe(first.periodSquaredUncertaintyS2));
        const double correctedS = t / RatioAt60Deg, correctedU = u / RatioAt60Deg;
        QVERIFY2(near(first.correctedPeriodSquaredS2, correctedS * correctedS, 1e-6),
                 describe(first.correctedPeriodSquaredS2));
        QVERIFY2(near(first.correctedUncertaintyS2, 2 * correctedS * correctedU, 1e-6),
                 describe(first.correctedUncertaintyS2));
        const LengthPoint &second = lesson.points[1];
        QCOMPARE(second.run, std::size_t(2));
        QCOMPARE(second.lengthM, 1.4);
        QCOMPARE(second.correctedPeriodSquaredS2, second.periodSquaredS2);
        QVERIFY(!second.periodSquaredUncertaintyS2 && !second.correctedUncertaintyS2);
    }

    // A real run among the model's: both lessons mark its points as real and
    // carry its u(L); T / T0 takes its own length, not a rounded one; and its
    // u(L) widens u(g) and u(b) of all three fits, each refitted to settle.
    void realRunsInTheLessons()
    {
        const double lengthCm = 83.7, periodS = 1.8402;
        QList<LessonRun> runs = {realRun(60, 0.5, 8, 1.56, 0.01), run(50, 8, 1.42, 0.01),
                                 realRun(lengthCm, 0.5, 8, periodS, 0.012), run(120, 8, 2.2, 0.01)};
        runs[0].usable = false;
        const GravityLesson lesson = gravityFromLength(runs);
        QCOMPARE(lesson.points.size(), std::size_t(3));
        const LengthPoint &real = lesson.points[1];
        QCOMPARE(real.run, std::size_t(2));
        QVERIFY(real.real);
        QCOMPARE(real.lengthUncertaintyM, 0.005);
        QVERIFY(!lesson.points[0].real && !lesson.points[2].real);
        QCOMPARE(lesson.points[0].lengthUncertaintyM, 0.0);

        const std::vector<AmplitudePoint> amplitude = periodAgainstAmplitude(runs);
        QCOMPARE(amplitude.size(), std::size_t(3));
        QVERIFY(amplitude[1].real && !amplitude[0].real && !amplitude[2].real);
        const double t0S = 2 * pi * std::sqrt(lengthCm / 100 / StandardGravityMPerS2);
        QVERIFY2(near(amplitude[1].periodRatio, periodS / t0S, 1e-14),
                 describe(amplitude[1].periodRatio));

        QList<LessonRun> exactLengths = runs;
        for (LessonRun &r : exactLengths)
            r.lengthUncertaintyCm = 0;
        const GravityLesson exact = gravityFromLength(exactLengths);
        QVERIFY(lesson.fits && exact.fits);
        QCOMPARE(lesson.fits->weighting, GravityWeighting::ByUncertainty);
        const std::pair<const LineFit &, const LineFit &> fits[] = {
            {lesson.fits->measured.fit, exact.fits->measured.fit},
            {lesson.fits->withIntercept, exact.fits->withIntercept},
            {lesson.fits->amplitudeCorrected.fit, exact.fits->amplitudeCorrected.fit}};
        for (const auto &[withUL, withoutUL] : fits) {
            QVERIFY(withUL.ok() && withoutUL.ok());
            QVERIFY2(withUL.iterations > 0, QByteArray::number(withUL.iterations));
            QCOMPARE(withoutUL.iterations, 0);
            QVERIFY2(*withUL.slopeSd > *withoutUL.slopeSd, describe(withUL.slopeSd));
        }
        QVERIFY2(*lesson.fits->measured.uGMPerS2 > *exact.fits->measured.uGMPerS2,
                 describe(lesson.fits->measured.uGMPerS2));
    }

    void amplitudePoints()
    {
        const QList<LessonRun> runs = {
            run(100, 60, 3.0, 0.01, false),
            run(100, 60, T0At1M * RatioAt60Deg * 1.002, 0.004),
            run(100, 90, T0At1M * RatioAt90Deg),
            run(100, 0, T0At1M, 0),
        };
        const std::vector<AmplitudePoint> points = periodAgainstAmplitude(runs);
        QCOMPARE(points.size(), std::size_t(3));

        const AmplitudePoint &at60 = points[0];
        QCOMPARE(at60.run, std::size_t(1));
        QVERIFY2(near(at60.amplitudeDeg, 60, 1e-15), describe(at60.amplitudeDeg));
        QVERIFY2(near(at60.periodRatio, RatioAt60Deg * 1.002, 1e-15), describe(at60.periodRatio));
        QVERIFY2(near(at60.periodRatioUncertainty, 0.004 / T0At1M, 1e-15),
                 describe(at60.periodRatioUncertainty));
        QVERIFY2(near(at60.exactRatio, RatioAt60Deg, 1e-6), describe(at60.exactRatio));
        QVERIFY2(near(at60.smallAngleRatio, 1 + pi * pi / 9 / 16, 1e-15),
                 describe(at60.smallAngleRatio));
        // 0.2 % above the curve with u / T0 about 0.2 %: about one u.
        const double inU = RatioAt60Deg * 0.002 / (0.004 / T0At1M);
        QVERIFY2(at60.deviationInU && std::abs(*at60.deviationInU - inU) < 1e-3,
                 describe(at60.deviationInU));

        const AmplitudePoint &at90 = points[1];
        QCOMPARE(at90.run, std::size_t(2));
        QVERIFY2(near(at90.periodRatio, RatioAt90Deg, 1e-15), describe(at90.periodRatio));
        QVERIFY(!at90.periodRatioUncertainty && !at90.deviationInU);

        const AmplitudePoint &at0 = points[2];
        QCOMPARE(at0.exactRatio, 1.0);
        QCOMPARE(at0.smallAngleRatio, 1.0);
        QVERIFY(at0.periodRatioUncertainty);
        QVERIFY2(!at0.deviationInU, describe(at0.deviationInU));
    }

    void ratioCurve()
    {
        const std::vector<RatioCurveSample> curve = periodRatioCurve(180);
        QCOMPARE(curve.size(), std::size_t(180));
        QCOMPARE(curve.front().amplitudeDeg, 0.0);
        QCOMPARE(curve.front().exactRatio, 1.0);
        QCOMPARE(curve.front().smallAngleRatio, 1.0);
        QCOMPARE(curve[90].amplitudeDeg, 90.0);
        QVERIFY2(near(curve[90].exactRatio, RatioAt90Deg, 1e-6), describe(curve[90].exactRatio));
        QVERIFY2(near(curve[90].smallAngleRatio, 1 + pi * pi / 4 / 16, 1e-15),
                 describe(curve[90].smallAngleRatio));
        QCOMPARE(curve.back().amplitudeDeg, 179.0);
        // Near the top 2 K(k) / pi tends to (2 / pi) ln(4 / cos(amplitude / 2)).
        const double nearTop = 2 / pi * std::log(4 / std::cos(179 * pi / 360));
        QVERIFY2(near(curve.back().exactRatio, nearTop, 1e-4), describe(curve.back().exactRatio));
        for (std::size_t i = 1; i < curve.size(); ++i) {
            QVERIFY(curve[i].amplitudeDeg > curve[i - 1].amplitudeDeg);
            QVERIFY(curve[i].exactRatio > curve[i - 1].exactRatio);
            QVERIFY(curve[i].exactRatio > curve[i].smallAngleRatio);
        }

        const std::vector<RatioCurveSample> ends = periodRatioCurve(1);
        QCOMPARE(ends.size(), std::size_t(2));
        QCOMPARE(ends.front().amplitudeDeg, 0.0);
        QCOMPARE(ends.back().amplitudeDeg, 179.0);
    }
};

QTEST_GUILESS_MAIN(TestSeriesLessons)
#include "tst_serieslessons.moc"
