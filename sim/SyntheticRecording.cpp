#include "sim/SyntheticRecording.h"

#include "sim/ExactSwing.h"
#include "sim/SwingTheory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr auto Scientific = std::chars_format::scientific;
constexpr auto Fixed = std::chars_format::fixed;

double amplitudeAt(const SwingRecipe &recipe, double sinceReleaseS)
{
    const double start = recipe.amplitudeDeg * Degree;
    switch (recipe.friction) {
    case SwingFriction::Viscous:
        return start * std::exp(-sinceReleaseS / recipe.decayTimeS);
    case SwingFriction::Dry:
        return std::max(0.0, start - recipe.lossDegPerS * Degree * sinceReleaseS);
    case SwingFriction::None:
        break;
    }
    return start;
}

// Normal deviates by Box and Muller from a 64-bit Mersenne twister, whose
// sequence the standard fixes: the same recording on every library.
class Noise
{
public:
    Noise(std::uint64_t seed, double sigma) : engine(seed), sigma(sigma) {}
    double operator()()
    {
        if (sigma == 0)
            return 0;
        if (spare) {
            const double value = *spare;
            spare.reset();
            return value * sigma;
        }
        const double u1 = (static_cast<double>(engine() >> 11) + 1) * 0x1p-53;
        const double u2 = static_cast<double>(engine() >> 11) * 0x1p-53;
        const double radius = std::sqrt(-2 * std::log(u1));
        spare = radius * std::sin(2 * std::numbers::pi * u2);
        return radius * std::cos(2 * std::numbers::pi * u2) * sigma;
    }

private:
    std::mt19937_64 engine;
    double sigma;
    std::optional<double> spare;
};

// to_chars rather than printf, which would take the decimal mark from the locale.
void appendNumber(std::string &row, std::chars_format format, int precision, double value,
                  char decimalMark)
{
    char text[40];
    const char *end = std::to_chars(text, text + sizeof text, value, format, precision).ptr;
    // A phone app's E notation: 2.062289700E-2, no plus and no leading zeros
    // in the exponent.
    const char *exponent = std::find(static_cast<const char *>(text), end, 'e');
    for (const char *c = text; c != exponent; ++c)
        row += *c == '.' ? decimalMark : *c;
    if (exponent == end)
        return;
    row += 'E';
    const char *digits = exponent + 1;
    if (*digits == '-')
        row += *digits;
    if (*digits == '-' || *digits == '+')
        ++digits;
    while (digits + 1 < end && *digits == '0')
        ++digits;
    row.append(digits, end);
}

} // namespace

SyntheticSwing::SyntheticSwing(const SwingRecipe &recipe) : recipe(recipe)
{
    double startS = recipe.heldS;
    double fromRad = amplitudeAt(recipe, 0);
    while (startS < recipe.durationS && fromRad > 0) {
        const double guessS = startS + exactPeriodS(recipe.lengthCm, fromRad) / 2;
        const double toRad = amplitudeAt(recipe, guessS - recipe.heldS);
        if (!(toRad > 0))
            break;
        const double amplitude = (fromRad + toRad) / 2;
        const double endS = startS + exactPeriodS(recipe.lengthCm, amplitude) / 2;
        truth.push_back({startS, endS, amplitude, toRad});
        startS = endS;
        fromRad = toRad;
    }
}

SyntheticSwing::Sample SyntheticSwing::at(double tS) const
{
    const double startRad = -recipe.amplitudeDeg * Degree;
    if (truth.empty() || tS < truth.front().startS)
        return {startRad, 0};
    const auto after =
        std::upper_bound(truth.begin(), truth.end(), tS,
                         [](double t, const TrueHalfSwing &half) { return t < half.startS; });
    const std::size_t k = static_cast<std::size_t>(after - truth.begin()) - 1;
    const TrueHalfSwing &half = truth[k];
    // Half swings start alternately on the left and on the right.
    const double side = k % 2 == 0 ? -1 : 1;
    if (tS >= half.endS)
        return {-side * half.endRad, 0}; // stopped at the last turning point
    // Samples come in order: one half swing's motion serves a few hundred of them.
    if (!current || current->first != k)
        current.emplace(k, ExactSwing(side * half.amplitudeRad, 0, recipe.lengthCm));
    const ExactSwing::State state = current->second.at(tS - half.startS);
    // About the centre between its two turning points.
    const double centreRad = -side * (half.endRad - half.amplitudeRad);
    return {centreRad + state.thetaRad, state.omegaRadPerS};
}

void writeSyntheticRecording(const SwingRecipe &recipe, RecordingFormat format,
                             const std::function<void(std::string_view)> &sink)
{
    const SyntheticSwing swing(recipe);
    Noise noise(recipe.seed, recipe.noise);
    std::string text;
    switch (format) {
    case RecordingFormat::Gyroscope:
        text = "\"Time (s)\",\"Gyroscope x (rad/s)\",\"Gyroscope y (rad/s)\","
               "\"Gyroscope z (rad/s)\"\n";
        break;
    case RecordingFormat::Positions:
        text = "t (s)\tx (cm)\ty (cm)\n";
        break;
    case RecordingFormat::Angle:
        text = "t (s);uhol (\u00b0)\n";
        break;
    }
    const auto rows = static_cast<std::int64_t>(std::floor(recipe.durationS * recipe.sampleRateHz));
    for (std::int64_t i = 0; i < rows; ++i) {
        const double tS = static_cast<double>(i) / recipe.sampleRateHz;
        const SyntheticSwing::Sample sample = swing.at(tS);
        switch (format) {
        case RecordingFormat::Gyroscope:
            appendNumber(text, Scientific, 9, tS, '.');
            for (int axis = 0; axis < 3; ++axis) {
                text += ',';
                appendNumber(text, Scientific, 9,
                             GyroscopeAxis[axis] * sample.omegaRadPerS +
                                 GyroscopeOffsetRadPerS[axis] + noise(),
                             '.');
            }
            break;
        case RecordingFormat::Positions:
            appendNumber(text, Fixed, 3, tS, ',');
            text += '\t';
            appendNumber(
                text, Fixed, 3,
                PositionsPivotCm[0] + recipe.lengthCm * std::sin(sample.thetaRad) + noise(), ',');
            text += '\t';
            appendNumber(
                text, Fixed, 3,
                PositionsPivotCm[1] + recipe.lengthCm * std::cos(sample.thetaRad) + noise(), ',');
            break;
        case RecordingFormat::Angle:
            appendNumber(text, Fixed, 3, tS, ',');
            text += ';';
            appendNumber(text, Fixed, 3, sample.thetaRad / Degree + noise(), ',');
            break;
        }
        text += '\n';
        if (text.size() > 60'000) {
            sink(text);
            text.clear();
        }
    }
    sink(text);
}

std::string syntheticRecordingText(const SwingRecipe &recipe, RecordingFormat format)
{
    std::string text;
    writeSyntheticRecording(recipe, format, [&](std::string_view piece) { text += piece; });
    return text;
}

std::span<const ExampleRecording> exampleRecordings()
{
    static const ExampleRecording examples[] = {
        {"gyroscope.csv", RecordingFormat::Gyroscope,
         SwingRecipe{.lengthCm = 80,
                     .amplitudeDeg = 25,
                     .friction = SwingFriction::Viscous,
                     .decayTimeS = 60,
                     .heldS = 2,
                     .durationS = 40,
                     .sampleRateHz = 50,
                     .noise = 0.02,
                     .seed = 11}},
        {"positions.txt", RecordingFormat::Positions,
         SwingRecipe{.lengthCm = 60,
                     .amplitudeDeg = 15,
                     .friction = SwingFriction::Dry,
                     .lossDegPerS = 0.3,
                     .durationS = 30,
                     .sampleRateHz = 30,
                     .noise = 0.05,
                     .seed = 12}},
        {"angle.csv", RecordingFormat::Angle,
         SwingRecipe{.lengthCm = 120,
                     .amplitudeDeg = 30,
                     .friction = SwingFriction::Viscous,
                     .decayTimeS = 45,
                     .durationS = 30,
                     .sampleRateHz = 30,
                     .noise = 0.1,
                     .seed = 13}},
    };
    return examples;
}
