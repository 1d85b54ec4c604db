#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game::city {

class RoadPoint;

// Authoring link of a road point: the point it leads to and the spacer line width toward it.
struct RoadLink {
    engine::Ref<RoadPoint> Link;
    float SpacerLineWidth = 0;
};

// The older authoring form of a map point placed in a scene; not read while playing.
class RoadPoint : public engine::Component {
public:
    using Component::Component;

    // The spacer line width of the first link leading to toNode; 0 when none does.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;

    std::vector<RoadLink> RoadLinks;
};

}  // namespace game::city
