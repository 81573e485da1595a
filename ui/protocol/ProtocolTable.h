// How the protocol's table of measured values fits the page: each column as
// wide as its numbers need, so that no number wraps (a title may wrap, between
// its words), and a table too wide for the page set smaller, down to a size
// still read with ease, or split into parts that each repeat the first column,
// the one that tells the rows apart.
#pragma once

#include <QFont>
#include <QList>
#include <QStringList>

class QPaintDevice;

struct TablePart {
    QList<int> columns;
    // Each column's width in the device's pixels, its padding and rule included.
    QList<double> widths;
};

struct TableColumns {
    double pointSize = 0;
    // One part when the table fits whole.
    QList<TablePart> parts;
};

// Cells of this kind never wrap: a number with its sign, unit or p's fraction.
bool keptOnOneLine(const QString &cell);

// `font` at its body size; `cellExtra` what a cell adds to its text's width
// (padding and rule); all widths in the pixels of `device`.
TableColumns tableColumns(const QStringList &header, const QList<QStringList> &rows, QFont font,
                          const QPaintDevice &device, double availableWidth, double cellExtra);

inline constexpr double SmallestTablePointSize = 8;
