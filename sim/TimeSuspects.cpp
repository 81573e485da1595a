#include "sim/TimeSuspects.h"

#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "13.2": a time in s as typed to the hundredth, for a message.
std::string secondsText(double seconds)
{
    const long long hundredths = std::llround(seconds * 100);
    std::string text = std::to_string(hundredths / 100) + '.';
    const std::string digits = std::to_string(100 + hundredths % 100);
    return text + digits.substr(1);
}

// Grubbs' two-sided critical value at 5 % for n values: the largest
// |x - mean| / s a sample from one normal population reaches by chance.
double grubbsCritical(std::size_t n)
{
    const double count = static_cast<double>(n);
    const boost::math::students_t t(count - 2);
    const double q = boost::math::quantile(complement(t, 0.05 / (2 * count)));
    return (count - 1) / std::sqrt(count) * std::sqrt(q * q / (count - 2 + q * q));
}

// A time of N periods differs from its fellows by a hand's reaction, a
// tenth of a second or two; Grubbs alone would flag 20.13 among three
// 20.12s, whose s is next to nothing. A suspect must also lie 1 % off.
constexpr double MinSuspectShare = 0.01;

void repeatedSuspects(std::span<const std::int64_t> timesMs, std::int32_t lengthHundredthsCm,
                      std::vector<TimeSuspect> &suspects)
{
    std::size_t first = 0;
    if (timesMs.size() >= 3) {
        std::vector<double> others(timesMs.begin() + 1, timesMs.end());
        const double rest = median(others);
        const double head = static_cast<double>(timesMs.front());
        // A length of 60 cm pasted as "60" reads as 60 s: 10 ms a hundredth.
        const bool isTheLength = timesMs.front() == std::int64_t{lengthHundredthsCm} * 10;
        const bool farOff = head >= 10 * rest || head <= rest / 10;
        if ((isTheLength && (head > 1.5 * rest || head < rest / 1.5)) || farOff) {
            //: %1: the time as read, in s; the first cell of a pasted row
            suspects.push_back(
                {0, TimeSuspect::Reason::LooksLikeLength,
                 Phrase{SIM_TEXT("TimeSuspects", "1. čas %1 s vyzerá ako dĺžka L, nie čas"),
                        {secondsText(head / 1000)}}});
            first = 1;
        }
    }
    const std::span<const std::int64_t> times = timesMs.subspan(first);
    const std::size_t n = times.size();
    if (n < 3)
        return;
    double mean = 0;
    for (const std::int64_t t : times)
        mean += static_cast<double>(t);
    mean /= static_cast<double>(n);
    double squares = 0;
    std::size_t farthest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double d = static_cast<double>(times[i]) - mean;
        squares += d * d;
        if (std::abs(d) > std::abs(static_cast<double>(times[farthest]) - mean))
            farthest = i;
    }
    const double s = std::sqrt(squares / static_cast<double>(n - 1));
    if (!(s > 0))
        return;
    const double value = static_cast<double>(times[farthest]);
    const double othersMean = (mean * static_cast<double>(n) - value) / static_cast<double>(n - 1);
    if (std::abs(value - mean) / s > grubbsCritical(n) &&
        std::abs(value - othersMean) > MinSuspectShare * othersMean)
        //: %1: the time's place in the list, %2: the time in s, %3: the others' mean in s
        suspects.push_back(
            {farthest + first, TimeSuspect::Reason::FarFromOthers,
             Phrase{SIM_TEXT("TimeSuspects",
                             "%1. čas %2 s je ďaleko od ostatných (priemer %3 s; Grubbsov "
                             "test, 5 %)"),
                    {std::to_string(farthest + first + 1), secondsText(value / 1000),
                     secondsText(othersMean / 1000)}}});
}

void splitSuspects(std::span<const std::int64_t> timesMs, std::vector<TimeSuspect> &suspects)
{
    if (timesMs.size() < 4)
        return;
    std::vector<double> intervals;
    for (std::size_t i = 1; i < timesMs.size(); ++i)
        intervals.push_back(static_cast<double>(timesMs[i] - timesMs[i - 1]));
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        std::vector<double> others = intervals;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const double usual = median(others);
        if (!(usual > 0))
            continue;
        const double ratio = intervals[i] / usual;
        const std::string place = std::to_string(i + 1);
        const std::string value = secondsText(intervals[i] / 1000);
        const std::string usualText = secondsText(usual / 1000);
        // A missed press makes a lap of two or three; a hand's lag is a tenth,
        // so 1.5 and more is no lag. A press too many splits a lap in two.
        if (ratio >= 1.5)
            //: %1: the interval's place (1 for the first), %2: its length in s,
            //: %3: how many usual intervals it spans (2, 3 …), %4: the usual interval in s
            suspects.push_back(
                {i + 1, TimeSuspect::Reason::MissedPress,
                 Phrase{SIM_TEXT("TimeSuspects",
                                 "%1. interval %2 s je asi %3 × obvyklý %4 s: vynechané "
                                 "stlačenie?"),
                        {place, value, std::to_string(std::lround(ratio)), usualText}}});
        else if (ratio <= 0.7)
            //: %1: the interval's place (1 for the first), %2: its length in s,
            //: %3: the usual interval in s
            suspects.push_back(
                {i + 1, TimeSuspect::Reason::DoublePress,
                 Phrase{SIM_TEXT("TimeSuspects",
                                 "%1. interval %2 s je kratší ako obvyklý %3 s: dvojité "
                                 "stlačenie?"),
                        {place, value, usualText}}});
    }
}

} // namespace

std::vector<TimeSuspect> findTimeSuspects(std::span<const std::int64_t> timesMs, RealTiming timing,
                                          std::int32_t lengthHundredthsCm)
{
    std::vector<TimeSuspect> suspects;
    if (timing == RealTiming::SplitTimes)
        splitSuspects(timesMs, suspects);
    else
        repeatedSuspects(timesMs, lengthHundredthsCm, suspects);
    return suspects;
}
