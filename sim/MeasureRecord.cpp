#include "sim/MeasureRecord.h"

#include "sim/ModelClock.h"

#include <charconv>

void clear(MeasureRecord &record)
{
    record = MeasureRecord{};
}

MeasureResult takeReading(MeasureRecord &record, std::uint32_t elapsedMs, std::int32_t countLimit)
{
    // Wrapping increment: a count past 2^31 presses must not be undefined.
    record.readingCount =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(record.readingCount) + 1u);
    if (record.readingCount == 1)
        record.startMs = static_cast<std::int32_t>(elapsedMs);

    // Both readings are taken modulo 2^32, so the difference is too: read
    // startMs as signed and a run begun past 2^31 ms (about 25 days) would
    // show 4294967.30 s at its first press.
    const std::uint32_t lapMs = msBetween(static_cast<std::uint32_t>(record.startMs), elapsedMs);
    if (record.readingCount >= 1 && record.readingCount <= MaxStoredReadings)
        record.lapMs[record.readingCount] = lapMs;

    return {formatReading(record.readingCount, lapMs),
            std::int64_t{countLimit} == std::int64_t{record.readingCount} - 1};
}

std::string formatReading(std::int64_t number, double lapMs)
{
    char buffer[64];
    char *end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    *end++ = ' ';
    *end++ = '-';
    *end++ = ' ';
    // to_chars ignores the C locale, which the GUI sets from the environment.
    end = std::to_chars(end, buffer + sizeof buffer - 2, lapMs / 1000, std::chars_format::fixed, 2)
              .ptr;
    *end++ = ' ';
    *end++ = 's';
    return {buffer, end};
}
