/*
 * Draws templates by weight and mixes several weighted lists into one. GetRandomPrefab rolls up to
 * Total and lets PrefabAt pick, so weights need not add up to 100. AverageDistanceDistribution
 * scales normalised copies by closeness and passes them to AverageDistribution, which merges equal
 * templates.
 */
#include "city/traffic/prefab_distribution.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/math/random.h"

namespace game::city {

float PrefabDistribution::Total() const {
    float total = 0;
    for (const Chance& chance : Chances) total += chance.Percent;
    return total;
}

engine::Prefab PrefabDistribution::GetRandomPrefab(engine::Random& random) const {
    if (Chances.empty()) return {};
    return PrefabAt(random.Range(0.0f, Total()));
}

engine::Prefab PrefabDistribution::PrefabAt(float r) const {
    if (Chances.empty()) return {};
    float sum = 0;
    for (const Chance& chance : Chances) {
        // With weights 20, 30 and 50, r = 19 picks the first, r = 20 the second and r = 50 the
        // third. A weight of 0 can only be picked through the fallback after the loop.
        if (r < sum + chance.Percent) return chance.Prefab;
        sum += chance.Percent;
    }
    return Chances.back().Prefab;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float total = Total();
    // Written as a negation so that a NaN total is turned away as well.
    if (!(total > 0)) return *this;
    for (Chance& chance : Chances) {
        // Three weights of 1 each become 33.33, so the rounded total can be slightly off 100.
        const float percent = 100 / total * chance.Percent;
        // nearbyint rounds halves to the even neighbour in the default rounding mode.
        chance.Percent = static_cast<float>(std::nearbyint(static_cast<double>(percent) * 100) / 100);
    }
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<PrefabDistribution>& distributions) {
    PrefabDistribution result;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) {
            bool merged = false;
            for (Chance& existing : result.Chances) {
                if (existing.Prefab == chance.Prefab) {
                    // Raw weights add up: A 10 merged with A 30 and B 60 gives A 40 and B 60.
                    existing.Percent += chance.Percent;
                    merged = true;
                    break;
                }
            }
            if (!merged) result.Chances.push_back(chance);
        }
    }
    result.Normalize();
    return result;
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<PrefabDistribution, float>>& distributionsByDistance) {
    // A point right on the sector would weigh 1/0: such points share the whole weight instead.
    int atZero = 0;
    for (const auto& pair : distributionsByDistance) {
        if (pair.second <= 0) ++atZero;
    }
    double inverseSum = 0;
    for (const auto& pair : distributionsByDistance) {
        // If an input lies at distance 0 or less, those inputs count 1 each and the rest 0, so
        // nothing is divided by zero.
        inverseSum += atZero > 0 ? (pair.second <= 0 ? 1.0 : 0.0) : 1.0 / pair.second;
    }
    std::vector<PrefabDistribution> copies;
    copies.reserve(distributionsByDistance.size());
    for (const auto& [distribution, distance] : distributionsByDistance) {
        PrefabDistribution copy = distribution;
        copy.Normalize();
        const double inverse = atZero > 0 ? (distance <= 0 ? 1.0 : 0.0) : 1.0 / distance;
        // Distances 1 and 3 have inverses 1 and 0.333, giving factors 0.75 and 0.25.
        const float factor = inverseSum > 0 ? static_cast<float>(inverse / inverseSum) : 0.0f;
        for (Chance& chance : copy.Chances) {
            chance.Percent *= factor;
            // The cut looks at this input's share alone, before equal templates are merged. The
            // entry stays in the list with weight 0.
            if (chance.Percent < 0.1f) chance.Percent = 0;
        }
        copies.push_back(std::move(copy));
    }
    return AverageDistribution(copies).Normalize();
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string text;
    for (const Chance& chance : Chances) text += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab.name);
    return text;
}

}  // namespace game::city
