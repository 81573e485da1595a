#include "sim/TypedTimes.h"

#include "sim/Csv.h"
#include "sim/Decimal.h"

#include <string>

namespace {

// Eleven days of stopwatch: more than any lesson times.
constexpr std::int64_t MaxTypedTimeMs = 1'000'000'000; // 10^6 s

// The separators a spreadsheet, a phone's notes or a hand put between times:
// the byte length of the one at the start of the text, or 0. A spreadsheet's
// cells may come with no-break spaces and a byte order mark.
std::size_t separatorLength(std::string_view text)
{
    const char c = text.front();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';')
        return 1;
    if (text.starts_with("\u00a0"))
        return 2;
    if (text.starts_with("\ufeff"))
        return 3;
    return 0;
}

// Leading zeros dropped, so that their count says how large the value is.
std::string_view significant(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// One typed value taken apart: [-] [h:mm: | m:] s [mark digits].
struct LexedTime {
    enum class Fault { None, NotANumber, OutOfRange } fault = Fault::None;
    bool negative = false;
    char mark = 0; // ',' or '.', 0 without a fraction
    std::int64_t ms = 0;
};

LexedTime lexTime(std::string_view typed)
{
    LexedTime time;
    if (typed.starts_with('-')) {
        time.negative = true;
        typed.remove_prefix(1);
    }
    // The clock's parts before the seconds: none, minutes, or hours and minutes.
    std::string_view parts[3];
    std::size_t count = 0;
    for (;;) {
        const std::size_t colon = typed.find(':');
        if (count == 2 && colon != std::string_view::npos) {
            time.fault = LexedTime::Fault::NotANumber;
            return time;
        }
        parts[count++] = typed.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        typed.remove_prefix(colon + 1);
    }
    std::string_view seconds = parts[count - 1];

    std::string_view fraction;
    if (const std::size_t mark = seconds.find_first_of(",."); mark != std::string_view::npos) {
        time.mark = seconds[mark];
        fraction = seconds.substr(mark + 1);
        seconds = seconds.substr(0, mark);
        if (!allDigits(fraction)) {
            time.fault = LexedTime::Fault::NotANumber;
            return time;
        }
    }
    // On a clock's face the minutes and seconds are two digits below 60; the
    // leading part may be as long as the stopwatch ran.
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view part = i + 1 == count ? seconds : parts[i];
        const bool onTheFace = i > 0;
        if (!allDigits(part) || (onTheFace && (part.size() != 2 || part[0] >= '6'))) {
            time.fault = LexedTime::Fault::NotANumber;
            return time;
        }
    }
    // More than nine digits in any part are beyond 10^6 s whatever follows,
    // and nine keep the arithmetic below well inside 64 bits.
    constexpr std::int64_t PartMs[3][3] = {{1000}, {60'000, 1000}, {3'600'000, 60'000, 1000}};
    std::int64_t ms = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view digits = significant(i + 1 == count ? seconds : parts[i]);
        if (digits.size() > 9) {
            time.fault = LexedTime::Fault::OutOfRange;
            return time;
        }
        ms += digitsValue(digits) * PartMs[count - 1][i];
    }
    // To the nearest ms, a half up: the fourth decimal decides, whatever follows it.
    std::int64_t scale = 100;
    for (std::size_t i = 0; i < 3 && i < fraction.size(); ++i, scale /= 10)
        ms += (fraction[i] - '0') * scale;
    if (fraction.size() > 3 && fraction[3] >= '5')
        ++ms;
    if (ms > MaxTypedTimeMs)
        time.fault = LexedTime::Fault::OutOfRange;
    time.ms = ms;
    return time;
}

class TimeReader
{
public:
    explicit TimeReader(RealTiming timing) : timing(timing) {}

    // The first fault in the value, or none.
    // commaAfter: the value was followed by a comma and then a space.
    std::optional<Phrase> take(std::string_view typed, bool commaAfter)
    {
        ++place;
        if (commaAfter)
            separatingComma = true;
        if (times.size() == MaxTypedTimes)
            //: %1: the largest number of times a list may have (1 000)
            return Phrase{SIM_TEXT("TypedTimes", "viac ako %1 časov"),
                          {groupedCount(MaxTypedTimes)}};
        const LexedTime time = lexTime(typed);
        if (time.fault == LexedTime::Fault::NotANumber)
            //: %1: the time's place in the list (1, 2, 3 …), %2: the time as typed
            return refusal(typed, SIM_TEXT("TypedTimes", "%1. čas „%2“ nie je číslo"));
        if (separatingComma && (time.mark == ',' || mark == ','))
            return Phrase{SIM_TEXT("TypedTimes", "čiarka je tu desatinná aj medzi časmi: "
                                                 "oddeľte časy medzerou alebo bodkočiarkou")};
        if (time.mark && markPlace && time.mark != mark)
            return mixedMarks(typed);
        if (time.mark && !markPlace) {
            mark = time.mark;
            markPlace = place;
            markTyped = shortened(typed);
        }
        if (time.fault == LexedTime::Fault::OutOfRange)
            //: %1: the time's place in the list (1, 2, 3 …), %2: the time as typed
            return refusal(typed, SIM_TEXT("TypedTimes", "%1. čas „%2“ je mimo rozsahu"));
        const bool zero = time.ms == 0;
        if (timing == RealTiming::RepeatedPeriods && (time.negative || zero))
            //: %1: the time's place in the list (1, 2, 3 …), %2: the time as typed
            return refusal(typed, SIM_TEXT("TypedTimes", "%1. čas „%2“ nie je kladný"));
        if (time.negative && !zero)
            //: A stopwatch's lap time below zero.
            //: %1: the time's place in the list (1, 2, 3 …), %2: the time as typed
            return refusal(typed, SIM_TEXT("TypedTimes", "%1. čas „%2“ je záporný"));
        if (timing == RealTiming::SplitTimes && !times.empty() && time.ms <= times.back())
            return Phrase{
                //: Stopwatch laps, each read later than the one before.
                //: %1: the time's place in the list (2, 3, 4 …), %2: the time as typed,
                //: %3: the time before it as typed
                SIM_TEXT("TypedTimes", "%1. čas „%2“ nie je neskôr ako predchádzajúci „%3“"),
                {std::to_string(place), shortened(typed), shortened(previousTyped)}};
        times.push_back(time.ms);
        previousTyped = typed;
        return std::nullopt;
    }

    std::vector<std::int64_t> times;

private:
    Phrase refusal(std::string_view typed, const char *fault) const
    {
        return {fault, {std::to_string(place), shortened(typed)}};
    }

    Phrase mixedMarks(std::string_view typed) const
    {
        std::vector<std::string> arguments{std::to_string(markPlace), markTyped,
                                           std::to_string(place), shortened(typed)};
        if (mark == ',')
            //: %1: the place in the list (1, 2, 3 …) of the first time with a
            //: decimal mark, %2: that time as typed, %3 and %4: the same of the
            //: time with the other mark
            return {
                SIM_TEXT("TypedTimes", "%1. čas „%2“ má desatinnú čiarku, ale %3. čas „%4“ bodku"),
                std::move(arguments)};
        //: %1: the place in the list (1, 2, 3 …) of the first time with a
        //: decimal mark, %2: that time as typed, %3 and %4: the same of the
        //: time with the other mark
        return {SIM_TEXT("TypedTimes", "%1. čas „%2“ má desatinnú bodku, ale %3. čas „%4“ čiarku"),
                std::move(arguments)};
    }

    RealTiming timing;
    bool separatingComma = false;
    std::size_t place = 0;
    char mark = 0;
    std::size_t markPlace = 0;
    std::string markTyped;
    std::string_view previousTyped;
};

} // namespace

TypedTimes readTypedTimes(std::string_view text, RealTiming timing)
{
    TimeReader reader(timing);
    // Value by value, the first fault ending the reading: a pasted page of
    // prose stops at its first word and one of numbers at its 1 001st.
    while (!text.empty()) {
        if (const std::size_t length = separatorLength(text)) {
            text.remove_prefix(length);
            continue;
        }
        std::size_t end = 1;
        while (end < text.size() && separatorLength(text.substr(end)) == 0)
            ++end;
        // "15.6, 15.54": many exports put a comma and a space between values.
        // With decimal points that comma is a separator; with decimal commas
        // "15,6, 15,54" could be either, and is refused rather than guessed.
        // A comma at the very end is a half-written number, as it was.
        const bool commaAfter = end > 1 && end < text.size() && text[end - 1] == ',';
        if (std::optional<Phrase> fault =
                reader.take(text.substr(0, commaAfter ? end - 1 : end), commaAfter))
            return {{}, std::move(fault)};
        text.remove_prefix(end);
    }
    if (reader.times.empty())
        return {{}, Phrase{SIM_TEXT("TypedTimes", "nie je zadaný žiadny čas")}};
    if (timing == RealTiming::SplitTimes && reader.times.size() == 1)
        return {{}, Phrase{SIM_TEXT("TypedTimes", "stopky po kolách potrebujú aspoň dva časy")}};
    return {std::move(reader.times), std::nullopt};
}
