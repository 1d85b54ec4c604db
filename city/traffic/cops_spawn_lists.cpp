/*
 * Turns a star count into a list index: with 3 lists, 1 star gives index 0 and 5 stars give index
 * 2.
 */
#include "city/traffic/cops_spawn_lists.h"

#include <algorithm>

namespace game::city {

const SpawnVehicleList* CopsSpawnLists::GetListByStar(int starCount) const {
    // Without this, last would be -1 and the clamp range invalid.
    if (m_Details.empty()) return nullptr;
    const int last = static_cast<int>(m_Details.size()) - 1;
    return m_Details[static_cast<size_t>(std::clamp(starCount - 1, 0, last))].get();
}

}  // namespace game::city
