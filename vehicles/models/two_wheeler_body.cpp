/*
 * Sets a two-wheeler's rigidbody up for riding and sorts its wheel colliders into front and rear.
 */
#include "vehicles/models/two_wheeler_body.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/models/two_wheeler_roll.h"

namespace game::vehicles {

void TakeTwoWheelerBody(DrivableVehicle& vehicle, engine::Rigidbody* body, float mass,
                        engine::Ref<engine::WheelCollider>& front, engine::Ref<engine::WheelCollider>& rear) {
    if (body != nullptr) {
        // The axis is picked from the heading at this call: a forward of (0.9, 0, 0.4) freezes X,
        // since 0.9 > 0.4.
        body->SetConstraints(WithOnlyRollFrozen(body->Constraints(), body->GetTransform()));
        body->SetMass(mass);
        body->SetMaxAngularVelocity(2);
    }
    const SteeringWheels* steering = vehicle.GetGameObject().GetComponentInChildren<SteeringWheels>(true);
    // With no steering part or an empty wheel list this is null, and every collider found below
    // goes to the rear.
    const engine::WheelCollider* steered =
        steering != nullptr && !steering->Wheels.empty() ? steering->Wheels.front().Get() : nullptr;
    for (engine::WheelCollider* wheel : vehicle.GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
        if (wheel == steered) {
            front.Reset(wheel);
        } else {
            // With several unsteered wheels the last one found stays.
            rear.Reset(wheel);
        }
    }
}

}  // namespace game::vehicles
