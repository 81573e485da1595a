#include "ui/series/PeriodsDelegate.h"

#include "sim/Series.h"

#include <QComboBox>
#include <algorithm>

namespace {

void fill(QComboBox &box)
{
    for (const PeriodsPerInterval periods : offeredPeriodsPerInterval())
        box.addItem(QString::fromStdString(periodsPerIntervalLabel(periods)), periods.halves);
}

} // namespace

QWidget *PeriodsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const
{
    auto *editor = new QComboBox(parent);
    editor->setAccessibleName(tr("Počet periód v jednom intervale"));
    fill(*editor);
    // A list of 51 values that scrolls rather than covering the screen: some
    // styles would show every item at once.
    editor->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    editor->setMaxVisibleItems(12);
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

QSize PeriodsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Measured once: the editor's width does not change while the program runs.
    static const int editorWidth = [] {
        QComboBox box;
        fill(box);
        return box.sizeHint().width();
    }();
    size.setWidth(std::max(size.width(), editorWidth));
    return size;
}
