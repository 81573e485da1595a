// What a series' lessons come to, as a lab protocol words it: g with its
// uncertainty set against the table's value and corrected for the amplitude,
// and the conclusion each lesson draws. The protocol only arranges these; the
// texts keep the translation context of the protocol, where they were first
// written.
#pragma once

#include <QCoreApplication>
#include <QStringList>

class NumberFormat;
class SeriesReport;

class SeriesConclusion
{
    Q_DECLARE_TR_FUNCTIONS(LabProtocol)

public:
    SeriesConclusion(const SeriesReport &report, const NumberFormat &numbers);

    // g corrected for the amplitude (the plain g where the correction moves
    // no digit shown), then the uncorrected g and why it is smaller, then how
    // the result compares with 9.80665 m/s², a paragraph each; none when the
    // series gives no g.
    const QStringList &gravityResult() const { return resultLines; }
    const QStringList &gravityConclusion() const { return gravityLines; }
    const QStringList &amplitudeConclusion() const { return amplitudeLines; }

private:
    QStringList resultLines;
    QStringList gravityLines;
    QStringList amplitudeLines;
};
