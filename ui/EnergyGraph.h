// The swing's mechanical energy against the run's model time, as a share of
// its value at the swing's first sample, with the kinetic and potential shares
// below it: the step's slow loss, which makes a free swing die down, seen. A
// line of text under the plot gives the loss in figures.
#pragma once

#include "RunGraph.h"
#include "ThinnedCurve.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLayer.h"

#include <array>
#include <cstdint>

class PlotPainter;
struct PlotStyle;
class RunRecorder;

class EnergyGraph : public RunGraph
{
    Q_OBJECT

public:
    explicit EnergyGraph(const RunRecorder &recorder, QWidget *parent = nullptr);

    void follow() override;
    void paintForExport(QPainter &painter, const QRect &area) const override;

    // The line under the plot, drawn in the graph rather than in a label of
    // the window: its figures change at nearly every refresh, and a label's
    // new text lays out the whole window again, which cost more than the graph.
    void setNote(const QString &text);
    const QString &note() const { return noteText; }


protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // E/E0 first, drawn last, over its kinetic and potential parts.
    enum Part { Total, Kinetic, Potential };
    using Curves = std::array<ThinnedCurve, 3>;

    PlotFrame frameFor(const QRect &area, std::uint32_t lastMs) const;
    // The strip under the plot's area that holds the note.
    QRect noteRect(const QRect &area) const;
    void drawNote(QPainter &painter, const QRect &area, const QColor &ink) const;
    ThinnedCurve::ValueOf shareOf(Part part) const;
    bool noMotion() const;
    void rebuild(Curves &curves, const PlotFrame &frame) const;
    void drawStill(PlotPainter &plot, const PlotStyle &style) const;
    // The curves' parts between fromS and toS on the time axis.
    void drawCurves(PlotPainter &plot, const PlotStyle &style, const Curves &curves, double fromS,
                    double toS) const;

    const RunRecorder &recorder;

    PlotFrame shown;
    Curves curves;
    std::uint64_t shownRun = ~std::uint64_t{0};
    std::uint64_t shownSwing = ~std::uint64_t{0};
    std::size_t shownReadings = 0;
    bool shownStill = false; // no motion, as the still layer says
    QString noteText;
    PlotLayer stillLayer;
};
