#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace content {

// A practice target by the start point: it stands until its status dies, then lies down
// where it stood.
class TargetDummy : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    bool Down() const { return down; }

    engine::Ref<game::player::HitEntity> status;

protected:
    // Joins at the first frame: setting the status up clears its death listeners.
    void Start() override;

private:
    void LieDown();

    engine::Subscription died;
    bool down = false;
};

}  // namespace content
