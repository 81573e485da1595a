// The straight-line fits against certified reference results (NIST StRD
// Norris, NoInt1, NoInt2), against weighted cases worked by hand, with an
// uncertainty in x against cases worked independently, and in the ways they
// refuse to fit.
#include "sim/LineFit.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

QList<FitPoint> points(std::initializer_list<std::pair<double, double>> xy)
{
    QList<FitPoint> list;
    for (const auto &[x, y] : xy)
        list.append({x, y, 0});
    return list;
}

QList<FitPoint> weightedPoints(std::initializer_list<FitPoint> list)
{
    return QList<FitPoint>(list);
}

// T^2 [s^2] against L [m] of four pendulums: u(T^2), and u(L) of a tape.
QList<FitPoint> tapeMeasured()
{
    return weightedPoints({{0.4, 1.62, 0.02, 0.005},
                           {0.6, 2.41, 0.03, 0.005},
                           {0.8, 3.23, 0.03, 0.004},
                           {1.0, 4.01, 0.04, 0.006}});
}

QList<FitPoint> withoutUx(QList<FitPoint> list)
{
    for (FitPoint &point : list)
        point.ux = 0;
    return list;
}

// NIST StRD Norris: ozone monitor calibration, 36 observations.
QList<FitPoint> norris()
{
    return points({{0.2, 0.1},     {337.4, 338.8}, {118.2, 118.1}, {884.6, 888.0}, {10.1, 9.2},
                   {226.5, 228.1}, {666.3, 668.5}, {996.3, 998.5}, {448.6, 449.1}, {777.0, 778.9},
                   {558.2, 559.2}, {0.4, 0.3},     {0.6, 0.1},     {775.5, 778.1}, {666.9, 668.8},
                   {338.0, 339.3}, {447.5, 448.9}, {11.6, 10.8},   {556.0, 557.7}, {228.1, 228.3},
                   {995.8, 998.0}, {887.6, 888.8}, {120.2, 119.6}, {0.3, 0.3},     {0.3, 0.6},
                   {556.8, 557.6}, {339.1, 339.3}, {887.2, 888.0}, {999.0, 998.5}, {779.0, 778.9},
                   {11.1, 10.2},   {118.3, 117.6}, {229.2, 228.9}, {669.1, 668.4}, {448.9, 449.2},
                   {0.5, 0.2}});
}

QList<FitPoint> noInt1()
{
    return points({{60, 130},
                   {61, 131},
                   {62, 132},
                   {63, 133},
                   {64, 134},
                   {65, 135},
                   {66, 136},
                   {67, 137},
                   {68, 138},
                   {69, 139},
                   {70, 140}});
}

QList<FitPoint> noInt2()
{
    return points({{4, 3}, {5, 4}, {6, 4}});
}

QByteArray describe(std::optional<double> value)
{
    return value ? QByteArray::number(*value, 'g', 17) : QByteArray("none");
}

// Agreement to `digits` significant digits.
bool agrees(double actual, double expected, int digits)
{
    return std::abs(actual - expected) <= std::pow(10.0, -digits) * std::abs(expected);
}

bool agrees(std::optional<double> actual, double expected, int digits)
{
    return actual && agrees(*actual, expected, digits);
}

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

Q_DECLARE_METATYPE(QList<FitPoint>)
Q_DECLARE_METATYPE(FitStatus)
Q_DECLARE_METATYPE(Weighting)
Q_DECLARE_METATYPE(FitAgreement)

class TestLineFit : public QObject
{
    Q_OBJECT

private slots:
    // The certified values are quoted to 15 digits; a lab program should hold 10.
    void certifiedThroughOrigin_data()
    {
        QTest::addColumn<QList<FitPoint>>("data");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("slopeSd");
        QTest::addColumn<double>("residualSd");
        QTest::addColumn<double>("rss");
        QTest::addColumn<double>("rSquared");
        QTest::addColumn<int>("dof");
        QTest::addRow("NoInt1") << noInt1() << 2.07438016528926 << 0.165289256198347E-01
                                << 3.56753034006338 << 127.272727272727 << 0.999365492298663 << 10;
        QTest::addRow("NoInt2") << noInt2() << 0.727272727272727 << 0.420827318078432E-01
                                << 0.369274472937998 << 0.272727272727273 << 0.993348115299335 << 2;
    }

    void certifiedThroughOrigin()
    {
        QFETCH(QList<FitPoint>, data);
        QFETCH(double, slope);
        QFETCH(double, slopeSd);
        QFETCH(double, residualSd);
        QFETCH(double, rss);
        QFETCH(double, rSquared);
        QFETCH(int, dof);
        const LineFit fit = fitThroughOrigin(data, Weighting::Equal);
        QCOMPARE(fit.status, FitStatus::Ok);
        QCOMPARE(fit.degreesOfFreedom, dof);
        QVERIFY2(agrees(fit.slope, slope, 10), describe(fit.slope));
        QVERIFY2(agrees(fit.slopeSd, slopeSd, 10), describe(fit.slopeSd));
        QVERIFY2(agrees(fit.residualSd, residualSd, 10), describe(fit.residualSd));
        QVERIFY2(agrees(fit.residualSumOfSquares, rss, 10), describe(fit.residualSumOfSquares));
        QVERIFY2(agrees(fit.rSquared, rSquared, 10), describe(fit.rSquared));
        QCOMPARE(fit.intercept, 0.0);
        QVERIFY(!fit.interceptSd);
        QVERIFY(!fit.reducedChiSquare);
    }

    void certifiedNorris()
    {
        const LineFit fit = fitWithIntercept(norris(), Weighting::Equal);
        QCOMPARE(fit.status, FitStatus::Ok);
        QCOMPARE(fit.degreesOfFreedom, 34);
        QVERIFY2(agrees(fit.intercept, -0.262323073774029, 10), describe(fit.intercept));
        QVERIFY2(agrees(fit.slope, 1.00211681802045, 10), describe(fit.slope));
        QVERIFY2(agrees(fit.interceptSd, 0.232818234301152, 10), describe(fit.interceptSd));
        QVERIFY2(agrees(fit.slopeSd, 0.429796848199937E-03, 10), describe(fit.slopeSd));
        QVERIFY2(agrees(fit.residualSd, 0.884796396144373, 10), describe(fit.residualSd));
        QVERIFY2(agrees(fit.residualSumOfSquares, 26.6173985294224, 10),
                 describe(fit.residualSumOfSquares));
        QVERIFY2(agrees(fit.rSquared, 0.999993745883712, 10), describe(fit.rSquared));
    }

    // Norris moved far from the origin, where the data still hold 10 digits: a
    // shift leaves the slope and the residuals, but sum x^2 - (sum x)^2 / n
    // would lose all but 5 of them; only a computation about the means keeps 8.
    void norrisShiftedFarFromOrigin()
    {
        QList<FitPoint> shifted = norris();
        const double shift = 1e8;
        for (FitPoint &point : shifted) {
            point.x += shift;
            point.y += shift;
        }
        const LineFit fit = fitWithIntercept(shifted, Weighting::Equal);
        QCOMPARE(fit.status, FitStatus::Ok);
        QVERIFY2(agrees(fit.slope, 1.00211681802045, 8), describe(fit.slope));
        QVERIFY2(agrees(fit.slopeSd, 0.429796848199937E-03, 8), describe(fit.slopeSd));
        QVERIFY2(agrees(fit.residualSd, 0.884796396144373, 8), describe(fit.residualSd));
    }

    // x = 1, 2, 3; y = 2, 3, 7; u = 1, 1/2, 1, so w = 1, 4, 1.
    // Through the origin: sum w x^2 = 26, sum w x y = 47, sum w y^2 = 89, so
    // b = 47/26, u(b) = 1/sqrt(26), chi^2 = 89 - 47^2/26 = 105/26 on 2 dof.
    // With an intercept: weighted means 2 and 7/2, Sxx = 2, Sxy = 5, Syy = 31/2,
    // so b = 5/2, a = -3/2, u(b) = 1/sqrt(2), u(a) = sqrt(1/6 + 4/2),
    // residuals 1, -1/2, 1 and chi^2 = 3 on 1 dof.
    void weightedByHand()
    {
        const QList<FitPoint> data = weightedPoints({{1, 2, 1}, {2, 3, 0.5}, {3, 7, 1}});

        const LineFit origin = fitThroughOrigin(data, Weighting::ByUncertainty);
        QCOMPARE(origin.status, FitStatus::Ok);
        QCOMPARE(origin.weighting, Weighting::ByUncertainty);
        QCOMPARE(origin.degreesOfFreedom, 2);
        QVERIFY2(agrees(origin.slope, 47.0 / 26, 14), describe(origin.slope));
        QVERIFY2(agrees(origin.slopeSd, 1 / std::sqrt(26.0), 14), describe(origin.slopeSd));
        QVERIFY2(agrees(origin.residualSumOfSquares, 105.0 / 26, 13),
                 describe(origin.residualSumOfSquares));
        QVERIFY2(agrees(origin.reducedChiSquare, 105.0 / 52, 13),
                 describe(origin.reducedChiSquare));
        QVERIFY2(agrees(origin.rSquared, 1 - 105.0 / 26 / 89, 13), describe(origin.rSquared));

        const LineFit line = fitWithIntercept(data, Weighting::ByUncertainty);
        QCOMPARE(line.status, FitStatus::Ok);
        QCOMPARE(line.degreesOfFreedom, 1);
        QVERIFY2(agrees(line.slope, 2.5, 14), describe(line.slope));
        QVERIFY2(agrees(line.intercept, -1.5, 14), describe(line.intercept));
        QVERIFY2(agrees(line.slopeSd, 1 / std::sqrt(2.0), 14), describe(line.slopeSd));
        QVERIFY2(agrees(line.interceptSd, std::sqrt(1.0 / 6 + 2), 14), describe(line.interceptSd));
        QVERIFY2(agrees(line.residualSumOfSquares, 3, 13), describe(line.residualSumOfSquares));
        QVERIFY2(agrees(line.reducedChiSquare, 3, 13), describe(line.reducedChiSquare));
        QVERIFY2(agrees(line.rSquared, 1 - 3 / 15.5, 13), describe(line.rSquared));
    }

    // A weight of 2 is the point taken twice: the estimates and the residual
    // sum of the weighted fit (u = 1, one point u = 1/sqrt 2) are those of the
    // unweighted fit of the data with that point duplicated.
    void weightTwoIsThePointTwice_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addRow("through the origin") << false;
        QTest::addRow("with an intercept") << true;
    }

    void weightTwoIsThePointTwice()
    {
        QFETCH(bool, withIntercept);
        const QList<FitPoint> weighted = weightedPoints(
            {{0.5, 1.3, 1}, {1.5, 2.1, 1}, {2.0, 3.4, 1 / std::sqrt(2.0)}, {3.5, 4.4, 1}});
        const QList<FitPoint> twice =
            points({{0.5, 1.3}, {1.5, 2.1}, {2.0, 3.4}, {2.0, 3.4}, {3.5, 4.4}});
        const auto fit = withIntercept ? fitWithIntercept : fitThroughOrigin;
        const LineFit a = fit(weighted, Weighting::ByUncertainty);
        const LineFit b = fit(twice, Weighting::Equal);
        QVERIFY(a.ok() && b.ok());
        QVERIFY2(agrees(a.slope, b.slope, 13), describe(a.slope) + " " + describe(b.slope));
        QVERIFY2(std::abs(a.intercept - b.intercept) <= 1e-13,
                 describe(a.intercept) + " " + describe(b.intercept));
        QVERIFY2(agrees(a.residualSumOfSquares, b.residualSumOfSquares, 12),
                 describe(a.residualSumOfSquares) + " " + describe(b.residualSumOfSquares));
        QVERIFY2(agrees(a.rSquared, *b.rSquared, 12),
                 describe(a.rSquared) + " " + describe(b.rSquared));
    }

    // Scaling every u by k leaves the estimates, scales their uncertainties by
    // k and chi^2 by 1/k^2: the weighted uncertainties come from u, not the scatter.
    void weightedUncertaintiesFollowTheStatedOnes()
    {
        QList<FitPoint> data = weightedPoints({{1, 2.2, 0.1}, {2, 3.9, 0.2}, {4, 8.3, 0.1}});
        const LineFit before = fitWithIntercept(data, Weighting::ByUncertainty);
        for (FitPoint &point : data)
            point.u *= 10;
        const LineFit after = fitWithIntercept(data, Weighting::ByUncertainty);
        QVERIFY(before.ok() && after.ok());
        QVERIFY(agrees(after.slope, before.slope, 13));
        QVERIFY(agrees(after.intercept, before.intercept, 13));
        QVERIFY(agrees(after.slopeSd, *before.slopeSd * 10, 13));
        QVERIFY(agrees(after.interceptSd, *before.interceptSd * 10, 13));
        QVERIFY(agrees(after.residualSumOfSquares, before.residualSumOfSquares / 100, 12));
    }

    // The effective-variance fit against the same fit worked independently of
    // this code: Python's decimal module at 50 digits, from b = 1, refitting
    // with w = 1 / (u^2 + (b ux)^2) until b stood still at 40 digits, then
    // u(b) = sqrt(S / (S Sxx - Sx^2)), u(a) = sqrt(Sxx / (S Sxx - Sx^2)) (with
    // an intercept; 1 / sqrt(Sxx) through the origin) and chi^2 = sum w r^2 from
    // that b's weights, the sums S = sum w, Sx = sum w x, ... uncentred:
    //     def fit(pts, b):  # through the origin
    //         w = [1 / (u*u + (b*ux)**2) for x, y, u, ux in pts]
    //         Sxx = sum(wi*x*x for ...); Sxy = sum(wi*x*y for ...)
    //         return Sxy / Sxx, 1 / Sxx.sqrt(), sum(wi*(y - b*x)**2 for ...)
    // It took 12 to 15 refits to 40 digits; the numbers below are its first
    // 17. Started from another b than this code, it also shows the result
    // does not depend on where the refitting starts.
    // A point with u = 0 is weighted by its b ux alone.
    void effectiveVarianceWorkedIndependently_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addColumn<QList<FitPoint>>("data");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("slopeSd");
        QTest::addColumn<double>("interceptSd"); // -1: none
        QTest::addColumn<double>("chiSquare");
        QList<FitPoint> firstExactInY = tapeMeasured();
        firstExactInY[0].u = 0;
        QTest::addRow("through the origin") << false << tapeMeasured() << 4.0268185251492223 << 0.0
                                            << 0.025955545315732357 << -1.0 << 0.32768938889100152;
        QTest::addRow("with an intercept")
            << true << tapeMeasured() << 4.0000522514620496 << 0.018879198844398957
            << 0.080395425559819364 << 0.053668414554933722 << 0.20542566900715434;
        QTest::addRow("through the origin, a point with u = 0")
            << false << firstExactInY << 4.0295183216116692 << 0.0 << 0.024401755126988924 << -1.0
            << 0.42042773071291895;
        QTest::addRow("with an intercept, a point with u = 0")
            << true << firstExactInY << 3.9989117215266901 << 0.019827304515663662
            << 0.070060978891576697 << 0.042493145982374095 << 0.20629233857843068;
    }

    void effectiveVarianceWorkedIndependently()
    {
        QFETCH(bool, withIntercept);
        QFETCH(QList<FitPoint>, data);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(double, slopeSd);
        QFETCH(double, interceptSd);
        QFETCH(double, chiSquare);
        const LineFit fit =
            (withIntercept ? fitWithIntercept : fitThroughOrigin)(data, Weighting::ByUncertainty);
        QCOMPARE(fit.status, FitStatus::Ok);
        QCOMPARE(fit.weighting, Weighting::ByUncertainty);
        QVERIFY2(fit.iterations > 1 && fit.iterations < MaxFitIterations,
                 QByteArray::number(fit.iterations));
        // b settles to 1e-12 of itself; chi^2 sums residuals a hundred times
        // smaller than the y, so it keeps two digits fewer.
        QVERIFY2(agrees(fit.slope, slope, 11), describe(fit.slope));
        QVERIFY2(std::abs(fit.intercept - intercept) <= 1e-11, describe(fit.intercept));
        QVERIFY2(agrees(fit.slopeSd, slopeSd, 11), describe(fit.slopeSd));
        if (interceptSd < 0)
            QVERIFY2(!fit.interceptSd, describe(fit.interceptSd));
        else
            QVERIFY2(agrees(fit.interceptSd, interceptSd, 11), describe(fit.interceptSd));
        QVERIFY2(agrees(fit.residualSumOfSquares, chiSquare, 9),
                 describe(fit.residualSumOfSquares));
        QVERIFY2(agrees(fit.reducedChiSquare, chiSquare / fit.degreesOfFreedom, 9),
                 describe(fit.reducedChiSquare));
        // The x uncertainties widen the slope's beyond what the u alone give.
        const LineFit yOnly = (withIntercept ? fitWithIntercept : fitThroughOrigin)(
            withoutUx(data), Weighting::ByUncertainty);
        if (yOnly.ok())
            QVERIFY2(*fit.slopeSd > *yOnly.slopeSd, describe(yOnly.slopeSd));
    }

    // With every ux = 0, or with equal weights, the fits are the ones this code
    // gave before it knew of ux, to the last digit: the values it printed then
    // (to 17 digits, enough to give back the same double).
    void withoutXUncertaintyAsBefore_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addColumn<Weighting>("weighting");
        QTest::addColumn<QList<FitPoint>>("data");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("slopeSd");
        QTest::addColumn<double>("interceptSd"); // -1: none
        QTest::addColumn<double>("rss");
        QTest::addColumn<double>("rSquared");
        const auto weighted = Weighting::ByUncertainty;
        const auto equal = Weighting::Equal;
        QTest::addRow("weighted, through the origin")
            << false << weighted << withoutUx(tapeMeasured()) << 4.0278933680104023 << 0.0
            << 0.021636553379238564 << -1.0 << 0.51163126715793217 << 0.99998523712653276;
        QTest::addRow("weighted, with an intercept")
            << true << weighted << withoutUx(tapeMeasured()) << 3.9987300649734197
            << 0.019586532782044141 << 0.063979101726792609 << 0.040437653001524541
            << 0.27702303603070733 << 0.99992908841585126;
        QTest::addRow("equal weights pass ux by, through the origin")
            << false << equal << tapeMeasured() << 4.0222222222222221 << 0.0
            << 0.0081775563577108981 << -1.0 << 0.00043333333333332572 << 0.9999875997386406;
        QTest::addRow("equal weights pass ux by, with an intercept")
            << true << equal << tapeMeasured() << 3.9949999999999997 << 0.021000000000000352
            << 0.025980762113532938 << 0.019091883092036618 << 0.0002699999999999954
            << 0.99991542082057472;
    }

    void withoutXUncertaintyAsBefore()
    {
        QFETCH(bool, withIntercept);
        QFETCH(Weighting, weighting);
        QFETCH(QList<FitPoint>, data);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(double, slopeSd);
        QFETCH(double, interceptSd);
        QFETCH(double, rss);
        QFETCH(double, rSquared);
        const LineFit fit = (withIntercept ? fitWithIntercept : fitThroughOrigin)(data, weighting);
        QCOMPARE(fit.status, FitStatus::Ok);
        QCOMPARE(fit.iterations, 0);
        // ==, not QCOMPARE: that would forgive the last digits this is about.
        QVERIFY2(fit.slope == slope, describe(fit.slope));
        QVERIFY2(fit.intercept == intercept, describe(fit.intercept));
        QVERIFY2(fit.slopeSd && *fit.slopeSd == slopeSd, describe(fit.slopeSd));
        if (interceptSd < 0)
            QVERIFY2(!fit.interceptSd, describe(fit.interceptSd));
        else
            QVERIFY2(fit.interceptSd && *fit.interceptSd == interceptSd, describe(fit.interceptSd));
        QVERIFY2(fit.residualSumOfSquares == rss, describe(fit.residualSumOfSquares));
        QVERIFY2(fit.rSquared && *fit.rSquared == rSquared, describe(fit.rSquared));
    }

    // With u negligible the weights are 1 / (b ux)^2: b^2 is common to all and
    // leaves the estimates those of weights 1 / ux^2, while u(b), u(a) grow by b
    // and chi^2 shrinks by b^2. With ux = 1, 1/2, 1 those are the weights 1, 4, 1
    // of weightedByHand: through the origin b = 47/26, u(b) = b / sqrt(26),
    // chi^2 = (105/26) / b^2; with an intercept b = 5/2, a = -3/2,
    // u(b) = b / sqrt(2), u(a) = b sqrt(1/6 + 2), chi^2 = 3 / b^2.
    void xUncertaintyAloneSetsTheWeights_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addColumn<double>("u");
        for (const double u : {1e-12, 0.0}) {
            QTest::addRow("through the origin, u = %g", u) << false << u;
            QTest::addRow("with an intercept, u = %g", u) << true << u;
        }
    }

    void xUncertaintyAloneSetsTheWeights()
    {
        QFETCH(bool, withIntercept);
        QFETCH(double, u);
        const QList<FitPoint> data = weightedPoints({{1, 2, u, 1}, {2, 3, u, 0.5}, {3, 7, u, 1}});
        const LineFit fit =
            (withIntercept ? fitWithIntercept : fitThroughOrigin)(data, Weighting::ByUncertainty);
        QCOMPARE(fit.status, FitStatus::Ok);
        QVERIFY(fit.iterations > 0);
        const double b = withIntercept ? 2.5 : 47.0 / 26;
        QVERIFY2(agrees(fit.slope, b, 12), describe(fit.slope));
        if (withIntercept) {
            QVERIFY2(agrees(fit.intercept, -1.5, 12), describe(fit.intercept));
            QVERIFY2(agrees(fit.slopeSd, b / std::sqrt(2.0), 12), describe(fit.slopeSd));
            QVERIFY2(agrees(fit.interceptSd, b * std::sqrt(1.0 / 6 + 2), 12),
                     describe(fit.interceptSd));
            QVERIFY2(agrees(fit.residualSumOfSquares, 3 / (b * b), 11),
                     describe(fit.residualSumOfSquares));
        } else {
            QCOMPARE(fit.intercept, 0.0);
            QVERIFY2(agrees(fit.slopeSd, b / std::sqrt(26.0), 12), describe(fit.slopeSd));
            QVERIFY2(agrees(fit.residualSumOfSquares, 105.0 / 26 / (b * b), 11),
                     describe(fit.residualSumOfSquares));
        }
    }

    // With no degree of freedom left the scatter says nothing: the unweighted
    // fit has estimates but no uncertainties; the weighted one keeps those
    // from u but has no chi^2 / nu.
    void noDegreeOfFreedom_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addColumn<Weighting>("weighting");
        QTest::addColumn<QList<FitPoint>>("data");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("slopeSd"); // -1: none
        const QList<FitPoint> two = weightedPoints({{1, 3, 0.5}, {3, 7, 0.5}});
        const QList<FitPoint> one = weightedPoints({{2, 5, 0.5}});
        QTest::addRow("line, equal") << true << Weighting::Equal << two << 2.0 << 1.0 << -1.0;
        QTest::addRow("line, weighted")
            << true << Weighting::ByUncertainty << two << 2.0 << 1.0 << 0.5 / std::sqrt(2.0);
        QTest::addRow("origin, equal") << false << Weighting::Equal << one << 2.5 << 0.0 << -1.0;
        QTest::addRow("origin, weighted")
            << false << Weighting::ByUncertainty << one << 2.5 << 0.0 << 0.25;
    }

    void noDegreeOfFreedom()
    {
        QFETCH(bool, withIntercept);
        QFETCH(Weighting, weighting);
        QFETCH(QList<FitPoint>, data);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(double, slopeSd);
        const LineFit fit = (withIntercept ? fitWithIntercept : fitThroughOrigin)(data, weighting);
        QCOMPARE(fit.status, FitStatus::Ok);
        QCOMPARE(fit.degreesOfFreedom, 0);
        QVERIFY2(agrees(fit.slope, slope, 14), describe(fit.slope));
        QVERIFY2(std::abs(fit.intercept - intercept) <= 1e-14, describe(fit.intercept));
        if (slopeSd < 0)
            QVERIFY2(!fit.slopeSd && !fit.interceptSd, describe(fit.slopeSd));
        else
            QVERIFY2(agrees(fit.slopeSd, slopeSd, 14), describe(fit.slopeSd));
        QVERIFY2(!fit.residualSd, describe(fit.residualSd));
        QVERIFY2(!fit.reducedChiSquare, describe(fit.reducedChiSquare));
    }

    // R^2 compares with the spread of y; with none (all y equal, or all 0
    // through the origin) it is not defined, while the fit itself is.
    void rSquaredUndefinedWithoutSpreadInY()
    {
        const LineFit line = fitWithIntercept(points({{1, 4}, {2, 4}, {3, 4}}), Weighting::Equal);
        QCOMPARE(line.status, FitStatus::Ok);
        QCOMPARE(line.slope, 0.0);
        QVERIFY2(!line.rSquared, describe(line.rSquared));
        const LineFit origin = fitThroughOrigin(points({{1, 0}, {2, 0}}), Weighting::Equal);
        QCOMPARE(origin.status, FitStatus::Ok);
        QVERIFY2(!origin.rSquared, describe(origin.rSquared));
    }

    void failures_data()
    {
        QTest::addColumn<bool>("withIntercept");
        QTest::addColumn<Weighting>("weighting");
        QTest::addColumn<QList<FitPoint>>("data");
        QTest::addColumn<FitStatus>("status");
        const auto equal = Weighting::Equal;
        const auto weighted = Weighting::ByUncertainty;
        QTest::addRow("origin, no points")
            << false << equal << QList<FitPoint>() << FitStatus::TooFewPoints;
        QTest::addRow("line, no points")
            << true << weighted << QList<FitPoint>() << FitStatus::TooFewPoints;
        QTest::addRow("line, one point")
            << true << equal << points({{1, 2}}) << FitStatus::TooFewPoints;
        QTest::addRow("origin, all x zero")
            << false << equal << points({{0, 1}, {0, 2}}) << FitStatus::AllXZero;
        // Three times 0.1 has a mean that is not 0.1: the check must not go by the centred sum.
        QTest::addRow("line, all x equal")
            << true << equal << points({{0.1, 1}, {0.1, 2}, {0.1, 4}}) << FitStatus::AllXEqual;
        QTest::addRow("origin, equal x is fine")
            << false << equal << points({{0.1, 1}, {0.1, 2}, {0.1, 4}}) << FitStatus::Ok;
        QTest::addRow("line, x NaN")
            << true << equal << points({{1, 1}, {NaN, 2}, {3, 4}}) << FitStatus::NonFiniteValue;
        QTest::addRow("origin, y infinite")
            << false << equal << points({{1, 1}, {2, Inf}}) << FitStatus::NonFiniteValue;
        QTest::addRow("origin, u zero")
            << false << weighted << weightedPoints({{1, 1, 0.1}, {2, 2, 0}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, u negative")
            << true << weighted << weightedPoints({{1, 1, 0.1}, {2, 2, -0.1}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, u NaN")
            << true << weighted << weightedPoints({{1, 1, NaN}, {2, 2, 0.1}})
            << FitStatus::BadUncertainty;
        QTest::addRow("origin, u infinite")
            << false << weighted << weightedPoints({{1, 1, Inf}, {2, 2, 0.1}})
            << FitStatus::BadUncertainty;
        QTest::addRow("origin, weight overflows")
            << false << weighted << weightedPoints({{1, 1, 1e-200}, {2, 2, 0.1}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, unweighted ignores u")
            << true << equal << weightedPoints({{1, 1, 0}, {2, 2, NaN}}) << FitStatus::Ok;
        QTest::addRow("line, unweighted ignores ux")
            << true << equal << weightedPoints({{1, 1, 0, -1}, {2, 2, 0, NaN}}) << FitStatus::Ok;
        QTest::addRow("origin, ux negative")
            << false << weighted << weightedPoints({{1, 1, 0.1, -0.01}, {2, 2, 0.1, 0}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, ux NaN")
            << true << weighted << weightedPoints({{1, 1, 0.1, 0.01}, {2, 2, 0.1, NaN}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, ux infinite")
            << true << weighted << weightedPoints({{1, 1, 0.1, Inf}, {2, 2, 0.1, 0.01}})
            << FitStatus::BadUncertainty;
        QTest::addRow("line, u negative beside an ux")
            << true << weighted << weightedPoints({{1, 1, -0.1, 0.01}, {2, 2, 0.1, 0.01}})
            << FitStatus::BadUncertainty;
        QTest::addRow("origin, u zero, ux weighs it")
            << false << weighted << weightedPoints({{1, 1, 0, 0.1}, {2, 2.1, 0.1, 0}})
            << FitStatus::Ok;
        // At b = 0 the point with u = 0 has b ux = 0 too: no weight to give it.
        QTest::addRow("origin, u zero, slope zero")
            << false << weighted << weightedPoints({{1, 0, 0, 0.1}, {2, 0, 0.1, 0}})
            << FitStatus::BadUncertainty;
        // Two points at one x, 20 times apart, the far one uncertain mostly in
        // x: a steeper slope takes weight from it and a flatter one gives it
        // back, and b swings between about 1.8 and 15.6 for ever.
        QTest::addRow("origin, the slope never settles")
            << false << weighted << weightedPoints({{1, 1, 1, 0}, {1, 20, 1e-3, 0.3}})
            << FitStatus::NotConverged;
        // The same held by a third point at the origin.
        QTest::addRow("line, the slope never settles")
            << true << weighted
            << weightedPoints({{0, 0, 1e-3, 0}, {1, 1, 1, 0}, {1, 20, 1e-3, 0.3}})
            << FitStatus::NotConverged;
        QTest::addRow("origin, x^2 overflows")
            << false << equal << points({{1e200, 1}, {2e200, 2}}) << FitStatus::OutOfRange;
        QTest::addRow("origin, x^2 underflows")
            << false << equal << points({{1e-200, 1}, {2e-200, 2}}) << FitStatus::OutOfRange;
        QTest::addRow("line, y^2 overflows")
            << true << equal << points({{1, 1e200}, {2, -1e200}, {3, 1e200}})
            << FitStatus::OutOfRange;
    }

    // A refused fit says why and carries no estimate, NaN or otherwise.
    void failures()
    {
        QFETCH(bool, withIntercept);
        QFETCH(Weighting, weighting);
        QFETCH(QList<FitPoint>, data);
        QFETCH(FitStatus, status);
        const LineFit fit = (withIntercept ? fitWithIntercept : fitThroughOrigin)(data, weighting);
        QCOMPARE(fit.status, status);
        QCOMPARE(fit.ok(), status == FitStatus::Ok);
        QCOMPARE(fit.pointCount, static_cast<int>(data.size()));
        QVERIFY2(std::isfinite(fit.slope) && std::isfinite(fit.intercept) &&
                     std::isfinite(fit.residualSumOfSquares),
                 describe(fit.slope));
        if (status != FitStatus::Ok) {
            QCOMPARE(fit.slope, 0.0);
            QVERIFY(!fit.slopeSd && !fit.interceptSd && !fit.residualSd && !fit.rSquared &&
                    !fit.reducedChiSquare);
        }
    }

    // "About 1" is the middle 95 % of chi^2/nu at the fit's degrees of freedom;
    // the bounds from a table of chi^2 quantiles (nu = 4: 0.484 and 11.143,
    // nu = 30: 16.791 and 46.979).
    void whatChiSquareSays_data()
    {
        QTest::addColumn<double>("reducedChiSquare");
        QTest::addColumn<int>("degrees");
        QTest::addColumn<FitAgreement>("agreement");
        QTest::addRow("4: far below") << 0.47 / 4 << 4 << FitAgreement::TooClose;
        QTest::addRow("4: low, yet as likely as not") << 0.50 / 4 << 4 << FitAgreement::AsExpected;
        QTest::addRow("4: high, yet as likely") << 11.0 / 4 << 4 << FitAgreement::AsExpected;
        QTest::addRow("4: far above") << 11.3 / 4 << 4 << FitAgreement::TooScattered;
        QTest::addRow("30: a low value many points cannot give")
            << 16.5 / 30 << 30 << FitAgreement::TooClose;
        QTest::addRow("30: a high one") << 47.2 / 30 << 30 << FitAgreement::TooScattered;
        QTest::addRow("30: about 1") << 1.0 << 30 << FitAgreement::AsExpected;
    }
    void whatChiSquareSays()
    {
        QFETCH(double, reducedChiSquare);
        QFETCH(int, degrees);
        QFETCH(FitAgreement, agreement);
        QCOMPARE(fitAgreement(reducedChiSquare, degrees), agreement);
    }
};

QTEST_GUILESS_MAIN(TestLineFit)
#include "tst_linefit.moc"
