#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Rigidbody;
}

namespace game::missions {

// A shard of a breakable model: it falls free while shown and snaps back into place when
// hidden, so a pooled model is whole again at its next use.
class BreakItem : public engine::Behaviour {
public:
    explicit BreakItem(engine::GameObject& owner) : Behaviour(owner) {}

    engine::Vector3 m_InitPos{0};
    engine::Vector3 m_InitRot{0};
    engine::Ref<engine::Rigidbody> m_Rigidbody;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::missions
