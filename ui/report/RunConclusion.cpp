/*
 * Turns a run's summary into the period, comparison and conclusion texts, all built once in the
 * constructor. The interval fitted through the readings is divided by the number of periods it
 * spans, and the resulting T feeds the comparisons and the conclusion. Without an interval or that
 * number the constructor returns early, with the reason as both period and conclusion and no
 * comparisons.
 */
#include "ui/report/RunConclusion.h"

#include "sim/SeriesFigures.h"
#include "sim/SwingTheory.h"
#include "ui/common/NumberFormat.h"
#include "ui/report/ResultForms.h"
#include "ui/report/RunReport.h"

#include <cmath>

RunConclusion::RunConclusion(const RunReport &report, const NumberFormat &numbers)
{
    const RunSummary &summary = report.summary();
    const ReadingLine &line = summary.readingLine;
    const std::optional<PeriodsPerInterval> p = guessPeriods(summary);
    if (!line.intervalS || !p) {
        QString why;
        // Too few readings is reported first, whatever the motion; only then does the kind of
        // motion explain a missing p.
        if (!line.intervalS)
            why = tr("na interval treba aspoň dve merania.");
        else if (summary.theory.kind != SwingTheory::Kind::Swing)
            why = tr("kyvadlo nekmitá (otáča sa dokola, stojí v hornom bode alebo visí v "
                     "pokoji), a tak nemá periódu kmitu.");
        else
            why = tr("nedá sa určiť, koľko periód trvá jeden interval.");
        //: %1: why, a sentence begun in lower case
        periodText = tr("Periódu z meraní sa určiť nedá: %1").arg(why);
        conclusionLines << periodText;
        return;
    }

    // An interval of 1.00 s at p = 0.5 gives T = 2.00 s. p counts as exact, so the uncertainty is
    // divided by it too: 0.01 s becomes 0.02 s.
    const double periodS = *line.intervalS / p->value();
    const std::optional<double> uS = line.intervalUncertaintyS();
    const std::optional<double> uPeriodS =
        uS ? std::optional<double>(*uS / p->value()) : std::nullopt;
    const QString result =
        schoolResult(QStringLiteral("T"), periodS, uPeriodS, QStringLiteral("s"), numbers);
    //: %1: p as a number, %2: T with its uncertainty as "T = (… ± …) s"
    periodText =
        tr("p = %1, teda %2").arg(QString::fromStdString(periodsPerIntervalLabel(*p)), result);
    const auto against = [&](const QString &name, std::optional<double> referenceS) {
        if (!referenceS)
            return QString();
        // T = 2.02 s against 2.00 s gives 1 %; with an uncertainty of 0.01 s it is also 2 u.
        const double differencePercent = 100 * (periodS / *referenceS - 1);
        // A zero uncertainty cannot be divided by, so the line then gives per cent only.
        if (uPeriodS && *uPeriodS > 0)
            //: %1: a period's name, %2: its length in s, %3: T's difference from it in
            //: per cent, %4: the same in T's uncertainties u
            return tr("oproti %1 = %2 s: %3 %, %4 u")
                .arg(name, numbers(*referenceS, 4), signedFixed(differencePercent, 2, numbers),
                     signedFixed((periodS - *referenceS) / *uPeriodS, 1, numbers));
        return tr("oproti %1 = %2 s: %3 %")
            .arg(name, numbers(*referenceS, 4), signedFixed(differencePercent, 2, numbers));
    };
    comparisonLines << against(QStringLiteral("T₀"), summary.smallSwingPeriodS);
    // The theory also holds a period for a pendulum turning over the top, so the kind must be
    // checked before calling it T(θₘ).
    const bool swings = summary.theory.kind == SwingTheory::Kind::Swing;
    if (swings)
        comparisonLines << against(QStringLiteral("T(θₘ)"), summary.theory.periodS);
    //: The model's own period, as the comparison names it
    comparisonLines << against(tr("perióde modelu"), summary.modelPeriodS);
    comparisonLines << report.periodNote();
    // Drops the empty strings left by missing references or an empty period note.
    comparisonLines.removeAll(QString());

    if (swings && summary.theory.periodS) {
        const double exactS = *summary.theory.periodS;
        // The limit itself still agrees: with an uncertainty of 0.02 s, 2.03 s against 2.00 s
        // passes, as 0.03 is within 0.04.
        const bool agrees =
            uPeriodS && *uPeriodS > 0 && std::abs(periodS - exactS) <= AgreementInU * *uPeriodS;
        //: %1: the measured period as "T = (… ± …) s", %2: the exact period in s, %3: the
        //: difference in per cent
        conclusionLines << (agrees ? tr("Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s "
                                        "líši o %3 %, v rámci dvoch neistôt: meranie teóriu "
                                        "potvrdzuje.")
                                   : tr("Nameraná perióda %1 sa od presnej periódy T(θₘ) = %2 s "
                                        "líši o %3 %, viac, ako neistota merania pripúšťa."))
                               .arg(result, numbers(exactS, 4),
                                    signedFixed(100 * (periodS / exactS - 1), 2, numbers));
    } else {
        conclusionLines << tr("Nameraný čas %1 nemá s čím porovnať periódu kmitu: kyvadlo "
                              "nekmitá.")
                               .arg(result);
    }
}
