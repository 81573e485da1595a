// The run's readings as the results window's table: rows worked out when the
// view asks for them, as a run may hold many, in the words of RunReport.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>

class RunRecorder;

class ReadingsTableModel : public QAbstractTableModel
{
public:
    ReadingsTableModel(const RunRecorder &recorder, QObject *parent);

    // Rows are only ever added during a run; a new run starts the table over.
    void follow();

    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const RunRecorder &recorder;
    std::uint64_t shownRun = 0;
    int shownRows = 0;
};
