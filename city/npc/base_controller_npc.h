#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace game::city {

class BaseNPC;

// The base of the controllers an NPC body takes from the pools: one drives the body at a time.
class BaseControllerNPC : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the body; a set AnimatorWithController lends its controller asset to the body's
    // animator while this controller runs.
    virtual void Init(BaseNPC& controlledNPC);
    // Lets the body go.
    virtual void DeInit();

    bool IsInited() const { return isInited; }
    BaseNPC* CurrentControlledNpc() const { return currentControlledNpc.Get(); }

    engine::Ref<engine::Animator> AnimatorWithController;

protected:
    bool isInited = false;
    engine::Ref<BaseNPC> currentControlledNpc;
};

}  // namespace game::city
