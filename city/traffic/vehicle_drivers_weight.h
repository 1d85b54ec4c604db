#pragma once

#include <map>
#include <string>

#include <vector>

#include "city/traffic/prefab_distribution.h"
#include "engine/core/behaviour.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Random;
}

namespace game::city {

// Which seated driver models go into which car: a weighted mix per vehicle template, and a
// default for the rest.
class VehicleDriversWeight : public engine::Behaviour {
public:
    struct VehicleDistribution {
        engine::Prefab Vehicle;
        PrefabDistribution Distribution;  // of dummy-driver templates
    };

    using Behaviour::Behaviour;

    // A dummy-driver template drawn for the vehicle template; DefaultDriver when the vehicle has
    // no mix or the drawn template is no dummy driver.
    engine::Prefab GetVehicleDriver(const engine::Prefab& vehicle, engine::Random& random) const;

    // Whether the template builds a dummy driver.
    bool IsDummyDriver(const engine::Prefab& prefab) const;

    engine::Prefab DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

private:
    mutable std::map<std::string, bool> isDummyDriver;
};

}  // namespace game::city
