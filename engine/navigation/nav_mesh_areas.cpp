/*
 * Keeps the table of named areas with their crossing costs. Areas are added at the end and not
 * removed, so an index once given out keeps its meaning as a mask bit. Both Define and SetCost
 * move the version on when they change the table.
 */
#include "engine/navigation/nav_mesh_areas.h"

#include "engine/core/log.h"

namespace engine {

NavMeshAreas::NavMeshAreas() : areas_{{"Walkable", 1.0f}, {"Not Walkable", 1.0f}, {"Jump", 2.0f}, {"Water", 1.0f}} {}

int NavMeshAreas::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < areas_.size(); ++i) {
        if (areas_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int NavMeshAreas::Define(std::string_view name, float cost) {
    // A known name keeps the cost it has, and the cost passed in is ignored.
    if (int i = IndexOf(name); i >= 0) return i;
    if (Count() >= kMaxAreas) {
        Log::Errorf("navigation: no room for area \"{}\" ({} areas at most)", name, kMaxAreas);
        return -1;
    }
    areas_.push_back({std::string(name), cost});
    ++version_;
    return Count() - 1;
}

const std::string& NavMeshAreas::Name(int index) const {
    // Static, so the reference returned for an unknown index outlives the call.
    static const std::string none;
    return index >= 0 && index < Count() ? areas_[static_cast<size_t>(index)].name : none;
}

float NavMeshAreas::Cost(int index) const {
    return index >= 0 && index < Count() ? areas_[static_cast<size_t>(index)].cost : 1.0f;
}

void NavMeshAreas::SetCost(int index, float cost) {
    if (index < 0 || index >= Count()) {
        Log::Warningf("navigation: no area {} to set a cost on", index);
        return;
    }
    if (cost < 1.0f) {
        Log::Warningf("navigation: area cost {} raised to 1 (lower costs break the path search)", cost);
        cost = 1.0f;
    }
    areas_[static_cast<size_t>(index)].cost = cost;
    ++version_;
}

}  // namespace engine
