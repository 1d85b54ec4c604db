#pragma once

namespace game::city {

// Authoring form of one link of a map point: where it leads and the width of the spacer line
// painted between the two lanes.
struct RoadMapLink {
    int index = 0;
    float SpacerLineWidth = 0;
};

}  // namespace game::city
