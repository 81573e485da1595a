#include "ui/report/SeriesTimesText.h"

#include <algorithm>

namespace {

// The model's clock and a stopwatch both tick in hundredths; a file may
// hold milliseconds, which are then shown rather than rounded away.
int decimalsOf(const std::vector<std::int64_t> &timesMs)
{
    return std::all_of(timesMs.begin(), timesMs.end(), [](std::int64_t ms) { return ms % 10 == 0; })
               ? 2
               : 3;
}

// Left out: for repeated periods the time itself, for laps the interval that
// the lap at that index ends.
bool isLeftOut(const SeriesRun &run, std::size_t index)
{
    return std::binary_search(run.leftOut.begin(), run.leftOut.end(), index);
}

} // namespace

ReportTable SeriesTimesText::runTimes(const SeriesRun &run, int number, const NumberFormat &format)
{
    ReportTable table;
    const QString runNumber = QString::number(number + 1);
    if (!run.real) {
        //: %1: the run's number, %2: its length in cm
        table.title = tr("Beh %1, model, L = %2 cm: časy stlačení Meraj od prvého, t [s]")
                          .arg(runNumber, QString::number(run.parameters.lengthCm));
    } else {
        const RealPendulum &real = *run.real;
        const QString length = format(real.lengthCm(), 2);
        if (real.timing == RealTiming::RepeatedPeriods)
            //: %1: the run's number, %2: its length in cm, %3: the periods one time spans (N)
            table.title = tr("Beh %1, skutočné kyvadlo, L = %2 cm: časy %3 periód zo stopiek "
                             "[s]")
                              .arg(runNumber, length, QString::number(real.periodsTimed));
        else
            //: %1: the run's number, %2: its length in cm
            table.title = tr("Beh %1, skutočné kyvadlo, L = %2 cm: medzičasy stopiek [s]")
                              .arg(runNumber, length);
        if (!run.leftOut.empty())
            table.title += QLatin1Char(' ') +
                           (real.timing == RealTiming::RepeatedPeriods
                                ? tr("(v zátvorkách čas, ktorý sme vynechali z výpočtu)")
                                : tr("(v zátvorkách medzičas, ktorým končí interval, ktorý sme "
                                     "vynechali z výpočtu)"));
    }
    const int decimals = decimalsOf(run.timesMs);
    const std::size_t count = run.timesMs.size();
    //: The column of a times table's rows: which times of the run each row holds
    table.header << tr("č.");
    for (std::size_t column = 0; column < std::min<std::size_t>(TimesPerRow, count); ++column)
        table.header << QString();
    for (std::size_t first = 0; first < count; first += TimesPerRow) {
        const std::size_t last = std::min<std::size_t>(first + TimesPerRow, count);
        QStringList cells{last - first > 1 ? QStringLiteral("%1–%2").arg(first + 1).arg(last)
                                           : QString::number(first + 1)};
        for (std::size_t i = first; i < last; ++i) {
            const QString time = format(static_cast<double>(run.timesMs[i]) / 1000, decimals);
            cells << (isLeftOut(run, i) ? QStringLiteral("(%1)").arg(time) : time);
        }
        table.rows << cells;
    }
    return table;
}
