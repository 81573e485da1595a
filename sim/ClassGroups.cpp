/*
 * Sorts runs into groups by name, gets each group's g from gravityFromLength on its own runs
 * alone, then sets the groups against one another. The weighted mean, the spread and each group's
 * distance from the others are taken while all groups are still in the pool. Only then does the
 * last loop take groups out of the pool, one at a time, to find those that stand apart. Groups are
 * known by their index in result.groups, so their order must not change once they are gathered.
 */
#include "sim/ClassGroups.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<GravityEstimate> reportedGravity(const GravityLesson &lesson)
{
    if (lesson.fits)
        return lesson.fits->amplitudeCorrected;
    if (lesson.oneLength)
        return lesson.oneLength->amplitudeCorrected;
    return std::nullopt;
}

// Guards the dereferences and divisions below: u = 0 would give an infinite weight, and an
// infinite u alone would end in 0 / 0. NaN fails the comparison.
bool weighted(const GroupGravity &group)
{
    return group.gravity && group.gravity->uGMPerS2 && *group.gravity->uGMPerS2 > 0 &&
           std::isfinite(*group.gravity->uGMPerS2);
}

struct WeightedMean {
    double value = 0;
    double uncertainty = 0;
    // At 0 the other two fields mean nothing, so callers look here first.
    int count = 0;
};

// Of the weighted groups still in `pool`, all but `skipped`.
WeightedMean weightedMean(std::span<const GroupGravity> groups, const std::vector<bool> &pool,
                          std::size_t skipped)
{
    double sumWeights = 0;
    double sumWeighted = 0;
    int count = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i == skipped || !pool[i] || !weighted(groups[i]))
            continue;
        const double u = *groups[i].gravity->uGMPerS2;
        sumWeights += 1 / (u * u);
        sumWeighted += groups[i].gravity->gMPerS2 / (u * u);
        ++count;
    }
    if (count == 0)
        return {};
    // With 9.8 ± 0.1 and 9.9 ± 0.2 the weights are 100 and 25: the mean is 1227.5 / 125 = 9.82,
    // its uncertainty 1 / sqrt(125), about 0.09.
    return {sumWeighted / sumWeights, 1 / std::sqrt(sumWeights), count};
}

std::optional<double> fromOthersInU(std::span<const GroupGravity> groups,
                                    const std::vector<bool> &pool, std::size_t group)
{
    if (!weighted(groups[group]))
        return std::nullopt;
    const WeightedMean others = weightedMean(groups, pool, group);
    if (others.count == 0)
        return std::nullopt;
    const double u = *groups[group].gravity->uGMPerS2;
    // The group is left out of the mean it is held against, or it would pull that mean towards
    // itself. For 9.80 ± 0.03 against 10.00 ± 0.04 this is -0.20 / 0.05 = -4.
    return (groups[group].gravity->gMPerS2 - others.value) /
           std::sqrt(u * u + others.uncertainty * others.uncertainty);
}

} // namespace

ClassGravity classGravity(std::span<const LessonRun> runs, std::span<const std::string> groupOfRun)
{
    ClassGravity result;
    for (std::size_t i = 0; i < runs.size() && i < groupOfRun.size(); ++i) {
        const std::string &name = groupOfRun[i];
        if (name.empty())
            continue;
        auto group = std::find_if(result.groups.begin(), result.groups.end(),
                                  [&name](const GroupGravity &each) { return each.group == name; });
        if (group == result.groups.end()) {
            result.groups.push_back({name, {}, {}, {}, {}});
            // push_back may have moved the groups, so the iterator is taken afresh.
            group = std::prev(result.groups.end());
        }
        group->runs.push_back(i);
    }
    for (GroupGravity &group : result.groups) {
        std::vector<LessonRun> own;
        own.reserve(group.runs.size());
        for (const std::size_t run : group.runs)
            own.push_back(runs[run]);
        // Position k in own is run group.runs[k] of the series: for runs 2, 5 and 7, a point of
        // run 1 becomes one of run 5.
        group.lesson = gravityFromLength(own);
        // Its points name its own runs; the series' numbering is what a reader sees.
        for (LengthPoint &point : group.lesson.points)
            point.run = group.runs[point.run];
        group.gravity = reportedGravity(group.lesson);
    }

    // One past the last index, so weightedMean skips no group.
    const std::size_t none = result.groups.size();
    std::vector<bool> pool(result.groups.size(), true);
    const WeightedMean all = weightedMean(result.groups, pool, none);
    if (all.count > 0) {
        result.gMPerS2 = all.value;
        result.uGMPerS2 = all.uncertainty;
        result.weightedGroupCount = all.count;
    }

    std::vector<double> gs;
    for (const GroupGravity &group : result.groups)
        if (group.gravity)
            gs.push_back(group.gravity->gMPerS2);
    // Groups without a usable u(g) count here too; a single g would divide by zero.
    if (gs.size() >= 2) {
        double mean = 0;
        for (const double g : gs)
            mean += g / static_cast<double>(gs.size());
        double squares = 0;
        for (const double g : gs)
            squares += (g - mean) * (g - mean);
        result.spreadMPerS2 = std::sqrt(squares / static_cast<double>(gs.size() - 1));
    }

    // Needs the full pool, so it comes before the loop below. A group may thus end up in apart
    // though its figure here is within the limit.
    for (std::size_t i = 0; i < result.groups.size(); ++i)
        result.groups[i].fromOthersInU = fromOthersInU(result.groups, pool, i);

    // One group far off drags the mean of the others its way, so that the
    // good ones seem off too: name the farthest, set it aside, and ask again
    // of the rest, as long as three remain to tell who is off.
    int remaining = result.weightedGroupCount;
    // Each pass sets one group aside or stops, so from five weighted groups at most three go and
    // two stay.
    while (remaining >= 3) {
        std::optional<std::size_t> farthest;
        double farthestInU = 0;
        for (std::size_t i = 0; i < result.groups.size(); ++i) {
            if (!pool[i])
                continue;
            const std::optional<double> inU = fromOthersInU(result.groups, pool, i);
            if (inU && std::abs(*inU) > farthestInU) {
                farthest = i;
                farthestInU = std::abs(*inU);
            }
        }
        if (!farthest || farthestInU <= GroupApartInU)
            break;
        result.apart.push_back(*farthest);
        pool[*farthest] = false;
        --remaining;
    }
    std::sort(result.apart.begin(), result.apart.end());
    return result;
}
