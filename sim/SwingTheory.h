// The mathematical pendulum's motion in closed form, to set beside what the
// stepped model and the hand timing give.
#pragma once

#include "sim/Gravity.h"

#include <optional>

// How close to -1 the energy's cos(amplitude) must be to count as the
// separatrix, where the period is infinite.
inline constexpr double SeparatrixTolerance = 1e-12;

// The arithmetic-geometric mean of a, b >= 0; 0 when either is 0.
double agm(double a, double b);

// 2 pi sqrt(L / g): the limit of every period as the amplitude goes to 0.
double smallSwingPeriodS(double lengthCm);

// The exact period of a swing reaching amplitudeRad (0 <= it < pi) either side.
double exactPeriodS(double lengthCm, double amplitudeRad);

struct SwingTheory {
    enum class Kind {
        Rest,       // hangs straight down; periodS is the small-swing period
        Swing,      // to and fro between -amplitudeRad and +amplitudeRad
        OverTheTop, // round and round; periodS is one full turn
        Separatrix, // creeps up to the top for ever; no period
    };
    Kind kind = Kind::Rest;
    double amplitudeRad = 0; // in [0, pi]; pi for OverTheTop and Separatrix
    std::optional<double> periodS;
};

// From the initial-values window's integers; lengthCm must be positive.
// An angle that is a whole number of turns counts as straight down.
SwingTheory swingTheory(int angleDeg, int speedCmPerS, int lengthCm);
// From any state, as a run that went on from the swing before started: the
// same energy rule; only a bob at the bottom with no speed is at rest.
SwingTheory swingTheoryFromState(double thetaRad, double omegaRadPerS, double lengthCm);
