// A run's measured times as a protocol lists them: the model's readings, a
// real pendulum's times of N periods or its stopwatch's laps, several to a
// row so that a run of a hundred readings takes a few lines. Worded in
// SeriesReport's context, as the rest of a series' words.
#pragma once

#include "sim/Series.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/ReportParts.h"

#include <QCoreApplication>

class SeriesTimesText
{
    Q_DECLARE_TR_FUNCTIONS(SeriesReport)

public:
    static constexpr int TimesPerRow = 8;

    // The run's times in s, its title saying what they are and which are left
    // out (in parentheses); number is the run's index in the series.
    static ReportTable runTimes(const SeriesRun &run, int number, const NumberFormat &format);
};
