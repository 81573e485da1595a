/*
 * Turns the lessons worked out by a SeriesReport into translated sentences for a conclusion. The
 * constructor does all the work: it takes g from the fitted line or from one length, decides by
 * the printed digits whether the amplitude correction counts, and fills three lists that the
 * accessors hand out. The g chosen once runs through the result, the comparison and the
 * conclusion, so they speak of the same value. A series without g leaves the result list empty and
 * borrows the report's own lines for the reason. The amplitude lesson is worded on its own,
 * whatever became of g.
 */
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
    // The negated test also catches NaN, which fails the comparison. Zero, negative and infinite
    // values stop here too, as their logarithm gives no usable count of digits.
    if (!(value > 0) || !std::isfinite(value))
        return 1;
    // The power of ten of the first digit sets the decimals: 0.34 has floor(log10) = -1 and gets
    // 2, 3.4 gets 1 and 34 gets 0. The clamp keeps 340 from asking for -1 decimals and a minute
    // value from asking for more than 6.
    return std::clamp(1 - static_cast<int>(std::floor(std::log10(value))), 0, 6);
}

// The lengths the points were timed at: a length timed twice is one.
int distinctLengths(const std::vector<LengthPoint> &points)
{
    std::vector<double> lengths;
    for (const LengthPoint &point : points)
        lengths.push_back(point.lengthM);
    // std::unique drops only equal neighbours, so the lengths have to be sorted first. They are
    // compared exactly: 0.5, 1.0 and 0.5 m count as 2, while 0.5 and 0.5001 m are two lengths.
    std::sort(lengths.begin(), lengths.end());
    return static_cast<int>(std::unique(lengths.begin(), lengths.end()) - lengths.begin());
}

} // namespace

SeriesConclusion::SeriesConclusion(const SeriesReport &report, const NumberFormat &numbers)
{
    const GravityLesson &gravity = report.gravity();
    // Both pointers are set together or stay null together, so the test of measuredG below covers
    // correctedG as well. They point into the report's lesson and are not kept after the
    // constructor.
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
        const QString measuredResult =
            schoolResult(QStringLiteral("g"), measuredG->gMPerS2, measuredG->uGMPerS2,
                         QStringLiteral("m/s²"), numbers);
        const QString correctedResult =
            schoolResult(QStringLiteral("g"), correctedG->gMPerS2, correctedG->uGMPerS2,
                         QStringLiteral("m/s²"), numbers);
        // The amplitude is known for every run, so the corrected g is the
        // result; where the swings were so small that it does not move a
        // digit shown, there is nothing to correct and g stands alone.
        const bool corrected = correctedResult != measuredResult;
        // The uncertainty, the difference and the χ² verdict below are read from this g, so they
        // describe the value that is printed in result.
        const GravityEstimate &g = corrected ? *correctedG : *measuredG;
        const QString result = corrected ? correctedResult : measuredResult;
        QStringList said{corrected
                             //: %1: g corrected for the amplitude, as "g = (… ± …) m/s²"
                             ? tr("%1 (s korekciou na amplitúdu)").arg(result)
                             : result};
        // Without an uncertainty the sentence ends after g. For g = 9.81 and u(g) = 0.03 the
        // relative one is 100 · 0.03 / 9.81 = 0.306, which gets two decimals and reads 0.31 %.
        if (g.uGMPerS2) {
            const double relative = 100 * *g.uGMPerS2 / g.gMPerS2;
            //: %1: the relative uncertainty of g in per cent
            said
                << tr("relatívna neistota %1 %").arg(numbers(relative, twoDigitDecimals(relative)));
        }
        resultLines << said.join(QStringLiteral(", "));
        if (corrected)
            //: %1: g from the periods as timed, as "g = (… ± …) m/s²"
            resultLines << tr("Bez korekcie na amplitúdu vychádza %1: kyvadlo kývalo s "
                              "amplitúdou θₘ, pri ktorej je perióda dlhšia ako T₀ = 2π√(L/g), "
                              "a g z nekorigovaných periód preto vychádza menšie.")
                               .arg(measuredResult);
        QString comparison;
        // The sign is kept, so a g below the table's value gives a negative difference. It is
        // rounded by the uncertainty of g, to show no digits that u(g) makes meaningless; with no
        // decimals to go by it gets four.
        const double difference = g.gMPerS2 - StandardGravityMPerS2;
        const QString differenceText =
            signedFixed(difference, roundingDecimals(g.uGMPerS2).value_or(4), numbers);
        // The sentence speaks of lengths, so runs repeated at one length must not raise the
        // number. The count also picks the plural form of the translation through %n.
        const int lengthCount = distinctLengths(gravity.points);
        gravityLines << (oneLength ? (corrected ? tr("Meraním periódy pri jednej dĺžke kyvadla "
                                                     "sme po korekcii na amplitúdu určili %1.")
                                                : tr("Meraním periódy pri jednej dĺžke kyvadla "
                                                     "sme určili %1."))
                                   //: %n: the lengths of pendulum timed (not the runs)
                                   : (corrected ? tr("Meraním periódy pri %n dĺžkach kyvadla "
                                                     "sme po korekcii na amplitúdu určili %1.",
                                                     nullptr, lengthCount)
                                                : tr("Meraním periódy pri %n dĺžkach kyvadla "
                                                     "sme určili %1.",
                                                     nullptr, lengthCount)))
                            .arg(result);
        // The distance is judged without its sign, and a g exactly at the limit still agrees. The
        // sentences spell out two uncertainties and 9,80665 as plain text, so they must be changed
        // along with AgreementInU and StandardGravityMPerS2.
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
            if (agrees)
                gravityLines << tr("S tabuľkovou hodnotou 9,80665 m/s² sa zhoduje v rámci "
                                   "dvoch neistôt.");
            else
                //: %1: g minus 9.80665 in uncertainties u(g)
                gravityLines << tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 u(g), viac, "
                                   "ako neistota pripúšťa: v meraní je chyba, ktorú neistota "
                                   "nezachytila.")
                                    .arg(signedFixed(*g.deviationInU, 1, numbers));
        } else {
            //: %1: g minus 9.80665 in m/s², %2: the same in per cent
            comparison = tr("Od tabuľkovej hodnoty 9,80665 m/s² sa líši o %1 m/s² (%2 "
                            "%); neistotu g sa určiť nepodarilo.")
                             .arg(differenceText, signedFixed(g.deviationPercent, 2, numbers));
            gravityLines << tr("Neistotu g sa určiť nepodarilo.");
        }
        // Both branches above set comparison, so this paragraph closes the result whenever there
        // is a g.
        resultLines << numbers.prose(comparison);
        // Only a line has a χ² to judge its points by.
        if (gravity.fits && gravity.fits->weighted())
            if (const QString verdict = SeriesReport::fitVerdict(g.fit); !verdict.isEmpty())
                gravityLines << numbers.prose(verdict);
        // One length gives one point of T² against L, and some line through the origin passes
        // through any single point, so the proportion itself stays untested.
        if (oneLength)
            gravityLines << tr("Z jednej dĺžky sa nedá overiť, že T² rastie úmerne s L: na to "
                               "treba zmerať aspoň ešte jednu dĺžku.");
    } else {
        // resultLines stays empty here. The lines that SeriesReport words for this lesson follow
        // as paragraphs of their own and give the reason.
        gravityLines << tr("Tiažové zrýchlenie sa z tejto série určiť nedá.")
                     << report.lessonLines(SeriesLesson::GravityFromLength);
    }

    const std::vector<AmplitudePoint> &points = report.amplitude();
    // The empty case must be handled first: std::minmax_element would return end iterators, and
    // the sentence below dereferences both.
    if (points.empty()) {
        amplitudeLines << tr("Závislosť periódy od amplitúdy sa z tejto série určiť nedá: "
                             "žiadny beh vo výpočte nekmitá s nameranou periódou.");
    } else {
        // No order of the points by amplitude is assumed, so one pass finds both ends: 20°, 5° and
        // 40° give a range from 5° to 40°.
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
