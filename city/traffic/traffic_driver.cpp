#include "city/traffic/traffic_driver.h"

#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::city {

void TrafficDriver::Init(std::shared_ptr<const RoadMap>, engine::Rigidbody*, engine::Transform*, const RoadMapPoint*,
                         const RoadMapPoint*, int) {}
void TrafficDriver::DeInit() {}

void TrafficDriver::DestroyVehicle() {
    vehicles::DrivableVehicle* vehicle = GetGameObject().GetComponentInParent<vehicles::DrivableVehicle>();
    if (vehicle == nullptr) return;
    if (TrafficManager* traffic = TrafficManager::Instance()) {
        traffic->TrafficVehicleOutOfRange(vehicle, this);
        return;
    }
    // Without a traffic manager nobody counts the car: it simply goes back.
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

}  // namespace game::city
