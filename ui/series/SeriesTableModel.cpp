/*
 * Answers the table's questions from one set of worked figures, which follow() recomputes from the
 * document's runs in a single model reset. Edits take a longer way round: setData() writes to the
 * document alone, and the cell shows the new value once follow() has taken the series in again.
 */
#include "ui/series/SeriesTableModel.h"

#include "lab/SeriesDocument.h"
#include "ui/report/SeriesRowNotes.h"

namespace {

// False also for a row without a real pendulum, whose p therefore stays editable.
bool repeatedPeriods(const SeriesRowFigures &row)
{
    return row.real && row.real->timing == RealTiming::RepeatedPeriods;
}

} // namespace

SeriesTableModel::SeriesTableModel(SeriesDocument &document, QObject *parent)
    : QAbstractTableModel(parent), document(document)
{
}

void SeriesTableModel::follow()
{
    // The reset encloses the assignment because the number of rows may change; it also drops the
    // view's selection and current cell.
    beginResetModel();
    worked = seriesFigures(document.runs());
    endResetModel();
}

int SeriesTableModel::rowCount(const QModelIndex &parent) const
{
    // The rows are flat: a valid parent is a cell, and a cell has no children.
    return parent.isValid() ? 0 : static_cast<int>(worked.rows.size());
}

int SeriesTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(SeriesColumn::Count);
}

Qt::ItemFlags SeriesTableModel::flags(const QModelIndex &index) const
{
    // An invalid index has row and column −1, so it matches neither column below and no row is
    // looked up for it.
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Times of N periods each stand alone: no p to choose.
    if (index.column() == int(SeriesColumn::Periods) && index.row() < rowCount() &&
        !repeatedPeriods(worked.rows[static_cast<std::size_t>(index.row())]))
        flags |= Qt::ItemIsEditable;
    if (index.column() == int(SeriesColumn::InFit))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant SeriesTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const SeriesRowFigures &row = worked.rows[static_cast<std::size_t>(index.row())];
    const auto column = SeriesColumn(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole) {
        const QString tip = shownNumbers().prose(SeriesRowNotes::cellToolTip(row, column));
        return tip.isEmpty() ? QVariant() : tip;
    }
    if (role == Qt::CheckStateRole && column == SeriesColumn::InFit)
        return row.inFit ? Qt::Checked : Qt::Unchecked;
    // The editor gets p as the bare count of halves, the same integer setData() wraps back into
    // PeriodsPerInterval.
    if (role == Qt::EditRole && column == SeriesColumn::Periods)
        return row.periodsPerInterval.halves;
    // The check box says it; the copied table says it in words.
    if (role != Qt::DisplayRole || column == SeriesColumn::InFit)
        return {};
    return SeriesTableText::cellText(row, index.row(), column, shownNumbers());
}

bool SeriesTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = SeriesColumn(index.column());
    if (column == SeriesColumn::Periods && role == Qt::EditRole)
        return document.setPeriodsPerInterval(row, PeriodsPerInterval{value.toInt()});
    // The view sends the check state as a number: 2 is Qt::Checked and puts the run in the fit, 0
    // takes it out.
    if (column == SeriesColumn::InFit && role == Qt::CheckStateRole)
        return document.setInFit(row, value.toInt() == Qt::Checked);
    return false;
}

QVariant SeriesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(SeriesColumn::Count))
        return {};
    if (role == Qt::ToolTipRole) {
        const QString tip = SeriesTableText::columnToolTip(SeriesColumn(section));
        return tip.isEmpty() ? QVariant() : tip;
    }
    if (role != Qt::DisplayRole)
        return {};
    return SeriesTableText::columnTitle(SeriesColumn(section));
}
