// The angle graph on runs fed step by step as the main window feeds them, with
// no timer: a wrapped angle leaves no line across the plot, the exported
// picture is opaque white with black ink whatever the window's colours, and
// the columns repainted while following a run add up to a fresh picture.
#include "sim/Pendulum.h"
#include "sim/RunRecorder.h"
#include "ui/protocol/RunFigures.h"
#include "ui/results/ThetaGraph.h"

#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

const QColor CurveColour(0, 70, 160);
const QColor ExactColour(200, 110, 0);
const QColor Unpainted(255, 0, 255);

struct Swing {
    int angleDeg = 0;
    int speedCmPerS = 0;
    int lengthCm = 0;
    int durationMs = 0;
    int readingEveryMs = 0; // none at 0
};

// One run as the main window records it: a reset, the start with its first
// step and sample, then a step and a sample every 10 ms, readings on the way.
// The graph, if any, follows every 100 ms as the results window does.
void record(RunRecorder &recorder, const Swing &swing, ThetaGraph *graph = nullptr)
{
    PendulumState model;
    reset(model, swing.angleDeg, swing.speedCmPerS, swing.lengthCm);
    recorder.swingReset({swing.angleDeg, swing.speedCmPerS, swing.lengthCm});
    const auto step = [&] {
        advance(model, 10);
        recorder.stepped(model.stepSeconds, model.theta[1]);
        commitStep(model);
    };
    std::uint32_t clockMs = 0;
    recorder.runStarted();
    step();
    recorder.sampleTaken(clockMs, model.theta[0], model.omega[0]);
    for (int i = 1; i <= swing.durationMs / 10; ++i) {
        clockMs += 10;
        step();
        recorder.sampleTaken(clockMs, model.theta[0], model.omega[0]);
        if (swing.readingEveryMs > 0 && clockMs % swing.readingEveryMs == 0)
            recorder.readingTaken(clockMs);
        if (graph && i % 10 == 0) {
            graph->follow();
            QCoreApplication::processEvents();
        }
    }
}

// As the window saves it: the angle's picture on the graph's area, in its font.
QImage exported(const ThetaGraph &graph, const RunRecorder &recorder, qreal scale)
{
    QImage image(graph.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Unpainted);
    QPainter painter(&image);
    paintAngleFigure(painter, QRect(QPoint(), graph.size()), {recorder, graph.isExactShown()},
                     graph.font());
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Swing)

class TestThetaGraph : public QObject
{
    Q_OBJECT

private slots:
    void wrapLeavesNoLineAcross_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addRow("on screen") << false;
        QTest::addRow("exported") << true;
    }

    // Over the top the angle jumps from 180 to -180 degrees between two
    // samples; joined, they would make a line across the whole height.
    void wrapLeavesNoLineAcross()
    {
        QFETCH(bool, exporting);
        RunRecorder recorder;
        ThetaGraph graph(recorder);
        graph.resize(560, 240);
        record(recorder, {0, 200, 10, 6000, 0});
        graph.follow();
        const QImage frame = exporting ? exported(graph, recorder, 2) : graph.grab().toImage();
        int columnsWithCurve = 0;
        int longestRun = 0;
        for (int x = 0; x < frame.width(); ++x) {
            int run = 0;
            bool any = false;
            for (int y = 0; y < frame.height(); ++y) {
                const bool ink = frame.pixelColor(x, y) == CurveColour;
                any = any || ink;
                run = ink ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            columnsWithCurve += any;
        }
        QVERIFY2(columnsWithCurve > frame.width() / 2,
                 qPrintable(QString::number(columnsWithCurve)));
        QVERIFY2(longestRun < frame.height() / 4, qPrintable(QString::number(longestRun)));
    }

    void exportIsOpaqueWhiteWithBlackInk_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addRow("as on screen") << 1.0;
        QTest::addRow("twice as dense, as saved") << 2.0;
    }

    // The window's own colours are for the screen only.
    void exportIsOpaqueWhiteWithBlackInk()
    {
        QFETCH(qreal, scale);
        const QColor window(200, 220, 240), text(0, 128, 0);
        RunRecorder recorder;
        ThetaGraph graph(recorder);
        QPalette palette = graph.palette();
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, text);
        graph.setPalette(palette);
        graph.resize(400, 200);
        record(recorder, {30, 0, 50, 3000, 500});
        graph.follow();

        const QImage screen = graph.grab().toImage();
        QCOMPARE(screen.pixelColor(1, 1), window);
        const auto greenInk = [](const QColor &c) {
            return c.green() - c.red() > 40 && c.green() - c.blue() > 40;
        };
        const auto count = [](const QImage &image, const auto &accepts) {
            int found = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    found += accepts(image.pixelColor(x, y));
            return found;
        };
        QVERIFY(count(screen, greenInk) > 0);

        const QImage image = exported(graph, recorder, scale);
        QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
        QCOMPARE(count(image, [](const QColor &c) { return c == Unpainted; }), 0);
        QCOMPARE(count(image, [&](const QColor &c) { return c == window; }), 0);
        QCOMPARE(count(image, greenInk), 0);
        QVERIFY(count(image, [](const QColor &c) { return c == Qt::black; }) > 0);
        QVERIFY(count(image, [](const QColor &c) { return c == CurveColour; }) > 0);
        // The plot's frame is drawn in black: along the middle row, the first
        // ink right of the labels' margin.
        const int middle = image.height() / 2;
        bool frameFound = false;
        for (int x = int(30 * scale); x < int(60 * scale) && !frameFound; ++x)
            frameFound = image.pixelColor(x, middle) == Qt::black &&
                         image.pixelColor(x + int(4 * scale), middle) == Qt::white;
        QVERIFY(frameFound);
    }

    void followingAddsUpToAFreshPicture_data()
    {
        QTest::addColumn<Swing>("first");
        QTest::addColumn<Swing>("second");
        // The time scale grows several times and the readings come often.
        QTest::addRow("a long run with readings") << Swing{10, 0, 100, 25000, 1000} << Swing{};
        QTest::addRow("over the top") << Swing{0, 200, 10, 15000, 700} << Swing{};
        // The angle scale grows as the swing does, within the first second.
        QTest::addRow("pushed from rest") << Swing{0, 120, 80, 900, 0} << Swing{};
        QTest::addRow("pushed from rest, longer") << Swing{0, 120, 80, 8000, 0} << Swing{};
        // A new run starts over on a short time scale.
        QTest::addRow("a shorter second run")
            << Swing{30, 0, 100, 12000, 400} << Swing{5, 0, 40, 3000, 300};
    }

    void followingAddsUpToAFreshPicture()
    {
        QFETCH(Swing, first);
        QFETCH(Swing, second);
        RunRecorder recorder;
        ThetaGraph graph(recorder);
        graph.resize(560, 240);
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        record(recorder, first, &graph);
        if (second.durationMs > 0)
            record(recorder, second, &graph);
        graph.follow();
        QCoreApplication::processEvents();

        QPaintDevice *store = graph.backingStore()->paintDevice();
        QCOMPARE(store->devType(), int(QInternal::Image));
        const QImage onScreen = static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
        const QImage fresh = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A graph that sees the whole run at once: the same scales, grid,
        // labels and readings. Only its curve may differ by a few pixels, as
        // the newest columns are thinned again from where the last refresh stopped.
        ThetaGraph newGraph(recorder);
        newGraph.resize(graph.size());
        newGraph.follow();
        const QImage whole = newGraph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen.size(), fresh.size());
        QCOMPARE(whole.size(), fresh.size());
        int differing = 0;
        int differingBesideCurve = 0;
        int curve = 0;
        const QRgb curveRgb = CurveColour.rgb();
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x) {
                differing += onScreen.pixel(x, y) != fresh.pixel(x, y);
                differingBesideCurve += whole.pixel(x, y) != fresh.pixel(x, y) &&
                                        whole.pixel(x, y) != curveRgb &&
                                        fresh.pixel(x, y) != curveRgb;
                curve += fresh.pixel(x, y) == curveRgb;
            }
        QCOMPARE(differing, 0);
        QCOMPARE(differingBesideCurve, 0);
        QVERIFY(curve > fresh.width() / 2);
    }

    void exactMotionBeside_data()
    {
        QTest::addColumn<Swing>("swing");
        QTest::addRow("10 degrees, 100 cm") << Swing{10, 0, 100, 20000, 1000};
        QTest::addRow("over the top, 10 cm") << Swing{0, 200, 10, 8000, 0};
    }

    // Shown, the exact motion is dashed beside the model's curve, follows the
    // run as it does, breaks where the angle wraps, and close to the start
    // lies on the model's curve; taken off, the graph is as if it had never
    // been there.
    void exactMotionBeside()
    {
        QFETCH(Swing, swing);
        RunRecorder recorder;
        ThetaGraph graph(recorder);
        graph.resize(560, 240);
        graph.setExactShown(true);
        graph.show();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        record(recorder, swing, &graph);
        graph.follow();
        QCoreApplication::processEvents();

        QPaintDevice *store = graph.backingStore()->paintDevice();
        QCOMPARE(store->devType(), int(QInternal::Image));
        const QImage onScreen = static_cast<QImage *>(store)->convertToFormat(QImage::Format_RGB32);
        const QImage fresh = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(onScreen, fresh);

        const qreal scale = fresh.devicePixelRatio();
        const int plotTop = int(20 * scale), plotBottom = fresh.height() - int(34 * scale);
        int exactColumns = 0, longestRun = 0, nearModel = 0, farFromModel = 0;
        for (int x = 0; x < fresh.width(); ++x) {
            int run = 0;
            bool any = false;
            for (int y = plotTop; y < plotBottom; ++y) {
                const bool exact = fresh.pixelColor(x, y) == ExactColour;
                any = any || exact;
                run = exact ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
                // In the first eighth the two have not yet drifted apart; over
                // the top, where the curve is steep, a drift of a few
                // milliseconds still moves a pixel or two of it away.
                if (!exact || x > fresh.width() / 8)
                    continue;
                bool model = false;
                const int near = int(3 * scale);
                for (int dy = -near; dy <= near && !model; ++dy)
                    for (int dx = -near; dx <= near && !model; ++dx)
                        model = QRect(QPoint(), fresh.size()).contains(x + dx, y + dy) &&
                                fresh.pixelColor(x + dx, y + dy) == CurveColour;
                (model ? nearModel : farFromModel) += 1;
            }
            exactColumns += any;
        }
        QVERIFY2(exactColumns > fresh.width() / 3, qPrintable(QString::number(exactColumns)));
        QVERIFY2(longestRun < fresh.height() / 4, qPrintable(QString::number(longestRun)));
        QVERIFY2(nearModel > 5 * farFromModel,
                 qPrintable(QString("%1 near, %2 far").arg(nearModel).arg(farFromModel)));

        graph.setExactShown(false);
        QCoreApplication::processEvents();
        ThetaGraph plain(recorder);
        plain.resize(graph.size());
        plain.follow();
        QCOMPARE(graph.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(TestThetaGraph)
#include "tst_thetagraph.moc"
