// The words and tables of a series: its runs' table as the series window shows
// and copies it, and each lesson's result in sentences, in the user's language.
// The window, its clipboard text and a printed report all read them from here.
#pragma once

#include "sim/SeriesFigures.h"
#include "sim/SeriesLessons.h"
#include "ui/common/NumberFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// The runs' table, left to right.
enum class SeriesColumn {
    Run,
    Length,
    LengthUncertainty,
    Angle,
    Speed,
    Amplitude,
    Intervals,
    Mean,
    Periods,
    Period,
    Uncertainty,
    Exact,
    Deviation,
    Lag,
    Scatter,
    Kind,
    InFit,
    Count
};

class SeriesReport
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
    // Both lessons worked out once from the rows, which must outlive the report.
    explicit SeriesReport(const SeriesFigures &figures);

    const GravityLesson &gravity() const { return gravityLesson; }
    const std::vector<AmplitudePoint> &amplitude() const { return amplitudePoints; }

    // The symbols and units stand as they are in every language.
    static QString columnTitle(SeriesColumn column);
    // What the column's figure is, where its symbol cannot say; empty otherwise.
    static QString columnToolTip(SeriesColumn column);
    // What a cell holds, its numbers in `format`: shownNumbers() in the window
    // and a protocol, the spreadsheet's locale in the copied table.
    static QString cellText(const SeriesRowFigures &row, int number, SeriesColumn column,
                            const NumberFormat &format);
    // T² in s², where the row has a T.
    static QString periodSquaredText(const SeriesRowFigures &row, const NumberFormat &format);
    // Why a row takes no part in either fit, where the physics is the reason; empty otherwise.
    static QString noSwingExplanation(const SwingTheory &theory);
    // Why the row's timing is implausible for its pendulum (isImplausible),
    // from its figures; empty when it is not.
    static QString implausibleExplanation(const SeriesRowFigures &row);
    // What holding the pointer over the row says: both of the above.
    static QString rowToolTip(const SeriesRowFigures &row);
    // What a real pendulum's row is and how its T was worked out.
    static QString realExplanation(const RealPendulum &real);
    // Why a run has no lag and scatter of the hand.
    static QString noHandLagExplanation();
    // Over one cell: why its figure is missing, where it is, else the row's.
    static QString cellToolTip(const SeriesRowFigures &row, SeriesColumn column);

    // The lesson's result, a line a sentence or formula.
    QStringList lessonLines(SeriesLesson lesson) const;
    // The result in one formula for a graph's title: g with its uncertainty
    // for the g lesson once there is a fit; empty otherwise.
    QString resultFormula(SeriesLesson lesson) const;
    // The kinds of run the lesson's graph shows, for its legend.
    SeriesRunKinds runKinds(SeriesLesson lesson) const;
    // The table and both lessons' results as tab-separated text, numbers with
    // the locale's decimal separator, for a spreadsheet of it.
    QString tabSeparatedText(const QLocale &locale) const;

private:
    // How many of the points are a real pendulum's; empty for none.
    template <typename Point> static QString kindsLine(const std::vector<Point> &points);
    QStringList gravityLines() const;
    QStringList amplitudeLines() const;

    std::span<const SeriesRowFigures> rows;
    std::optional<double> pooledReadingSigmaS;
    int pooledRunCount = 0;
    GravityLesson gravityLesson;
    std::vector<AmplitudePoint> amplitudePoints;
};
