// What a real pendulum's recording says: its period with an uncertainty, the
// amplitude of every half swing, the period against the amplitude beside the
// exact curve, and how the swing dies down.
//
// The swing is timed by events half a period apart: a gyroscope's turning
// points (omega through zero), or an angle's passes through the bottom (the
// angle through its mean). Each is interpolated between samples by a short
// least-squares line, so that noise moves it far less than a sample. The span
// analysed is the longest run of steady half swings clear of the noise: what
// the hand did before letting go, and the end where the swing drowns in
// noise, are left out and their times reported.
#pragma once

#include "sim/LineFit.h"
#include "sim/RecordingSignal.h"
#include "sim/SimText.h"

#include <array>
#include <optional>
#include <vector>

// The fewest steady half swings an analysis stands on.
inline constexpr int MinHalfSwings = 4;
// Half swings a window of the period against the amplitude spans: three periods.
inline constexpr int HalfSwingsPerWindow = 6;

struct HalfSwing {
    double startS = 0; // the events that bound it
    double endS = 0;
    double amplitudeRad = 0;
    double amplitudeTimeS = 0; // the time the amplitude is taken for: its middle
};

// A few periods' own line through their events, at their mean amplitude.
struct PeriodWindow {
    double timeS = 0;
    double amplitudeRad = 0;
    double periodS = 0;
    std::optional<double> periodUncertaintyS;
};

// The amplitude against time: ln A = ln A0 - t / tau for friction
// proportional to speed, A = A0 - rate t for dry friction.
struct DecayFits {
    LineFit exponential; // of ln A against t
    LineFit linear;      // of A against t
    // Both as sums of squared residuals of A itself, so that they compare.
    double exponentialResidualRad2 = 0;
    double linearResidualRad2 = 0;
    bool linearFitsBetter = false;
    std::optional<double> decayTimeS; // tau, where the amplitude does decay
    std::optional<double> decayTimeUncertaintyS;
    std::optional<double> qualityFactor;        // pi tau / T
    std::optional<double> amplitudeLossRadPerS; // the linear fit's rate, positive while it dies
};

struct RecordingAnalysis {
    std::optional<Phrase> refusal; // marked SIM_TEXT("RecordingAnalysis", …); nothing else is set

    RecordingQuantity quantity = RecordingQuantity::AngularVelocity;
    // A gyroscope: the unit vector of its components the swing is about (the
    // principal axis of their scatter); one component or an angle: {1, 0, 0}.
    std::array<double, 3> axis{1, 0, 0};
    double offset = 0;       // rad/s or rad: the sensor's zero, or the angle at rest
    double noiseSigma = 0;   // of one sample, in the same unit
    double steadyStartS = 0; // before it the swing was not yet steady
    double steadyEndS = 0;   // after it the swing is lost in the noise or stops

    std::vector<double> eventTimesS; // within the steady span, half a period apart
    std::vector<HalfSwing> halfSwings;

    // The line through the events against their number, as through a hand's
    // readings: twice its slope, with the slope's uncertainty from the residuals.
    double periodS = 0;
    std::optional<double> periodUncertaintyS;
    std::optional<double> eventSigmaS; // the scatter of one event about the line

    std::vector<PeriodWindow> windows;
    // T = T0 * 2K(sin^2(theta/2)) / pi through the windows.
    std::optional<double> smallSwingPeriodS;
    std::optional<double> smallSwingPeriodUncertaintyS;
    // How much longer, in %, the period is in the window of the largest
    // amplitude than in that of the smallest: measured, and by the exact curve.
    std::optional<double> measuredLengtheningPercent;
    std::optional<double> predictedLengtheningPercent;

    DecayFits decay;
};

RecordingAnalysis analyseRecording(const RecordingSignal &signal);
