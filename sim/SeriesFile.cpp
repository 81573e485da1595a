#include "sim/SeriesFile.h"

#include "sim/Csv.h"
#include "sim/Decimal.h"
#include "sim/ResultsText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

constexpr std::string_view SeriesColumns[] = {
    "run", "n", "t_s", "length_cm", "angle_deg", "speed_cm_s", "periods_per_interval", "in_fit"};
// The same, when a run recorded in the program keeps its hand's lag and
// scatter: a file of such a series keeps them too, so a series restored or
// opened again has lost nothing. Files without them are written as before.
constexpr std::string_view SeriesColumnsWithHand[] = {
    "run",    "n",     "t_s",      "length_cm", "angle_deg", "speed_cm_s", "periods_per_interval",
    "in_fit", "lag_s", "scatter_s"};
// And when the series holds a real pendulum: its kind, the length's
// uncertainty, N for times of N periods, and who measured it. Its length has
// decimals and its angle_deg is the amplitude as estimated (released at rest
// from it); the run's other rows are as the model's.
constexpr std::string_view SeriesColumnsWithReal[] = {"run",
                                                      "n",
                                                      "t_s",
                                                      "length_cm",
                                                      "angle_deg",
                                                      "speed_cm_s",
                                                      "periods_per_interval",
                                                      "in_fit",
                                                      "lag_s",
                                                      "scatter_s",
                                                      "kind",
                                                      "u_length_cm",
                                                      "periods_timed",
                                                      "group"};
constexpr std::string_view ModelKind = "model";
constexpr std::string_view RealKind = "real";
// The hand's figures are written to a tenth of a ms, and a restored run keeps
// them as written.
constexpr int HandDecimals = 4;

// The first fault found, in the text's CSV form or in its values alike;
// readSeriesCsv turns it into the file's refusal.
using Refusal = CsvFault;

// A whole number of 10^-decimals units as a decimal: 5025 with 2 is "50.25".
std::string scaledText(std::int64_t value, int decimals, char decimalMark)
{
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i)
        unit *= 10;
    std::string text = formatInt(value / unit);
    text += decimalMark;
    const std::string digits = std::to_string(unit + value % unit); // "1xy"
    text.append(digits, 1, static_cast<std::size_t>(decimals));
    return text;
}

std::string hundredthsText(std::int64_t value, char decimalMark)
{
    return scaledText(value, 2, decimalMark);
}

std::string tenthsText(std::int64_t value, char decimalMark)
{
    return scaledText(value, 1, decimalMark);
}

// The fields of one row, each read by what its column holds.
class RowReader
{
public:
    RowReader(char decimalMark, std::size_t line) : mark(decimalMark), line(line) {}

    std::int64_t positiveWhole(std::string_view column, std::string_view field) const
    {
        const DecimalText number = decimal(column, field);
        if (number.hasMark || number.negative || isZero(number))
            //: %1: a column's name in the file, %2: its field as the file has it
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je kladné celé číslo"));
        if (number.whole.size() > 18)
            refuse(column, field, OutOfRange);
        return digitsValue(number.whole);
    }

    std::int32_t whole(std::string_view column, std::string_view field) const
    {
        const DecimalText number = decimal(column, field);
        if (number.hasMark)
            //: %1: a column's name in the file, %2: its field as the file has it
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je celé číslo"));
        if (number.whole.size() > 10)
            refuse(column, field, OutOfRange);
        const std::int64_t magnitude = digitsValue(number.whole);
        const std::int64_t value = number.negative ? -magnitude : magnitude;
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            refuse(column, field, OutOfRange);
        return static_cast<std::int32_t>(value);
    }

    // Rounded to the nearest ms, a half up.
    std::int64_t timeMs(std::string_view column, std::string_view field) const
    {
        const DecimalText number = decimal(column, field);
        if (number.negative && !isZero(number))
            //: %1: a column's name in the file, %2: its field as the file has it
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ je záporné"));
        // 10^12 s and more cannot round below MaxReadingTimeMs.
        if (number.whole.size() > 12)
            refuse(column, field, OutOfRange);
        std::int64_t ms = digitsValue(number.whole) * 1000;
        std::int64_t scale = 100;
        for (std::size_t i = 0; i < 3 && i < number.fraction.size(); ++i, scale /= 10)
            ms += (number.fraction[i] - '0') * scale;
        if (number.fraction.size() > 3 && number.fraction[3] >= '5')
            ++ms;
        if (ms > MaxReadingTimeMs)
            refuse(column, field, OutOfRange);
        return ms;
    }

    PeriodsPerInterval periods(std::string_view column, std::string_view field) const
    {
        const DecimalText number = decimal(column, field);
        const std::string_view fraction = number.fraction;
        const bool half = !fraction.empty() && fraction[0] == '5' &&
                          fraction.find_first_not_of('0', 1) == std::string_view::npos;
        const bool whole = fraction.find_first_not_of('0') == std::string_view::npos;
        PeriodsPerInterval periods{0};
        if (!number.negative && (half || whole) && number.whole.size() <= 3)
            periods.halves = static_cast<std::int32_t>(digitsValue(number.whole) * 2 + half);
        if (!isOffered(periods))
            refuse(
                column, field,
                //: %1: a column's name in the file, %2: its field as the file has it
                SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je z ponúkaných hodnôt ½, 1, 2, 3 … 50"));
        return periods;
    }

    bool flag(std::string_view column, std::string_view field) const
    {
        if (field != "0" && field != "1")
            //: %1: a column's name in the file, %2: its field as the file has it
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ má byť 1 alebo 0"));
        return field == "1";
    }

    // A hand's figure in s: none where empty; at most HandDecimals decimals
    // are kept, as written, and a value of a million seconds or more is none
    // a hand gives.
    std::optional<double> handSeconds(std::string_view column, std::string_view field,
                                      bool mayBeNegative) const
    {
        if (field.empty())
            return std::nullopt;
        const DecimalText number = decimal(column, field);
        if (number.negative && !mayBeNegative && !isZero(number))
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ je záporné"));
        if (number.whole.size() > 6)
            refuse(column, field, OutOfRange);
        const double value = static_cast<double>(scaledMagnitude(number, HandDecimals)) / 1e4;
        return number.negative ? -value : value;
    }

    // A real pendulum's value in whole 10^-decimals units, rounded half up;
    // never negative.
    std::int64_t scaled(std::string_view column, std::string_view field, int decimals) const
    {
        const DecimalText number = decimal(column, field);
        if (number.negative && !isZero(number))
            refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ je záporné"));
        if (number.whole.size() > 9)
            refuse(column, field, OutOfRange);
        return scaledMagnitude(number, decimals);
    }

    // Empty where a row of the other kind of run has a value.
    void empty(std::string_view column, std::string_view field, std::string_view kind) const
    {
        if (!field.empty())
            //: %1: a column's name in the file, %2: its field as the file has it, %3: the
            //: run's kind as the file has it (model or real)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "pole %1 „%2“ má byť pri behu druhu %3 prázdne"),
                           {std::string(column), shortened(field), std::string(kind)}}};
    }

    // dt_s: derived from t_s and not kept, but still a number where given.
    void ignoredNumber(std::string_view column, std::string_view field) const
    {
        if (!field.empty())
            decimal(column, field);
    }

private:
    DecimalText decimal(std::string_view column, std::string_view field) const
    {
        if (field.empty())
            throw Refusal{line,
                          //: %1: a column's name in the file
                          {SIM_TEXT("SeriesFile", "pole %1 je prázdne"), {std::string(column)}}};
        if (const std::optional<DecimalText> number = lexDecimal(field, mark))
            return *number;
        const char otherMark = mark == '.' ? ',' : '.';
        const std::optional<DecimalText> other = lexDecimal(field, otherMark);
        if (other && other->hasMark) {
            if (mark == '.')
                //: %1: a column's name in the file, %2: its field as the file has it
                refuse(column, field,
                       SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je číslo (v tomto "
                                              "súbore je desatinná bodka)"));
            else
                //: %1: a column's name in the file, %2: its field as the file has it
                refuse(column, field,
                       SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je číslo (v tomto "
                                              "súbore je desatinná čiarka)"));
        }
        //: %1: a column's name in the file, %2: its field as the file has it
        refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je číslo"));
    }

    // fault: a template of the column's name, %1, and the field, %2.
    [[noreturn]] void refuse(std::string_view column, std::string_view field,
                             const char *fault) const
    {
        throw Refusal{line, {fault, {std::string(column), shortened(field)}}};
    }

    static constexpr const char *OutOfRange =
        //: %1: a column's name in the file, %2: its field as the file has it
        SIM_TEXT("SeriesFile", "pole %1 „%2“ je mimo rozsahu");

    char mark;
    std::size_t line;
};

struct Row {
    std::int64_t run = 1;
    std::int64_t timeMs = 0;
    RunParameters parameters;
    PeriodsPerInterval periods;
    bool inFit = true;
    std::optional<HandLag> handLag;
    std::optional<RealPendulum> real;
};

// Gathers the rows into runs and checks what holds across rows.
class RunCollector
{
public:
    explicit RunCollector(SeriesFileKind kind) : kind(kind) {}

    void add(const Row &row, std::string_view timeText, std::size_t line)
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
            if (run.timesMs.size() == MaxSeriesReadings) {
                if (kind == SeriesFileKind::Series)
                    //: %1: the run's number, %2: the largest number of readings a run may
                    //: have (100 000)
                    throw Refusal{line,
                                  {SIM_TEXT("SeriesFile", "beh %1 má viac ako %2 meraní"),
                                   {formatInt(runNumber), groupedCount(MaxSeriesReadings)}}};
                //: %1: the largest number of readings a run may have (100 000)
                throw Refusal{line,
                              {SIM_TEXT("SeriesFile", "súbor má viac ako %1 meraní"),
                               {groupedCount(MaxSeriesReadings)}}};
            }
            run.timesMs.push_back(row.timeMs);
        }
        previousTimeText.assign(timeText);
    }

    std::vector<SeriesRun> finish(std::size_t endLine)
    {
        if (runs.empty() && kind == SeriesFileKind::OneRun)
            throw Refusal{endLine, {SIM_TEXT("SeriesFile", "súbor nemá žiadne meranie")}};
        finishRun();
        return std::move(runs);
    }

private:
    static bool repeatedPeriods(const std::optional<RealPendulum> &real)
    {
        return real && real->timing == RealTiming::RepeatedPeriods;
    }

    void startRun(const Row &row, std::size_t line)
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
            throw Refusal{line,
                          //: %1: the largest number of runs a series may have (1 000)
                          {SIM_TEXT("SeriesFile", "súbor má viac ako %1 behov"),
                           {groupedCount(MaxSeriesRuns)}}};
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
        runs.push_back(
            {row.parameters, {row.timeMs}, row.periods, row.inFit, row.handLag, row.real});
        runNumber = row.run;
        runLine = line;
    }

    void checkSameRun(const Row &row, std::size_t line) const
    {
        const SeriesRun &run = runs.back();
        // Each template: the value before, %1, and now, %2.
        const auto changes = [line](const char *text, std::string before, std::string now) {
            return Refusal{line, {text, {std::move(before), std::move(now)}}};
        };
        const RunParameters &was = run.parameters;
        const RunParameters &is = row.parameters;
        if (is.lengthCm != was.lengthCm)
            throw changes(
                SIM_TEXT("SeriesFile", "dĺžka sa v behu mení (predtým %1 cm, teraz %2 cm)"),
                formatInt(was.lengthCm), formatInt(is.lengthCm));
        if (is.angleDeg != was.angleDeg)
            throw changes(SIM_TEXT("SeriesFile", "uhol sa v behu mení (predtým %1°, teraz %2°)"),
                          formatInt(was.angleDeg), formatInt(is.angleDeg));
        if (is.speedCmPerS != was.speedCmPerS)
            throw changes(
                SIM_TEXT("SeriesFile", "rýchlosť sa v behu mení (predtým %1 cm/s, teraz %2 cm/s)"),
                formatInt(was.speedCmPerS), formatInt(is.speedCmPerS));
        if (row.periods != run.periodsPerInterval)
            throw changes(
                SIM_TEXT("SeriesFile",
                         "počet periód na interval sa v behu mení (predtým %1, teraz %2)"),
                periodsPerIntervalLabel(run.periodsPerInterval),
                periodsPerIntervalLabel(row.periods));
        if (row.inFit != run.inFit)
            throw changes(
                SIM_TEXT("SeriesFile", "príznak in_fit sa v behu mení (predtým %1, teraz %2)"),
                run.inFit ? "1" : "0", row.inFit ? "1" : "0");
        if (row.real != run.real)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "údaje skutočného kyvadla sa v behu menia")}};
        if (repeatedPeriods(run.real) && row.timeMs == 0)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "čas %1 periód je nulový"),
                           {formatInt(run.real->periodsTimed)}}};
        if (row.handLag != run.handLag)
            throw Refusal{
                line, {SIM_TEXT("SeriesFile", "oneskorenie alebo rozptyl ruky sa v behu mení")}};
    }

    void finishRun()
    {
        if (runs.empty())
            return;
        std::vector<std::int64_t> &times = runs.back().timesMs;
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

    // What a series may hold of a real pendulum, each fault in words.
    static void checkRealPendulum(const RealPendulum &real, std::size_t line)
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

    SeriesFileKind kind;
    std::vector<SeriesRun> runs;
    std::int64_t runNumber = 0;
    std::size_t runLine = 0;
    std::string previousTimeText;
};

bool matches(std::span<const std::string_view> fields, std::span<const std::string_view> columns)
{
    return std::equal(fields.begin(), fields.end(), columns.begin(), columns.end());
}

std::string timeText(std::int64_t ms, char decimalMark)
{
    std::string text = formatInt(ms / 1000);
    text += decimalMark;
    const auto fraction = static_cast<int>(ms % 1000);
    const int decimals = fraction % 10 == 0 ? 2 : 3;
    const std::string digits = std::to_string(1000 + fraction); // "1xyz"
    text.append(digits, 1, decimals);
    return text;
}

std::string periodsText(PeriodsPerInterval periods, char decimalMark)
{
    std::string text = formatInt(periods.halves / 2);
    if (periods.halves % 2 != 0) {
        text += decimalMark;
        text += '5';
    }
    return text;
}

std::string secondsText(double seconds, char decimalMark)
{
    const long long scaled = std::llround(std::abs(seconds) * 1e4);
    std::string text = seconds < 0 && scaled != 0 ? "-" : "";
    text += formatInt(scaled / 10000);
    text += decimalMark;
    const std::string digits = std::to_string(10000 + scaled % 10000); // "1wxyz"
    text.append(digits, 1, HandDecimals);
    return text;
}

// ",lag,scatter" or ",," for a run without them.
std::string handFields(const std::optional<HandLag> &lag, char separator, char decimalMark)
{
    std::string fields(1, separator);
    if (lag)
        fields += csvField(secondsText(lag->lagS, decimalMark));
    fields += separator;
    if (lag)
        fields += csvField(secondsText(lag->scatterS, decimalMark));
    return fields;
}

// kind: true for a real pendulum.
bool readKind(std::string_view field, std::size_t line)
{
    if (field != ModelKind && field != RealKind)
        //: %1: the field as the file has it; model and real are the words the file must hold
        throw Refusal{
            line,
            {SIM_TEXT("SeriesFile", "pole kind „%1“ má byť model alebo real"), {shortened(field)}}};
    return field == RealKind;
}

// A real pendulum's values from its row; its times of N periods have
// periods_timed, its split times periods_per_interval, and never both.
RealPendulum readRealPendulum(const RowReader &read, std::span<const std::string_view> fields)
{
    RealPendulum real;
    const auto bounded = [&](std::string_view column, std::string_view field, int decimals) {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(read.scaled(column, field, decimals), 2'000'000'000));
    };
    real.lengthHundredthsCm = bounded("length_cm", fields[3], 2);
    real.amplitudeTenthsDeg = bounded("angle_deg", fields[4], 1);
    real.lengthUncertaintyHundredthsCm = bounded("u_length_cm", fields[11], 2);
    read.empty("speed_cm_s", fields[5], RealKind);
    read.empty("lag_s", fields[8], RealKind);
    read.empty("scatter_s", fields[9], RealKind);
    if (fields[12].empty()) {
        real.timing = RealTiming::SplitTimes;
    } else {
        read.empty("periods_per_interval", fields[6], RealKind);
        real.timing = RealTiming::RepeatedPeriods;
        real.periodsTimed = bounded("periods_timed", fields[12], 0);
    }
    real.group = std::string(fields[13]);
    return real;
}

SeriesFileContents readDocument(std::string_view text)
{
    SeriesFileContents contents;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    if (const std::optional<std::size_t> bad = firstInvalidUtf8(text))
        throw Refusal{
            static_cast<std::size_t>(std::count(text.begin(), text.begin() + *bad, '\n')) + 1,
            {SIM_TEXT("SeriesFile", "text nie je v kódovaní UTF-8")}};
    if (text.empty())
        throw Refusal{1, {SIM_TEXT("SeriesFile", "súbor je prázdny")}};

    std::optional<CsvReader> reader;
    bool withHand = false;
    bool withReal = false;
    for (const CsvDialect dialect : CsvDialects) {
        reader.emplace(text, csvSeparator(dialect));
        bool read = false;
        try {
            read = reader->next();
        } catch (const Refusal &) {
        }
        if (read && matches(reader->fields(), SeriesColumnsWithReal))
            withHand = withReal = true;
        if (read && matches(reader->fields(), SeriesColumnsWithHand))
            withHand = true;
        if (read && (withHand || matches(reader->fields(), SeriesColumns) ||
                     matches(reader->fields(), ReadingsCsvColumns))) {
            contents.kind = matches(reader->fields(), ReadingsCsvColumns) ? SeriesFileKind::OneRun
                                                                          : SeriesFileKind::Series;
            contents.dialect = dialect;
            break;
        }
        reader.reset();
    }
    if (!reader)
        throw Refusal{
            1,
            //: %1 and %2: the first columns of the two kinds of file, as they stand in the file
            {SIM_TEXT("SeriesFile", "prvý riadok nie je hlavičkou súboru série (%1) ani "
                                    "súboru meraní jedného behu (%2)"),
             {"run,n,t_s,…", "n,t_s,dt_s,…"}}};

    const bool series = contents.kind == SeriesFileKind::Series;
    const std::size_t columnCount = !series    ? std::size(ReadingsCsvColumns)
                                    : withReal ? std::size(SeriesColumnsWithReal)
                                    : withHand ? std::size(SeriesColumnsWithHand)
                                               : std::size(SeriesColumns);
    const char mark = csvDecimalMark(contents.dialect);
    RunCollector collector(contents.kind);
    std::size_t lastLine = 1;
    while (reader->next()) {
        const std::span<const std::string_view> fields = reader->fields();
        const std::size_t line = reader->recordStart();
        lastLine = line;
        if (fields.size() != columnCount)
            throw Refusal{line,
                          //: %1: the fields on this line, %2: the fields a line must have
                          {SIM_TEXT("SeriesFile", "počet polí je %1, má byť %2"),
                           {formatInt(static_cast<long long>(fields.size())),
                            formatInt(static_cast<long long>(columnCount))}}};
        const RowReader read(mark, line);
        Row row;
        if (series) {
            row.run = read.positiveWhole("run", fields[0]);
            read.positiveWhole("n", fields[1]);
            row.timeMs = read.timeMs("t_s", fields[2]);
            const bool real = withReal && readKind(fields[10], line);
            if (real) {
                row.real = readRealPendulum(read, fields);
                if (row.real->timing == RealTiming::SplitTimes)
                    row.periods = read.periods("periods_per_interval", fields[6]);
            } else {
                row.parameters.lengthCm = read.whole("length_cm", fields[3]);
                row.parameters.angleDeg = read.whole("angle_deg", fields[4]);
                row.parameters.speedCmPerS = read.whole("speed_cm_s", fields[5]);
                row.periods = read.periods("periods_per_interval", fields[6]);
                if (withReal)
                    for (const std::size_t column : {11, 12, 13})
                        read.empty(SeriesColumnsWithReal[column], fields[column], ModelKind);
            }
            row.inFit = read.flag("in_fit", fields[7]);
            if (withHand && !real) {
                const std::optional<double> lagS = read.handSeconds("lag_s", fields[8], true);
                const std::optional<double> scatterS =
                    read.handSeconds("scatter_s", fields[9], false);
                // Both or neither: a lag without its scatter is half a figure.
                if (lagS.has_value() != scatterS.has_value())
                    throw Refusal{line,
                                  {SIM_TEXT("SeriesFile", "pole %1 je prázdne"),
                                   {lagS ? "scatter_s" : "lag_s"}}};
                if (lagS)
                    row.handLag = HandLag{*lagS, *scatterS};
            }
        } else {
            read.positiveWhole("n", fields[0]);
            row.timeMs = read.timeMs("t_s", fields[1]);
            read.ignoredNumber("dt_s", fields[2]);
            row.parameters.lengthCm = read.whole("length_cm", fields[3]);
            row.parameters.angleDeg = read.whole("angle_deg", fields[4]);
            row.parameters.speedCmPerS = read.whole("speed_cm_s", fields[5]);
        }
        collector.add(row, fields[series ? 2 : 1], line);
    }
    contents.runs = collector.finish(lastLine + 1);
    return contents;
}

} // namespace

std::string SeriesFileError::sentence() const
{
    const std::string arguments[] = {std::to_string(line), reason.slovak()};
    return substitute(SentenceText, arguments);
}

std::string writeSeriesCsv(std::span<const SeriesRun> runs, CsvDialect dialect)
{
    const bool withReal =
        std::any_of(runs.begin(), runs.end(), [](const SeriesRun &run) { return run.real; });
    const bool withHand = withReal || std::any_of(runs.begin(), runs.end(),
                                                  [](const SeriesRun &run) { return run.handLag; });
    const std::span<const std::string_view> columns =
        withReal   ? std::span<const std::string_view>(SeriesColumnsWithReal)
        : withHand ? std::span<const std::string_view>(SeriesColumnsWithHand)
                   : std::span<const std::string_view>(SeriesColumns);
    std::string document =
        csvRow(std::vector<std::string>(columns.begin(), columns.end()), dialect);
    const char separator = csvSeparator(dialect);
    const char mark = csvDecimalMark(dialect);
    std::size_t readings = 0;
    for (const SeriesRun &run : runs)
        readings += run.timesMs.size();
    document.reserve(document.size() + readings * 40);

    // Each field as csvField has it, numbers too: the semicolon dialect's
    // decimal comma is quoted, as a group's text is where it needs to be.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const SeriesRun &run = runs[r];
        const std::string runField = formatInt(static_cast<long long>(r) + 1) + separator;
        std::string rest(1, separator);
        if (run.real) {
            const RealPendulum &real = *run.real;
            const bool repeated = real.timing == RealTiming::RepeatedPeriods;
            rest += csvField(hundredthsText(real.lengthHundredthsCm, mark)) + separator +
                    csvField(tenthsText(real.amplitudeTenthsDeg, mark)) + separator + separator +
                    (repeated ? "" : csvField(periodsText(run.periodsPerInterval, mark))) +
                    separator + (run.inFit ? "1" : "0") + separator + separator + separator +
                    std::string(RealKind) + separator +
                    csvField(hundredthsText(real.lengthUncertaintyHundredthsCm, mark)) + separator +
                    (repeated ? formatInt(real.periodsTimed) : "") + separator +
                    csvField(real.group);
        } else {
            rest += formatInt(run.parameters.lengthCm) + separator +
                    formatInt(run.parameters.angleDeg) + separator +
                    formatInt(run.parameters.speedCmPerS) + separator +
                    csvField(periodsText(run.periodsPerInterval, mark)) + separator +
                    (run.inFit ? "1" : "0") +
                    (withHand ? handFields(run.handLag, separator, mark) : "");
            if (withReal)
                rest += std::string(1, separator) + std::string(ModelKind) + separator + separator +
                        separator;
        }
        rest += "\r\n";
        for (std::size_t i = 0; i < run.timesMs.size(); ++i) {
            document += runField;
            document += formatInt(static_cast<long long>(i) + 1);
            document += separator;
            document += csvField(timeText(run.timesMs[i], mark));
            document += rest;
        }
    }
    return document;
}

SeriesFileContents readSeriesCsv(std::string_view text)
{
    try {
        return readDocument(text);
    } catch (const Refusal &refusal) {
        SeriesFileContents contents;
        contents.error = SeriesFileError{refusal.line, refusal.reason};
        return contents;
    }
}
