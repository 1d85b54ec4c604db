#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::vehicles {

class Autopilot;

// A sensor box of an autopilot: every physics step in which something stays inside, the
// autopilot among the parents hears of it with the box's kind.
class CollisionTrigger : public engine::Behaviour {
public:
    enum class Sensor : int32_t { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    using Behaviour::Behaviour;

    Sensor SensorType = Sensor::Front;
    engine::Ref<Autopilot> autopilot;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    void FindAutopilot();
};

}  // namespace game::vehicles
