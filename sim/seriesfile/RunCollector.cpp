#include "sim/seriesfile/RunCollector.h"

#include "sim/NumberText.h"
#include "sim/SimText.h"
#include "sim/seriesfile/SeriesColumns.h"

#include <utility>

namespace SeriesFile {

namespace {

bool repeatedPeriods(const std::optional<RealPendulum> &real)
{
    return real && real->timing == RealTiming::RepeatedPeriods;
}

// What a series may hold of a real pendulum, each fault in words.
void checkRealPendulum(const RealPendulum &real, std::size_t line)
{
    if (real.lengthHundredthsCm < MinRealLengthHundredthsCm ||
        real.lengthHundredthsCm > MaxRealLengthHundredthsCm)
        //: %1: the length in the file, %2 and %3: the shortest and the longest a real
        //: pendulum may be
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "dĺžka %1 cm nie je v rozsahu %2 až %3 cm"),
                       {hundredthsText(real.lengthHundredthsCm, '.'),
                        formatInt(MinRealLengthHundredthsCm / 100),
                        groupedCount(MaxRealLengthHundredthsCm / 100)}}};
    if (real.lengthUncertaintyHundredthsCm > real.lengthHundredthsCm)
        //: %1: the length's uncertainty, %2: the length, both in cm as the file has them
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "neistota dĺžky %1 cm je väčšia ako dĺžka %2 cm"),
                       {hundredthsText(real.lengthUncertaintyHundredthsCm, '.'),
                        hundredthsText(real.lengthHundredthsCm, '.')}}};
    if (real.amplitudeTenthsDeg > MaxRealAmplitudeTenthsDeg)
        //: %1: the amplitude in the file, in degrees
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "amplitúda %1° nie je v rozsahu 0 až 90°"),
                       {tenthsText(real.amplitudeTenthsDeg, '.')}}};
    if (real.timing == RealTiming::RepeatedPeriods &&
        (real.periodsTimed < 1 || real.periodsTimed > MaxPeriodsTimed))
        //: %1: the number of periods one time spans, as the file has it, %2: the most
        //: it may be (1 000)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "počet periód %1 nie je v rozsahu 1 až %2"),
                       {formatInt(real.periodsTimed), groupedCount(MaxPeriodsTimed)}}};
    if (startsLikeAFormula(real.group))
        //: %1: the group's name as the file has it
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "skupina „%1“ sa začína znakom, ktorý tabuľkový "
                                              "procesor číta ako vzorec"),
                       {shortened(real.group)}}};
    if (!isValidRealPendulum(real))
        //: %1: the group's name as the file has it, %2: the most characters it may have
        throw Refusal{
            line,
            {SIM_TEXT("SeriesFile", "skupina „%1“ je dlhšia ako %2 znakov alebo má "
                                    "riadiace znaky"),
             {shortened(real.group), formatInt(static_cast<long long>(MaxGroupCharacters))}}};
}

} // namespace

void RunCollector::add(const Row &row, std::string_view timeText, std::size_t line)
{
    if (runs.empty() || row.run != runNumber) {
        startRun(row, line);
    } else {
        checkSameRun(row, line);
        SeriesRun &run = runs.back();
        if (!repeatedPeriods(run.real) && row.timeMs < run.timesMs.back())
            throw Refusal{line,
                          //: %1: the time on this line, %2: the time on the line before, both
                          //: as the file has them
                          {SIM_TEXT("SeriesFile", "čas merania ide späť (%1 s po %2 s)"),
                           {std::string(timeText), previousTimeText}}};
        // A stopwatch's laps each come later than the one before.
        if (run.real && !repeatedPeriods(run.real) && row.timeMs == run.timesMs.back())
            throw Refusal{line,
                          //: %1: the time on this line, %2: the time on the line before, both
                          //: as the file has them
                          {SIM_TEXT("SeriesFile", "medzičas %1 s nie je neskôr ako %2 s"),
                           {std::string(timeText), previousTimeText}}};
        if (run.real && run.timesMs.size() == MaxTypedTimes)
            //: %1: the run's number, %2: the most times a real pendulum's run may have (1 000)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "beh %1 má viac ako %2 časov"),
                           {formatInt(runNumber), groupedCount(MaxTypedTimes)}}};
        if (run.timesMs.size() == MaxRunReadings) {
            if (kind == SeriesFileKind::Series)
                //: %1: the run's number, %2: the largest number of readings a run may
                //: have (100 000)
                throw Refusal{line,
                              {SIM_TEXT("SeriesFile", "beh %1 má viac ako %2 meraní"),
                               {formatInt(runNumber), groupedCount(MaxRunReadings)}}};
            //: %1: the largest number of readings a run may have (100 000)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "súbor má viac ako %1 meraní"),
                           {groupedCount(MaxRunReadings)}}};
        }
        if (row.leftOut)
            run.leftOut.push_back(run.timesMs.size());
        run.timesMs.push_back(row.timeMs);
    }
    previousTimeText.assign(timeText);
}

std::vector<SeriesRun> RunCollector::finish(std::size_t endLine)
{
    if (runs.empty() && kind == SeriesFileKind::OneRun)
        throw Refusal{endLine, {SIM_TEXT("SeriesFile", "súbor nemá žiadne meranie")}};
    finishRun();
    return std::move(runs);
}

void RunCollector::startRun(const Row &row, std::size_t line)
{
    if (!runs.empty()) {
        if (row.run < runNumber)
            throw Refusal{line,
                          //: %1: the run's number on this line, %2: the one on the line before
                          {SIM_TEXT("SeriesFile", "číslo behu ide späť (%1 po %2)"),
                           {formatInt(row.run), formatInt(runNumber)}}};
        finishRun();
    }
    if (runs.size() == MaxSeriesRuns)
        throw Refusal{
            line,
            //: %1: the largest number of runs a series may have (1 000)
            {SIM_TEXT("SeriesFile", "súbor má viac ako %1 behov"), {groupedCount(MaxSeriesRuns)}}};
    if (row.real)
        checkRealPendulum(*row.real, line);
    else if (const std::int32_t lengthCm = row.parameters.lengthCm;
             lengthCm < MinLengthCm || lengthCm > MaxLengthCm)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "dĺžka %1 cm nie je v rozsahu %2 až %3 cm"),
                       {formatInt(lengthCm), formatInt(MinLengthCm), formatInt(MaxLengthCm)}}};
    if (repeatedPeriods(row.real) && row.timeMs == 0)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "čas %1 periód je nulový"),
                       {formatInt(row.real->periodsTimed)}}};
    // Split times leave out laps, each by the reading that ends it: the first reading ends none.
    if (row.leftOut && !repeatedPeriods(row.real))
        throw Refusal{line, {SIM_TEXT("SeriesFile", "prvý medzičas behu nemôže byť vynechaný")}};
    runs.push_back({row.parameters,
                    {row.timeMs},
                    row.periods,
                    row.inFit,
                    row.handLag,
                    row.real,
                    row.continuedFrom,
                    row.leftOut ? std::vector<std::size_t>{0} : std::vector<std::size_t>{}});
    runNumber = row.run;
    runLine = line;
}

void RunCollector::checkSameRun(const Row &row, std::size_t line) const
{
    const SeriesRun &run = runs.back();
    // Each template: the value before, %1, and now, %2.
    const auto changes = [line](const char *text, std::string before, std::string now) {
        return Refusal{line, {text, {std::move(before), std::move(now)}}};
    };
    const RunParameters &was = run.parameters;
    const RunParameters &is = row.parameters;
    if (is.lengthCm != was.lengthCm)
        throw changes(SIM_TEXT("SeriesFile", "dĺžka sa v behu mení (predtým %1 cm, teraz %2 cm)"),
                      formatInt(was.lengthCm), formatInt(is.lengthCm));
    if (is.angleDeg != was.angleDeg)
        throw changes(SIM_TEXT("SeriesFile", "uhol sa v behu mení (predtým %1°, teraz %2°)"),
                      formatInt(was.angleDeg), formatInt(is.angleDeg));
    if (is.speedCmPerS != was.speedCmPerS)
        throw changes(
            SIM_TEXT("SeriesFile", "rýchlosť sa v behu mení (predtým %1 cm/s, teraz %2 cm/s)"),
            formatInt(was.speedCmPerS), formatInt(is.speedCmPerS));
    if (row.periods != run.periodsPerInterval)
        throw changes(SIM_TEXT("SeriesFile",
                               "počet periód na interval sa v behu mení (predtým %1, teraz %2)"),
                      periodsPerIntervalLabel(run.periodsPerInterval),
                      periodsPerIntervalLabel(row.periods));
    if (row.inFit != run.inFit)
        throw changes(
            SIM_TEXT("SeriesFile", "príznak in_fit sa v behu mení (predtým %1, teraz %2)"),
            run.inFit ? "1" : "0", row.inFit ? "1" : "0");
    if (row.real != run.real)
        throw Refusal{line, {SIM_TEXT("SeriesFile", "údaje skutočného kyvadla sa v behu menia")}};
    if (repeatedPeriods(run.real) && row.timeMs == 0)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "čas %1 periód je nulový"),
                       {formatInt(run.real->periodsTimed)}}};
    if (row.handLag != run.handLag)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "oneskorenie alebo rozptyl ruky sa v behu mení")}};
    if (row.continuedFrom != run.continuedFrom)
        throw Refusal{line, {SIM_TEXT("SeriesFile", "stav pri štarte sa v behu mení")}};
}

void RunCollector::finishRun()
{
    if (runs.empty())
        return;
    std::vector<std::int64_t> &times = runs.back().timesMs;
    const std::size_t items = times.size() - (repeatedPeriods(runs.back().real) ? 0 : 1);
    if (!runs.back().leftOut.empty() && runs.back().leftOut.size() >= items)
        //: %1: the run's number
        throw Refusal{
            runLine,
            {SIM_TEXT("SeriesFile", "beh %1 vynecháva všetky svoje časy"), {formatInt(runNumber)}}};
    // Each time of N periods stands alone: one is a measurement.
    if (repeatedPeriods(runs.back().real))
        return;
    if (times.size() < MinSeriesReadings) {
        if (kind == SeriesFileKind::Series)
            //: %1: the run's number
            throw Refusal{runLine,
                          {SIM_TEXT("SeriesFile", "beh %1 má len jedno meranie; do "
                                                  "série treba aspoň dve"),
                           {formatInt(runNumber)}}};
        throw Refusal{runLine,
                      {SIM_TEXT("SeriesFile", "súbor má len jedno meranie; do série "
                                              "treba aspoň dve")}};
    }
    const std::int64_t first = times.front();
    for (std::int64_t &t : times)
        t -= first;
}

} // namespace SeriesFile
