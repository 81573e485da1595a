// The editor of p in the series table: chosen from the offered values, not typed.
#pragma once

#include <QStyledItemDelegate>

class PeriodsDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    // Wide enough for the editor, whose arrow would squeeze "½" out of a
    // column sized to its text.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
