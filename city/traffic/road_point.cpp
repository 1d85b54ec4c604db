/*
 * Finds a spacer width by scanning the links in order and comparing their targets by address.
 */
#include "city/traffic/road_point.h"

namespace game::city {

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    for (const RoadLink& link : RoadLinks)
        if (link.Link.Get() == toNode) return link.SpacerLineWidth;
    return 0;
}

}  // namespace game::city
