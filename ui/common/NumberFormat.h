// How the words of a run or a series write their numbers: one rule for every
// window, the clipboard and the protocol.
#pragma once

#include "sim/NumberText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QPair>
#include <QString>
#include <numbers>
#include <optional>

inline constexpr double DegPerRad = 180 / std::numbers::pi;

// The minus of print, which people read as one and a hyphen only resembles.
inline constexpr QChar MinusSign{u'\u2212'};

// With a point whatever the process locale, rounded as the log rounds.
inline QString fixed(double value, int decimals)
{
    return QString::fromStdString(formatFixed(value, decimals));
}

// A share as a percentage with three significant digits: a loss of a few
// parts in 10^5 a period reads 0.00479 %.
inline QString percent(double share)
{
    return QString::fromStdString(formatSignificant(100 * share, 3));
}

// The numbers of a table: with a point (as the log and the files write
// them), or in a locale, with its decimal separator and no grouping: for a
// spreadsheet of that locale, which would read a grouped number as text, or
// in the language the windows speak (shownNumbers).
class NumberFormat
{
public:
    // Who reads the numbers. People get the true minus sign (U+2212) of
    // print; a spreadsheet reads only the hyphen as one.
    enum class Reader { Program, Person };

    NumberFormat() = default;
    explicit NumberFormat(const QLocale &locale, Reader reader = Reader::Program)
        : locale(locale), reader(reader)
    {
        this->locale->setNumberOptions(QLocale::OmitGroupSeparator);
    }

    QString operator()(double value, int decimals) const
    {
        return signed_(locale ? locale->toString(value, 'f', decimals) : fixed(value, decimals));
    }
    // Empty where there is no value.
    QString operator()(std::optional<double> value, int decimals) const
    {
        return value ? (*this)(*value, decimals) : QString();
    }

    // A sentence of the reports, which write their numbers with a point, with
    // the locale's decimal mark instead: for a window or a protocol people
    // read. In their sentences a point between two digits is always a decimal
    // mark (they hold no dates, versions or file names), and for a person a
    // hyphen before a digit that follows no word or number is a minus sign.
    QString prose(const QString &text) const;

private:
    QString signed_(QString text) const;

    std::optional<QLocale> locale;
    Reader reader = Reader::Program;
};

// A deviation: "+" before a positive value that does not round to zero.
QString signedFixed(double value, int decimals, const NumberFormat &format = {});

// The language the program speaks (its texts' translation): its windows,
// graphs and protocols write numbers with its decimal mark, the comma that
// Slovak and Czech schools write. The log, the data files and the copied
// text keep rules of their own.
QLocale displayLocale();
inline NumberFormat shownNumbers()
{
    return NumberFormat(displayLocale(), NumberFormat::Reader::Person);
}

// A date, and a date with its time, as the program's language writes them:
// 18. 12. 2026 in Slovak and Czech (their locales' short form, 18.12.26,
// drops the century and the spaces schools write), 12/18/2026 in English.
QString shownDate(const QDate &date);
QString shownDateTime(const QDateTime &moment);

// The decimals an uncertainty is rounded to: its first significant digit, two
// when that digit is 1 or 2; none for no positive finite uncertainty.
std::optional<int> roundingDecimals(std::optional<double> uncertainty);
// A measured value and its uncertainty, rounded to the uncertainty's first
// significant digit (two when that digit is 1 or 2), as a lab report gives them;
// the value alone, to 4 decimals, without an uncertainty.
QPair<QString, QString> measured(double value, std::optional<double> uncertainty,
                                 const NumberFormat &format = {});
// "value ± uncertainty unit", rounded so.
QString withUncertainty(double value, std::optional<double> uncertainty, const QString &unit,
                        const NumberFormat &format = {});
