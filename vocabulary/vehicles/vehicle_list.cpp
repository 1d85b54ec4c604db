/*
 * Looks up a vehicle's name, replacing a null result with an empty string.
 */
#include "vocabulary/vehicles/vehicle_list.h"

namespace game::vehicles {

const char* VehicleListName(VehicleList name) {
    const char* text = engine::NameOf(name);
    return text != nullptr ? text : "";
}

}  // namespace game::vehicles
