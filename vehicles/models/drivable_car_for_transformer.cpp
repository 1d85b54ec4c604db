/*
 * Sets up the transformer's car form and drowns its player driver in deep water. Init does the
 * whole set-up itself without calling the base Init, and FixedUpdate runs the water test before
 * handing over to the car's own step.
 */
#include "vehicles/models/drivable_car_for_transformer.h"

#include <stdexcept>

#include "city/npc/driver_status.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"

namespace game::vehicles {

void DrivableCarForTransformer::Init() {
    // Tested first, so a missing template throws before the status, mass or paint is touched.
    if (!VehicleControllerPrefab.IsSet()) {
        throw std::runtime_error(GetGameObject().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(false, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ChangeColor(m_Renderers);
    if (player::WaterSensor* sensor = WaterSensor.Get()) sensor->Init();
}

void DrivableCarForTransformer::FixedUpdate() {
    city::DriverStatus* driver = CurrentDriver.Get();
    const VehicleSpecific* specific = VehicleSpecificData();
    const float height = specific != nullptr ? specific->MaxHeight : 2.0f;
    // With the fallback height of 2, damage starts once the position drops under -15, since -15 +
    // 1 is the -14 line. Scaled by the step length, it comes to 10 a second.
    if (driver != nullptr && driver->IsPlayer && GetTransform().Position().y + height / 2 < transformerWaterDepth) {
        driver->OnHit(player::DamageType::Water, nullptr, engine::Time::FixedDeltaTime() * DamagePerDrow,
                      engine::Vector3(0), engine::Vector3(0));
    }
    DrivableCar::FixedUpdate();
}

}  // namespace game::vehicles
