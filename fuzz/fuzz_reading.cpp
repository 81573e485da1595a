// The log's reading lines and the record behind them.
//
// Input: an int64 reading number and a uint32 lap for formatReading alone,
// then operations on one record, 6 bytes each: a kind byte, a count limit
// (int8) and a uint32 clock reading. Kind % 8 == 0 clears the record, 1 sets
// its count to the clock bytes (a run of 2^31 presses cannot be had any other
// way), anything else takes a reading.
#include "fuzz/Check.h"
#include "sim/MeasureRecord.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Reading {
    std::int64_t number;
    std::uint64_t hundredths;
};

// "N - S.SS s" exactly: a point and two decimals, whatever the locale.
std::optional<Reading> parseReading(const std::string &line)
{
    const char *p = line.data();
    const char *const end = p + line.size();
    Reading reading{};
    auto [afterNumber, error] = std::from_chars(p, end, reading.number);
    if (error != std::errc{} || end - afterNumber < 3 || std::memcmp(afterNumber, " - ", 3) != 0)
        return std::nullopt;
    p = afterNumber + 3;
    // from_chars would take a sign, which a lap never has.
    if (p == end || *p < '0' || *p > '9')
        return std::nullopt;
    std::uint64_t seconds = 0;
    const auto [afterSeconds, secondsError] = std::from_chars(p, end, seconds);
    if (secondsError != std::errc{} || end - afterSeconds != 5 || afterSeconds[0] != '.' ||
        afterSeconds[1] < '0' || afterSeconds[1] > '9' || afterSeconds[2] < '0' ||
        afterSeconds[2] > '9' || afterSeconds[3] != ' ' || afterSeconds[4] != 's')
        return std::nullopt;
    reading.hundredths =
        seconds * 100 + std::uint64_t(afterSeconds[1] - '0') * 10 + (afterSeconds[2] - '0');
    return reading;
}

template <typename T>
T take(const std::uint8_t *&data, std::size_t &size)
{
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

void checkFormat(std::int64_t number, std::uint32_t lapMs)
{
    const std::optional<Reading> reading = parseReading(formatReading(number, lapMs));
    FUZZ_CHECK(reading.has_value());
    FUZZ_CHECK(reading->number == number);
    // Within half a hundredth: a lap ending in 5 ms goes whichever way its
    // quotient by 1000 lies as a double.
    const std::int64_t offByMs = std::int64_t(reading->hundredths * 10) - lapMs;
    FUZZ_CHECK(offByMs >= -5 && offByMs <= 5);
    if (lapMs % 10 == 0)
        FUZZ_CHECK(offByMs == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto number = take<std::int64_t>(data, size);
    const auto lapMs = take<std::uint32_t>(data, size);
    checkFormat(number, lapMs);
    // The model's clock runs in whole 10 ms steps.
    checkFormat(number, lapMs - lapMs % 10);

    // On the heap alone, so that a write past the table lands in a red zone.
    const auto record = std::make_unique<MeasureRecord>();
    while (size >= 6) {
        const auto kind = take<std::uint8_t>(data, size);
        const auto countLimit = take<std::int8_t>(data, size);
        const auto clockMs = take<std::uint32_t>(data, size);
        if (kind % 8 == 0) {
            clear(*record);
            continue;
        }
        if (kind % 8 == 1) {
            record->readingCount = static_cast<std::int32_t>(clockMs);
            continue;
        }

        const std::int32_t countBefore = record->readingCount;
        const MeasureResult result = takeReading(*record, clockMs, countLimit);
        const std::int32_t count = record->readingCount;
        FUZZ_CHECK(count == static_cast<std::int32_t>(static_cast<std::uint32_t>(countBefore) + 1));
        if (count == 1)
            FUZZ_CHECK(record->startMs == static_cast<std::int32_t>(clockMs));
        const std::uint32_t lap = clockMs - static_cast<std::uint32_t>(record->startMs);

        const std::optional<Reading> reading = parseReading(result.line);
        FUZZ_CHECK(reading.has_value());
        FUZZ_CHECK(reading->number == count);
        const std::int64_t offByMs = std::int64_t(reading->hundredths * 10) - lap;
        FUZZ_CHECK(offByMs >= -5 && offByMs <= 5);

        FUZZ_CHECK(result.stopRun == (std::int64_t{count} - 1 == countLimit));
        if (count >= 1 && count <= MaxStoredReadings)
            FUZZ_CHECK(record->lapMs[count] == lap);
        FUZZ_CHECK(record->lapMs[0] == 0);
    }
    return 0;
}
