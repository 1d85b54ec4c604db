#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace game::core {

// Emits at full rate for a while after it is enabled, then fades its emission out.
class FadeOutParticles : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    float DelayBeforeFade = 1;
    float StartedFadeProgress = 1;
    engine::Ref<engine::ParticleSystem> emitter;
    float minEmission = 0;
    float maxEmission = 0;
    float delayTimer = 0;
    float fadeOutProgress = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game::core
