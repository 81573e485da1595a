// A run's views drawn whole for paper: what the results window saves as a
// picture and the protocol prints, in black ink on white. Each is one of the
// plots in plot/ given what a window holds beside the run (the exact motion
// chosen, the words of its note), so that a picture and a page say the same.
#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRect;
class RunRecorder;

// The run and what was chosen beside its graphs. The recorder must outlive
// the picture and not change while it is drawn.
struct RunPicture {
    const RunRecorder &recorder;
    bool exactMotion = false;
};

using PaintRunFigure = void (*)(QPainter &painter, const QRect &area, const RunPicture &run,
                                const QFont &font);

void paintAngleFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                      const QFont &font);
// Its note, the energy lost, in the words of the run's report.
void paintEnergyFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                       const QFont &font);
void paintPhaseFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                      const QFont &font);
// The hand's timing worked out afresh from the run.
void paintAccuracyFigure(QPainter &painter, const QRect &area, const RunPicture &run,
                         const QFont &font);

// A graph of the run as a protocol prints it, under its caption.
struct RunFigure {
    QString caption;
    PaintRunFigure paint;
};
