// The edits of a series as commands on its document's undo stack. The series
// makes each edit itself, as it alone knows what it can hold and why not;
// the command made for the edit just done records it, so that its first
// redo, when the stack pushes it, finds the edit made. Each command's text
// says what it undoes, rows numbered as the table shows them.
#pragma once

#include "sim/Series.h"

#include <QUndoCommand>
#include <cstddef>
#include <optional>
#include <vector>

// Runs an edit brought into the series at its end, or took out of it.
class RunsCommand : public QUndoCommand
{
public:
    // The run just added from the lab, the last.
    static RunsCommand *runAdded(Series &series);
    // The real pendulum's run just added, the last.
    static RunsCommand *realRunAdded(Series &series);
    // The files' runs just added, from first to the end.
    static RunsCommand *runsAppended(Series &series, std::size_t first);
    static RunsCommand *runsDeleted(Series &series, Series::TakenRuns taken);

    // The runs this command keeps while they are out of the series.
    std::size_t heldRuns() const { return out ? out->size() : 0; }

    void redo() override;
    void undo() override;

private:
    enum class Edit { Added, Deleted };
    RunsCommand(Series &series, Edit edit, std::vector<std::size_t> indexes,
                std::optional<Series::TakenRuns> out, const QString &text);
    void place(bool inSeries);

    Series &series;
    Edit edit;
    std::vector<std::size_t> indexes; // increasing, as the series has them while they are in it
    std::optional<Series::TakenRuns> out;
};

// A value of one row: its p, or whether the fit takes it.
template <typename Value> class RowCommand : public QUndoCommand
{
public:
    using Setter = bool (Series::*)(std::size_t, Value);

    RowCommand(Series &series, Setter set, std::size_t row, Value before, Value after,
               const QString &text)
        : QUndoCommand(text), series(series), set(set), row(row), before(before), after(after)
    {
    }
    void redo() override { (series.*set)(row, after); }
    void undo() override { (series.*set)(row, before); }

private:
    Series &series;
    Setter set;
    std::size_t row;
    Value before;
    Value after;
};

// p of a row just changed from before to what it is now.
RowCommand<PeriodsPerInterval> *periodsChanged(Series &series, std::size_t row,
                                               PeriodsPerInterval before);
// A row just taken into the fit or left out of it.
RowCommand<bool> *inFitChanged(Series &series, std::size_t row);
