#pragma once

#include <utility>
#include <vector>

#include "city/traffic/road_map_point.h"
#include "core/utilities/base_list_scriptable.h"

namespace game::city {

// A lane or sidewalk graph: the list of its points, linked by index. The run-time form of the
// street network; points are handed out by address, so the list is never changed while playing.
class RoadMap : public core::BaseListScriptable<RoadMapPoint> {
public:
    RoadMap() = default;
    explicit RoadMap(std::vector<RoadMapPoint> points) : BaseListScriptable(std::move(points)) {}

    // The point a link of `point` leads to.
    const RoadMapPoint& Linked(const RoadMapPoint& point, int link) const {
        return Item(point.LinkedPointIndexes.at(static_cast<size_t>(link)));
    }
};

}  // namespace game::city
