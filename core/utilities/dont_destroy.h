#pragma once

#include "engine/core/behaviour.h"

namespace game::core {

// Keeps its object across scene loads; a later copy removes its own object.
class DontDestroy : public engine::Behaviour {
public:
    explicit DontDestroy(engine::GameObject& owner) : Behaviour(owner) {}
    ~DontDestroy() override;

    static DontDestroy* Instance() { return instance_; }

protected:
    void Awake() override;

private:
    static inline DontDestroy* instance_ = nullptr;
};

}  // namespace game::core
