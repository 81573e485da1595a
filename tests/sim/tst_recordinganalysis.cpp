// What a recording says, on recordings of the exact motion whose truth is
// known: the period, each half swing's amplitude, the decay and the period's
// growth with the amplitude; and the examples kept beside the tests.
#include "sim/RecordingAnalysis.h"
#include "sim/SwingTheory.h"
#include "sim/SyntheticRecording.h"

#include <QFile>
#include <QTest>
#include <numbers>

Q_DECLARE_METATYPE(RecordingFormat)
Q_DECLARE_METATYPE(SwingFriction)

namespace {

constexpr double Degree = std::numbers::pi / 180;

RecordingAnalysis analyse(const std::string &text)
{
    RecordingRead read = readRecordingText(text);
    if (!read.table) {
        RecordingAnalysis refused;
        refused.refusal = read.fault->reason;
        return refused;
    }
    const LayoutGuess guess = guessLayout(*read.table);
    SignalRead signal = recordingSignal(std::move(*read.table), guess.layout);
    if (!signal.signal) {
        RecordingAnalysis refused;
        refused.refusal = signal.fault->reason;
        return refused;
    }
    return analyseRecording(*signal.signal);
}

RecordingAnalysis analyse(const SwingRecipe &recipe, RecordingFormat format)
{
    return analyse(syntheticRecordingText(recipe, format));
}

// The amplitude a half swing of the analysis should have: a gyroscope's runs
// between turning points, as a true half swing does, and sweeps twice its
// amplitude; an angle's runs between passes through the bottom and peaks at
// the turning point within.
double trueAmplitude(const SyntheticSwing &swing, const HalfSwing &half, RecordingFormat format)
{
    const auto &truth = swing.halfSwings();
    const double middle = (half.startS + half.endS) / 2;
    for (const TrueHalfSwing &trueHalf : truth) {
        if (format == RecordingFormat::Gyroscope && trueHalf.startS <= middle &&
            middle < trueHalf.endS)
            return trueHalf.amplitudeRad;
        if (format != RecordingFormat::Gyroscope &&
            std::abs(trueHalf.endS - half.amplitudeTimeS) < (trueHalf.endS - trueHalf.startS) / 4)
            return trueHalf.endRad;
    }
    return 0;
}

void addFormats(const char *name, const SwingRecipe &recipe, double gyroNoise, double cmNoise,
                double degNoise)
{
    SwingRecipe gyro = recipe, positions = recipe, angle = recipe;
    gyro.noise = gyroNoise;
    positions.noise = cmNoise;
    angle.noise = degNoise;
    // A video's 30 frames a second against a phone's 100 samples.
    positions.sampleRateHz = angle.sampleRateHz = 30;
    QTest::addRow("%s, gyroscope", name) << gyro << RecordingFormat::Gyroscope;
    QTest::addRow("%s, positions", name) << positions << RecordingFormat::Positions;
    QTest::addRow("%s, angle", name) << angle << RecordingFormat::Angle;
}

} // namespace

Q_DECLARE_METATYPE(SwingRecipe)

class TestRecordingAnalysis : public QObject
{
    Q_OBJECT

private slots:
    // Without friction every period is the exact T(amplitude).
    void periodWithinItsUncertainty_data()
    {
        QTest::addColumn<SwingRecipe>("recipe");
        QTest::addColumn<RecordingFormat>("format");
        addFormats("20 degrees, 1 m, noisy", {.lengthCm = 100, .amplitudeDeg = 20}, 0.05, 0.2, 0.3);
        addFormats("60 degrees, 25 cm, noisy", {.lengthCm = 25, .amplitudeDeg = 60, .seed = 3},
                   0.05, 0.2, 0.3);
        addFormats("5 degrees, 2 m, clean", {.lengthCm = 200, .amplitudeDeg = 5}, 0, 0, 0);
    }
    void periodWithinItsUncertainty()
    {
        QFETCH(SwingRecipe, recipe);
        QFETCH(RecordingFormat, format);
        const RecordingAnalysis analysis = analyse(recipe, format);
        QVERIFY(!analysis.refusal);
        const double truth = exactPeriodS(recipe.lengthCm, recipe.amplitudeDeg * Degree);
        QVERIFY(analysis.periodUncertaintyS);
        const double u = *analysis.periodUncertaintyS;
        // One standard uncertainty; twice it holds 95 % of honest results.
        QVERIFY2(std::abs(analysis.periodS - truth) <= 2 * u,
                 qPrintable(QString("T %1 s, truth %2 s, u %3 s")
                                .arg(analysis.periodS, 0, 'g', 10)
                                .arg(truth, 0, 'g', 10)
                                .arg(u)));
        QVERIFY2(u < 2e-4 * truth, qPrintable(QString("u %1 s").arg(u)));
    }

    // A noisy sample at an event moves it by its noise over the signal's
    // slope there: omega' = (g/L) sin A at a turning point, theta' =
    // 2 w0 sin(A/2) at the bottom. The short line through the samples about
    // each event must do better than one sample can.
    void eventsTimedFinerThanOneSample_data()
    {
        QTest::addColumn<SwingRecipe>("recipe");
        QTest::addColumn<RecordingFormat>("format");
        addFormats("20 degrees, 1 m", {.lengthCm = 100, .amplitudeDeg = 20, .seed = 4}, 0.05, 0.3,
                   0.3);
    }
    void eventsTimedFinerThanOneSample()
    {
        QFETCH(SwingRecipe, recipe);
        QFETCH(RecordingFormat, format);
        const RecordingAnalysis analysis = analyse(recipe, format);
        QVERIFY(!analysis.refusal && analysis.eventSigmaS);
        const double amplitude = recipe.amplitudeDeg * Degree;
        const double g = StandardGravityMPerS2, lengthM = recipe.lengthCm / 100;
        const double w0 = std::sqrt(g / lengthM);
        const double oneSampleS =
            format == RecordingFormat::Gyroscope
                ? recipe.noise / (g / lengthM * std::sin(amplitude))
            : format == RecordingFormat::Angle
                ? recipe.noise * Degree / (2 * w0 * std::sin(amplitude / 2))
                : recipe.noise / recipe.lengthCm / (2 * w0 * std::sin(amplitude / 2));
        QVERIFY2(
            *analysis.eventSigmaS < oneSampleS / 2,
            qPrintable(QString("%1 s against %2 s").arg(*analysis.eventSigmaS).arg(oneSampleS)));
    }

    void amplitudeOfEachHalfSwing_data()
    {
        QTest::addColumn<SwingRecipe>("recipe");
        QTest::addColumn<RecordingFormat>("format");
        addFormats("none", {.amplitudeDeg = 30, .durationS = 30}, 0, 0, 0);
        addFormats("viscous",
                   {.amplitudeDeg = 40,
                    .friction = SwingFriction::Viscous,
                    .decayTimeS = 30,
                    .durationS = 40},
                   0, 0, 0);
        addFormats("dry", {.amplitudeDeg = 20, .friction = SwingFriction::Dry, .lossDegPerS = 0.3},
                   0, 0, 0);
    }
    void amplitudeOfEachHalfSwing()
    {
        QFETCH(SwingRecipe, recipe);
        QFETCH(RecordingFormat, format);
        const RecordingAnalysis analysis = analyse(recipe, format);
        QVERIFY(!analysis.refusal);
        const SyntheticSwing swing(recipe);
        QVERIFY(analysis.halfSwings.size() + 4 >= swing.halfSwings().size() * 9 / 10);
        for (const HalfSwing &half : analysis.halfSwings) {
            const double truth = trueAmplitude(swing, half, format);
            QVERIFY2(std::abs(half.amplitudeRad / truth - 1) < 0.01,
                     qPrintable(QString("at %1 s: %2 deg, truth %3 deg")
                                    .arg(half.amplitudeTimeS)
                                    .arg(half.amplitudeRad / Degree)
                                    .arg(truth / Degree)));
        }
    }

    void decay_data()
    {
        QTest::addColumn<SwingRecipe>("recipe");
        QTest::addColumn<RecordingFormat>("format");
        addFormats("viscous, tau 40 s",
                   {.amplitudeDeg = 30,
                    .friction = SwingFriction::Viscous,
                    .decayTimeS = 40,
                    .durationS = 80},
                   0.03, 0.1, 0.2);
        addFormats("viscous, tau 300 s",
                   {.amplitudeDeg = 15,
                    .friction = SwingFriction::Viscous,
                    .decayTimeS = 300,
                    .durationS = 120,
                    .seed = 5},
                   0.03, 0.1, 0.2);
        addFormats("dry",
                   {.amplitudeDeg = 20,
                    .friction = SwingFriction::Dry,
                    .lossDegPerS = 0.25,
                    .durationS = 60,
                    .seed = 7},
                   0.03, 0.1, 0.2);
    }
    void decay()
    {
        QFETCH(SwingRecipe, recipe);
        QFETCH(RecordingFormat, format);
        const RecordingAnalysis analysis = analyse(recipe, format);
        QVERIFY(!analysis.refusal);
        const DecayFits &decay = analysis.decay;
        if (recipe.friction == SwingFriction::Dry) {
            QVERIFY(decay.linearFitsBetter);
            QVERIFY(decay.amplitudeLossRadPerS);
            QVERIFY(std::abs(*decay.amplitudeLossRadPerS / (recipe.lossDegPerS * Degree) - 1) <
                    0.05);
            return;
        }
        QVERIFY(!decay.linearFitsBetter);
        QVERIFY(decay.decayTimeS && decay.qualityFactor);
        QVERIFY2(std::abs(*decay.decayTimeS / recipe.decayTimeS - 1) < 0.05,
                 qPrintable(QString("tau %1 s").arg(*decay.decayTimeS)));
        const double period = exactPeriodS(recipe.lengthCm, 0);
        QVERIFY(std::abs(*decay.qualityFactor / (std::numbers::pi * recipe.decayTimeS / period) -
                         1) < 0.06);
    }

    // T(25 deg) / T(5 deg) from two frictionless recordings; and from the
    // windows of one that decays from 40 to 8 degrees, T0 and how much longer
    // the widest swings took, against the exact curve.
    void periodAgainstAmplitude_data()
    {
        QTest::addColumn<RecordingFormat>("format");
        QTest::addColumn<double>("noise");
        QTest::addRow("gyroscope") << RecordingFormat::Gyroscope << 0.02;
        QTest::addRow("angle") << RecordingFormat::Angle << 0.05;
    }
    void periodAgainstAmplitude()
    {
        QFETCH(RecordingFormat, format);
        QFETCH(double, noise);
        SwingRecipe wide{.lengthCm = 90, .amplitudeDeg = 25, .noise = noise};
        SwingRecipe narrow = wide;
        narrow.amplitudeDeg = 5;
        narrow.seed = 2;
        const double measured = analyse(wide, format).periodS / analyse(narrow, format).periodS;
        const double exact = exactPeriodS(90, 25 * Degree) / exactPeriodS(90, 5 * Degree);
        QVERIFY2(
            std::abs(measured / exact - 1) < 0.001,
            qPrintable(QString("%1 against %2").arg(measured, 0, 'g', 8).arg(exact, 0, 'g', 8)));

        const SwingRecipe decaying{.lengthCm = 90,
                                   .amplitudeDeg = 40,
                                   .friction = SwingFriction::Viscous,
                                   .decayTimeS = 100,
                                   .durationS = 160,
                                   .noise = noise};
        const RecordingAnalysis analysis = analyse(decaying, format);
        QVERIFY(!analysis.refusal);
        QVERIFY(analysis.windows.size() >= 10);
        QVERIFY(analysis.smallSwingPeriodS);
        QVERIFY(std::abs(*analysis.smallSwingPeriodS / smallSwingPeriodS(90) - 1) < 0.001);
        // 40 to 8 degrees lengthen the period by about 3 %; measured to a tenth of a point.
        QVERIFY(*analysis.predictedLengtheningPercent > 2.5);
        QVERIFY2(std::abs(*analysis.measuredLengtheningPercent -
                          *analysis.predictedLengtheningPercent) < 0.1,
                 qPrintable(QString("%1 % against %2 %")
                                .arg(*analysis.measuredLengtheningPercent)
                                .arg(*analysis.predictedLengtheningPercent)));
    }

    // Held still for 5 s, then a swing that dry friction stops at 45 s: the
    // span analysed starts at the release and ends where the swing's fastest
    // omega, w0 A, is down to a few times the noise of a sample.
    void trimsTheHoldAndTheStop()
    {
        const SwingRecipe recipe{.amplitudeDeg = 15,
                                 .friction = SwingFriction::Dry,
                                 .lossDegPerS = 0.375,
                                 .heldS = 5,
                                 .durationS = 60,
                                 .noise = 0.02};
        const RecordingAnalysis analysis = analyse(recipe, RecordingFormat::Gyroscope);
        QVERIFY(!analysis.refusal);
        const double halfPeriod = exactPeriodS(100, 0) / 2;
        QVERIFY2(analysis.steadyStartS > 5 - 0.01 && analysis.steadyStartS < 5 + 2.01 * halfPeriod,
                 qPrintable(QString::number(analysis.steadyStartS)));
        const double amplitudeAtEnd = (15 - 0.375 * (analysis.steadyEndS - 5)) * Degree;
        const double fastestOmega = 2 * std::numbers::pi / exactPeriodS(100, 0) * amplitudeAtEnd;
        QVERIFY2(
            fastestOmega > 2 * recipe.noise && fastestOmega < 10 * recipe.noise,
            qPrintable(
                QString("ends at %1 s, w0 A %2 rad/s").arg(analysis.steadyEndS).arg(fastestOmega)));
    }

    void tooLittleSwingRefused_data()
    {
        QTest::addColumn<SwingRecipe>("recipe");
        QTest::addColumn<QString>("reason");
        QTest::addRow("a single swing")
            << SwingRecipe{.durationS = 2.5}
            << "ustálených polkmitov nad šumom: 2, treba aspoň 4";
        QTest::addRow("a bob at rest")
            << SwingRecipe{.amplitudeDeg = 0, .noise = 0.01}
            << "ustálených polkmitov nad šumom: 0, treba aspoň 4";
    }
    void tooLittleSwingRefused()
    {
        QFETCH(SwingRecipe, recipe);
        QFETCH(QString, reason);
        const RecordingAnalysis analysis = analyse(recipe, RecordingFormat::Gyroscope);
        QVERIFY(analysis.refusal);
        QCOMPARE(QString::fromStdString(analysis.refusal->slovak()), reason);
    }

    // The files kept are what their recipes make, and read to their truth.
    void examples_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < exampleRecordings().size(); ++i)
            QTest::addRow("%s", exampleRecordings()[i].fileName) << int(i);
    }
    void examples()
    {
        QFETCH(int, index);
        const ExampleRecording &example = exampleRecordings()[std::size_t(index)];
        QFile file(QString(RECORDINGS_DIR) + "/" + example.fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const std::string made = syntheticRecordingText(example.recipe, example.format);
        QVERIFY2(text.toStdString() == made, "run make_example_recordings tests/sim/recordings");
        const RecordingAnalysis analysis = analyse(made);
        QVERIFY(!analysis.refusal);
        const SyntheticSwing swing(example.recipe);
        // Their periods lengthen with the amplitude: the truth is the mean of
        // the true half swings' periods within the span analysed.
        double sum = 0;
        int count = 0;
        for (const TrueHalfSwing &half : swing.halfSwings()) {
            if (half.startS >= analysis.steadyStartS - 0.3 &&
                half.endS <= analysis.steadyEndS + 0.3) {
                sum += 2 * (half.endS - half.startS);
                ++count;
            }
        }
        QVERIFY(count >= 10);
        QVERIFY2(std::abs(analysis.periodS / (sum / count) - 1) < 0.002,
                 qPrintable(QString("%1 against %2").arg(analysis.periodS).arg(sum / count)));
    }
};

QTEST_APPLESS_MAIN(TestRecordingAnalysis)
#include "tst_recordinganalysis.moc"
