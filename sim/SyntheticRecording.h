// Recordings of a pendulum whose truth is known: the exact frictionless
// motion (ExactSwing) half swing by half swing, each with the amplitude that
// friction has left it, written as a phone's gyroscope export, a video
// analysis's positions or its angles, with the sensor's noise. The examples
// shipped with the program, the tests' fixtures and the benchmark's hour of
// samples are all made here.
//
// Each half swing runs from one turning point to the next, where friction
// has left the bob a little less far out, as the exact motion about the
// centre between them: omega is 0 at both ends, the angle is continuous, and
// the angle swept is exactly twice the half swing's amplitude. Dry friction
// moves a real pendulum just so, its rest shifted against the motion.
#pragma once

#include "sim/ExactSwing.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class SwingFriction {
    None,
    Viscous, // the amplitude falls as exp(-t / tau)
    Dry,     // the amplitude falls by the same angle every second until the bob stops
};

struct SwingRecipe {
    double lengthCm = 100;
    double amplitudeDeg = 20;
    SwingFriction friction = SwingFriction::None;
    double decayTimeS = 60;   // viscous: tau
    double lossDegPerS = 0.2; // dry
    double heldS = 0;         // the bob held still at its start before it is let go
    double durationS = 60;    // of the recording, from its first sample
    double sampleRateHz = 100;
    // Each sample's standard deviation in the recording's own unit: rad/s for
    // the gyroscope, cm for positions, degrees for angles.
    double noise = 0;
    std::uint64_t seed = 1;
};

struct TrueHalfSwing {
    double startS = 0; // its first turning point
    double endS = 0;
    double amplitudeRad = 0; // half the angle it sweeps
    double endRad = 0;       // how far out the turning point it ends at is
};

class SyntheticSwing
{
public:
    explicit SyntheticSwing(const SwingRecipe &recipe);

    struct Sample {
        double thetaRad = 0;
        double omegaRadPerS = 0;
    };
    Sample at(double tS) const;

    // Every half swing that starts within the recording.
    const std::vector<TrueHalfSwing> &halfSwings() const { return truth; }

private:
    SwingRecipe recipe;
    std::vector<TrueHalfSwing> truth;
    mutable std::optional<std::pair<std::size_t, ExactSwing>> current;
};

enum class RecordingFormat {
    Gyroscope, // "Time (s)","Gyroscope x (rad/s)",… comma, E notation, three tilted components
    Positions, // t (s), x (cm), y (cm): tab, decimal comma, y downwards as a video's
    Angle,     // t (s); uhol (°): semicolon, decimal comma
};

// The gyroscope's axis of swing in its own x, y, z, and each component's zero
// offset: a phone never lies square on a pendulum.
inline constexpr double GyroscopeAxis[3] = {0.36, -0.48, 0.8};
inline constexpr double GyroscopeOffsetRadPerS[3] = {0.012, -0.007, 0.003};
// Where the positions' pivot is, in cm.
inline constexpr double PositionsPivotCm[2] = {40, 15};

// The recording's text handed to `sink` a piece at a time, so that an hour of
// it need not be held.
void writeSyntheticRecording(const SwingRecipe &recipe, RecordingFormat format,
                             const std::function<void(std::string_view)> &sink);
std::string syntheticRecordingText(const SwingRecipe &recipe, RecordingFormat format);

// The examples kept beside the tests and offered to students: a phone's
// gyroscope on a pendulum with air drag, a video's positions of one with dry
// friction at its pivot, a video's angles of one with air drag. Small enough
// to keep in the repository: some 250 kB in all.
struct ExampleRecording {
    const char *fileName;
    RecordingFormat format;
    SwingRecipe recipe;
};
std::span<const ExampleRecording> exampleRecordings();
