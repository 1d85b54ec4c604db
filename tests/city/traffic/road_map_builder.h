#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "engine/math/types.h"

namespace game::city::testing {

// A map point as the tests write it: where it stands and the indexes it links to.
struct P {
    engine::Vector3 at;
    std::vector<int> links;
};

inline std::shared_ptr<RoadMap> MapOf(const std::vector<P>& points) {
    std::vector<RoadMapPoint> list;
    for (const P& p : points) {
        RoadMapPoint point;
        point.Point = p.at;
        point.LinkedPointIndexes = p.links;
        list.push_back(point);
    }
    return std::make_shared<RoadMap>(std::move(list));
}

}  // namespace game::city::testing
