#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

class SmartHumanoidController;

// One of the fighting NPC's three obstacle boxes: every physics step in which something stays
// inside, the linked controller hears that this side is blocked.
class SmartHumanoidCollisionTrigger : public engine::Behaviour {
public:
    enum class HumanoidSensorType : int32_t { Front = 0, Right = 1, Left = 2 };

    using Behaviour::Behaviour;

    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    engine::Ref<SmartHumanoidController> HumanoidController;

protected:
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game::city
