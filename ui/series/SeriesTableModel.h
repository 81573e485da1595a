// The series' runs as the table's rows, each worked out as the results window
// works out one run, again whenever the series changes. Edits of p and of
// "in the fit" go to the series document.
#pragma once

#include "sim/SeriesFigures.h"
#include "ui/report/SeriesTableText.h"

#include <QAbstractTableModel>

class SeriesDocument;

class SeriesTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    SeriesTableModel(SeriesDocument &document, QObject *parent);

    // Takes the series in as it is now.
    void follow();
    const SeriesFigures &figures() const { return worked; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    SeriesDocument &document;
    SeriesFigures worked;
};
