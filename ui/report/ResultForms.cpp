#include "ui/report/ResultForms.h"

#include "ui/common/NumberFormat.h"

#include <cmath>

QString signedText(double value, int decimals, const NumberFormat &numbers)
{
    const QString text = numbers(value, decimals);
    return value > 0 && numbers(std::abs(value), decimals) != numbers(0.0, decimals)
               ? QLatin1Char('+') + text
               : text;
}

QString schoolResult(const QString &symbol, double value, std::optional<double> uncertainty,
                     const QString &unit, const NumberFormat &numbers)
{
    const auto [shown, error] = measured(value, uncertainty, numbers);
    if (error.isEmpty())
        return QStringLiteral("%1 = %2 %3").arg(symbol, shown, unit);
    return QStringLiteral("%1 = (%2 ± %3) %4").arg(symbol, shown, error, unit);
}
