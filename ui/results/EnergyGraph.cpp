/*
 * Draws a run's energies against time, repainting as little as a refresh allows. follow() compares
 * the recorder with what was last shown: a new run, swing or frame rebuilds the curves, otherwise
 * they are only extended. paintEvent() lays the curves over a cached still layer, which follow()
 * must invalidate when its content changes.
 */
#include "ui/results/EnergyGraph.h"

#include "sim/RunRecorder.h"
#include "ui/plot/PlotPainter.h"
#include "ui/plot/RunPlot.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using namespace EnergyPlot;

EnergyGraph::EnergyGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Graf energie v čase"));
}

void EnergyGraph::setNote(const QString &text)
{
    if (text == noteText)
        return;
    noteText = text;
    setAccessibleDescription(text);
    // Only the note's strip is repainted; paintEvent() draws the text only when the repainted
    // rectangle meets that strip.
    update(noteRect(rect(), font()));
}

void EnergyGraph::follow()
{
    const RunData &run = recorder.data();
    const std::uint32_t lastMs = lastClockMs(run);
    const PlotFrame frame = frameFor(rect(), lastMs, font());
    if (drawAfresh || recorder.runNumber() != shownRun || recorder.swingNumber() != shownSwing ||
        frame != shown) {
        drawAfresh = false;
        shownRun = recorder.runNumber();
        shownSwing = recorder.swingNumber();
        shown = frame;
        rebuild(curves, recorder, shown);
        shownReadings = run.timedReadings().size();
        shownStill = noMotion(recorder);
        stillLayer.invalidate();
        update();
        return;
    }
    if (!shown.isDrawable())
        return;

    const std::uint32_t limitMs = timeLimitMs(shown);
    // The earliest time the three extend() calls return becomes the left end of the repaint;
    // limitMs stands if none is lower.
    std::uint32_t fromMs = limitMs;
    for (Part part : {Total, Kinetic, Potential})
        fromMs = std::min(fromMs, curves[part].extend(run, limitMs, shown.plot().width(),
                                                      shareOf(recorder, part)));
    // drawStill() reads the recorder only when the cached layer is redrawn, so a new reading or a
    // change in noMotion() would stay unseen without this.
    if (run.timedReadings().size() != shownReadings || noMotion(recorder) != shownStill) {
        shownReadings = run.timedReadings().size();
        shownStill = noMotion(recorder);
        stillLayer.invalidate();
        update();
        return;
    }
    update(changedColumns(shown, fromMs, lastMs));
}

void EnergyGraph::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (paintedBlank(painter, shown.isDrawable()))
        return;
    const PlotStyle style = PlotStyle::screen(palette());
    stillLayer.paint(painter, size(), devicePixelRatioF(), [&](QPainter &layer) {
        layer.fillRect(rect(), style.background); // the note's strip too
        PlotPainter plot(layer, shown, style, font());
        drawStill(plot, style, recorder);
    });
    PlotPainter plot(painter, shown, style, font());
    const QRect repainted = event->rect();
    // Two pixels beyond either edge, so that a partial repaint joins the curve already on screen.
    drawCurves(plot, style, curves, shown.unmapX(repainted.left() - 2),
               shown.unmapX(repainted.right() + 2));
    if (repainted.intersects(noteRect(rect(), font())))
        drawNote(painter, rect(), font(), style.ink, noteText);
}
