// The interval and its uncertainty from a least-squares line through the
// readings' times, alone and pooled over a series, and whether the u(g) it
// leads to is honest: simulated lessons with a known scatter of the hand.
#include "sim/Gravity.h"
#include "sim/ReadingLine.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(std::optional<double>)

class TestReadingLine : public QObject
{
    Q_OBJECT

private slots:
    void lineThroughTheReadings_data()
    {
        QTest::addColumn<QList<qint64>>("timesMs");
        QTest::addColumn<std::optional<double>>("intervalS");
        QTest::addColumn<std::optional<double>>("sigmaS");
        QTest::addColumn<std::optional<double>>("uS");

        const std::optional<double> none;
        // By hand: k = 0..4, mean k 2, mean t 2.02 s, sum (k - 2)^2 = 10; slope
        // sum (k - 2)(t - 2.02) / 10 = 1.001 s; residuals -0.018, 0.031, -0.010,
        // -0.001, -0.002 s, whose squares sum to 0.00139 s^2 over 3 degrees of
        // freedom: sigma 0.021525 s, and u = sigma / sqrt(10).
        QTest::addRow("a scattered hand, worked by hand")
            << QList<qint64>{0, 1050, 2010, 3020, 4020} << std::optional(1.001)
            << std::optional(0.0215251790546) << std::optional(0.0215251790546 / std::sqrt(10.0));
        // No residual at all is no perfect hand: the 10 ms tick still leaves
        // each reading 10 ms/sqrt(12) uncertain, so the fit keeps its weights.
        QTest::addRow("equal intervals: the clock's floor")
            << QList<qint64>{0, 710, 1420, 2130, 2840, 3550} << std::optional(0.71)
            << std::optional(0.0) << std::optional(0.010 / std::sqrt(12.0) / std::sqrt(17.5));
        QTest::addRow("two readings: an interval, no uncertainty")
            << QList<qint64>{0, 1005} << std::optional(1.005) << none << none;
        QTest::addRow("one reading: nothing") << QList<qint64>{0} << none << none << none;
        // Fifty days in: a large t_0 costs no digit.
        QTest::addRow("far along the clock")
            << QList<qint64>{4'320'000'000, 4'320'001'000, 4'320'002'000} << std::optional(1.0)
            << std::optional(0.0) << std::optional(0.010 / std::sqrt(12.0) / std::sqrt(2.0));
    }
    void lineThroughTheReadings()
    {
        QFETCH(QList<qint64>, timesMs);
        QFETCH(std::optional<double>, intervalS);
        QFETCH(std::optional<double>, sigmaS);
        QFETCH(std::optional<double>, uS);
        const std::vector<std::int64_t> times(timesMs.begin(), timesMs.end());
        const ReadingLine line = readingLine(times);
        const auto near = [](std::optional<double> actual, std::optional<double> expected) {
            return actual.has_value() == expected.has_value() &&
                   (!actual || std::abs(*actual - *expected) < 1e-12);
        };
        QVERIFY2(near(line.intervalS, intervalS), "interval");
        QVERIFY2(near(line.readingSigmaS, sigmaS), "sigma");
        QVERIFY2(near(line.intervalUncertaintyS(), uS), "u");
    }

    // One hand, one scatter: the series' runs in the lessons share it, so a run
    // whose few residuals happen to be small does not weigh more by luck; a run
    // left out keeps its own.
    void aSeriesPoolsTheHandsScatter()
    {
        const auto run = [](int lengthCm, std::vector<std::int64_t> times, bool inFit) {
            return SeriesRun{RunParameters{10, 0, lengthCm}, std::move(times),
                             PeriodsPerInterval{1}, inFit};
        };
        // Half periods near 0.55 s (30 cm) and 1.00 s (100 cm).
        const std::vector<SeriesRun> runs{
            run(30, {0, 560, 1100, 1660}, true),     // residuals of 10 ms and more
            run(100, {0, 1000, 2000, 3000}, true),   // none at all
            run(100, {0, 1300, 2000, 3300}, false)}; // botched, left out
        const SeriesFigures figures = seriesFigures(runs);
        const ReadingLine &first = figures.rows[0].summary.readingLine;
        const ReadingLine &second = figures.rows[1].summary.readingLine;
        const double pooled = std::sqrt((first.squaredResidualsS2 + second.squaredResidualsS2) /
                                        (first.residualDegrees + second.residualDegrees));
        QCOMPARE(figures.pooledRunCount, 2);
        QVERIFY(figures.pooledReadingSigmaS);
        QCOMPARE(*figures.pooledReadingSigmaS, pooled);
        for (int i : {0, 1}) {
            const SeriesRowFigures &row = figures.rows[i];
            QVERIFY(row.sigmaPooled);
            QCOMPARE(*row.periodUncertaintyS,
                     *row.summary.readingLine.intervalUncertaintyS(pooled) / 0.5);
        }
        const SeriesRowFigures &leftOut = figures.rows[2];
        QVERIFY(!leftOut.sigmaPooled);
        QCOMPARE(*leftOut.periodUncertaintyS,
                 *leftOut.summary.readingLine.intervalUncertaintyS() / 0.5);
        // T is the line's slope over p, not the mean interval over p.
        QCOMPARE(*figures.rows[0].periodS, *first.intervalS / 0.5);
    }

    // Runs whose intervals all came out equal still weigh by the clock's
    // resolution: the fit stays weighted and u(g) is small but not 0.
    void equalIntervalsKeepTheFitWeighted()
    {
        const std::vector<SeriesRun> runs{{RunParameters{5, 0, 50},
                                           {0, 710, 1420, 2130, 2840, 3550},
                                           PeriodsPerInterval{1},
                                           true},
                                          {RunParameters{5, 0, 100},
                                           {0, 1000, 2000, 3000, 4000, 5000},
                                           PeriodsPerInterval{1},
                                           true}};
        const SeriesFigures figures = seriesFigures(runs);
        QCOMPARE(*figures.pooledReadingSigmaS, 0.0);
        const GravityLesson lesson = gravityFromLength(lessonRuns(figures.rows));
        QVERIFY(lesson.fits);
        QCOMPARE(lesson.fits->weighting, GravityWeighting::ByUncertainty);
        QVERIFY(*lesson.fits->measured.uGMPerS2 > 0);
    }

    // A thousand lessons of five lengths, each timed every half period by a
    // hand that scatters each reading by 60 ms, on the 10 ms clock. An honest
    // u(g) holds the true g within +-u(g) in about 68 % of them, and the fit's
    // chi^2/nu is about 1.
    void uOfGIsHonest()
    {
        std::mt19937_64 random(20261216);
        std::normal_distribution<double> hand(0, 0.060);
        std::uniform_real_distribution<double> phase(0, 1);
        constexpr int Lessons = 1000;
        constexpr int Readings = 11;
        const int lengthsCm[] = {30, 50, 70, 90, 110};
        int within = 0;
        std::vector<double> chiSquares, uncertainties;
        for (int lesson = 0; lesson < Lessons; ++lesson) {
            std::vector<SeriesRun> runs;
            for (const int lengthCm : lengthsCm) {
                const RunParameters parameters{10, 0, lengthCm};
                const double halfS = *swingTheory(10, 0, lengthCm).periodS / 2;
                const double startS = phase(random) * halfS;
                std::vector<double> pressed;
                for (int k = 0; k < Readings; ++k)
                    pressed.push_back(startS + k * halfS + hand(random));
                std::sort(pressed.begin(), pressed.end());
                std::vector<std::int64_t> timesMs;
                // The clock reads the 10 ms tick a press falls in.
                const double firstMs = std::floor(pressed.front() * 100) * 10;
                for (const double s : pressed)
                    timesMs.push_back(
                        static_cast<std::int64_t>(std::floor(s * 100) * 10 - firstMs));
                runs.push_back({parameters, timesMs, PeriodsPerInterval{1}, true});
            }
            const SeriesFigures figures = seriesFigures(runs);
            const GravityLesson result = gravityFromLength(lessonRuns(figures.rows));
            QVERIFY(result.fits && result.fits->weighted());
            const GravityEstimate &g = result.fits->amplitudeCorrected;
            QVERIFY(g.uGMPerS2);
            within += std::abs(g.gMPerS2 - StandardGravityMPerS2) <= *g.uGMPerS2;
            chiSquares.push_back(*g.fit.reducedChiSquare);
            uncertainties.push_back(*g.uGMPerS2);
        }
        std::nth_element(chiSquares.begin(), chiSquares.begin() + Lessons / 2, chiSquares.end());
        const double coverage = double(within) / Lessons;
        const double medianChi = chiSquares[Lessons / 2];
        std::nth_element(uncertainties.begin(), uncertainties.begin() + Lessons / 2,
                         uncertainties.end());
        qInfo("true g within +-u(g): %.3f of lessons; median chi^2/nu %.3f, median u(g) %.4f",
              coverage, medianChi, uncertainties[Lessons / 2]);
        QVERIFY2(coverage >= 0.62 && coverage <= 0.74, qPrintable(QString::number(coverage)));
        QVERIFY2(medianChi >= 0.7 && medianChi <= 1.3, qPrintable(QString::number(medianChi)));
    }
};

QTEST_GUILESS_MAIN(TestReadingLine)
#include "tst_readingline.moc"
