/*
 * Draws a vehicle template by random index, answering an empty list before any draw.
 */
#include "city/traffic/car_list.h"

#include "engine/math/random.h"

namespace game::city {

engine::Prefab CarList::GetRandomVehicle(engine::Random& random) const {
    if (Count() == 0) return {};
    return Item(random.Range(0, Count()));
}

}  // namespace game::city
