#include "ReportParts.h"

QStringList tabSeparatedRows(const ReportTable &table)
{
    QStringList rows;
    rows.reserve(table.rows.size() + 1);
    if (!table.header.isEmpty())
        rows << table.header.join(QLatin1Char('\t'));
    for (const QStringList &cells : table.rows)
        rows << cells.join(QLatin1Char('\t'));
    return rows;
}
