#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::combat {

class TraceSFX;

// On a tracer's particle system: when it stops, the tracer goes back to the idle list.
class TracerFXCallback : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<TraceSFX> holder;

protected:
    void Awake() override;

private:
    void OnStopped();

    engine::Subscription stopped;
};

}  // namespace game::combat
