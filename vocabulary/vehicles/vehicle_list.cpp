#include "vocabulary/vehicles/vehicle_list.h"

#include <array>
#include <cstddef>

namespace game::vehicles {

const char* VehicleListName(VehicleList name) {
    static constexpr std::array<const char*, 33> kNames = {
        "None",         "F80Guard",    "Pregunta",   "Alpine",      "SteelSnake",    "ZBird",      "Arancione",
        "SkyRay",       "Cervo",       "Bike",       "MamasCar",    "Jeep",          "Van",        "Universal",
        "Ambulance",    "Police",      "Helicopter", "MotoCrosser", "ShadowFighter", "RateSpacer", "Avalanche",
        "Longcarr",     "Hammster",    "Taxi",       "Bigfoot",     "Spider",        "Steam",      "Skull",
        "NimbusOver9K", "HoneyBadger", "AtlasCar",   "HornetCar",   "MismatchPlane"};
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace game::vehicles
