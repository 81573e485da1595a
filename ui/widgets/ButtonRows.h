// A window's row of buttons that breaks into rows of its groups when the
// window is narrower than the row: beside the main window on a laptop's
// screen, the results window is a third of its usual width.
#pragma once

#include <QList>
#include <QWidget>

class ButtonRows : public QWidget
{
    Q_OBJECT

public:
    explicit ButtonRows(QWidget *parent);

    // Groups stay whole, in the order added; the last one keeps to the right
    // edge, on the bottom row when the groups are broken into rows.
    void addGroup(const QList<QWidget *> &buttons);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int spacing() const;
    int groupWidth(const QList<QWidget *> &group) const;
    QList<int> firstGroupsOfRows(int width) const;
    void arrange(const QList<int> &firsts);

    QList<QList<QWidget *>> groups;
    QList<int> rows; // the first group of each row
};
