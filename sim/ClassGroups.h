// A class's groups side by side: each group's g from its own runs, the
// class's g weighted by the groups' u(g), how far the groups spread, and
// which group stands apart from the others. A teacher who opens every
// group's series into one sees one cloud of points; this says whose g is off.
#pragma once

#include "sim/SeriesLessons.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A group stands apart beyond this many combined uncertainties.
inline constexpr double GroupApartInU = 3;

struct GroupGravity {
    std::string group;
    std::vector<std::size_t> runs; // indices into the runs handed in, in order
    GravityLesson lesson;          // of its own runs alone
    // The g it reports, corrected for the amplitude as the series' result is:
    // from its line, else from its one length; none without a usable run.
    std::optional<GravityEstimate> gravity;
    // (g - the others' weighted g) / sqrt(u(g)^2 + u(others)^2); none where
    // this group or the others have no u(g) > 0.
    std::optional<double> fromOthersInU;
};

struct ClassGravity {
    std::vector<GroupGravity> groups; // in the order of their first run
    // The groups' g weighted by 1 / u(g)^2, over the groups with u(g) > 0.
    std::optional<double> gMPerS2;
    std::optional<double> uGMPerS2;
    int weightedGroupCount = 0;
    // The sample standard deviation of the groups' g (two or more with a g).
    std::optional<double> spreadMPerS2;
    // The groups more than GroupApartInU from the others, as indices into
    // groups: the farthest first set aside, then the rest asked again. Only
    // while three weighted groups remain: of two that disagree, nothing tells
    // which one is off.
    std::vector<std::size_t> apart;
};

// groupOfRun[i] names run i's group; a run with an empty name is left out.
// Runs that are not usable take part in no group's g but are still listed.
ClassGravity classGravity(std::span<const LessonRun> runs,
                          std::span<const std::string> groupOfRun);
