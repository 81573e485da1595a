#include "ThetaGraph.h"

#include "ResultsText.h"
#include "RunRecorder.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int MarginLeft = 46;
constexpr int MarginRight = 14;
constexpr int MarginTop = 20; // room for the readings' numbers
constexpr int MarginBottom = 34;

const QColor CurveColour(0, 70, 160);
const QColor ReadingColour(200, 50, 50);
const QColor GridColour(225, 225, 225);

// The smallest of 1, 2 or 5 times a power of ten that is at least value.
double niceStep(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= value * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

struct Axis {
    double limit; // the axis runs from 0 (or -limit) to limit
    double step;
};

// About `ticks` steps of a round size, the last one at or past extent.
Axis roundAxis(double extent, int ticks)
{
    const double step = niceStep(extent / ticks);
    return {std::max(step, std::ceil(extent / step - 1e-9) * step), step};
}

QString number(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return QString::fromStdString(formatFixed(value, decimals));
}

} // namespace

ThetaGraph::ThetaGraph(const RunRecorder &recorder, QWidget *parent)
    : QWidget(parent), recorder(recorder)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Graf uhla v čase"));
}

QSize ThetaGraph::sizeHint() const
{
    return {560, 240};
}

QSize ThetaGraph::minimumSizeHint() const
{
    return {240, 140};
}

void ThetaGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGraph(painter, rect(), false);
}

void ThetaGraph::paintGraph(QPainter &painter, const QRect &area, bool forExport) const
{
    const QColor ink = forExport ? QColor(Qt::black) : palette().color(QPalette::WindowText);
    painter.fillRect(area, forExport ? QColor(Qt::white) : palette().color(QPalette::Window));
    const QRect plot = area.adjusted(MarginLeft, MarginTop, -MarginRight, -MarginBottom);
    if (plot.width() < 20 || plot.height() < 20)
        return;
    painter.fillRect(plot, Qt::white);

    const RunData &run = recorder.data();
    const std::span<const std::uint32_t> readings = run.readings();
    std::uint32_t lastMs = 0;
    if (run.sampleCount() > 0)
        lastMs = run.sample(run.sampleCount() - 1).clockMs;
    if (!readings.empty())
        lastMs = std::max(lastMs, *std::max_element(readings.begin(), readings.end()));
    const Axis time = roundAxis(std::max(lastMs / 1000.0, 1.0), 6);

    const std::vector<ThetaSample> points = thinForPlot(
        run, 0, static_cast<std::uint32_t>(std::min(time.limit * 1000 + 1, 4.0e9)), plot.width());
    double largestDeg = 0;
    for (const ThetaSample &point : points)
        largestDeg = std::max(largestDeg, std::abs(wrapAngleDeg(point.thetaRad)));
    // Once the bob goes round, only the whole circle makes a steady scale.
    const Axis angle = largestDeg > 90 ? Axis{180, 90} : roundAxis(std::max(largestDeg, 1.0), 3);

    const auto xOf = [&](double seconds) {
        return plot.left() + seconds / time.limit * plot.width();
    };
    const auto yOf = [&](double degrees) {
        return plot.center().y() + 0.5 - degrees / angle.limit * (plot.height() / 2.0);
    };

    // Grid and tick labels.
    painter.setFont(font());
    const QFontMetrics metrics(font());
    painter.setPen(GridColour);
    for (double t = time.step; t < time.limit - time.step / 2; t += time.step)
        painter.drawLine(QPointF(xOf(t), plot.top()), QPointF(xOf(t), plot.bottom()));
    for (double a = -angle.limit + angle.step; a < angle.limit - angle.step / 2; a += angle.step)
        painter.drawLine(QPointF(plot.left(), yOf(a)), QPointF(plot.right(), yOf(a)));
    painter.setPen(ink);
    for (double t = 0; t <= time.limit + time.step / 2; t += time.step) {
        const QPointF tick(xOf(t), plot.bottom());
        painter.drawLine(tick, tick + QPointF(0, 4));
        const QString text = number(t, time.step);
        painter.drawText(QRectF(tick.x() - 40, tick.y() + 5, 80, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    for (double a = -angle.limit; a <= angle.limit + angle.step / 2; a += angle.step) {
        const QPointF tick(plot.left(), yOf(a));
        painter.drawLine(tick, tick - QPointF(4, 0));
        painter.drawText(QRectF(area.left(), tick.y() - metrics.height() / 2.0, MarginLeft - 7,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, number(a, angle.step));
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + 5 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("t [s]"));
    painter.drawText(QRect(area.left() + 2, area.top() + 2, MarginLeft, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("θ [°]"));

    painter.save();
    painter.setClipRect(plot);
    painter.setRenderHint(QPainter::Antialiasing);

    // Readings: a thin line each, numbered where there is room for the number.
    painter.setPen(QPen(ReadingColour, 1));
    double lastLineX = -1e9;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const double x = std::round(xOf(readings[i] / 1000.0)) + 0.5;
        if (x - lastLineX < 1)
            continue;
        lastLineX = x;
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }

    // The curve, broken wherever the wrapped angle jumps across +-180 degrees.
    painter.setPen(QPen(CurveColour, 1.5));
    QPolygonF piece;
    double previousDeg = 0;
    for (const ThetaSample &point : points) {
        const double degrees = wrapAngleDeg(point.thetaRad);
        if (!piece.isEmpty() && std::abs(degrees - previousDeg) > 180) {
            painter.drawPolyline(piece);
            piece.clear();
        }
        piece << QPointF(xOf(point.clockMs / 1000.0), yOf(degrees));
        previousDeg = degrees;
    }
    if (piece.size() == 1)
        painter.drawPoint(piece.front());
    else
        painter.drawPolyline(piece);
    painter.restore();

    // The readings' numbers above the plot, each clear of the one before.
    painter.setPen(ReadingColour);
    double nextFreeX = -1e9;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const double x = xOf(readings[i] / 1000.0);
        const QString text = QString::number(i + 1);
        const int width = metrics.horizontalAdvance(text);
        if (x - width / 2.0 < nextFreeX || x > plot.right() + 1)
            continue;
        painter.drawText(QRectF(x - width / 2.0, area.top() + 2, width, metrics.height()),
                         Qt::AlignCenter, text);
        nextFreeX = x + width / 2.0 + 3;
    }

    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(plot).adjusted(0, 0, -1, -1));
}
