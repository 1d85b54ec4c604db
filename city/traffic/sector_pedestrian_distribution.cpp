/*
 * Builds the table of pedestrian mixes per sector in two passes. The first writes each weight
 * point's distribution into its own sector and the surrounding sectors that have sidewalks. The
 * second fills the sidewalk sectors still without an entry by blending the nearest points. The
 * order matters, because the second pass skips whatever the first one filled.
 */
#include "city/traffic/sector_pedestrian_distribution.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "city/npc/base_npc.h"
#include "city/traffic/civilian_weight_object.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::city {

namespace {

// Whether the template builds an NPC body, read off a vacant copy of its pool.
bool HasNpcBody(core::PoolManager& pools, const engine::Prefab& prefab) {
    const engine::GameObject* copy = pools.VacantSample(prefab);
    return copy != nullptr && copy->GetComponent<BaseNPC>() != nullptr;
}

bool HasSidewalk(const TrafficManager::SectorPoints& sidewalkSectors, int sector) {
    // A sector listed with no points counts as having no sidewalk.
    auto it = sidewalkSectors.find(sector);
    return it != sidewalkSectors.end() && !it->second.empty();
}

}  // namespace

SectorPedestrianDistribution::Table SectorPedestrianDistribution::Build(
    const std::vector<const CivilianWeightObject*>& weightObjects, const TrafficManager::SectorPoints& sidewalkSectors,
    bool debugShowLines) {
    const core::SectorManager& sectors = core::SectorManager::Instance();
    core::PoolManager* pools = core::PoolManager::Instance();
    Table table;
    std::vector<int> weightSectors;
    weightSectors.reserve(weightObjects.size());
    for (const CivilianWeightObject* w : weightObjects) {
        const int key = sectors.GetSector(w->GetTransform().Position());
        // Kept in the order of weightObjects, since the second pass matches sectors, distances and
        // objects by index.
        weightSectors.push_back(key);
        // The point's own sector gets an entry even without a sidewalk; an entry already there is
        // kept.
        if (table.count(key) == 0) table[key] = w->Distribution;
        // Without a pool manager there is nothing to read the templates off or to prepare.
        for (const PrefabDistribution::Chance& chance : w->Distribution.Chances) {
            // An unsuitable template is only logged and stays in the mix.
            if (pools != nullptr && !HasNpcBody(*pools, chance.Prefab))
                engine::Log::Errorf("Weight object '{}' contains not suitable prefab = {}", w->GetGameObject().Name(),
                                    chance.Prefab.name);
        }
        for (int s : sectors.GetAroundSectors(key)) {
            if (!HasSidewalk(sidewalkSectors, s)) continue;
            auto it = table.find(s);
            if (it != table.end())
                it->second = PrefabDistribution::AverageDistribution({it->second, w->Distribution});
            else
                table[s] = w->Distribution;
        }
    }
    for (const auto& [key, points] : sidewalkSectors) {
        if (table.count(key) != 0) continue;
        std::vector<float> distances;
        distances.reserve(weightObjects.size());
        for (int weightSector : weightSectors) distances.push_back(sectors.DistanceInSectors(key, weightSector));
        // With one or two points the limit stays infinite, so both take part however far away they
        // are.
        float maxDistance = std::numeric_limits<float>::infinity();
        if (distances.size() > 2) {
            std::vector<float> sorted = distances;
            std::sort(sorted.begin(), sorted.end());
            // The third smallest distance is the limit: 1, 4, 2 and 7 give 4, which keeps three
            // points. Points tied at the limit all pass, so more than three can be blended.
            maxDistance = sorted[2];
        }
        std::vector<std::pair<PrefabDistribution, float>> pairs;
        for (size_t i = 0; i < weightObjects.size(); ++i) {
            if (distances[i] <= maxDistance) pairs.emplace_back(weightObjects[i]->Distribution, distances[i]);
        }
        // With no weight points the pairs are empty and the sector gets an empty mix, from which a
        // draw returns an unset template.
        PrefabDistribution& entry = table[key] = PrefabDistribution::AverageDistanceDistribution(pairs);
        if (debugShowLines) engine::Log::Infof("Sector #{}\n{}", key, entry.GetStatusForLog());
    }
    return table;
}

}  // namespace game::city
