#pragma once

#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {

class DrivableVehicle;

// A two-wheeler's body as its riding model takes it: only the roll frozen, its mass and spin cap,
// and the steered wheel as the front one, any other as the rear.
void TakeTwoWheelerBody(DrivableVehicle& vehicle, engine::Rigidbody* body, float mass,
                        engine::Ref<engine::WheelCollider>& front, engine::Ref<engine::WheelCollider>& rear);

}  // namespace game::vehicles
