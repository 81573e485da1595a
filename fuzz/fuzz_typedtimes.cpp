// The typed times' reader, given any bytes as what a student typed or pasted,
// read for either timing.
//
// Input: the text. What is accepted obeys the timing's rule (times above 0,
// or laps each later than the one before), is no more than a list may hold,
// and gives a real pendulum finite figures. A refusal keeps no times and
// stays valid UTF-8, with a template that matches its arguments.
#include "fuzz/Check.h"
#include "fuzz/PhraseChecks.h"
#include "sim/RealPendulum.h"
#include "sim/TypedTimes.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::int64_t MaxTimeMs = 1'000'000'000; // 10^6 s

bool finite(const std::optional<double> &value)
{
    return !value || std::isfinite(*value);
}

void check(std::string_view text, RealTiming timing)
{
    const TypedTimes read = readTypedTimes(text, timing);
    if (read.error) {
        FUZZ_CHECK(read.timesMs.empty());
        const Phrase &reason = *read.error;
        FUZZ_CHECK(!reason.slovak().empty());
        FUZZ_CHECK(placeholdersMatch(reason));
        for (const std::string &argument : reason.arguments)
            FUZZ_CHECK(isUtf8(argument));
        FUZZ_CHECK(isUtf8(reason.slovak()));
        return;
    }

    const bool split = timing == RealTiming::SplitTimes;
    const auto &times = read.timesMs;
    FUZZ_CHECK(times.size() >= (split ? 2u : 1u));
    FUZZ_CHECK(times.size() <= MaxTypedTimes);
    for (std::size_t i = 0; i < times.size(); ++i) {
        FUZZ_CHECK(times[i] <= MaxTimeMs);
        FUZZ_CHECK(split ? times[i] >= 0 && (i == 0 || times[i] > times[i - 1]) : times[i] > 0);
    }

    RealPendulum pendulum;
    pendulum.lengthHundredthsCm = 10'000;
    pendulum.timing = timing;
    FUZZ_CHECK(isValidRealPendulum(pendulum));
    const RealRunFigures figures = realRunFigures(pendulum, times, split ? 0.5 : 1);
    FUZZ_CHECK(figures.timedCount == static_cast<int>(times.size()) - (split ? 1 : 0));
    FUZZ_CHECK(std::isfinite(figures.exactPeriodS) && figures.exactPeriodS > 0);
    FUZZ_CHECK(figures.meanS && figures.periodS && *figures.periodS > 0);
    FUZZ_CHECK(finite(figures.meanS) && finite(figures.periodS));
    FUZZ_CHECK(finite(figures.periodUncertaintyS) && finite(figures.timeSigmaS));
    FUZZ_CHECK(finite(figures.deviationPercent) && finite(figures.deviationInU));
    FUZZ_CHECK(!figures.periodUncertaintyS || *figures.periodUncertaintyS > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    check(text, RealTiming::RepeatedPeriods);
    check(text, RealTiming::SplitTimes);
    return 0;
}
