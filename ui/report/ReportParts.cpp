#include "ui/report/ReportParts.h"

#include <QRegularExpression>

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

QString keptTogether(const QString &line)
{
    static const QChar NoBreakSpace(0x00A0);
    static const QChar WordJoiner(0x2060);
    // A number's unit, or the u its distance is counted in.
    static const QRegularExpression numberAndUnit(
        QStringLiteral("(\\d) (?=(%|°|s²/m|s²|s\\b|ms\\b|m/s²|cm/s|cm\\b|m\\b|u\\b|u\\())"));
    // A line may break after an equals sign, never before it: a formula and its
    // value each stay whole, and the narrow column a laptop leaves still holds them.
    static const QRegularExpression beforeEquals(QStringLiteral(" = "));
    static const QRegularExpression aroundPlusMinus(QStringLiteral(" ± "));
    static const QRegularExpression slashInFormula(QStringLiteral("(?<=[^\\s/])/(?=[^\\s/])"));
    QString kept = line;
    kept.replace(numberAndUnit, QStringLiteral("\\1") + NoBreakSpace);
    kept.replace(beforeEquals, NoBreakSpace + QStringLiteral("= "));
    kept.replace(aroundPlusMinus, NoBreakSpace + QStringLiteral("±") + NoBreakSpace);
    kept.replace(slashInFormula, QStringLiteral("/") + WordJoiner);
    return kept;
}
