#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {
class SmartHumanoidController;
}

namespace game::player {

// On an NPC body's trigger: what comes in sight becomes a target of the NPC's combat controller,
// what leaves it is lost from sight.
class NPCSensor : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    bool DebugLog = false;
    engine::Ref<city::SmartHumanoidController> SmartNpcController;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    city::SmartHumanoidController* Controller() const;
};

}  // namespace game::player
