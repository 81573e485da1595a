#include "sim/seriesfile/RowReader.h"

#include "sim/SimText.h"
#include "sim/seriesfile/SeriesColumns.h"

#include <limits>
#include <string>

namespace SeriesFile {

namespace {

constexpr const char *OutOfRange =
    //: %1: a column's name in the file, %2: its field as the file has it
    SIM_TEXT("SeriesFile", "pole %1 „%2“ je mimo rozsahu");

} // namespace

std::int64_t RowReader::positiveWhole(std::string_view column, std::string_view field) const
{
    const DecimalText number = decimal(column, field);
    if (number.hasMark || number.negative || isZero(number))
        //: %1: a column's name in the file, %2: its field as the file has it
        refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je kladné celé číslo"));
    if (number.whole.size() > 18)
        refuse(column, field, OutOfRange);
    return digitsValue(number.whole);
}

std::int32_t RowReader::whole(std::string_view column, std::string_view field) const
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

std::int64_t RowReader::timeMs(std::string_view column, std::string_view field) const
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

PeriodsPerInterval RowReader::periods(std::string_view column, std::string_view field) const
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
        refuse(column, field,
               //: %1: a column's name in the file, %2: its field as the file has it
               SIM_TEXT("SeriesFile", "pole %1 „%2“ nie je z ponúkaných hodnôt ½, 1, 2, 3 … 50"));
    return periods;
}

bool RowReader::flag(std::string_view column, std::string_view field) const
{
    if (field != "0" && field != "1")
        //: %1: a column's name in the file, %2: its field as the file has it
        refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ má byť 1 alebo 0"));
    return field == "1";
}

std::optional<double> RowReader::handSeconds(std::string_view column, std::string_view field,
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

std::optional<double> RowReader::startState(std::string_view column, std::string_view field) const
{
    if (field.empty())
        return std::nullopt;
    const DecimalText number = decimal(column, field);
    // Six whole digits keep the scaled value within a double's exact integers.
    if (number.whole.size() > 6)
        refuse(column, field, OutOfRange);
    const double value = static_cast<double>(scaledMagnitude(number, StartStateDecimals)) / 1e9;
    return number.negative ? -value : value;
}

std::int64_t RowReader::scaled(std::string_view column, std::string_view field, int decimals) const
{
    const DecimalText number = decimal(column, field);
    if (number.negative && !isZero(number))
        refuse(column, field, SIM_TEXT("SeriesFile", "pole %1 „%2“ je záporné"));
    if (number.whole.size() > 9)
        refuse(column, field, OutOfRange);
    return scaledMagnitude(number, decimals);
}

void RowReader::empty(std::string_view column, std::string_view field, std::string_view kind) const
{
    if (!field.empty())
        //: %1: a column's name in the file, %2: its field as the file has it, %3: the
        //: run's kind as the file has it (model or real)
        throw Refusal{line,
                      {SIM_TEXT("SeriesFile", "pole %1 „%2“ má byť pri behu druhu %3 prázdne"),
                       {std::string(column), shortened(field), std::string(kind)}}};
}

void RowReader::ignoredNumber(std::string_view column, std::string_view field) const
{
    if (!field.empty())
        decimal(column, field);
}

DecimalText RowReader::decimal(std::string_view column, std::string_view field) const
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

void RowReader::refuse(std::string_view column, std::string_view field, const char *fault) const
{
    throw Refusal{line, {fault, {std::string(column), shortened(field)}}};
}

} // namespace SeriesFile
