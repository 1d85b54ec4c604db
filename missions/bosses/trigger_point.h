#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game::missions {

// A trigger the player walks into; with m_Once it fires once until it is reset.
class TriggerPoint : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Clears the trigger, switches its collider on again and tells m_OnTriggerReset.
    void Reset();
    bool Triggered() const { return triggered; }

    bool m_Once = true;
    engine::Event<> m_OnCharacterEnter;
    engine::Event<> m_OnTriggerReset;
    engine::Ref<engine::Collider> m_Collider;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool triggered = false;
};

}  // namespace game::missions
