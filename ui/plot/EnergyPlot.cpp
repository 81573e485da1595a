#include "ui/plot/EnergyPlot.h"

#include "sim/RunRecorder.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/RunPlot.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace {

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

namespace EnergyPlot {

PlotFrame frameFor(const QRect &area, std::uint32_t lastMs, const QFont &font)
{
    const QRect above(area.topLeft(), QSize(area.width(), noteRect(area, font).top() - area.top()));
    return PlotFrame(above, RunPlotMargins, runTimeAxis(lastMs), ShareAxis);
}

QRect noteRect(const QRect &area, const QFont &font)
{
    // Two lines: the note wraps where the graph is narrower than its sentence,
    // in a narrowed window or a translation, rather than being cut at the edge.
    const int height = 2 * QFontMetrics(font).lineSpacing() + NotePadding;
    return QRect(area.left(), area.bottom() + 1 - height, area.width(), height);
}

void drawNote(QPainter &painter, const QRect &area, const QFont &font, const QColor &ink,
              const QString &note)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(noteRect(area, font).adjusted(PlotFrame::TopRow, 0, -PlotFrame::TopRow, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, note);
    painter.restore();
}

bool noMotion(const RunRecorder &recorder)
{
    return recorder.swingStartEnergyJPerKg() == 0.0;
}

ThinnedCurve::ValueOf shareOf(const RunRecorder &recorder, Part part)
{
    return [&recorder, part](const ThetaSample &sample) {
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

void rebuild(Curves &curves, const RunRecorder &recorder, const PlotFrame &frame)
{
    for (Part part : {Total, Kinetic, Potential})
        curves[part].rebuild(recorder.data(), timeLimitMs(frame), frame.plot().width(),
                             shareOf(recorder, part));
}

void drawStill(PlotPainter &plot, const PlotStyle &style, const RunRecorder &recorder)
{
    plot.drawAxes(QStringLiteral("t [s]"), QStringLiteral("E / E₀"));
    drawReadingMarkers(plot, recorder.data());
    // The texts keep the translation context of the window's energy graph,
    // where they were first translated.
    if (noMotion(recorder)) {
        plot.drawNote(QCoreApplication::translate(
            "EnergyGraph", "Kyvadlo visí v pokoji: nemá energiu, nie je s čím porovnávať."));
        return;
    }
    const PlotPainter::LegendEntry legend[] = {
        //: The graph's legend: the total energy as a share of its value at the start.
        {QCoreApplication::translate("EnergyGraph", "celková  E / E₀"), style.curvePen(0)},
        //: The graph's legend: the kinetic energy's share.
        {QCoreApplication::translate("EnergyGraph", "kinetická"), style.lightCurvePen(1)},
        //: The graph's legend: the potential energy's share.
        {QCoreApplication::translate("EnergyGraph", "potenciálna"), style.lightCurvePen(2)}};
    plot.drawLegend(legend);
}

void drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &curves, double fromS,
                double toS)
{
    plot.drawCurve(curveOf(curves[Kinetic].points(), fromS, toS), style.lightCurvePen(1));
    plot.drawCurve(curveOf(curves[Potential].points(), fromS, toS), style.lightCurvePen(2));
    plot.drawCurve(curveOf(curves[Total].points(), fromS, toS), style.curvePen(0));
}

} // namespace EnergyPlot

void paintEnergyPlot(QPainter &painter, const QRect &area, const RunRecorder &recorder,
                     const PlotStyle &style, const QFont &font, const QString &note)
{
    using namespace EnergyPlot;
    const PlotFrame frame = frameFor(area, lastClockMs(recorder.data()), font);
    if (!frame.isDrawable()) {
        painter.fillRect(area, style.background);
        return;
    }
    Curves curves;
    rebuild(curves, recorder, frame);
    // The note's strip is outside the frame's area.
    painter.fillRect(area, style.background);
    PlotPainter plot(painter, frame, style, font);
    drawStill(plot, style, recorder);
    drawCurves(plot, style, curves, frame.xAxis().min, frame.xAxis().max);
    drawNote(painter, area, font, style.ink, note);
}
