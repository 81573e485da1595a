/*
 * Keeps a graph of the angle in step with a running RunRecorder. Each follow() compares the
 * recorder with what was last shown, then either rebuilds the kept curves through thinAll() or
 * extends them by the new samples and asks for as small a repaint as it can. paintEvent() thins
 * nothing itself: it draws the frame and curves that follow() left behind, so follow() has to come
 * first.
 */
#include "ui/results/ThetaGraph.h"

#include "sim/RunRecorder.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/RunPlot.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using namespace ThetaPlot;

ThetaGraph::ThetaGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Graf uhla v čase"));
}

void ThetaGraph::setExactShown(bool shownNow)
{
    if (exactShown == shownNow)
        return;
    exactShown = shownNow;
    // With the exact motion switched off, newSwing and exactDue are both false, so only this flag
    // makes follow() drop the curve.
    drawAfresh = true;
    follow();
}

void ThetaGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const bool newRun = drawAfresh || recorder.runNumber() != shownRun;
    // The exact motion starts over with each swing, and can be drawn from
    // its first sample on.
    const bool newSwing = exactShown && recorder.swingNumber() != shownSwing;
    // The exact motion was asked for before it could be computed: this turns true once the swing
    // has started and its length is known.
    const bool exactDue = exactShown && !exact && recorder.swingStartMs() &&
                          recorder.record().lastPartParameters().lengthCm > 0;
    // A new run starts from a peak of 0, so that the last run's largest angle does not stretch its
    // scale.
    const PlotFrame frame = frameFor(rect(), lastMs, newRun ? 0 : largestDeg);
    if (newRun || newSwing || exactDue || frame.xAxis() != shown.xAxis() ||
        frame.plot() != shown.plot()) {
        drawAfresh = false;
        shownRun = recorder.runNumber();
        shown = frame;
        // thinAll() takes its time limit and column count from shown, and finds the largest angle,
        // which the frame on the next line needs for its scale.
        thinAll();
        shown = frameFor(rect(), lastMs, largestDeg);
        shownReadings = run.timedReadings().size();
        stillLayer.invalidate();
        update();
        return;
    }
    if (shown.plot().width() <= 0)
        return;

    const std::uint32_t limitMs = timeLimitMs(shown);
    const int columns = shown.plot().width();
    const std::size_t keptAngle = angle.points().size();
    std::uint32_t fromMs = angle.extend(run, limitMs, columns, angleOf);
    // Only points from the old count on are searched; min keeps that start inside the list if
    // extend() left fewer points than before.
    largestDeg = std::max(
        largestDeg, largestWrappedDeg(angle.points(), std::min(keptAngle, angle.points().size())));
    if (exactShown) {
        const std::size_t keptExact = exactAngle.points().size();
        fromMs = std::min(fromMs,
                          exactAngle.extend(run, limitMs, columns, exactAngleOf(recorder, exact)));
        largestDeg = std::max(largestDeg,
                              largestWrappedDeg(exactAngle.points(),
                                                std::min(keptExact, exactAngle.points().size())));
    }

    const PlotFrame grown = frameFor(rect(), lastMs, largestDeg);
    // Another angle scale moves the whole curve, and a new reading belongs to the still layer, so
    // neither can be repainted by columns.
    if (grown.yAxis() != shown.yAxis() || run.timedReadings().size() != shownReadings) {
        shown = grown;
        shownReadings = run.timedReadings().size();
        stillLayer.invalidate();
        update();
        return;
    }
    // A dashed line wider than a device pixel, stroked under a clip, does not
    // always lay its dashes where the same line stroked whole does (measured at
    // twice the density): while the exact motion is drawn, the plot is
    // repainted whole.
    if (exactShown) {
        update(shown.plot().adjusted(-2, -2, 2, 2));
        return;
    }
    update(changedColumns(shown, fromMs, lastMs));
}

void ThetaGraph::thinAll()
{
    const std::uint32_t limitMs = timeLimitMs(shown);
    const int columns = shown.plot().width();
    angle.rebuild(recorder.data(), limitMs, columns, angleOf);
    // Assigned, not raised: a peak from the previous curves must not survive a rebuild.
    largestDeg = largestWrappedDeg(angle.points());
    shownSwing = recorder.swingNumber();
    exact.reset();
    exactAngle.clear();
    if (!exactShown)
        return;
    exact = exactTable(recorder);
    exactAngle.rebuild(recorder.data(), limitMs, columns, exactAngleOf(recorder, exact));
    largestDeg = std::max(largestDeg, largestWrappedDeg(exactAngle.points()));
}

void ThetaGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (paintedBlank(painter, shown.isDrawable()))
        return;
    const PlotStyle style = PlotStyle::screen(palette());
    // Everything but the curves changes only with the scale or the readings.
    stillLayer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &layer) {
        PlotPainter plot(layer, shown, style, font());
        drawStill(plot, recorder.data());
    });
    PlotPainter plot(painter, shown, style, font());
    drawCurves(plot, style, angle.points(), exactShown ? &exactAngle.points() : nullptr);
}
