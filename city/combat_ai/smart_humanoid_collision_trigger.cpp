/*
 * Ignores what touched the box and forwards only its side; without a linked controller nothing
 * happens.
 */
#include "city/combat_ai/smart_humanoid_collision_trigger.h"

#include "city/combat_ai/smart_humanoid_controller.h"

namespace game::city {

void SmartHumanoidCollisionTrigger::OnTriggerStay(engine::Collider&) {
    if (SmartHumanoidController* controller = HumanoidController.Get()) controller->UpdateSensorInfo(SensorType);
}

}  // namespace game::city
