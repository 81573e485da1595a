#include "SeriesFile.h"

#include "Csv.h"
#include "Decimal.h"
#include "ResultsText.h"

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
// The hand's figures are written to a tenth of a ms, and a restored run keeps
// them as written.
constexpr int HandDecimals = 4;

// The first fault found, in the text's CSV form or in its values alike;
// readSeriesCsv turns it into the file's refusal.
using Refusal = CsvFault;

// Slovak groups thousands with a (no-break) space: 100 000.
std::string groupedCount(std::size_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += "\u00a0";
        grouped += digits[i];
    }
    return grouped;
}

// A field as a message quotes it, between the quotes of the message's own
// language: its first 20 characters, and control characters replaced so that
// the message stays one readable line. The file is valid UTF-8 by then, so a
// lead byte starts each character.
std::string shortened(std::string_view field)
{
    constexpr std::size_t MaxCharacters = 20;
    std::string text;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<unsigned char>(field[i]);
        const bool lead = (byte & 0xC0) != 0x80;
        if (lead && ++characters > MaxCharacters) {
            text += "…";
            break;
        }
        if (byte < 0x20 || byte == 0x7F)
            text += "\ufffd";
        else
            text += field[i];
    }
    return text;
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
        std::int64_t scaled = digitsValue(number.whole);
        for (int i = 0; i < HandDecimals; ++i)
            scaled = scaled * 10 +
                     (std::size_t(i) < number.fraction.size() ? number.fraction[i] - '0' : 0);
        if (number.fraction.size() > std::size_t(HandDecimals) &&
            number.fraction[HandDecimals] >= '5')
            ++scaled;
        const double value = static_cast<double>(scaled) / 1e4;
        return number.negative ? -value : value;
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
            if (row.timeMs < run.timesMs.back())
                throw Refusal{line,
                              //: %1: the time on this line, %2: the time on the line before, both
                              //: as the file has them
                              {SIM_TEXT("SeriesFile", "čas merania ide späť (%1 s po %2 s)"),
                               {std::string(timeText), previousTimeText}}};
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
        const std::int32_t lengthCm = row.parameters.lengthCm;
        if (lengthCm < MinLengthCm || lengthCm > MaxLengthCm)
            throw Refusal{line,
                          {SIM_TEXT("SeriesFile", "dĺžka %1 cm nie je v rozsahu %2 až %3 cm"),
                           {formatInt(lengthCm), formatInt(MinLengthCm), formatInt(MaxLengthCm)}}};
        runs.push_back({row.parameters, {row.timeMs}, row.periods, row.inFit, row.handLag});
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
        if (row.handLag != run.handLag)
            throw Refusal{
                line, {SIM_TEXT("SeriesFile", "oneskorenie alebo rozptyl ruky sa v behu mení")}};
    }

    void finishRun()
    {
        if (runs.empty())
            return;
        std::vector<std::int64_t> &times = runs.back().timesMs;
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
        fields += secondsText(lag->lagS, decimalMark);
    fields += separator;
    if (lag)
        fields += secondsText(lag->scatterS, decimalMark);
    return fields;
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
    for (const CsvDialect dialect : CsvDialects) {
        reader.emplace(text, csvSeparator(dialect));
        bool read = false;
        try {
            read = reader->next();
        } catch (const Refusal &) {
        }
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
            row.parameters.lengthCm = read.whole("length_cm", fields[3]);
            row.parameters.angleDeg = read.whole("angle_deg", fields[4]);
            row.parameters.speedCmPerS = read.whole("speed_cm_s", fields[5]);
            row.periods = read.periods("periods_per_interval", fields[6]);
            row.inFit = read.flag("in_fit", fields[7]);
            if (withHand) {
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
    const bool withHand =
        std::any_of(runs.begin(), runs.end(), [](const SeriesRun &run) { return run.handLag; });
    const std::vector<std::string> header =
        withHand ? std::vector<std::string>(std::begin(SeriesColumnsWithHand),
                                            std::end(SeriesColumnsWithHand))
                 : std::vector<std::string>(std::begin(SeriesColumns), std::end(SeriesColumns));
    std::string document = csvRow(header, dialect);
    const char separator = csvSeparator(dialect);
    const char mark = csvDecimalMark(dialect);
    std::size_t readings = 0;
    for (const SeriesRun &run : runs)
        readings += run.timesMs.size();
    document.reserve(document.size() + readings * 40);

    // Every field is a number, which never holds the separator, a quote or a line end.
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const SeriesRun &run = runs[r];
        const std::string runField = formatInt(static_cast<long long>(r) + 1) + separator;
        const std::string rest =
            std::string(1, separator) + formatInt(run.parameters.lengthCm) + separator +
            formatInt(run.parameters.angleDeg) + separator + formatInt(run.parameters.speedCmPerS) +
            separator + periodsText(run.periodsPerInterval, mark) + separator +
            (run.inFit ? "1" : "0") + (withHand ? handFields(run.handLag, separator, mark) : "") +
            "\r\n";
        for (std::size_t i = 0; i < run.timesMs.size(); ++i) {
            document += runField;
            document += formatInt(static_cast<long long>(i) + 1);
            document += separator;
            document += timeText(run.timesMs[i], mark);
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
