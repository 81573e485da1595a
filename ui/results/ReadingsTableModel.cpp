/*
 * Presents the recorder's readings to a Qt view without keeping a copy of them. follow() alone
 * changes shownRun and shownRows, between the begin and end calls the view relies on. rowCount()
 * and data() go by shownRows rather than the recorder's own count, so newer readings stay out of
 * the table until the next follow().
 */
#include "ui/results/ReadingsTableModel.h"

#include "sim/RunRecorder.h"
#include "ui/report/RunReport.h"

ReadingsTableModel::ReadingsTableModel(const RunRecorder &recorder, QObject *parent)
    : QAbstractTableModel(parent), recorder(recorder)
{
}

void ReadingsTableModel::follow()
{
    const int rows = static_cast<int>(recorder.data().readings().size());
    // Fewer rows under the same run number also force a reset, since the other branch can only
    // append.
    if (recorder.runNumber() != shownRun || rows < shownRows) {
        beginResetModel();
        shownRun = recorder.runNumber();
        shownRows = rows;
        endResetModel();
    } else if (rows > shownRows) {
        // Both ends are inclusive: growing from 3 rows to 5 inserts rows 3 to 4.
        beginInsertRows({}, shownRows, rows - 1);
        shownRows = rows;
        endInsertRows();
    }
}

int ReadingsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : shownRows;
}

int ReadingsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : RunReport::ReadingColumns;
}

QVariant ReadingsTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shownRows)
        return {};
    return RunReport::readingCells(recorder.data(), static_cast<std::size_t>(index.row()),
                                   shownNumbers())
        .value(index.column());
}

QVariant ReadingsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return RunReport::readingsHeader().value(section);
}
