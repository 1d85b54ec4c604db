#pragma once

#include <map>
#include <vector>

#include "city/traffic/prefab_distribution.h"
#include "city/traffic/traffic_manager.h"

namespace game::city {

class CivilianWeightObject;

// The pedestrian mix of every sidewalk sector, built once when the traffic director is created
// from the weight points designers place in the city: a sector next to weight points mixes their
// distributions with equal say, a far one blends its three nearest points by inverse distance.
class SectorPedestrianDistribution {
public:
    // Sector number -> its pedestrian mix.
    using Table = std::map<int, PrefabDistribution>;

    // Builds the table over the sidewalk buckets (needs the sector grid). Templates without an NPC
    // body are logged; the others get a pool of 2. With debugShowLines every blended sector's mix
    // is logged.
    static Table Build(const std::vector<const CivilianWeightObject*>& weightObjects,
                       const TrafficManager::SectorPoints& sidewalkSectors, bool debugShowLines);
};

}  // namespace game::city
