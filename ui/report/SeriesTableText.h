// The series table's text: its columns' titles and tooltips and what each
// cell holds, the same in the series window, its copied table and a printed
// protocol. Worded in SeriesReport's context, as the rest of a series' words.
#pragma once

#include "sim/SeriesFigures.h"
#include "ui/common/NumberFormat.h"

#include <QCoreApplication>
#include <QString>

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

class SeriesTableText
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
    // The symbols and units stand as they are in every language.
    static QString columnTitle(SeriesColumn column);
    // What the column's figure is, where its symbol cannot say; empty otherwise.
    static QString columnToolTip(SeriesColumn column);
    // What a cell holds, its numbers in `format`: shownNumbers() in the window
    // and a protocol, the spreadsheet's locale in the copied table.
    static QString cellText(const SeriesRowFigures &row, int number, SeriesColumn column,
                            const NumberFormat &format);
    // T² in s², where the row has a T; its uncertainty 2·T·u(T), to the
    // decimals of u(T), where the row has a u(T).
    static QString periodSquaredText(const SeriesRowFigures &row, const NumberFormat &format);
    static QString periodSquaredUncertaintyText(const SeriesRowFigures &row,
                                                const NumberFormat &format);
};
