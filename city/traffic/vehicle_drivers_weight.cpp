#include "city/traffic/vehicle_drivers_weight.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::city {

bool VehicleDriversWeight::IsDummyDriver(const engine::Prefab& prefab) const {
    if (!prefab.IsSet()) return false;
    auto known = isDummyDriver.find(prefab.name);
    if (known != isDummyDriver.end()) return known->second;
    // Read off a vacant pooled copy (the pool is made when missing, as the seat will take from it
    // anyway), once: with every copy seated there would be none to read.
    core::PoolManager* pools = core::PoolManager::Instance();
    const engine::GameObject* copy = pools != nullptr ? pools->VacantSample(prefab) : nullptr;
    if (copy == nullptr) return false;
    return isDummyDriver[prefab.name] = copy->GetComponent<vehicles::DummyDriver>() != nullptr;
}

engine::Prefab VehicleDriversWeight::GetVehicleDriver(const engine::Prefab& vehicle, engine::Random& random) const {
    for (const VehicleDistribution& entry : VehicleDistributions) {
        if (!(entry.Vehicle == vehicle)) continue;
        const engine::Prefab drawn = entry.Distribution.GetRandomPrefab(random);
        if (IsDummyDriver(drawn)) return drawn;
        break;
    }
    if (engine::Log::ShowDebugs()) engine::Log::Info("Driver for '" + vehicle.name + "' not find");
    return DefaultDriver;
}

}  // namespace game::city
