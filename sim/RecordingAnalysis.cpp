#include "sim/RecordingAnalysis.h"

#include "sim/SwingTheory.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// An event is counted once the signal has gone this many noise sigmas past
// zero since the one before, so that noise about a zero is one event, not many.
constexpr double EventHysteresisSigmas = 4;
// A half swing whose largest excursion is below this many sigmas is lost in the noise.
constexpr double AboveNoiseSigmas = 5;
// A steady half swing lasts within this share of the median one.
constexpr double SteadyDurationShare = 0.2;
// The short fits about an event or a peak reach this share of a half period
// either side: sin and cos are close to a line and a parabola there.
constexpr double LocalFitShare = 1.0 / 8;

struct Signal {
    const std::vector<double> &timesS;
    std::vector<double> values; // on the swing's axis, offset not yet removed
};

// The principal axis of the components' scatter, by power iteration on their
// covariance: the direction the swing shakes the sensor in.
std::array<double, 3> principalAxis(const std::vector<std::vector<double>> &components)
{
    const std::size_t count = components.size();
    std::array<double, 3> means{};
    for (std::size_t a = 0; a < count; ++a) {
        for (const double value : components[a])
            means[a] += value;
        means[a] /= static_cast<double>(components[a].size());
    }
    std::array<std::array<double, 3>, 3> covariance{};
    const std::size_t rows = components.front().size();
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = a; b < count; ++b)
                covariance[a][b] += (components[a][i] - means[a]) * (components[b][i] - means[b]);
        }
    }
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < a; ++b)
            covariance[a][b] = covariance[b][a];
    }
    std::array<double, 3> axis{};
    std::size_t widest = 0;
    for (std::size_t a = 1; a < count; ++a) {
        if (covariance[a][a] > covariance[widest][widest])
            widest = a;
    }
    axis[widest] = 1;
    for (int iteration = 0; iteration < 200; ++iteration) {
        std::array<double, 3> next{};
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = 0; b < count; ++b)
                next[a] += covariance[a][b] * axis[b];
        }
        const double norm = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        if (!(norm > 0) || !std::isfinite(norm))
            break;
        for (double &value : next)
            value /= norm;
        axis = next;
    }
    return axis;
}

// From the second differences, which a smooth swing sampled densely hardly
// moves while each sample's own noise adds to them sqrt(6) times over. The
// median keeps the swing's rare sharp moments (a knock, the release) out.
double noiseSigmaOf(const std::vector<double> &values)
{
    const std::size_t stride = std::max<std::size_t>(1, values.size() / 200'000);
    std::vector<double> differences;
    for (std::size_t i = 1; i + 1 < values.size(); i += stride)
        differences.push_back(std::abs(values[i + 1] - 2 * values[i] + values[i - 1]));
    if (differences.empty())
        return 0;
    auto middle = differences.begin() + differences.size() / 2;
    std::nth_element(differences.begin(), middle, differences.end());
    return *middle / 0.6744897501960817 / std::sqrt(6.0);
}

struct Crossing {
    std::size_t before = 0; // the last sample on the old side
    double timeS = 0;
    int direction = 0; // the side it goes to: +1 or -1
};

std::vector<Crossing> crossingsOf(const Signal &signal, double offset, double hysteresis)
{
    const std::vector<double> &t = signal.timesS;
    const std::vector<double> &v = signal.values;
    std::vector<Crossing> crossings;
    int side = 0;
    std::size_t lastNonNegative = 0, lastNonPositive = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double value = v[i] - offset;
        if (value >= 0)
            lastNonNegative = i;
        if (value <= 0)
            lastNonPositive = i;
        const int now = value > hysteresis ? 1 : value < -hysteresis ? -1 : 0;
        if (now == 0 || now == side)
            continue;
        if (side != 0) {
            const std::size_t j = now > 0 ? lastNonPositive : lastNonNegative;
            const double a = v[j] - offset, b = v[j + 1] - offset;
            crossings.push_back({j, t[j] + (t[j + 1] - t[j]) * (a / (a - b)), now});
        }
        side = now;
    }
    return crossings;
}

std::pair<std::size_t, std::size_t> samplesWithin(const std::vector<double> &t, double fromS,
                                                  double toS)
{
    const auto first = std::lower_bound(t.begin(), t.end(), fromS);
    const auto last = std::upper_bound(first, t.end(), toS);
    return {static_cast<std::size_t>(first - t.begin()),
            static_cast<std::size_t>(last - t.begin())};
}

// The crossing moved to the root of a least-squares line through the samples
// near it; kept where the line does not cross there in the same sense.
double refinedCrossing(const Signal &signal, double offset, const Crossing &crossing,
                       double halfWidthS)
{
    double centre = crossing.timeS;
    for (int pass = 0; pass < 2; ++pass) {
        const auto [first, last] =
            samplesWithin(signal.timesS, centre - halfWidthS, centre + halfWidthS);
        if (last - first < 3)
            return centre;
        double n = 0, su = 0, sv = 0, suu = 0, suv = 0;
        for (std::size_t i = first; i < last; ++i) {
            const double u = signal.timesS[i] - centre, v = signal.values[i] - offset;
            n += 1;
            su += u;
            sv += v;
            suu += u * u;
            suv += u * v;
        }
        const double spread = suu - su * su / n;
        if (!(spread > 0))
            return centre;
        const double slope = (suv - su * sv / n) / spread;
        const double intercept = (sv - slope * su) / n;
        const double root = -intercept / slope;
        if (!(slope * crossing.direction > 0) || !(std::abs(root) < halfWidthS))
            return centre;
        centre += root;
    }
    return centre;
}

double median(std::vector<double> values)
{
    auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::vector<double> eventsOf(const Signal &signal, double offset, double hysteresis,
                             double &halfPeriodS)
{
    const std::vector<Crossing> crossings = crossingsOf(signal, offset, hysteresis);
    std::vector<double> times;
    if (crossings.size() < 2)
        return times;
    std::vector<double> durations;
    for (std::size_t k = 1; k < crossings.size(); ++k)
        durations.push_back(crossings[k].timeS - crossings[k - 1].timeS);
    halfPeriodS = median(durations);
    for (const Crossing &crossing : crossings)
        times.push_back(refinedCrossing(signal, offset, crossing, halfPeriodS * LocalFitShare));
    // A refinement cannot reorder events half a period apart, but two noisy
    // ones of an unsteady start may: keep them in order for what follows.
    std::sort(times.begin(), times.end());
    return times;
}

struct Excursion {
    double signedSize = 0; // the integral over the half swing, or the angle at its peak
    double peak = 0;       // the largest |value| of a sample in it
    double timeS = 0;      // where the amplitude is taken
};

// Omega integrated between two turning points: the angle swept, twice the
// amplitude. The end pieces run from the events, where omega is about 0.
Excursion sweptAngle(const Signal &signal, double offset, double fromS, double toS)
{
    const auto [first, last] = samplesWithin(signal.timesS, fromS, toS);
    Excursion excursion;
    excursion.timeS = (fromS + toS) / 2;
    if (first >= last)
        return excursion;
    const std::vector<double> &t = signal.timesS;
    const auto value = [&](std::size_t i) { return signal.values[i] - offset; };
    double integral =
        (t[first] - fromS) * value(first) / 2 + (toS - t[last - 1]) * value(last - 1) / 2;
    for (std::size_t i = first; i < last; ++i) {
        excursion.peak = std::max(excursion.peak, std::abs(value(i)));
        if (i + 1 < last)
            integral += (t[i + 1] - t[i]) * (value(i) + value(i + 1)) / 2;
    }
    excursion.signedSize = integral;
    return excursion;
}

// The angle's peak between two passes through the bottom: the vertex of a
// least-squares parabola through the samples near the largest one.
Excursion anglePeak(const Signal &signal, double offset, double fromS, double toS,
                    double halfWidthS)
{
    const auto [first, last] = samplesWithin(signal.timesS, fromS, toS);
    Excursion excursion;
    if (first >= last)
        return excursion;
    std::size_t top = first;
    for (std::size_t i = first; i < last; ++i) {
        if (std::abs(signal.values[i] - offset) > std::abs(signal.values[top] - offset))
            top = i;
    }
    const double topValue = signal.values[top] - offset;
    excursion.peak = std::abs(topValue);
    excursion.signedSize = topValue;
    excursion.timeS = signal.timesS[top];
    const double centre = signal.timesS[top];
    const auto [near, far] = samplesWithin(signal.timesS, centre - halfWidthS, centre + halfWidthS);
    if (far - near < 4)
        return excursion;
    // Normal equations of v = c0 + c1 u + c2 u^2, solved by Cramer's rule.
    double s[5] = {}, r[3] = {};
    for (std::size_t i = near; i < far; ++i) {
        const double u = signal.timesS[i] - centre, v = signal.values[i] - offset;
        double power = 1;
        for (int k = 0; k < 5; ++k) {
            s[k] += power;
            if (k < 3)
                r[k] += power * v;
            power *= u;
        }
    }
    const auto det3 = [](double a, double b, double c, double d, double e, double f, double g,
                         double h, double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det3(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (!(std::abs(d) > 0))
        return excursion;
    const double c0 = det3(r[0], s[1], s[2], r[1], s[2], s[3], r[2], s[3], s[4]) / d;
    const double c1 = det3(s[0], r[0], s[2], s[1], r[1], s[3], s[2], r[2], s[4]) / d;
    const double c2 = det3(s[0], s[1], r[0], s[1], s[2], r[1], s[2], s[3], r[2]) / d;
    if (!(c2 * topValue < 0))
        return excursion;
    const double vertex = -c1 / (2 * c2);
    if (!(std::abs(vertex) < halfWidthS))
        return excursion;
    excursion.signedSize = c0 - c1 * c1 / (4 * c2);
    excursion.timeS = centre + vertex;
    return excursion;
}

std::vector<Excursion> excursionsOf(const Signal &signal, RecordingQuantity quantity, double offset,
                                    const std::vector<double> &events, double halfPeriodS)
{
    std::vector<Excursion> excursions;
    for (std::size_t k = 0; k + 1 < events.size(); ++k) {
        excursions.push_back(
            quantity == RecordingQuantity::AngularVelocity
                ? sweptAngle(signal, offset, events[k], events[k + 1])
                : anglePeak(signal, offset, events[k], events[k + 1], halfPeriodS * LocalFitShare));
    }
    return excursions;
}

// The longest run of half swings that last about as long as the median one and
// stand clear of the noise: [first, last) in half swings.
std::pair<std::size_t, std::size_t> steadyRun(const std::vector<double> &events,
                                              const std::vector<Excursion> &excursions,
                                              double noiseSigma)
{
    if (excursions.empty())
        return {0, 0};
    std::vector<double> durations;
    for (std::size_t k = 0; k + 1 < events.size(); ++k)
        durations.push_back(events[k + 1] - events[k]);
    const double typical = median(durations);
    std::pair<std::size_t, std::size_t> best{0, 0};
    std::size_t runStart = 0;
    for (std::size_t k = 0; k <= excursions.size(); ++k) {
        const bool steady = k < excursions.size() &&
                            std::abs(durations[k] - typical) <= SteadyDurationShare * typical &&
                            excursions[k].peak > AboveNoiseSigmas * noiseSigma;
        if (steady)
            continue;
        if (k - runStart > best.second - best.first)
            best = {runStart, k};
        runStart = k + 1;
    }
    return best;
}

// The zero the swing is about. A gyroscope's half swings sweep alternately
// +2A and -2A, so its offset b adds b dt to each: the sums of neighbours
// cancel the swing but not the offset. An angle's peaks lie alternately
// above and below its rest: the means of neighbours give the rest. Both
// stay true while the swing decays, which the plain mean of the record does not.
double offsetCorrection(RecordingQuantity quantity, const std::vector<double> &events,
                        const std::vector<Excursion> &excursions, std::size_t first,
                        std::size_t last)
{
    double sum = 0, weight = 0;
    for (std::size_t k = first; k + 1 < last; ++k) {
        sum += excursions[k].signedSize + excursions[k + 1].signedSize;
        weight += quantity == RecordingQuantity::AngularVelocity ? events[k + 2] - events[k] : 2;
    }
    return weight > 0 ? sum / weight : 0;
}

double periodFactor(double amplitudeRad)
{
    return 1 / agm(1, std::cos(amplitudeRad / 2));
}

void fitPeriod(RecordingAnalysis &analysis)
{
    std::vector<FitPoint> points;
    for (std::size_t k = 0; k < analysis.eventTimesS.size(); ++k)
        points.push_back({static_cast<double>(k), analysis.eventTimesS[k]});
    const LineFit line = fitWithIntercept(points, Weighting::Equal);
    analysis.periodS = 2 * line.slope;
    if (line.slopeSd)
        analysis.periodUncertaintyS = 2 * *line.slopeSd;
    analysis.eventSigmaS = line.residualSd;
}

void fitWindows(RecordingAnalysis &analysis)
{
    const std::vector<double> &events = analysis.eventTimesS;
    const std::size_t halfSwings = analysis.halfSwings.size();
    for (std::size_t first = 0; first + HalfSwingsPerWindow <= halfSwings;
         first += HalfSwingsPerWindow) {
        std::vector<FitPoint> points;
        PeriodWindow window;
        for (std::size_t k = first; k <= first + HalfSwingsPerWindow; ++k)
            points.push_back({static_cast<double>(k - first), events[k]});
        for (std::size_t k = first; k < first + HalfSwingsPerWindow; ++k) {
            window.amplitudeRad += analysis.halfSwings[k].amplitudeRad / HalfSwingsPerWindow;
            window.timeS += analysis.halfSwings[k].amplitudeTimeS / HalfSwingsPerWindow;
        }
        const LineFit line = fitWithIntercept(points, Weighting::Equal);
        window.periodS = 2 * line.slope;
        if (line.slopeSd)
            window.periodUncertaintyS = 2 * *line.slopeSd;
        analysis.windows.push_back(window);
    }
    if (analysis.windows.size() < 2)
        return;
    std::vector<FitPoint> curve;
    for (const PeriodWindow &window : analysis.windows)
        curve.push_back({periodFactor(window.amplitudeRad), window.periodS});
    const LineFit t0 = fitThroughOrigin(curve, Weighting::Equal);
    if (t0.ok()) {
        analysis.smallSwingPeriodS = t0.slope;
        analysis.smallSwingPeriodUncertaintyS = t0.slopeSd;
    }
    const auto [smallest, largest] =
        std::minmax_element(analysis.windows.begin(), analysis.windows.end(),
                            [](const PeriodWindow &a, const PeriodWindow &b) {
                                return a.amplitudeRad < b.amplitudeRad;
                            });
    if (smallest->amplitudeRad < largest->amplitudeRad) {
        analysis.measuredLengtheningPercent = (largest->periodS / smallest->periodS - 1) * 100;
        analysis.predictedLengtheningPercent =
            (periodFactor(largest->amplitudeRad) / periodFactor(smallest->amplitudeRad) - 1) * 100;
    }
}

void fitDecay(RecordingAnalysis &analysis)
{
    std::vector<FitPoint> logPoints, points;
    for (const HalfSwing &half : analysis.halfSwings) {
        if (half.amplitudeRad > 0)
            logPoints.push_back({half.amplitudeTimeS, std::log(half.amplitudeRad)});
        points.push_back({half.amplitudeTimeS, half.amplitudeRad});
    }
    DecayFits &decay = analysis.decay;
    decay.exponential = fitWithIntercept(logPoints, Weighting::Equal);
    decay.linear = fitWithIntercept(points, Weighting::Equal);
    if (!decay.exponential.ok() || !decay.linear.ok())
        return;
    for (const FitPoint &point : points) {
        const double exponential =
            point.y - std::exp(decay.exponential.intercept + decay.exponential.slope * point.x);
        const double linear = point.y - (decay.linear.intercept + decay.linear.slope * point.x);
        decay.exponentialResidualRad2 += exponential * exponential;
        decay.linearResidualRad2 += linear * linear;
    }
    decay.linearFitsBetter = decay.linearResidualRad2 < decay.exponentialResidualRad2;
    if (decay.exponential.slope < 0) {
        const double tau = -1 / decay.exponential.slope;
        decay.decayTimeS = tau;
        if (decay.exponential.slopeSd)
            decay.decayTimeUncertaintyS = *decay.exponential.slopeSd * tau * tau;
        if (analysis.periodS > 0)
            decay.qualityFactor = std::numbers::pi * tau / analysis.periodS;
    }
    decay.amplitudeLossRadPerS = -decay.linear.slope;
}

RecordingAnalysis refused(std::size_t steadyHalfSwings)
{
    RecordingAnalysis analysis;
    //: %1: how many steady half swings above the noise the recording has; %2: the fewest needed.
    analysis.refusal =
        Phrase{SIM_TEXT("RecordingAnalysis", "ustálených polkmitov nad šumom: %1, treba aspoň %2"),
               {std::to_string(steadyHalfSwings), std::to_string(MinHalfSwings)}};
    return analysis;
}

} // namespace

RecordingAnalysis analyseRecording(const RecordingSignal &recording)
{
    RecordingAnalysis analysis;
    analysis.quantity = recording.quantity;
    if (recording.components.empty() || recording.timesS.size() < 3)
        return refused(0);

    Signal signal{recording.timesS, {}};
    if (recording.components.size() == 1) {
        signal.values = recording.components.front();
    } else {
        analysis.axis = principalAxis(recording.components);
        signal.values.assign(recording.timesS.size(), 0);
        for (std::size_t a = 0; a < recording.components.size(); ++a) {
            for (std::size_t i = 0; i < signal.values.size(); ++i)
                signal.values[i] += analysis.axis[a] * recording.components[a][i];
        }
    }
    const std::vector<double> &values = signal.values;

    // The smallest meaningful noise, so that a noiseless recording still has
    // a threshold to tell a swing from a standstill by.
    double largest = 0;
    for (const double value : values)
        largest = std::max(largest, std::abs(value));
    analysis.noiseSigma = std::max(noiseSigmaOf(values), 1e-9 * largest);
    double mean = 0;
    for (const double value : values)
        mean += value;
    analysis.offset = mean / static_cast<double>(values.size());

    const double hysteresis = EventHysteresisSigmas * analysis.noiseSigma;
    double halfPeriodS = 0;
    std::vector<double> events;
    std::vector<Excursion> excursions;
    std::pair<std::size_t, std::size_t> steady{0, 0};
    // The first pass finds the half swings by the plain mean; the second
    // removes the offset they give and times them again.
    for (int pass = 0; pass < 2; ++pass) {
        events = eventsOf(signal, analysis.offset, hysteresis, halfPeriodS);
        excursions = excursionsOf(signal, recording.quantity, analysis.offset, events, halfPeriodS);
        steady = steadyRun(events, excursions, analysis.noiseSigma);
        if (steady.second - steady.first < static_cast<std::size_t>(MinHalfSwings))
            return refused(steady.second - steady.first);
        if (pass == 0)
            analysis.offset += offsetCorrection(recording.quantity, events, excursions,
                                                steady.first, steady.second);
    }

    analysis.eventTimesS.assign(events.begin() + steady.first, events.begin() + steady.second + 1);
    analysis.steadyStartS = analysis.eventTimesS.front();
    analysis.steadyEndS = analysis.eventTimesS.back();
    for (std::size_t k = steady.first; k < steady.second; ++k) {
        HalfSwing half;
        half.startS = events[k];
        half.endS = events[k + 1];
        const Excursion &excursion = excursions[k];
        const bool swept = recording.quantity == RecordingQuantity::AngularVelocity;
        half.amplitudeRad = std::abs(excursion.signedSize) / (swept ? 2 : 1);
        half.amplitudeTimeS = excursion.timeS;
        analysis.halfSwings.push_back(half);
    }
    fitPeriod(analysis);
    fitWindows(analysis);
    fitDecay(analysis);
    return analysis;
}
