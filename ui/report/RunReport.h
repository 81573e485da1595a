// The words of one run, in the user's language: its values, what the physics
// says of the swing, the readings and their intervals, the notes on the
// model's period and on the energy it loses. The results window shows them,
// its clipboard copies them and the lab protocol prints them; none of them
// words a result itself.
#pragma once

#include "sim/RunSummary.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/ReportParts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstddef>

class RunData;
class RunRecorder;

class RunReport
{
    Q_DECLARE_TR_FUNCTIONS(RunReport)

public:
    // Works the run out once. It reads the recorder, which must outlive it
    // and not change meanwhile: a report is made, read and dropped.
    explicit RunReport(const RunRecorder &recorder);

    const RunSummary &summary() const { return worked; }

    // The sections' titles, also for a window's boxes made before any run.
    static QString parametersTitle();
    static QString theoryTitle();
    static QString intervalsTitle();
    static QString readingsTitle();

    // L, θ₀, v₀ and g.
    ReportSection parameters() const;
    // T₀, the kind of swing and its exact period, the model's own period.
    ReportSection theory() const;
    // The intervals' statistics, the ratio to the period and the readings
    // taken after the run stopped.
    ReportSection intervals() const;

    // Why the model's period differs from the physics'; empty while it needs no word.
    QString periodNote() const;
    // That the run holds as many readings as it may; empty below that.
    QString boundNote() const;
    // The energy lost a period (or a turn) and since the values were set.
    QString energyLoss() const;

    // n, t from the first reading, Δt from the one before: empty on the first,
    // a mark instead on a reading taken while the clock stood still.
    static constexpr int ReadingColumns = 3;
    static QStringList readingsHeader();
    static QStringList readingCells(const RunData &data, std::size_t row,
                                    const NumberFormat &numbers);
    ReportTable readings(const NumberFormat &numbers) const;
    // The values, the physics and the statistics as rows of a name and a value.
    ReportTable figures(const NumberFormat &numbers) const;

    // The line over a saved graph: its name, then the run's values, and the
    // dashed exact motion when it is drawn.
    QString graphCaption(const QString &graphName, bool exactMotionShown) const;

    // The readings, then the figures, as tab-separated lines with the
    // locale's decimal separator, for a spreadsheet of it.
    QString tabSeparatedText(const QLocale &locale) const;

private:
    // The interval from the readings' line, and which uncertainty is the period's.
    QStringList lineLines() const;
    QString ratioLine() const;
    QString referenceLine() const;

    const RunRecorder &recorder;
    RunSummary worked;
};
