#include "ui/results/AccuracyGraph.h"

#include "sim/RunRecorder.h"
#include "ui/plot/AccuracyPlot.h"
#include "ui/plot/PlotStyle.h"
#include "ui/report/TimingReport.h"

#include <QPainter>

AccuracyGraph::AccuracyGraph(const RunRecorder &recorder, QWidget *parent)
    : RunGraph(parent), recorder(recorder)
{
    setAccessibleName(tr("Presnosť merania"));
}

void AccuracyGraph::follow()
{
    const std::tuple key{recorder.runNumber(), recorder.swingNumber(),
                         recorder.data().timedReadings().size()};
    // The samples of a running swing change every tick, the timing only with
    // these; a scan of the whole run each refresh would cost a long run dearly.
    const bool stale =
        !workedOnce || key != workedFor ||
        (worked.awaitingEventAfterMs && eventAfter(recorder, *worked.awaitingEventAfterMs));
    if (stale) {
        worked = handTiming(recorder);
        workedFor = key;
        workedOnce = true;
        emit timingChanged(worked);
    }
    if (stale || drawAfresh) {
        drawAfresh = false;
        update();
    }
}

void AccuracyGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintAccuracyPlot(painter, rect(), worked, TimingReport::missingReason(worked),
                      PlotStyle::screen(palette()), font());
}
