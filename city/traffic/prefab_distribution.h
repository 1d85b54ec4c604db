#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scenes/prefabs.h"

namespace engine {
class Random;
}

namespace game::city {

// A weighted list of templates: spawners draw from it instead of naming a template themselves.
struct PrefabDistribution {
    struct Chance {
        engine::Prefab Prefab;
        float Percent = 0;  // a weight; in percent once normalised
    };

    // One weight per template, kept as authored.
    std::vector<Chance> Chances;

    // A template drawn by weight; unset for an empty distribution.
    engine::Prefab GetRandomPrefab(engine::Random& random) const;
    // The template a draw of r in [0, total] picks: the first whose running sum passes r, the last
    // when r reaches the total.
    engine::Prefab PrefabAt(float r) const;
    // Scales the weights to percent, rounded to 2 places (halves to even). Weights summing to 0 or
    // less are left as they are, since there is nothing to scale them by.
    PrefabDistribution& Normalize();
    // The weights of all inputs summed per template (raw, so each input counts with its own
    // total), then normalised.
    static PrefabDistribution AverageDistribution(const std::vector<PrefabDistribution>& distributions);
    // The inputs normalised and blended by inverse distance, dropping templates below 0.1 of the
    // blend. Inputs at distance 0 or less take the whole say between them.
    static PrefabDistribution AverageDistanceDistribution(
        const std::vector<std::pair<PrefabDistribution, float>>& distributionsByDistance);
    // One "{percent}% - {name}" line per chance.
    std::string GetStatusForLog() const;

    float Total() const;
};

}  // namespace game::city
