// A series' lessons worked out, and each lesson's result in sentences, in the
// user's language: the series window, its graphs and a printed protocol read
// them here. The table's text (SeriesTableText), the rows' notes
// (SeriesRowNotes) and the copied table (SeriesClipboardText) are worded in
// this class's translation context too.
#pragma once

#include "sim/SeriesFigures.h"
#include "sim/SeriesLessons.h"
#include "ui/common/NumberFormat.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class SeriesReport
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
    // Both lessons worked out once from the figures.
    explicit SeriesReport(const SeriesFigures &figures);

    const GravityLesson &gravity() const { return gravityLesson; }
    const std::vector<AmplitudePoint> &amplitude() const { return amplitudePoints; }

    // The lesson's result, a line a sentence or formula.
    QStringList lessonLines(SeriesLesson lesson) const;
    // The result in one formula for a graph's title: g with its uncertainty
    // for the g lesson once there is a fit; empty otherwise.
    QString resultFormula(SeriesLesson lesson) const;
    // The kinds of run the lesson's graph shows, for its legend.
    SeriesRunKinds runKinds(SeriesLesson lesson) const;
    // What χ²/ν says of a weighted fit's uncertainties, where it says
    // something; empty where they explain the points' scatter or there is no χ².
    static QString fitVerdict(const LineFit &fit);

private:
    // g with the amplitude correction, and what the amplitude did to g.
    static QStringList amplitudeCorrectionLines(const GravityEstimate &corrected,
                                                double amplitudeEffectPercent);
    // How many of the points are a real pendulum's; empty for none.
    template <typename Point> static QString kindsLine(const std::vector<Point> &points);
    QStringList gravityLines() const;
    QStringList oneLengthLines() const;
    QStringList interceptLines() const;
    QStringList realPoolLines() const;
    // How far g lies from 9.80665 m/s², in per cent and where it can in u(g).
    static QString deviationLine(const GravityEstimate &g);
    QStringList amplitudeLines() const;

    std::optional<double> pooledReadingSigmaS;
    int pooledRunCount = 0;
    std::vector<RealTimingPool> realPools;
    GravityLesson gravityLesson;
    std::vector<AmplitudePoint> amplitudePoints;
};
