// The plot layer every graph is drawn with, on images: where data lands in
// pixels and back, labels that stay inside their area, curves that break where
// told and stay inside the frame, markers, error bars, a fitted line, and the
// still layer that is drawn again only when it must be.
#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotLayer.h"
#include "ui/plot/PlotPainter.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <cmath>

Q_DECLARE_METATYPE(AxisScale)

namespace {

const QColor Untouched(255, 0, 255);

// A 200 x 100 area whose plot is 180 x 80 (x 0..10, y 0..4): 18 px a unit
// across, 20 px a unit up.
PlotFrame boxFrame()
{
    return PlotFrame(QRect(0, 0, 200, 100), QMargins(10, 10, 10, 10), AxisScale{0, 10, 2},
                     AxisScale{0, 4, 1});
}

QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Untouched);
    return image;
}

// Ink of this colour within a pixel of where a line through the point lands.
bool inkNear(const QImage &image, const QPointF &point, const QColor &colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint pixel(int(std::floor(point.x())) + dx, int(std::floor(point.y())) + dy);
            if (image.rect().contains(pixel) && image.pixelColor(pixel) == colour)
                return true;
        }
    return false;
}

// The screen's pens, one device pixel wide and aliased: what the painter's
// tests count is where a line lands, not how a wider one is smoothed.
PlotStyle screenStyle()
{
    return PlotStyle::screen(QApplication::palette());
}

int countColour(const QImage &image, const QRect &region, const QColor &colour)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    void mapsBothWays_data()
    {
        QTest::addColumn<QRect>("plot");
        QTest::addColumn<AxisScale>("y");
        QTest::addColumn<QPointF>("data");
        QTest::addColumn<QPointF>("pixel");
        const QRect even(10, 10, 180, 80), odd(10, 10, 180, 81);
        const AxisScale swing{-1, 1, 0.5};
        QTest::addRow("left end") << even << swing << QPointF(0, 0) << QPointF(10, 49.5);
        QTest::addRow("right end is the edge past the last column")
            << even << swing << QPointF(10, 0) << QPointF(190, 49.5);
        QTest::addRow("top") << even << swing << QPointF(5, 1) << QPointF(100, 9.5);
        QTest::addRow("bottom") << even << swing << QPointF(5, -1) << QPointF(100, 89.5);
        // An odd height has a middle row of its own.
        QTest::addRow("odd height, middle") << odd << swing << QPointF(2.5, 0) << QPointF(55, 50.5);
        QTest::addRow("odd height, top") << odd << swing << QPointF(2.5, 1) << QPointF(55, 10);
        QTest::addRow("from zero up")
            << odd << AxisScale{0, 4, 1} << QPointF(7.5, 1) << QPointF(145, 70.75);
        QTest::addRow("outside the range")
            << even << swing << QPointF(-5, 3) << QPointF(-80, -70.5);
    }

    void mapsBothWays()
    {
        QFETCH(QRect, plot);
        QFETCH(AxisScale, y);
        QFETCH(QPointF, data);
        QFETCH(QPointF, pixel);
        const QRect area = plot.adjusted(-10, -10, 10, 10);
        const PlotFrame frame(area, QMargins(10, 10, 10, 10), AxisScale{0, 10, 2}, y);
        QCOMPARE(frame.plot(), plot);
        QCOMPARE(frame.map(data), pixel);
        QCOMPARE(frame.unmap(pixel), data);
    }

    // Margins sized from the font hold every label and title: nothing is
    // drawn outside the area, however wide the labels.
    void fittedMarginsHoldEveryLabel_data()
    {
        QTest::addColumn<AxisScale>("x");
        QTest::addColumn<AxisScale>("y");
        QTest::addColumn<QString>("xTitle");
        QTest::addColumn<QString>("yTitle");
        QTest::addRow("time and swing") << AxisScale{0, 25, 5} << AxisScale{-10, 10, 5}
                                        << QStringLiteral("t [s]") << QStringLiteral("θ [°]");
        QTest::addRow("long runs, fine energies")
            << AxisScale{0, 4000, 1000} << AxisScale{-0.0015, 0.0015, 0.0005}
            << QStringLiteral("t [s]") << QStringLiteral("E [J]");
        QTest::addRow("wide numbers both ways")
            << AxisScale{-200000, 200000, 100000} << AxisScale{0, 1200000, 200000}
            << QStringLiteral("L [cm]") << QStringLiteral("T² [s²]");
    }

    void fittedMarginsHoldEveryLabel()
    {
        QFETCH(AxisScale, x);
        QFETCH(AxisScale, y);
        QFETCH(QString, xTitle);
        QFETCH(QString, yTitle);
        const QFont font = QApplication::font();
        const QRect area(30, 30, 400, 240);
        const PlotFrame frame(area, PlotFrame::marginsFor(QFontMetrics(font), x, y), x, y);
        QVERIFY(frame.isDrawable());
        QImage image = blankImage(QSize(460, 300));
        {
            QPainter painter(&image);
            PlotPainter(painter, frame, PlotStyle::print(), font).drawAxes(xTitle, yTitle);
        }
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column)
                if (!area.contains(column, row))
                    QVERIFY2(image.pixelColor(column, row) == Untouched,
                             qPrintable(QStringLiteral("ink at %1, %2").arg(column).arg(row)));
    }

    // A break leaves no line between the pieces; a point alone between two
    // breaks still shows.
    void curveBreaksWhereTold()
    {
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const QPointF points[] = {{0.5, 2}, {3, 2},    PlotBreak, {6, 1},
                                  {8, 3},   PlotBreak, {9, 3.5},  PlotBreak};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawCurve(points, screenStyle().curvePen(0));
        }
        const QColor curve = style.curveColours[0];
        QVERIFY(inkNear(image, frame.map({2, 2}), curve));
        QVERIFY(inkNear(image, frame.map({7, 2}), curve));
        const QRect gap(int(frame.mapX(3)) + 2, frame.plot().top(),
                        int(frame.mapX(6)) - int(frame.mapX(3)) - 4, frame.plot().height());
        QCOMPARE(countColour(image, gap, curve), 0);
        QVERIFY(inkNear(image, frame.map({9, 3.5}), curve));
        const int after = int(frame.mapX(8)) + 2;
        const QRect lone(after, frame.plot().top(), frame.plot().right() - after, 80);
        QCOMPARE(countColour(image, lone, curve), 1);
    }

    void dashedCurveHasGaps()
    {
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const QPointF points[] = {{0, 2}, {10, 2}};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawCurve(points, screenStyle().dashedCurvePen(1));
        }
        const int row = int(std::floor(frame.mapY(2)));
        const QRect line(frame.plot().left() + 1, row - 1, frame.plot().width() - 2, 3);
        const int inked = countColour(image, line, style.curveColours[1]);
        QVERIFY2(inked > line.width() / 3 && inked < line.width() * 4 / 5,
                 qPrintable(QString::number(inked)));
    }

    // Data far off the scale is cut at the frame, which stays whole.
    void curveStaysInsideTheFrame()
    {
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const QPointF points[] = {{2, -50}, {5, 60}, {8, -50}};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawAxes(QString(), QString());
            plot.drawCurve(points, screenStyle().curvePen(0));
        }
        const QRect inside = frame.plot().adjusted(1, 1, -1, -1);
        QVERIFY(countColour(image, inside, style.curveColours[0]) > 0);
        QCOMPARE(countColour(image, image.rect(), style.curveColours[0]),
                 countColour(image, inside, style.curveColours[0]));
        const QRect &plot = frame.plot();
        for (int x = plot.left(); x <= plot.right(); ++x) {
            QCOMPARE(image.pixelColor(x, plot.top()), style.ink);
            QCOMPARE(image.pixelColor(x, plot.bottom()), style.ink);
        }
    }

    // One line a pixel column however many markers fall in it, on the marker's x.
    void markersShareAColumn()
    {
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const double xs[] = {1, 1.01, 1.02, 5, 11};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawMarkers(xs);
        }
        const int middle = frame.plot().center().y();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, middle) == style.marker)
                columns << x;
        QCOMPARE(columns, (QList<int>{int(std::round(frame.mapX(1))), int(frame.mapX(5))}));
        // Numbered in the top row, above the plot.
        QVERIFY(countColour(image, QRect(0, 0, 200, frame.plot().top()), style.marker) == 0);
        bool numbered = false;
        for (int y = 0; y < frame.plot().top(); ++y)
            for (int x = 0; x < image.width(); ++x)
                numbered = numbered || image.pixelColor(x, y).red() > image.pixelColor(x, y).blue();
        QVERIFY(numbered);
    }

    void fittedLineIsCutAtThePlot_data()
    {
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("slope");
        QTest::addColumn<QPointF>("on");
        QTest::addRow("leaves through the top") << 0.0 << 1.0 << QPointF(2, 2);
        QTest::addRow("falling across") << 4.0 << -0.3 << QPointF(9, 1.3);
        QTest::addRow("steep") << -1000.0 << 500.0 << QPointF(2.004, 2);
    }

    void fittedLineIsCutAtThePlot()
    {
        QFETCH(double, intercept);
        QFETCH(double, slope);
        QFETCH(QPointF, on);
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawLine(intercept, slope, screenStyle().curvePen(2));
        }
        QVERIFY(inkNear(image, frame.map(on), style.curveColours[2]));
        const QRect inside = frame.plot().adjusted(1, 1, -1, -1);
        QCOMPARE(countColour(image, image.rect(), style.curveColours[2]),
                 countColour(image, inside, style.curveColours[2]));
    }

    void everyCurvePenFollowsTheStyle_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("cosmetic");
        QTest::addColumn<qreal>("width");
        const char *names[] = {"solid", "dashed", "light"};
        for (int pen = 0; pen < 3; ++pen) {
            QTest::addRow("%s on the screen", names[pen]) << pen << false << (pen != 1) << 1.0;
            QTest::addRow("%s in print", names[pen]) << pen << true << false << 1.5;
        }
    }

    // On the screen one pixel, in print as wide as the style says, whichever
    // curve or line of whichever graph it draws.
    void everyCurvePenFollowsTheStyle()
    {
        QFETCH(int, pen);
        QFETCH(bool, print);
        QFETCH(bool, cosmetic);
        QFETCH(qreal, width);
        const PlotStyle style = print ? PlotStyle::print() : screenStyle();
        for (int index = 0; index < 3; ++index) {
            const QPen drawn = pen == 0   ? style.curvePen(index)
                               : pen == 1 ? style.dashedCurvePen(index)
                                          : style.lightCurvePen(index);
            QCOMPARE(drawn.isCosmetic(), cosmetic);
            QCOMPARE(drawn.widthF(), width);
            QCOMPARE(drawn.style() == Qt::SolidLine, pen != 1);
        }
    }

    void errorBarsSpanTheError()
    {
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const PlotErrorPoint points[] = {{5, 2, 1}, {8, 2, 0}};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawErrorBars(points, style.inkPen());
        }
        for (double y : {1.0, 1.5, 2.0, 2.5, 3.0})
            QVERIFY2(inkNear(image, frame.map({5, y}), style.ink), qPrintable(QString::number(y)));
        QVERIFY(!inkNear(image, frame.map({5, 3.4}), style.ink));
        QVERIFY(!inkNear(image, frame.map({5, 0.6}), style.ink));
        // No error, no bar: the point alone.
        QVERIFY(inkNear(image, frame.map({8, 2}), style.ink));
        QVERIFY(!inkNear(image, frame.map({8, 2.4}), style.ink));
    }

    // A real pendulum's point is a ring the plot shows through, beside the
    // model's filled dot, whether or not its bar passes through it.
    void realPointsAreHollow_data()
    {
        QTest::addColumn<double>("error");
        QTest::addRow("without a bar") << 0.0;
        QTest::addRow("with a bar") << 1.0;
    }

    void realPointsAreHollow()
    {
        QFETCH(double, error);
        const PlotFrame frame = boxFrame();
        const PlotStyle style = PlotStyle::print();
        QImage image = blankImage(QSize(200, 100));
        const PlotErrorPoint points[] = {{3, 2, error, false}, {7, 2, error, true}};
        {
            QPainter painter(&image);
            PlotPainter plot(painter, frame, style, QApplication::font());
            plot.drawBackground();
            plot.drawErrorBars(points, style.inkPen());
        }
        // Beside the centre, off the bar's column: ink in the dot, the plot's
        // fill inside the ring, and ink on the ring itself.
        const QPointF model = frame.map({3, 2}), real = frame.map({7, 2});
        QCOMPARE(image.pixelColor((model + QPointF(-1.5, 0)).toPoint()), style.ink);
        QCOMPARE(image.pixelColor((real + QPointF(-1.5, 0)).toPoint()), style.plotFill);
        QVERIFY(inkNear(image, real + QPointF(-3.5, 0), style.ink));
        QVERIFY(inkNear(image, real + QPointF(3.5, 0), style.ink));
    }

    // The still layer is drawn again only when invalidated or when the size
    // or the screen's density changes, and shows what was drawn at any density.
    void stillLayerRedrawsOnlyWhenItMust()
    {
        PlotLayer layer;
        int draws = 0;
        const auto paintOn = [&](QImage &image, const QSize &size, qreal ratio) {
            image.setDevicePixelRatio(ratio);
            QPainter painter(&image);
            layer.paint(painter, size, ratio, [&](QPainter &still) {
                ++draws;
                still.fillRect(QRect(QPoint(), size), Qt::darkGreen);
            });
        };
        QImage image = blankImage(QSize(40, 30));
        paintOn(image, QSize(40, 30), 1);
        QCOMPARE(draws, 1);
        QCOMPARE(image.pixelColor(39, 29), QColor(Qt::darkGreen));
        paintOn(image, QSize(40, 30), 1);
        QCOMPARE(draws, 1);
        layer.invalidate();
        paintOn(image, QSize(40, 30), 1);
        QCOMPARE(draws, 2);
        paintOn(image, QSize(20, 30), 1);
        QCOMPARE(draws, 3);
        QImage dense = blankImage(QSize(40, 60));
        paintOn(dense, QSize(20, 30), 2);
        QCOMPARE(draws, 4);
        QCOMPARE(dense.pixelColor(39, 59), QColor(Qt::darkGreen));
    }
};

QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
