#include "ThetaGraph.h"

#include "ResultsText.h"
#include "RunRecorder.h"

#include <QPaintEvent>
#include <QPainter>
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
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= value * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

// About `ticks` steps of a round size, the last one at or past extent.
ThetaGraph::Axis roundAxis(double extent, int ticks)
{
    const double step = niceStep(extent / ticks);
    return {std::max(step, std::ceil(extent / step - 1e-9) * step), step};
}

QString number(double value, double step)
{
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
    return QString::fromStdString(formatFixed(value, decimals));
}

std::uint32_t lastClockMs(const RunData &run)
{
    std::uint32_t lastMs = 0;
    if (run.sampleCount() > 0)
        lastMs = run.sample(run.sampleCount() - 1).clockMs;
    const auto readings = run.readings();
    if (!readings.empty())
        lastMs = std::max(lastMs, *std::max_element(readings.begin(), readings.end()));
    return lastMs;
}

std::uint32_t limitMsOf(const ThetaGraph::Axis &time)
{
    return static_cast<std::uint32_t>(std::min(std::ceil(time.limit * 1000), 4.0e9));
}

double largestWrappedDeg(const std::vector<ThetaSample> &points, std::size_t from = 0)
{
    double largest = 0;
    for (std::size_t i = from; i < points.size(); ++i)
        largest = std::max(largest, std::abs(wrapAngleDeg(points[i].thetaRad)));
    return largest;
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

double ThetaGraph::Frame::xOf(double seconds) const
{
    return plot.left() + seconds / time.limit * plot.width();
}

double ThetaGraph::Frame::yOf(double degrees) const
{
    return plot.center().y() + 0.5 - degrees / angle.limit * (plot.height() / 2.0);
}

ThetaGraph::Frame ThetaGraph::frameFor(const QRect &area, std::uint32_t lastMs,
                                       double largestDegrees) const
{
    Frame frame;
    frame.area = area;
    frame.plot = area.adjusted(MarginLeft, MarginTop, -MarginRight, -MarginBottom);
    frame.time = roundAxis(std::max(lastMs / 1000.0, 1.0), 6);
    // Once the bob goes round, only the whole circle makes a steady scale.
    frame.angle = largestDegrees > 90 ? Axis{180, 90} : roundAxis(std::max(largestDegrees, 1.0), 3);
    return frame;
}

void ThetaGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const bool newRun = recorder.runNumber() != shownRun;
    const Frame frame = frameFor(rect(), lastMs, newRun ? 0 : largestDeg);
    if (newRun || frame.time != shown.time || frame.plot != shown.plot) {
        shownRun = recorder.runNumber();
        shown = frame;
        thinAll();
        shown = frameFor(rect(), lastMs, largestDeg);
        shownReadings = run.readings().size();
        stillLayer = QPixmap();
        update();
        return;
    }
    if (shown.plot.width() <= 0)
        return;

    // Only the newest columns change: the last one thinned is thinned again
    // with what came after it.
    const std::uint32_t limitMs = limitMsOf(shown.time);
    const int columns = shown.plot.width();
    const int column =
        thinned.empty()
            ? 0
            : static_cast<int>(std::int64_t{thinned.back().clockMs} * columns / limitMs);
    const auto fromMs = static_cast<std::uint32_t>(std::int64_t{column} * limitMs / columns);
    thinned.erase(std::find_if(thinned.begin(), thinned.end(),
                               [fromMs](const ThetaSample &s) { return s.clockMs >= fromMs; }),
                  thinned.end());
    const std::size_t kept = thinned.size();
    const std::vector<ThetaSample> tail = thinForPlot(run, fromMs, limitMs + 1, columns - column);
    thinned.insert(thinned.end(), tail.begin(), tail.end());
    largestDeg = std::max(largestDeg, largestWrappedDeg(thinned, kept));

    const Frame grown = frameFor(rect(), lastMs, largestDeg);
    if (grown.angle != shown.angle || run.readings().size() != shownReadings) {
        shown = grown;
        shownReadings = run.readings().size();
        stillLayer = QPixmap();
        update();
        return;
    }
    const int left = static_cast<int>(std::floor(shown.xOf(fromMs / 1000.0))) - 3;
    const int right = static_cast<int>(std::ceil(shown.xOf(lastMs / 1000.0))) + 3;
    update(QRect(left, shown.plot.top() - 2, right - left, shown.plot.height() + 4));
}

void ThetaGraph::thinAll()
{
    thinned =
        thinForPlot(recorder.data(), 0, limitMsOf(shown.time) + 1, std::max(shown.plot.width(), 1));
    largestDeg = largestWrappedDeg(thinned);
}

void ThetaGraph::resizeEvent(QResizeEvent *)
{
    shownRun = ~std::uint64_t{0};
    follow();
}

void ThetaGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (shown.plot.width() < 20 || shown.plot.height() < 20) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    // Everything but the curve changes only with the scale or the readings.
    const qreal scale = devicePixelRatioF();
    if (stillLayer.isNull() || stillLayer.devicePixelRatio() != scale) {
        stillLayer = QPixmap(size() * scale);
        stillLayer.setDevicePixelRatio(scale);
        QPainter layer(&stillLayer);
        drawAxes(layer, shown, palette().color(QPalette::WindowText),
                 palette().color(QPalette::Window));
        drawReadings(layer, shown);
    }
    painter.drawPixmap(QPoint(0, 0), stillLayer);
    drawCurve(painter, shown, thinned);
}

void ThetaGraph::paintForExport(QPainter &painter, const QRect &area) const
{
    const RunData &run = recorder.data();
    Frame frame = frameFor(area, lastClockMs(run), 0);
    const std::vector<ThetaSample> points =
        thinForPlot(run, 0, limitMsOf(frame.time) + 1, std::max(frame.plot.width(), 1));
    frame = frameFor(area, lastClockMs(run), largestWrappedDeg(points));
    if (frame.plot.width() < 20 || frame.plot.height() < 20)
        return;
    drawAxes(painter, frame, Qt::black, Qt::white);
    drawReadings(painter, frame);
    drawCurve(painter, frame, points);
}

void ThetaGraph::drawAxes(QPainter &painter, const Frame &frame, const QColor &ink,
                          const QColor &background) const
{
    const QRect &plot = frame.plot;
    painter.fillRect(frame.area, background);
    painter.fillRect(plot, Qt::white);
    painter.setFont(font());
    const QFontMetrics metrics(font());

    painter.setPen(GridColour);
    for (double t = frame.time.step; t < frame.time.limit - frame.time.step / 2;
         t += frame.time.step)
        painter.drawLine(QPointF(frame.xOf(t), plot.top()), QPointF(frame.xOf(t), plot.bottom()));
    for (double a = -frame.angle.limit + frame.angle.step;
         a < frame.angle.limit - frame.angle.step / 2; a += frame.angle.step)
        painter.drawLine(QPointF(plot.left(), frame.yOf(a)), QPointF(plot.right(), frame.yOf(a)));

    painter.setPen(ink);
    for (double t = 0; t <= frame.time.limit + frame.time.step / 2; t += frame.time.step) {
        const QPointF tick(frame.xOf(t), plot.bottom());
        painter.drawLine(tick, tick + QPointF(0, 4));
        painter.drawText(QRectF(tick.x() - 40, tick.y() + 5, 80, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, number(t, frame.time.step));
    }
    for (double a = -frame.angle.limit; a <= frame.angle.limit + frame.angle.step / 2;
         a += frame.angle.step) {
        const QPointF tick(plot.left(), frame.yOf(a));
        painter.drawLine(tick, tick - QPointF(4, 0));
        painter.drawText(QRectF(frame.area.left(), tick.y() - metrics.height() / 2.0,
                                MarginLeft - 7, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, number(a, frame.angle.step));
    }
    painter.drawText(
        QRect(plot.left(), plot.bottom() + 5 + metrics.height(), plot.width(), metrics.height()),
        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("t [s]"));
    painter.drawText(
        QRect(frame.area.left() + 2, frame.area.top() + 2, MarginLeft, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, QStringLiteral("θ [°]"));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(plot).adjusted(0, 0, -1, -1));
}

void ThetaGraph::drawReadings(QPainter &painter, const Frame &frame) const
{
    // A thin line each, numbered where there is room for the number; a run
    // may hold many more readings than the plot has pixels.
    const auto readings = recorder.data().readings();
    const QRect &plot = frame.plot;
    const QFontMetrics metrics(font());
    painter.setFont(font());
    double lastLineX = -1e9;
    double nextFreeX = -1e9;
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const double x = std::round(frame.xOf(readings[i] / 1000.0));
        if (x > plot.right())
            continue;
        if (x - lastLineX >= 1) {
            lastLineX = x;
            painter.setPen(QPen(ReadingColour, 1));
            painter.drawLine(QPointF(x, plot.top() + 1), QPointF(x, plot.bottom() - 1));
        }
        const QString text = QString::number(i + 1);
        const int width = metrics.horizontalAdvance(text);
        if (x - width / 2.0 < nextFreeX)
            continue;
        painter.setPen(ReadingColour);
        painter.drawText(QRectF(x - width / 2.0, frame.area.top() + 2, width, metrics.height()),
                         Qt::AlignCenter, text);
        nextFreeX = x + width / 2.0 + 3;
    }
}

void ThetaGraph::drawCurve(QPainter &painter, const Frame &frame,
                           const std::vector<ThetaSample> &points) const
{
    // Aliased and one device pixel wide: smoothing, or a wider pen with its
    // joins worked out point by point, costs more ten times a second than
    // the rest of the window together. Broken wherever the wrapped angle
    // jumps across +-180 degrees.
    painter.save();
    painter.setClipRect(frame.plot.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    QPen pen(CurveColour, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    QPolygonF piece;
    double previousDeg = 0;
    const auto flush = [&] {
        if (piece.size() == 1)
            painter.drawPoint(piece.front());
        else if (piece.size() > 1)
            painter.drawPolyline(piece);
        piece.clear();
    };
    for (const ThetaSample &point : points) {
        const double degrees = wrapAngleDeg(point.thetaRad);
        if (!piece.isEmpty() && std::abs(degrees - previousDeg) > 180)
            flush();
        piece << QPointF(frame.xOf(point.clockMs / 1000.0), frame.yOf(degrees));
        previousDeg = degrees;
    }
    flush();
    painter.restore();
}
