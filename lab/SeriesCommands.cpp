#include "lab/SeriesCommands.h"

#include <QCoreApplication>
#include <numeric>

namespace {

// As the table numbers its rows.
int rowNumber(std::size_t index)
{
    return static_cast<int>(index) + 1;
}

std::vector<std::size_t> fromTo(std::size_t first, std::size_t end)
{
    std::vector<std::size_t> indexes(end - first);
    std::iota(indexes.begin(), indexes.end(), first);
    return indexes;
}

} // namespace

RunsCommand::RunsCommand(Series &series, Edit edit, std::vector<std::size_t> indexes,
                         std::optional<Series::TakenRuns> out, const QString &text)
    : QUndoCommand(text), series(series), edit(edit), indexes(std::move(indexes)),
      out(std::move(out))
{
}

RunsCommand *RunsCommand::runAdded(Series &series)
{
    const std::size_t last = series.size() - 1;
    return new RunsCommand(
        series, Edit::Added, {last}, std::nullopt,
        //: What Undo takes back, after "Undo:"; %1: the run's row
        QCoreApplication::translate("SeriesCommands", "pridanie behu %1").arg(rowNumber(last)));
}

RunsCommand *RunsCommand::realRunAdded(Series &series)
{
    const std::size_t last = series.size() - 1;
    return new RunsCommand(
        series, Edit::Added, {last}, std::nullopt,
        //: What Undo takes back, after "Undo:"; %1: the run's row
        QCoreApplication::translate("SeriesCommands", "pridanie skutočného merania (beh %1)")
            .arg(rowNumber(last)));
}

RunsCommand *RunsCommand::runsAppended(Series &series, std::size_t first)
{
    const auto count = static_cast<int>(series.size() - first);
    return new RunsCommand(
        series, Edit::Added, fromTo(first, series.size()), std::nullopt,
        //: What Undo takes back, after "Undo:"; %n: how many runs came from the files
        QCoreApplication::translate("SeriesCommands", "pridanie behov zo súborov: %n", nullptr,
                                    count));
}

RunsCommand *RunsCommand::runsDeleted(Series &series, Series::TakenRuns taken)
{
    const auto count = static_cast<int>(taken.size());
    std::vector<std::size_t> indexes = taken.indexes();
    return new RunsCommand(
        series, Edit::Deleted, std::move(indexes), std::move(taken),
        //: What Undo takes back, after "Undo:"; %n: how many runs were deleted
        QCoreApplication::translate("SeriesCommands", "odstránenie behov: %n", nullptr, count));
}

void RunsCommand::redo()
{
    place(edit == Edit::Added);
}

void RunsCommand::undo()
{
    place(edit == Edit::Deleted);
}

void RunsCommand::place(bool inSeries)
{
    if (inSeries && out) {
        series.putBack(std::move(*out));
        out.reset();
    } else if (!inSeries && !out) {
        out = series.takeRuns(indexes);
    }
}

RowCommand<PeriodsPerInterval> *periodsChanged(Series &series, std::size_t row,
                                               PeriodsPerInterval before)
{
    return new RowCommand<PeriodsPerInterval>(
        series, &Series::setPeriodsPerInterval, row, before, series.runs()[row].periodsPerInterval,
        //: What Undo takes back, after "Undo:"; %1: the row whose p was chosen
        QCoreApplication::translate("SeriesCommands", "zmena p v riadku %1").arg(rowNumber(row)));
}

RowCommand<bool> *inFitChanged(Series &series, std::size_t row)
{
    const bool inFit = series.runs()[row].inFit;
    QString text;
    if (inFit)
        //: What Undo takes back, after "Undo:"; %1: the row ticked in the column "vo výpočte"
        text = QCoreApplication::translate("SeriesCommands", "zaradenie riadku %1 do výpočtu");
    else
        //: What Undo takes back, after "Undo:"; %1: the row unticked in the column "vo výpočte"
        text = QCoreApplication::translate("SeriesCommands", "vyradenie riadku %1 z výpočtu");
    return new RowCommand<bool>(series, &Series::setInFit, row, !inFit, inFit,
                                text.arg(rowNumber(row)));
}
