/*
 * Lays groups of buttons in one row, or in several when the width is too small. Adding a group or
 * resizing the widget computes which group starts each row, then rebuilds the nested layouts from
 * that list. The size hints and the row breaking share the same widths and gaps, so at the hinted
 * width all groups fit one row.
 */
#include "ui/widgets/ButtonRows.h"

#include <QBoxLayout>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>

namespace {
// Between two groups on one row, more than between the buttons of a group.
const int GroupGap = 12;
} // namespace

ButtonRows::ButtonRows(QWidget *parent) : QWidget(parent) {}

void ButtonRows::addGroup(const QList<QWidget *> &buttons)
{
    for (QWidget *button : buttons)
        button->setParent(this);
    groups.append(buttons);
    rows.clear(); // laid out again, with the new group
    // Until the bar is shown its width means nothing yet, so the hint's one row is assumed.
    arrange(firstGroupsOfRows(width() > 0 && isVisible() ? width() : sizeHint().width()));
}

int ButtonRows::spacing() const
{
    // A style may return a negative value for no single spacing.
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    return spacing >= 0 ? spacing : 6;
}

int ButtonRows::groupWidth(const QList<QWidget *> &group) const
{
    int width = 0;
    for (const QWidget *button : group)
        width += button->sizeHint().width();
    return width + std::max(0, int(group.size()) - 1) * spacing();
}

QList<int> ButtonRows::firstGroupsOfRows(int width) const
{
    QList<int> firsts;
    int used = 0;
    for (int index = 0; index < groups.size(); ++index) {
        const int needed = groupWidth(groups[index]);
        const int gap = spacing() + GroupGap;
        // The first group opens a row even if it is too wide. With spacing 6, groups of 100, 80
        // and 90 in 200: 100 + 18 + 80 = 198 fits, 90 more does not, giving {0, 2}.
        if (firsts.isEmpty() || used + gap + needed > width) {
            firsts.append(index);
            used = needed;
        } else {
            used += gap + needed;
        }
    }
    return firsts;
}

void ButtonRows::arrange(const QList<int> &firsts)
{
    if (firsts == rows && layout())
        return;
    rows = firsts;
    // A widget takes no second layout while it has one; the buttons survive as the bar's children.
    delete layout();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    for (int row = 0; row < rows.size(); ++row) {
        auto *line = new QHBoxLayout;
        line->setSpacing(spacing());
        const int end = row + 1 < rows.size() ? rows[row + 1] : int(groups.size());
        for (int index = rows[row]; index < end; ++index) {
            // Checked first, so the last group is pushed right even when alone on its row.
            if (index == groups.size() - 1)
                line->addStretch(1);
            else if (index > rows[row])
                line->addSpacing(GroupGap);
            for (QWidget *button : groups[index])
                line->addWidget(button);
        }
        if (end < groups.size())
            line->addStretch(1);
        column->addLayout(line);
    }
}

QSize ButtonRows::minimumSizeHint() const
{
    // The narrowest case is one group a row; the height is that of the current rows.
    int widest = 0;
    for (const QList<QWidget *> &group : groups)
        widest = std::max(widest, groupWidth(group));
    return {widest, layout() ? layout()->minimumSize().height() : 0};
}

QSize ButtonRows::sizeHint() const
{
    int width = 0;
    for (const QList<QWidget *> &group : groups)
        width += groupWidth(group) + (width > 0 ? spacing() + GroupGap : 0);
    return {width, layout() ? layout()->sizeHint().height() : 0};
}

void ButtonRows::resizeEvent(QResizeEvent *event)
{
    const QList<int> before = rows;
    arrange(firstGroupsOfRows(event->size().width()));
    // More rows or fewer: the window's layout gives the bar its new height.
    if (rows != before)
        updateGeometry();
    QWidget::resizeEvent(event);
}
