/*
 * Draws a run's four graphs for paper by handing its recorder, the print style and the caller's
 * font to the plot painters. The functions share the signature PaintRunFigure names, so a
 * RunFigure can carry any of them. They keep no state: the energy note and the hand's timing are
 * worked out anew on each call.
 */
#include "ui/protocol/RunFigures.h"

#include "sim/HandTiming.h"
#include "ui/common/NumberFormat.h"
#include "ui/plot/AccuracyPlot.h"
#include "ui/plot/EnergyPlot.h"
#include "ui/plot/PhasePlot.h"
#include "ui/plot/PlotStyle.h"
#include "ui/plot/ThetaPlot.h"
#include "ui/report/RunReport.h"
#include "ui/report/TimingReport.h"

void paintAngleFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                      const QFont &font)
{
    paintThetaPlot(painter, area, run.recorder, PlotStyle::print(), font, run.exactMotion);
}

void paintEnergyFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                       const QFont &font)
{
    paintEnergyPlot(painter, area, run.recorder, PlotStyle::print(), font,
                    shownNumbers().prose(RunReport(run.recorder).energyLoss()));
}

void paintPhaseFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                      const QFont &font)
{
    paintPhasePlot(painter, area, run.recorder, PlotStyle::print(), font);
}

void paintAccuracyFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                         const QFont &font)
{
    // Worked out once for both uses, so the graph and its missing-data reason rest on the same
    // timing.
    const HandTiming timing = handTiming(run.recorder);
    paintAccuracyPlot(painter, area, timing, TimingReport::missingReason(timing),
                      PlotStyle::print(), font);
}
