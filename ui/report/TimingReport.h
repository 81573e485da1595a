// The words on how a hand timed the run: late or early and by how much, how
// scattered, which moments it kept to, and why a steady lag cancels in a
// period while the scatter does not, or what a drifting one does to T; or why
// nothing can be said. The results window's
// accuracy view, its clipboard text and a lab protocol read the same words.
#pragma once

#include "sim/HandTiming.h"
#include "sim/ReadingLine.h"
#include "sim/Series.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/ReportParts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

class TimingReport
{
    Q_DECLARE_TR_FUNCTIONS(TimingReport)

public:
    // The sentences under the view, one an item. With the readings' line, also
    // what its residuals say of one reading; with the periods an interval
    // spans, how many would halve u(T).
    static QStringList sentences(const HandTiming &timing, const ReadingLine &line = {},
                                 std::optional<PeriodsPerInterval> periods = std::nullopt);
    // Why nothing is shown, in one sentence; empty when the timing is available.
    static QString missingReason(const HandTiming &timing);
    // The kind of moment timed, as a table's cell says it.
    static QString eventsName(HandTiming::Events events);
    // The lag, the scatter, the early share and the moments timed as rows of a
    // name and a value; empty values where nothing can be said.
    static ReportTable figures(const HandTiming &timing, const NumberFormat &numbers);

private:
    // What a significant drift of the lag does to the intervals and, with
    // the readings' line and the periods an interval spans, to T.
    static QStringList driftSentences(const HandTiming &timing, const ReadingLine &line,
                                      std::optional<PeriodsPerInterval> periods);
};
