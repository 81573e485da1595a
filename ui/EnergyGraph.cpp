#include "EnergyGraph.h"

#include "RunRecorder.h"
#include "plot/PlotPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// As the angle graph's, so the two line up when switched between.
const QMargins Margins(46, 20, 14, 34);

// E/E0 starts at 1 and only falls; the kinetic and potential shares stay in
// [0, 1]. Room above 1 keeps the top line clear of the frame and holds the legend.
const AxisScale ShareAxis{0, 1.4, 0.2};
constexpr int NotePadding = 4;

// The points between fromS and toS, and one more either side so that the
// lines into the span are drawn too: a refresh repaints only the newest
// columns, and three curves drawn whole ten times a second cost more than the
// rest of the window.
std::vector<QPointF> curveOf(const std::vector<SampleValue> &points, double fromS, double toS)
{
    const auto after = [](double seconds) {
        return [seconds](const SampleValue &point) { return point.clockMs / 1000.0 > seconds; };
    };
    auto first = std::find_if(points.begin(), points.end(), after(fromS));
    auto last = std::find_if(first, points.end(), after(toS));
    if (first != points.begin())
        --first;
    if (last != points.end())
        ++last;
    std::vector<QPointF> curve;
    curve.reserve(static_cast<std::size_t>(last - first));
    for (auto point = first; point != last; ++point)
        curve.emplace_back(point->clockMs / 1000.0, point->value);
    return curve;
}

} // namespace

EnergyGraph::EnergyGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Graf energie v čase"));
}

PlotFrame EnergyGraph::frameFor(const QRect &area, std::uint32_t lastMs) const
{
    const QRect above(area.topLeft(), QSize(area.width(), noteRect(area).top() - area.top()));
    return PlotFrame(above, Margins, timeAxis(lastMs), ShareAxis);
}

QRect EnergyGraph::noteRect(const QRect &area) const
{
    const int height = fontMetrics().height() + NotePadding;
    return QRect(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void EnergyGraph::drawNote(QPainter &painter, const QRect &area, const QColor &ink) const
{
    painter.save();
    painter.setFont(font());
    painter.setPen(ink);
    painter.drawText(noteRect(area).adjusted(PlotFrame::TopRow, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, noteText);
    painter.restore();
}

void EnergyGraph::setNote(const QString &text)
{
    if (text == noteText)
        return;
    noteText = text;
    setAccessibleDescription(text);
    update(noteRect(rect()));
}

bool EnergyGraph::noMotion() const
{
    return recorder.swingStartEnergyJPerKg() == 0.0;
}

ThinnedCurve::ValueOf EnergyGraph::shareOf(Part part) const
{
    return [this, part](const ThetaSample &sample) {
        const std::optional<double> initial = recorder.swingStartEnergyJPerKg();
        if (!initial || !recorder.inSwing(sample))
            return std::numeric_limits<double>::quiet_NaN();
        const Energy energy = recorder.energyOf(sample);
        const double value = part == Total     ? energy.totalJPerKg()
                             : part == Kinetic ? energy.kineticJPerKg
                                               : energy.potentialJPerKg;
        return energyRatio(value, *initial).value_or(std::numeric_limits<double>::quiet_NaN());
    };
}

void EnergyGraph::rebuild(Curves &into, const PlotFrame &frame) const
{
    for (Part part : {Total, Kinetic, Potential})
        into[part].rebuild(recorder.data(), limitMsOf(frame), frame.plot().width(), shareOf(part));
}

void EnergyGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const PlotFrame frame = frameFor(rect(), lastMs);
    if (recorder.runNumber() != shownRun || recorder.swingNumber() != shownSwing ||
        frame != shown) {
        shownRun = recorder.runNumber();
        shownSwing = recorder.swingNumber();
        shown = frame;
        rebuild(curves, shown);
        shownReadings = run.timedReadings().size();
        shownStill = noMotion();
        stillLayer.invalidate();
        update();
        return;
    }
    if (!shown.isDrawable())
        return;

    const std::uint32_t limitMs = limitMsOf(shown);
    std::uint32_t fromMs = limitMs;
    for (Part part : {Total, Kinetic, Potential})
        fromMs = std::min(fromMs,
                          curves[part].extend(run, limitMs, shown.plot().width(), shareOf(part)));
    if (run.timedReadings().size() != shownReadings || noMotion() != shownStill) {
        shownReadings = run.timedReadings().size();
        shownStill = noMotion();
        stillLayer.invalidate();
        update();
        return;
    }
    const int left = static_cast<int>(std::floor(shown.mapX(fromMs / 1000.0))) - 3;
    const int right = static_cast<int>(std::ceil(shown.mapX(lastMs / 1000.0))) + 3;
    update(QRect(left, shown.plot().top() - 2, right - left, shown.plot().height() + 4));
}

void EnergyGraph::resizeEvent(QResizeEvent *)
{
    shownRun = ~std::uint64_t{0};
    if (isVisible())
        follow();
}

void EnergyGraph::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!shown.isDrawable()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    const PlotStyle style = PlotStyle::screen(palette());
    stillLayer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &layer) {
        layer.fillRect(rect(), style.background); // the note's strip too
        PlotPainter plot(layer, shown, style, font());
        drawStill(plot, style);
    });
    PlotPainter plot(painter, shown, style, font());
    const QRect repainted = event->rect();
    drawCurves(plot, style, curves, shown.unmapX(repainted.left() - 2),
               shown.unmapX(repainted.right() + 2));
    if (repainted.intersects(noteRect(rect())))
        drawNote(painter, rect(), style.ink);
}

void EnergyGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    const PlotFrame frame = frameFor(area, lastClockMs(recorder.data()));
    if (!frame.isDrawable())
        return;
    Curves fresh;
    rebuild(fresh, frame);
    const PlotStyle style = PlotStyle::print();
    PlotPainter plot(painter, frame, style, font());
    drawStill(plot, style);
    drawCurves(plot, style, fresh, frame.xAxis().min, frame.xAxis().max);
    drawNote(painter, area, style.ink);
}

void EnergyGraph::drawStill(PlotPainter &plot, const PlotStyle &style) const
{
    plot.drawAxes(QStringLiteral("t [s]"), QStringLiteral("E / E₀"));
    const auto readings = recorder.data().timedReadings();
    std::vector<double> seconds(readings.size());
    std::transform(readings.begin(), readings.end(), seconds.begin(),
                   [](std::uint32_t ms) { return ms / 1000.0; });
    plot.drawMarkers(seconds);
    if (noMotion()) {
        plot.drawNote(tr("Kyvadlo visí v pokoji: nemá energiu, s ktorou porovnávať."));
        return;
    }
    const PlotPainter::LegendEntry legend[] = {
        //: The graph's legend: the total energy as a share of its value at the start.
        {tr("celková  E / E₀"), style.curvePen(0)},
        //: The graph's legend: the kinetic energy's share.
        {tr("kinetická"), style.lightCurvePen(1)},
        //: The graph's legend: the potential energy's share.
        {tr("potenciálna"), style.lightCurvePen(2)}};
    plot.drawLegend(legend);
}

void EnergyGraph::drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &from,
                             double fromS, double toS) const
{
    plot.drawCurve(curveOf(from[Kinetic].points(), fromS, toS), style.lightCurvePen(1));
    plot.drawCurve(curveOf(from[Potential].points(), fromS, toS), style.lightCurvePen(2));
    plot.drawCurve(curveOf(from[Total].points(), fromS, toS), style.curvePen(0));
}
