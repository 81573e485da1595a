// One run of the g lesson worked through as a student would on paper, each
// line formula = substitution = result. A student redoes it with a
// calculator, so every result is worked out from the values as printed on
// the lines before it, never from the unrounded ones; where the program's own
// figure (the table's T, the result's g) rounds to other digits, the line
// names it.
#pragma once

#include "ui/common/NumberFormat.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

struct GravityLesson;
struct LengthPoint;
struct SeriesFigures;
struct SeriesRowFigures;

class WorkedExample
{
    // The protocol's context, where these texts were first written.
    Q_DECLARE_TR_FUNCTIONS(LabProtocol)

public:
    // The lesson's first run, then the result of all runs in the fit (g from
    // the line's slope, or from one length); none when the lesson has no run.
    WorkedExample(const SeriesFigures &figures, const GravityLesson &gravity,
                  const NumberFormat &numbers);

    const QStringList &lines() const { return worked; }

private:
    // A value as a line prints it, read back from its digits: what a
    // calculator is given.
    struct Shown {
        double value = 0;
        int decimals = 0;
    };
    static Shown shownFixed(double value, int decimals);
    static Shown shownSignificant(double value, int digits);
    // A length to the digits it was typed in: whole cm or hundredths, in m.
    static Shown shownLength(double lengthM);

    QString text(Shown value, const QString &unit) const;
    // "formula = substitution = result", with the program's own figure where
    // it rounds to other digits than the result printed.
    void add(const QString &formula, const QString &substitution, Shown result, const QString &unit,
             const QString &symbol = {}, std::optional<double> programValue = std::nullopt);

    Shown period(const SeriesRowFigures &row);
    std::optional<Shown> periodUncertainty(const SeriesRowFigures &row,
                                           const SeriesFigures &figures);
    // T divided by T(θₘ)/T₀; none where the ratio prints as 1.
    std::optional<Shown> smallSwingPeriod(const SeriesRowFigures &row, const LengthPoint &point,
                                          Shown periodS);
    void lineResult(const GravityLesson &gravity);
    void oneLengthResult(const GravityLesson &gravity, Shown lengthM, Shown periodS,
                         std::optional<Shown> periodUncertaintyS, Shown rowGravity);
    void oneLengthUncertainty(Shown gravity, Shown lengthM, Shown lengthUncertaintyM, Shown periodS,
                              Shown periodUncertaintyS, std::optional<double> programValue);

    NumberFormat numbers;
    QStringList worked;
};
