#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::core {

// Keeps its object across scene loads; a later copy removes its own object.
class DontDestroy : public engine::Behaviour {
public:
    explicit DontDestroy(engine::GameObject& owner) : Behaviour(owner) {}

    static DontDestroy* Instance() { return engine::Instance<DontDestroy>::Get(); }
    static DontDestroy* InstanceOrNull() { return engine::Instance<DontDestroy>::Get(); }
    static bool InstanceExists() { return engine::Instance<DontDestroy>::Exists(); }

protected:
    void Awake() override;
};

}  // namespace game::core
