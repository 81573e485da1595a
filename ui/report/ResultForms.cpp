/*
 * Formats a result as one equation; the brackets make the unit apply to value and uncertainty
 * alike.
 */
#include "ui/report/ResultForms.h"

#include "ui/common/NumberFormat.h"

#include <cmath>

QString schoolResult(const QString &symbol, double value, std::optional<double> uncertainty,
                     const QString &unit, const NumberFormat &numbers)
{
    const auto [shown, error] = measured(value, uncertainty, numbers);
    // The error text, not the optional, picks the form.
    if (error.isEmpty())
        return QStringLiteral("%1 = %2 %3").arg(symbol, shown, unit);
    return QStringLiteral("%1 = (%2 ± %3) %4").arg(symbol, shown, error, unit);
}
