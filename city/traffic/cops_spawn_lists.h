#pragma once

#include <memory>
#include <vector>

#include "city/traffic/spawn_vehicle_list.h"

namespace game::city {

// The police car lists, one per wanted star from 1 upwards.
struct CopsSpawnLists {
    std::vector<std::shared_ptr<const SpawnVehicleList>> m_Details;

    // The list of the star count, clamped to the lists there are (0 stars give the first); null
    // when there are none.
    const SpawnVehicleList* GetListByStar(int starCount) const;
};

}  // namespace game::city
