#include "PeriodsDelegate.h"

#include "Series.h"

#include <QComboBox>
#include <algorithm>

QWidget *PeriodsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    editor->setAccessibleName(tr("Počet periód v jednom intervale"));
    for (const PeriodsPerInterval periods : offeredPeriodsPerInterval())
        editor->addItem(QString::fromStdString(periodsPerIntervalLabel(periods)), periods.halves);
    // The choice applies at once, as a spreadsheet's drop-down list does.
    connect(editor, &QComboBox::activated, this,
            [this, editor] { emit const_cast<PeriodsDelegate *>(this)->commitData(editor); });
    return editor;
}

void PeriodsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    box->setCurrentIndex(std::max(0, box->findData(index.data(Qt::EditRole))));
}

void PeriodsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentData(), Qt::EditRole);
}
