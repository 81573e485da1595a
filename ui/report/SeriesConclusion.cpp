#include "ui/report/SeriesConclusion.h"

#include "sim/Gravity.h"
#include "sim/SeriesFigures.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/ResultForms.h"
#include "ui/report/SeriesReport.h"

#include <algorithm>
#include <cmath>

namespace {

// Decimals that give a relative uncertainty in per cent two significant digits.
int twoDigitDecimals(double value)
{
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(value))), 0, 6);
}

} // namespace

SeriesConclusion::SeriesConclusion(const SeriesReport &report, const NumberFormat &numbers)
{
    const GravityLesson &gravity = report.gravity();
    const GravityEstimate *measuredG = nullptr, *correctedG = nullptr;
    if (gravity.fits) {
        measuredG = &gravity.fits->measured;
        correctedG = &gravity.fits->amplitudeCorrected;
    } else if (gravity.oneLength) {
        measuredG = &gravity.oneLength->measured;
        correctedG = &gravity.oneLength->amplitudeCorrected;
    }
    const bool oneLength = gravity.oneLength.has_value();
    if (measuredG) {
        const GravityEstimate &g = *measuredG;
        const QString result = schoolResult(QStringLiteral("g"), g.gMPerS2, g.uGMPerS2,
                                            QStringLiteral("m/s²"), numbers);
        QStringList said{result};
        if (g.uGMPerS2) {
            const double relative = 100 * *g.uGMPerS2 / g.gMPerS2;
            //: %1: the relative uncertainty of g in per cent
            said
                << tr("relatívna neistota %1 %").arg(numbers(relative, twoDigitDecimals(relative)));
        }
        resultLines << said.join(QStringLiteral(", "));
        QString comparison;
        const double difference = g.gMPerS2 - StandardGravityMPerS2;
        const QString differenceText =
            signedFixed(difference, roundingDecimals(g.uGMPerS2).value_or(4), numbers);
        if (g.deviationInU) {
            const bool agrees = std::abs(*g.deviationInU) <= AgreementInU;
            //: %1: g minus 9.80665 in m/s², %2: the same in uncertainties u(g)
            comparison = (agrees ? tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 "
                                      "m/s², teda o %2 u(g): v rámci dvoch neistôt sa s "
                                      "ňou zhoduje.")
                                 : tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 "
                                      "m/s², teda o %2 u(g): viac, ako neistota "
                                      "pripúšťa, s ňou sa nezhoduje."))
                             .arg(differenceText, signedFixed(*g.deviationInU, 1, numbers));
            if (oneLength)
                gravityLines << (agrees ? tr("Meraním periódy pri jednej dĺžke kyvadla sme "
                                             "určili %1. S tabuľkovou hodnotou 9,80665 m/s² "
                                             "sa zhoduje v rámci dvoch neistôt.")
                                        : tr("Meraním periódy pri jednej dĺžke kyvadla sme "
                                             "určili %1. Od tabuľkovej hodnoty 9,80665 m/s² "
                                             "sa líši o %2 u(g), viac, ako neistota "
                                             "pripúšťa: hľadajte chybu v meraní."))
                                    .arg(result, signedFixed(*g.deviationInU, 1, numbers));
            else
                gravityLines << (agrees ? tr("Meraním periódy pri %1 dĺžkach kyvadla sme "
                                             "určili %2. S tabuľkovou hodnotou 9,80665 m/s² "
                                             "sa zhoduje v rámci dvoch neistôt.")
                                        : tr("Meraním periódy pri %1 dĺžkach kyvadla sme "
                                             "určili %2. Od tabuľkovej hodnoty 9,80665 m/s² "
                                             "sa líši o %3 u(g), viac, ako neistota "
                                             "pripúšťa: hľadajte chybu v meraní."))
                                    .arg(gravity.points.size())
                                    .arg(result, signedFixed(*g.deviationInU, 1, numbers));
        } else {
            //: %1: g minus 9.80665 in m/s², %2: the same in per cent
            comparison = tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s² (%2 "
                            "%); neistotu g sa určiť nepodarilo.")
                             .arg(differenceText, signedFixed(g.deviationPercent, 2, numbers));
            if (oneLength)
                gravityLines << tr("Meraním periódy pri jednej dĺžke kyvadla sme určili %1, "
                                   "bez neistoty.")
                                    .arg(result);
            else
                gravityLines << tr("Meraním periódy pri %1 dĺžkach kyvadla sme určili %2, "
                                   "bez neistoty.")
                                    .arg(gravity.points.size())
                                    .arg(result);
        }
        resultLines << numbers.prose(comparison);
        const GravityEstimate &corrected = *correctedG;
        const QString correctedResult =
            schoolResult(QStringLiteral("g"), corrected.gMPerS2, corrected.uGMPerS2,
                         QStringLiteral("m/s²"), numbers);
        //: %1: g corrected for the amplitude, as "g = (… ± …) m/s²"
        resultLines << tr("S korekciou na amplitúdu: %1.").arg(correctedResult);
        if (corrected.deviationInU && std::abs(*corrected.deviationInU) <= AgreementInU)
            gravityLines << tr("Po korekcii na amplitúdu vychádza %1, čo sa s tabuľkovou "
                               "hodnotou zhoduje v rámci dvoch neistôt.")
                                .arg(correctedResult);
        else
            gravityLines << tr("Po korekcii na amplitúdu vychádza %1.").arg(correctedResult);
        if (oneLength)
            gravityLines << tr("Z jednej dĺžky sa nedá overiť, že T² rastie úmerne s L: na to "
                               "treba zmerať aspoň ešte jednu dĺžku.");
    } else {
        gravityLines << tr("Tiažové zrýchlenie sa z tejto série určiť nedá.")
                     << report.lessonLines(SeriesLesson::GravityFromLength);
    }

    const std::vector<AmplitudePoint> &points = report.amplitude();
    if (points.empty()) {
        amplitudeLines << tr("Závislosť periódy od amplitúdy sa z tejto série určiť nedá: "
                             "žiadny beh vo výpočte nekmitá s nameranou periódou.");
    } else {
        const auto [smallest, largest] =
            std::minmax_element(points.begin(), points.end(), [](const auto &a, const auto &b) {
                return a.amplitudeDeg < b.amplitudeDeg;
            });
        //: %1, %2: the smallest and the largest amplitude in degrees
        amplitudeLines << tr("Pomer T/T₀ sme zmerali pri amplitúdach od %1° do %2°: čím "
                             "väčšia amplitúda, tým dlhšia perióda, ako predpovedá presná "
                             "krivka T(θₘ)/T₀.")
                              .arg(numbers(smallest->amplitudeDeg, 1),
                                   numbers(largest->amplitudeDeg, 1));
    }
}
