#include "ui/common/NumberFormat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

QString signedFixed(double value, int decimals, const NumberFormat &format)
{
    const QString text = format(value, decimals);
    return value > 0 && text != format(0.0, decimals) ? QLatin1Char('+') + text : text;
}

QString NumberFormat::signed_(QString text) const
{
    if (!text.startsWith(QLatin1Char('-')))
        return text;
    // A value that rounds to zero has no sign, as the log writes it.
    static const QRegularExpression zero(QStringLiteral("^-[0]*[.,]?[0]*$"));
    if (zero.match(text).hasMatch())
        return text.mid(1);
    if (reader == Reader::Person)
        text[0] = MinusSign;
    return text;
}

QString NumberFormat::prose(const QString &text) const
{
    QString written = text;
    if (reader == Reader::Person) {
        // Not after a letter, digit or closing bracket: "x-2", "10-20" and
        // "2026-12-18" keep their hyphens.
        static const QRegularExpression hyphenSign(
            QStringLiteral("(?<![\\p{L}\\p{N}_)\\]])-(?=\\d)"));
        written.replace(hyphenSign, QString(MinusSign));
    }
    if (!locale || locale->decimalPoint() == QLatin1String("."))
        return written;
    static const QRegularExpression decimalPoint(QStringLiteral("(?<=\\d)\\.(?=\\d)"));
    return written.replace(decimalPoint, locale->decimalPoint());
}

QLocale displayLocale()
{
    //: The code of this translation's language (ISO 639: en, cs, ...): the windows and the
    //: protocol write their numbers with that language's decimal mark.
    return QLocale(QCoreApplication::translate("NumberFormat", "sk"));
}

QString shownDate(const QDate &date)
{
    //: The form of a date (QDate::toString): Slovak and Czech write 18. 12. 2026,
    //: English M/d/yyyy
    return date.toString(QCoreApplication::translate("NumberFormat", "d. M. yyyy"));
}

QString shownDateTime(const QDateTime &moment)
{
    //: The form of a date with its time (QDateTime::toString): Slovak and Czech write
    //: 18. 12. 2026 1:41, English M/d/yyyy h:mm AP
    return moment.toString(QCoreApplication::translate("NumberFormat", "d. M. yyyy H:mm"));
}

std::optional<int> roundingDecimals(std::optional<double> uncertainty)
{
    if (!uncertainty || !(*uncertainty > 0) || !std::isfinite(*uncertainty))
        return std::nullopt;
    const double magnitude = std::floor(std::log10(*uncertainty));
    const double leading = *uncertainty / std::pow(10.0, magnitude);
    return std::clamp(static_cast<int>(-magnitude) + (leading < 2.95 ? 1 : 0), 0, 8);
}

QPair<QString, QString> measured(double value, std::optional<double> uncertainty,
                                 const NumberFormat &format)
{
    const std::optional<int> decimals = roundingDecimals(uncertainty);
    if (!decimals)
        return {format(value, 4), QString()};
    return {format(value, *decimals), format(*uncertainty, *decimals)};
}

QString withUncertainty(double value, std::optional<double> uncertainty, const QString &unit,
                        const NumberFormat &format)
{
    const auto [shown, error] = measured(value, uncertainty, format);
    return error.isEmpty() ? QStringLiteral("%1 %2").arg(shown, unit)
                           : QStringLiteral("%1 ± %2 %3").arg(shown, error, unit);
}
