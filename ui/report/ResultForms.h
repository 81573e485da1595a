// The forms a lab report writes a result in: a value with its uncertainty as
// school guides ask, and how near counts as agreeing. The run's and the series' conclusions share them.
#pragma once

#include <QString>
#include <optional>

class NumberFormat;

// |deviation| within this many uncertainties agrees: the coverage school guides use.
inline constexpr double AgreementInU = 2;

// "g = (9.79 ± 0.08) m/s²", or "g = 9.79 m/s²" without an uncertainty.
QString schoolResult(const QString &symbol, double value, std::optional<double> uncertainty,
                     const QString &unit, const NumberFormat &numbers);
