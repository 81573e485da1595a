// The axis arithmetic every graph is drawn with. The scales of the angle graph
// are compared exactly: a scale one rounding error off moves a grid line by a
// pixel, or changes when the graph redraws itself.
#include "sim/AxisScale.h"

#include <QTest>
#include <limits>

// Table-driven checks of four axis functions: choosing a round step, widening a range to whole
// steps, listing the ticks and writing their labels, plus clipping a straight line to the box two
// axes span. Qt Test pairs each slot with the one of the same name ending in _data, runs that
// first to build the table, then calls the test once per row. The rows carry their values through
// Qt's meta-type system, so the non-Qt types used as columns are declared to it here, outside any
// namespace.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(AxisScale)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Seventeen significant digits tell any two doubles apart. With fewer, a failure by one rounding
// error could print the same numbers on both sides.
QByteArray describe(const AxisScale &axis)
{
    return QByteArray::number(axis.min, 'g', 17) + ".." + QByteArray::number(axis.max, 'g', 17) +
           " by " + QByteArray::number(axis.step, 'g', 17);
}

} // namespace

// The slots share their names with the functions under test, so the calls need the leading ::, or
// the name would find the slot instead.
class TestAxisScale : public QObject
{
    Q_OBJECT

private slots:
    // Expects the smallest 1, 2 or 5 times a power of ten that is not below the value: 123 lies
    // between 100 and 200 and gives 200.
    void niceStep_data()
    {
        // Cells must have exactly the column's type, which is why whole numbers are written 1.0
        // and not 1 in double columns.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addRow("a power of ten") << 1.0 << 1.0;
        QTest::addRow("two") << 2.0 << 2.0;
        QTest::addRow("up to two") << 1.01 << 2.0;
        QTest::addRow("up to five") << 2.5 << 5.0;
        QTest::addRow("up to ten") << 7.0 << 10.0;
        QTest::addRow("a tenth") << 0.1 << 0.1;
        QTest::addRow("a fifth is not rounded up") << 1.0 / 5 << 0.2;
        QTest::addRow("below a hundredth by a rounding error") << 0.00999999999999 << 0.01;
        QTest::addRow("hundreds") << 123.0 << 200.0;
        // Input with no usable size, whether zero, negative or not finite, gives a step of 1.
        QTest::addRow("zero") << 0.0 << 1.0;
        QTest::addRow("negative") << -3.0 << 1.0;
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0;
        QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << 1.0;
    }

    void niceStep()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QCOMPARE(::niceStep(value), step);
    }

    // The time axis runs from 0 in six steps, the angle axis from -L to L in
    // three steps each side, with the values the graph has always had.
    void roundAxis_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("steps");
        QTest::addColumn<AxisScale>("axis");
        QTest::addRow("time, the first second") << 0.0 << 1.0 << 6 << AxisScale{0, 1, 0.2};
        // Six times 0.2 in floating point, as the scale compares it.
        QTest::addRow("time, 1.2 s") << 0.0 << 1.2 << 6 << AxisScale{0, 6 * 0.2, 0.2};
        // 1.25 / 6 is about 0.208, just too much for a step of 0.2, so the step becomes 0.5 and
        // the end moves up to 1.5.
        QTest::addRow("time, just past 1.2 s") << 0.0 << 1.25 << 6 << AxisScale{0, 1.5, 0.5};
        QTest::addRow("time, 2.3 s") << 0.0 << 2.3 << 6 << AxisScale{0, 2.5, 0.5};
        QTest::addRow("time, on a whole step") << 0.0 << 25.0 << 6 << AxisScale{0, 25, 5};
        QTest::addRow("time, just past a step") << 0.0 << 26.0 << 6 << AxisScale{0, 30, 5};
        QTest::addRow("time, an hour") << 0.0 << 3600.0 << 6 << AxisScale{0, 4000, 1000};
        QTest::addRow("time, tiny") << 0.0 << 3e-7 << 6 << AxisScale{0, 6 * 5e-8, 5e-8};
        QTest::addRow("angle, one degree") << -1.0 << 1.0 << 6 << AxisScale{-1, 1, 0.5};
        QTest::addRow("angle, ten degrees") << -10.0 << 10.0 << 6 << AxisScale{-10, 10, 5};
        QTest::addRow("angle, 14.99") << -14.99 << 14.99 << 6 << AxisScale{-15, 15, 5};
        QTest::addRow("angle, sixty") << -60.0 << 60.0 << 6 << AxisScale{-60, 60, 20};
        // 179.8 / 6 is just under 30, which rounds up to 50, and both ends then move outwards to a
        // multiple of 50.
        QTest::addRow("angle, just under ninety") << -89.9 << 89.9 << 6 << AxisScale{-100, 100, 50};
        // The start need not be kept: 1.1 / 5 = 0.22 gives steps of 0.5, and 0.2 moves down to 0.
        QTest::addRow("arbitrary") << 0.2 << 1.3 << 5 << AxisScale{0, 1.5, 0.5};
        QTest::addRow("arbitrary, ends on steps") << 0.2 << 1.3 << 11 << AxisScale{0.2, 1.3, 0.1};
        QTest::addRow("all negative") << -7.0 << -2.0 << 5 << AxisScale{-7, -2, 1};
        // An empty range still yields an axis with some width, one step of 1.
        QTest::addRow("no width") << 3.0 << 3.0 << 4 << AxisScale{3, 4, 1};
        // Zero steps gives the result of a single step, 10 / 1.
        QTest::addRow("no steps asked") << 0.0 << 10.0 << 0 << AxisScale{0, 10, 10};
    }

    void roundAxis()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, steps);
        QFETCH(AxisScale, axis);
        const AxisScale got = ::roundAxis(low, high, steps);
        QVERIFY2(got == axis, describe(got) + ", expected " + describe(axis));
    }

    void tickValues_data()
    {
        QTest::addColumn<AxisScale>("axis");
        QTest::addColumn<std::vector<double>>("ticks");
        QTest::addRow("from zero")
            << AxisScale{0, 2.5, 0.5} << std::vector<double>{0, 0.5, 1, 1.5, 2, 2.5};
        QTest::addRow("round the circle")
            << AxisScale{-180, 180, 90} << std::vector<double>{-180, -90, 0, 90, 180};
        // Summed from the start, the third tick would be 0.6000000000000001 and
        // zero would miss zero.
        QTest::addRow("tenths across zero")
            << AxisScale{-0.3, 0.3, 0.1}
            << std::vector<double>{-3 * 0.1, -2 * 0.1, -0.1, 0, 0.1, 2 * 0.1, 3 * 0.1};
        QTest::addRow("the last is the end")
            << AxisScale{0, 6 * 0.2, 0.2}
            << std::vector<double>{0, 0.2, 0.4, 3 * 0.2, 0.8, 5 * 0.2, 6 * 0.2};
        // Axes that cannot be divided sensibly give an empty list; the last of these three would
        // otherwise need a billion and one ticks.
        QTest::addRow("no step") << AxisScale{0, 1, 0} << std::vector<double>{};
        QTest::addRow("backwards") << AxisScale{1, 0, 1} << std::vector<double>{};
        QTest::addRow("far too many") << AxisScale{0, 1e9, 1} << std::vector<double>{};
    }

    void tickValues()
    {
        QFETCH(AxisScale, axis);
        QFETCH(std::vector<double>, ticks);
        const std::vector<double> got = ::tickValues(axis);
        // A failed comparison leaves the slot, so the loop below can index both lists by the same
        // i.
        QCOMPARE(got.size(), ticks.size());
        // Compared with ==, because QCOMPARE lets doubles differ by a small relative error and
        // would hide the rounding errors these rows look for.
        for (std::size_t i = 0; i < got.size(); ++i)
            QVERIFY2(got[i] == ticks[i], qPrintable(QStringLiteral("tick %1 is %2, expected %3")
                                                        .arg(i)
                                                        .arg(got[i], 0, 'g', 17)
                                                        .arg(ticks[i], 0, 'g', 17)));
    }

    // The step sets the number of decimals, so that labels along one axis match: 2 is "2.0" on
    // steps of 0.5 but "2" on whole steps.
    void tickLabel_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<std::string>("label");
        // Wrapped in std::string because a bare literal would be stored as a QString and not fit
        // the column.
        QTest::addRow("whole steps") << 25.0 << 5.0 << std::string("25");
        QTest::addRow("a step of one") << 3.0 << 1.0 << std::string("3");
        QTest::addRow("halves") << 1.5 << 0.5 << std::string("1.5");
        QTest::addRow("whole value on halves") << 2.0 << 0.5 << std::string("2.0");
        QTest::addRow("fifths, summed") << 0.6000000000000001 << 0.2 << std::string("0.6");
        QTest::addRow("a tenth, as stored") << 0.30000000000000004 << 0.1 << std::string("0.3");
        QTest::addRow("twentieths") << 0.15 << 0.05 << std::string("0.15");
        QTest::addRow("thousandths") << 0.002 << 0.001 << std::string("0.002");
        // Steps of 5e-8 need eight decimals, and the label stays in plain notation without an
        // exponent.
        QTest::addRow("tiny") << 1.5e-7 << 5e-8 << std::string("0.00000015");
        QTest::addRow("negative") << -90.0 << 90.0 << std::string("-90");
        // A tick a rounding error below zero must not be labelled "-0.0".
        QTest::addRow("zero from below") << -1e-17 << 0.1 << std::string("0.0");
        QTest::addRow("large") << 4000.0 << 1000.0 << std::string("4000");
        QTest::addRow("a step of no size") << 2.0 << 0.0 << std::string("2");
    }

    void tickLabel()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(std::string, label);
        QCOMPARE(::tickLabel(value, step), label);
    }

    // The line is y = intercept + slope * x, and from and to are the x values between which it
    // stays in the box.
    void lineInside_data()
    {
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("slope");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // The box is 0..10 by 0..4.
        QTest::addRow("across the whole width") << 1.0 << 0.2 << true << 0.0 << 10.0;
        QTest::addRow("leaves through the top") << 0.0 << 1.0 << true << 0.0 << 4.0;
        // -2 + x reaches the bottom, 0, at x = 2 and the top, 4, at x = 6.
        QTest::addRow("enters through the bottom") << -2.0 << 1.0 << true << 2.0 << 6.0;
        QTest::addRow("falling") << 4.0 << -0.5 << true << 0.0 << 8.0;
        QTest::addRow("flat inside") << 3.0 << 0.0 << true << 0.0 << 10.0;
        QTest::addRow("flat on the edge") << 4.0 << 0.0 << true << 0.0 << 10.0;
        QTest::addRow("flat above") << 5.0 << 0.0 << false << 0.0 << 0.0;
        // -20 + x only reaches 0 at x = 20, past the right edge at 10. In rows without a span the
        // last two cells are fillers that are not compared.
        QTest::addRow("passes below") << -20.0 << 1.0 << false << 0.0 << 0.0;
        QTest::addRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << 1.0 << false << 0.0 << 0.0;
    }

    void lineInside()
    {
        QFETCH(double, intercept);
        QFETCH(double, slope);
        QFETCH(bool, inside);
        QFETCH(double, from);
        QFETCH(double, to);
        const std::optional<XSpan> span =
            ::lineInside(intercept, slope, AxisScale{0, 10, 2}, AxisScale{0, 4, 1});
        // Must come before the span is read: a mismatch ends the slot here, so an empty optional
        // is not dereferenced below.
        QCOMPARE(span.has_value(), inside);
        if (inside) {
            QCOMPARE(span->from, from);
            QCOMPARE(span->to, to);
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAxisScale)
#include "tst_axisscale.moc"
