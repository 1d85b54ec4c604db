/*
 * Answers every place query with null, so callers must handle null.
 */
#include "city/activities/map_places_helper.h"

namespace game::city {

engine::Transform* MapPlacesHelper::GetMapPlacePoint(PlaceType) const {
    return nullptr;
}

}  // namespace game::city
