#include "vehicles/body/collision_trigger.h"

#include "engine/core/game_object.h"
#include "vehicles/drivers/autopilot.h"

namespace game::vehicles {

void CollisionTrigger::Awake() {
    FindAutopilot();
}

void CollisionTrigger::Update() {
    // A box built before its driver was parented finds it later.
    if (!autopilot) FindAutopilot();
}

void CollisionTrigger::OnTriggerStay(engine::Collider& other) {
    if (Autopilot* pilot = autopilot.Get()) pilot->OnSensorStay(other, static_cast<int32_t>(SensorType));
}

void CollisionTrigger::FindAutopilot() {
    autopilot.Reset(GetGameObject().GetComponentInParent<Autopilot>(true));
}

}  // namespace game::vehicles
