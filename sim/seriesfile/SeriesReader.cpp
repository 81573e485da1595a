/*
 * Turns the text of a file into runs, or refuses it at the first fault met. readSeriesCsv wraps
 * readDocument, which settles the dialect and the column layout from the header, then fills a Row
 * from each record through a RowReader and hands it to a RunCollector, whose finish gives the
 * runs. A fault travels as a thrown Refusal with its line and Phrase, and readSeriesCsv turns it
 * into the result's error. The layout flags must be settled before the first data row, since they
 * decide which field indexes exist.
 */
#include "sim/seriesfile/SeriesFile.h"

#include "sim/Csv.h"
#include "sim/NumberText.h"
#include "sim/RunCsv.h"
#include "sim/seriesfile/RowReader.h"
#include "sim/seriesfile/RunCollector.h"
#include "sim/seriesfile/SeriesColumns.h"

#include <algorithm>
#include <iterator>

using namespace SeriesFile;

namespace {

// Compares the lengths as well as the names, so a header that is merely the beginning of a longer
// layout does not match the shorter one, nor the other way round.
bool matches(std::span<const std::string_view> fields, std::span<const std::string_view> columns)
{
    return std::equal(fields.begin(), fields.end(), columns.begin(), columns.end());
}

// A series header may end in ContinuedColumns.
bool endsWithStartState(std::span<const std::string_view> fields)
{
    // The size test must come first: last() on a span shorter than ContinuedColumns is undefined.
    // It is strict, so the two state columns alone make no header.
    return fields.size() > std::size(ContinuedColumns) &&
           matches(fields.last(std::size(ContinuedColumns)), ContinuedColumns);
}

// The state at Start in the row's last two fields: both or neither, and
// only on a model's run.
std::optional<SwingState> readStartState(const RowReader &read,
                                         std::span<const std::string_view> fields,
                                         std::size_t columnCount, bool real, std::size_t line)
{
    const std::size_t at = columnCount - std::size(ContinuedColumns);
    const std::optional<double> thetaRad = read.startState(ContinuedColumns[0], fields[at]);
    const std::optional<double> omegaRadPerS = read.startState(ContinuedColumns[1], fields[at + 1]);
    // The refusal names the empty one of the two: with theta present the index is 1, otherwise 0.
    // Past this check, testing thetaRad speaks for both, which the dereference of omegaRadPerS
    // below relies on.
    if (thetaRad.has_value() != omegaRadPerS.has_value())
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "pole %1 je prázdne"),
                       {std::string(ContinuedColumns[thetaRad ? 1 : 0])}}};
    if (thetaRad && real)
        read.empty(ContinuedColumns[0], fields[at], RealKind);
    if (!thetaRad)
        return std::nullopt;
    return SwingState{*thetaRad, *omegaRadPerS};
}

// kind: true for a real pendulum.
bool readKind(std::string_view field, std::size_t line)
{
    // An exact comparison: "Real" or a word with a space beside it is refused too.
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
    // Caps the scaled value before the cast, because std::int32_t ends at 2,147,483,647: a scaled
    // 3,000,000,000 becomes 2,000,000,000 instead of wrapping to a negative number.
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
    // periods_timed decides the timing. When it is empty the times are split times, and the caller
    // reads periods_per_interval itself, since that value belongs to the Row and not to
    // RealPendulum.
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
    // The first three widen one another: left_out implies the real pendulum's columns, and those
    // imply the hand's. They are set when a header matches, which also ends the loop below, so
    // nothing carries over from one dialect to the next; withStart is worked out anew for each.
    bool withHand = false;
    bool withReal = false;
    bool withStart = false;
    bool withLeftOut = false;
    for (const CsvDialect dialect : CsvDialects) {
        reader.emplace(text, csvSeparator(dialect));
        bool read = false;
        // A Refusal here may mean no more than the wrong separator, so it is swallowed and the
        // next dialect gets its try.
        try {
            read = reader->next();
        } catch (const Refusal &) {
        }
        std::span<const std::string_view> header =
            read ? reader->fields() : std::span<const std::string_view>();
        // The state columns are cut off before the comparisons below, so each layout is listed
        // once and may stand with or without them.
        withStart = endsWithStartState(header);
        if (withStart)
            header = header.first(header.size() - std::size(ContinuedColumns));
        if (read && matches(header, SeriesColumnsWithLeftOut))
            withHand = withReal = withLeftOut = true;
        if (read && matches(header, SeriesColumnsWithReal))
            withHand = withReal = true;
        if (read && matches(header, SeriesColumnsWithHand))
            withHand = true;
        // withHand stands for the three wider series layouts here, as each of their matches sets
        // it.
        if (read &&
            (withHand || matches(header, SeriesColumns) || matches(header, ReadingsCsvColumns))) {
            contents.kind = matches(header, ReadingsCsvColumns) ? SeriesFileKind::OneRun
                                                                : SeriesFileKind::Series;
            contents.dialect = dialect;
            break;
        }
        // An empty reader after the loop is the sign that no dialect gave a known header.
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
    // The widest matching layout wins, because a file with left_out has withReal and withHand set
    // as well.
    const std::size_t columnCount = (!series       ? std::size(ReadingsCsvColumns)
                                     : withLeftOut ? std::size(SeriesColumnsWithLeftOut)
                                     : withReal    ? std::size(SeriesColumnsWithReal)
                                     : withHand    ? std::size(SeriesColumnsWithHand)
                                                   : std::size(SeriesColumns)) +
                                    (withStart ? std::size(ContinuedColumns) : 0);
    const char mark = csvDecimalMark(contents.dialect);
    RunCollector collector(contents.kind);
    // Starts at the header's line, so a file without data rows passes 2 to finish.
    std::size_t lastLine = 1;
    while (reader->next()) {
        const std::span<const std::string_view> fields = reader->fields();
        const std::size_t line = reader->recordStart();
        lastLine = line;
        // Must come before any field is read: the code below indexes fields up to 14, and the
        // state columns are counted from columnCount.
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
            // Read for its check alone; the number is dropped, so gaps or repeats in n have no
            // effect here.
            read.positiveWhole("n", fields[1]);
            row.timeMs = read.timeMs("t_s", fields[2]);
            // Field 10 exists only in the layouts with a real pendulum's columns, so withReal has
            // to be tested first.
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
                // A model's row in a wide file must leave u_length_cm, periods_timed and group
                // empty; the same index picks the field and its name for the refusal.
                if (withReal)
                    for (const std::size_t column : {11, 12, 13})
                        read.empty(SeriesColumnsWithReal[column], fields[column], ModelKind);
            }
            row.inFit = read.flag("in_fit", fields[7]);
            if (withLeftOut && real)
                row.leftOut = read.flag("left_out", fields[14]);
            else if (withLeftOut)
                read.empty("left_out", fields[14], ModelKind);
            // A real pendulum's row is passed over, since readRealPendulum has already required
            // its lag_s and scatter_s to be empty.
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
            if (withStart)
                row.continuedFrom = readStartState(read, fields, columnCount, real, line);
        } else {
            read.positiveWhole("n", fields[0]);
            row.timeMs = read.timeMs("t_s", fields[1]);
            read.ignoredNumber("dt_s", fields[2]);
            row.parameters.lengthCm = read.whole("length_cm", fields[3]);
            row.parameters.angleDeg = read.whole("angle_deg", fields[4]);
            row.parameters.speedCmPerS = read.whole("speed_cm_s", fields[5]);
            if (withStart)
                row.continuedFrom = readStartState(read, fields, columnCount, false, line);
        }
        // The time goes along as the file wrote it too: t_s is field 2 in a series and field 1 in
        // a one-run file, which has no run column.
        collector.add(row, fields[series ? 2 : 1], line);
    }
    contents.runs = collector.finish(lastLine + 1);
    return contents;
}

} // namespace

std::string SeriesFileError::sentence() const
{
    // The order is that of the template's places: the line for %1, the reason for %2.
    const std::string arguments[] = {std::to_string(line), reason.slovak()};
    return substitute(SentenceText, arguments);
}

SeriesFileContents readSeriesCsv(std::string_view text)
{
    try {
        return readDocument(text);
    } catch (const Refusal &refusal) {
        // Made afresh, since what readDocument had gathered is lost with the throw. A refused file
        // therefore reports the default kind and dialect, whatever its header said.
        SeriesFileContents contents;
        contents.error = SeriesFileError{refusal.line, refusal.reason};
        return contents;
    }
}
