#pragma once

#include "city/activities/map_icon_type.h"
#include "city/activities/place_type.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::city {

// A marked place of the scene.
struct MapPlace {
    city::PlaceType PlaceType = city::PlaceType::None;
    MapIconType IconType = MapIconType::None;
    engine::Ref<engine::Transform> PlacePoint;
};

}  // namespace game::city
