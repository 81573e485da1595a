#include "ui/protocol/ProtocolTable.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace {

// Metrics at the page's resolution differ from the 96 dpi ones by hinting,
// and LibreOffice measures the ODT's text with its own: a little room spare.
constexpr double MeasureSlack = 1.04;

struct ColumnNeeds {
    QList<double> least;   // below this, a cell's number or a title's word would break
    QList<double> natural; // every cell on one line
};

ColumnNeeds measured(const QStringList &header, const QList<QStringList> &rows, const QFont &font,
                     const QPaintDevice &device, double cellExtra)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font, &device);
    const QFontMetricsF titles(bold, &device);
    const auto widest = [](const QFontMetricsF &metrics, const QString &text) {
        double width = 0;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, metrics.horizontalAdvance(word));
        return width;
    };
    ColumnNeeds needs;
    for (qsizetype column = 0; column < header.size(); ++column) {
        double least = widest(titles, header[column]);
        double natural = titles.horizontalAdvance(header[column]);
        for (const QStringList &cells : rows) {
            const QString cell = cells.value(column);
            const double whole = plain.horizontalAdvance(cell);
            least = std::max(least, keptOnOneLine(cell) ? whole : widest(plain, cell));
            natural = std::max(natural, whole);
        }
        needs.least << least * MeasureSlack + cellExtra;
        needs.natural << natural * MeasureSlack + cellExtra;
    }
    return needs;
}

double sum(const QList<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// Room beyond what the columns need goes first to those whose titles would
// wrap, then to all alike, so the table spans the page.
QList<double> spread(const ColumnNeeds &needs, const QList<int> &columns, double availableWidth)
{
    QList<double> widths;
    double least = 0;
    double natural = 0;
    for (const int column : columns) {
        least += needs.least[column];
        natural += needs.natural[column];
    }
    for (const int column : columns) {
        if (natural <= availableWidth)
            widths << needs.natural[column] + (availableWidth - natural) / columns.size();
        else
            widths << needs.least[column] + (availableWidth - least) *
                                                (needs.natural[column] - needs.least[column]) /
                                                (natural - least);
    }
    return widths;
}

} // namespace

bool keptOnOneLine(const QString &cell)
{
    static const QRegularExpression number(QStringLiteral("[0-9½]"));
    return cell.contains(number);
}

TableColumns tableColumns(const QStringList &header, const QList<QStringList> &rows, QFont font,
                          const QPaintDevice &device, double availableWidth, double cellExtra)
{
    // A point at a time, so a table only a little too wide stays near the body's size.
    double size = font.pointSizeF();
    ColumnNeeds needs;
    for (;; size = std::max(size - 1, SmallestTablePointSize)) {
        font.setPointSizeF(size);
        needs = measured(header, rows, font, device, cellExtra);
        if (sum(needs.least) <= availableWidth || size <= SmallestTablePointSize)
            break;
    }
    // Parts of as many columns as fit, each led by the first column.
    TableColumns made{size, {}};
    QList<int> part;
    double used = 0;
    const auto close = [&] { made.parts << TablePart{part, spread(needs, part, availableWidth)}; };
    for (int column = 0; column < header.size(); ++column) {
        if (part.size() > 1 && used + needs.least[column] > availableWidth) {
            close();
            part = {0};
            used = needs.least[0];
        }
        part << column;
        used += needs.least[column];
    }
    close();
    return made;
}
