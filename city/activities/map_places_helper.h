#pragma once

#include <vector>

#include "city/activities/map_place.h"
#include "engine/core/behaviour.h"

namespace game::city {

// The scene's marked places; nothing looks them up yet, so the query finds none.
class MapPlacesHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Transform* GetMapPlacePoint(PlaceType type) const;

    std::vector<MapPlace> places;
};

}  // namespace game::city
