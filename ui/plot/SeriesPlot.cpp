/*
 * Paints the two graphs of a series, tells whether their error bars are hidden by the marks, and
 * draws the legend row. For each graph one helper finds the axes and another turns the lesson's
 * points into error points; both the painting and the hidden-bar test go through this pair, so the
 * test measures the scale that is painted. Axes come first, because the frame's margins are fitted
 * to their labels. Then the lines are drawn and the measured points last, on top.
 */
#include "ui/plot/SeriesPlot.h"

#include "sim/AxisScale.h"
#include "ui/plot/PlotFrame.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/PlotStyle.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Enough samples that the curve looks smooth at any width a window has.
constexpr int CurveSamples = 180;

// The frame of these axes on the area; none where the area is too small for a
// plot, which is then only filled.
std::optional<PlotFrame> frameOn(QPainter &painter, const QRect &area, const AxisScale &x,
                                 const AxisScale &y, const PlotStyle &style, const QFont &font)
{
    const PlotFrame frame(area, PlotFrame::marginsFor(QFontMetrics(font), x, y), x, y);
    if (frame.isDrawable())
        return frame;
    // Filled here, so a caller that gets no frame can simply return with the area already covered.
    painter.fillRect(area, style.background);
    return std::nullopt;
}

std::pair<AxisScale, AxisScale> gravityAxes(const GravityLesson &lesson)
{
    // These floors give both axes an extent even when the lesson has no points.
    double maxX = 0.1, maxY = 0.1;
    for (const LengthPoint &point : lesson.points) {
        maxX = std::max(maxX, point.lengthM);
        // The bar's top counts, not just the point: 4.0 with an uncertainty of 0.2 needs 4.2,
        // which the 5 % of headroom below makes 4.41 before rounding.
        maxY = std::max(maxY, point.periodSquaredS2 + point.periodSquaredUncertaintyS2.value_or(0));
    }
    return {roundAxis(0, maxX * 1.05, 5), roundAxis(0, maxY * 1.05, 5)};
}

std::vector<PlotErrorPoint> gravityPoints(const GravityLesson &lesson)
{
    std::vector<PlotErrorPoint> points;
    for (const LengthPoint &point : lesson.points)
        points.push_back({point.lengthM, point.periodSquaredS2,
                          point.periodSquaredUncertaintyS2.value_or(0), point.real});
    return points;
}

std::pair<AxisScale, AxisScale> amplitudeAxes(const std::vector<AmplitudePoint> &points,
                                              const std::vector<RatioCurveSample> &curve)
{
    // With no points the x axis is asked for 0 to 33 degrees, and the y axis still spans 1 to 1.02
    // at least.
    double maxDeg = 30, low = 1, high = 1.02;
    for (const AmplitudePoint &point : points) {
        maxDeg = std::max(maxDeg, point.amplitudeDeg);
        const double error = point.periodRatioUncertainty.value_or(0);
        low = std::min(low, point.periodRatio - error);
        // The exact ratio at the point's own amplitude counts too, so the curve beside a measured
        // point stays in view even if the measurement lies below it.
        high = std::max({high, point.periodRatio + error, point.exactRatio});
    }
    // A tenth of headroom, but never past 180 degrees: 170 would ask for 187 and gets 180.
    const AxisScale x = roundAxis(0, std::min(180.0, maxDeg * 1.1), 6);
    // The x axis must be settled first: the exact ratio grows without bound towards 180 degrees,
    // so samples beyond the axis's end would stretch the y scale and flatten the measured points.
    for (const RatioCurveSample &sample : curve)
        if (sample.amplitudeDeg <= x.max)
            high = std::max(high, sample.exactRatio);
    return {x, roundAxis(std::min(low, 1.0) - 0.005, high + 0.005, 5)};
}

std::vector<PlotErrorPoint> amplitudePoints(const std::vector<AmplitudePoint> &points)
{
    std::vector<PlotErrorPoint> bars;
    for (const AmplitudePoint &point : points)
        bars.push_back({point.amplitudeDeg, point.periodRatio,
                        point.periodRatioUncertainty.value_or(0), point.real});
    return bars;
}

// A bar that ends inside its point's mark does not show: what a reader of
// the graph must be told.
BarsInMarks barsInMarks(const QRect &area, const AxisScale &x, const AxisScale &y,
                        const std::vector<PlotErrorPoint> &points, const QFont &font)
{
    // Built as frameOn builds it; the answer holds for a painted graph only if area and font are
    // the same as there.
    const PlotFrame frame(area, PlotFrame::marginsFor(QFontMetrics(font), x, y), x, y);
    int hidden = 0, shown = 0;
    for (const PlotErrorPoint &point : points) {
        // Written as a negated comparison so that a NaN error is skipped along with zero.
        if (!(point.yError > 0))
            continue;
        // Half the bar in pixels, from the point to its upper end. At 3 pixels it shows past a
        // filled disc of radius 2.5 but counts as hidden by a ring, whose limit is 3.5.
        const double halfBarPx = std::abs(frame.mapY(point.y + point.yError) - frame.mapY(point.y));
        // A real pendulum's ring is a pixel wider than a dot.
        (halfBarPx <= ErrorMarkRadius + (point.hollow ? 1 : 0) ? hidden : shown)++;
    }
    // Tested first, so that a graph with no bars at all answers None; the next line would call it
    // All.
    if (hidden == 0)
        return BarsInMarks::None;
    return shown == 0 ? BarsInMarks::All : BarsInMarks::Some;
}

} // namespace

// With a single length there is no fit, and the slope is taken as T²/L: a period of 2 s at 1 m
// gives 4 s²/m, so the line from the origin passes through that mean point.
void paintGravityPlot(QPainter &painter, const QRect &area, const GravityLesson &lesson,
                      const PlotStyle &style, const QFont &font)
{
    const auto [x, y] = gravityAxes(lesson);
    const std::optional<PlotFrame> frame = frameOn(painter, area, x, y, style, font);
    if (!frame)
        return;
    // The painter keeps a reference to the frame, so the optional has to outlive it.
    PlotPainter plot(painter, *frame, style, font);
    // The axes' symbols and units read the same in every language.
    plot.drawAxes(QStringLiteral("L [m]"), QStringLiteral("T² [s²]"));
    // The fit through the origin, the line whose slope gives g; from one
    // length, the line that g would draw, through its one mean point.
    if (lesson.fits)
        plot.drawLine(0, lesson.fits->measured.fit.slope, style.curvePen(2));
    else if (lesson.oneLength)
        plot.drawLine(
            0, lesson.oneLength->periodS * lesson.oneLength->periodS / lesson.oneLength->lengthM,
            style.curvePen(2));
    plot.drawErrorBars(gravityPoints(lesson), style.inkPen());
}

void paintAmplitudePlot(QPainter &painter, const QRect &area,
                        const std::vector<AmplitudePoint> &points, const PlotStyle &style,
                        const QFont &font)
{
    // The same samples set the y scale and are then drawn, so the two cannot disagree.
    const std::vector<RatioCurveSample> curve = periodRatioCurve(CurveSamples);
    const auto [x, y] = amplitudeAxes(points, curve);
    const std::optional<PlotFrame> frame = frameOn(painter, area, x, y, style, font);
    if (!frame)
        return;
    PlotPainter plot(painter, *frame, style, font);
    plot.drawAxes(QStringLiteral("θₘ [°]"), QStringLiteral("T / T₀"));
    std::vector<QPointF> exact, approximation;
    for (const RatioCurveSample &sample : curve) {
        exact.emplace_back(sample.amplitudeDeg, sample.exactRatio);
        approximation.emplace_back(sample.amplitudeDeg, sample.smallAngleRatio);
    }
    // The dashed approximation goes down first, so the solid exact curve covers it at small
    // amplitudes, where the two nearly coincide.
    plot.drawCurve(approximation, style.dashedCurvePen(1));
    plot.drawCurve(exact, style.curvePen(0));
    plot.drawErrorBars(amplitudePoints(points), style.inkPen());
}

BarsInMarks gravityBarsInMarks(const QRect &area, const GravityLesson &lesson, const QFont &font)
{
    const auto [x, y] = gravityAxes(lesson);
    return barsInMarks(area, x, y, gravityPoints(lesson), font);
}

BarsInMarks amplitudeBarsInMarks(const QRect &area, const std::vector<AmplitudePoint> &points,
                                 const QFont &font)
{
    const auto [x, y] = amplitudeAxes(points, periodRatioCurve(CurveSamples));
    return barsInMarks(area, x, y, amplitudePoints(points), font);
}

int SeriesLegend::height(const QFont &font)
{
    // One and a half text heights in whole pixels: a height of 15 gives 22.
    return QFontMetrics(font).height() * 3 / 2;
}

void SeriesLegend::paint(QPainter &painter, const QRect &area, SeriesLesson lesson,
                         const PlotStyle &style, const QFont &font, SeriesRunKinds kinds)
{
    struct Entry {
        std::optional<QPen> line; // none: a run's point with its error bar
        QString text;
        bool hollow = false;
    };
    std::vector<Entry> entries;
    const bool gravity = lesson == SeriesLesson::GravityFromLength;
    // The kinds decide only which point marks are explained; the lines' entries follow from the
    // lesson alone.
    if (kinds.model)
        entries.push_back({std::nullopt, gravity ? tr("behy: T² ± u(T²)") : tr("behy: T/T₀ ± u")});
    if (kinds.real)
        entries.push_back(
            {std::nullopt,
             gravity ? tr("skutočné kyvadlo: T² ± u(T²)") : tr("skutočné kyvadlo: T/T₀ ± u"),
             true});
    if (gravity) {
        entries.push_back({style.curvePen(2), tr("priamka T² = b·L cez počiatok")});
    } else {
        entries.push_back({style.curvePen(0), tr("presná T/T₀")});
        entries.push_back({style.dashedCurvePen(1), QStringLiteral("1 + θₘ²/16")});
    }
    // Font, pens and the smoothing hint are changed below; the matching restore hands the painter
    // back unchanged.
    painter.save();
    painter.fillRect(area, style.background);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font);
    const int sample = metrics.height() * 2;
    const int gap = metrics.height();
    // QRect::center is a whole pixel, and the half moves to that pixel's middle: a row 21 high
    // from 0 has its centre at 10, so strokes run at 10.5.
    const double middle = area.center().y() + 0.5;
    int x = area.left() + gap;
    for (const Entry &entry : entries) {
        if (entry.line) {
            painter.setPen(*entry.line);
            painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
        } else {
            // A sample bar of fixed size, not a measured error: a text height of 16 gives 7 pixels
            // either side.
            const double half = metrics.height() / 2.0 - 1;
            painter.setPen(style.inkPen());
            drawErrorMark(painter, QPointF(x + sample / 2.0, middle), middle + half, middle - half,
                          entry.hollow, style.background);
        }
        x += sample + gap / 2;
        // The stroke or mark left its own pen set, so the text's colour is chosen anew for each
        // entry.
        painter.setPen(style.ink);
        const QRect text(x, area.top(), metrics.horizontalAdvance(entry.text) + 1, area.height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        // Each entry starts where the previous text ended, so a longer translation pushes the rest
        // right; nothing here wraps or shortens a row wider than the area.
        x = text.right() + 2 * gap;
    }
    painter.restore();
}
