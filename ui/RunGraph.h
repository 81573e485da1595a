// What the results window asks of each of its graphs of the run: to follow
// the run while it is shown, and to draw itself afresh for a saved picture.
// The graphs against the run's time share their time axis from here.
#pragma once

#include "AxisScale.h"
#include "RunData.h"
#include "plot/PlotFrame.h"

#include <QWidget>
#include <cstdint>

class QPainter;

class RunGraph : public QWidget
{
    Q_OBJECT

public:
    // Opaque: each graph paints every pixel of itself.
    explicit RunGraph(QWidget *parent = nullptr) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QSize sizeHint() const override { return {560, 240}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

    // Takes in what the run added since the last call and repaints only that
    // where it can. Called only while the graph is shown.
    virtual void follow() = 0;

    // The whole graph drawn afresh on an image for export: opaque white, black ink.
    virtual void paintForExport(QPainter &painter, const QRect &area) const = 0;

protected:
    // The latest clock time the run shows: its newest sample or timed reading.
    static std::uint32_t lastClockMs(const RunData &run);
    // 0 to the run's length in about six round steps, at least a second.
    static AxisScale timeAxis(std::uint32_t lastMs);
    // The time axis's end in ms, as the thinning takes it.
    static std::uint32_t limitMsOf(const PlotFrame &frame);
};
