// What a row of the series table says when the pointer rests on it: a real
// pendulum's run, a run that does not swing, timing its pendulum cannot
// have given, a run without the hand's lag. The window's tooltips and a
// printed protocol read them here, worded in SeriesReport's context.
#pragma once

#include "sim/RealPendulum.h"
#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/report/SeriesTableText.h"

#include <QCoreApplication>
#include <QString>

class SeriesRowNotes
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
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
};
