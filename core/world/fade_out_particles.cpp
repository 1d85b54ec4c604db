/*
 * Holds a particle system at its full rate for a delay, then lowers the rate each frame and
 * switches emission off.
 */
#include "core/world/fade_out_particles.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace game::core {

void FadeOutParticles::Awake() {
    if (!emitter) emitter.Reset(GetGameObject().GetComponent<engine::ParticleSystem>());
    if (engine::ParticleSystem* p = emitter.Get()) {
        // Remembered here because Update overwrites the live rate; OnEnable restores it for the
        // next run.
        minEmission = p->emission.rateOverTime.min;
        maxEmission = p->emission.rateOverTime.max;
    }
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    if (engine::ParticleSystem* p = emitter.Get()) {
        p->emission.rateOverTime = engine::MinMaxCurve(minEmission, maxEmission);
        p->emission.enabled = true;
    }
}

void FadeOutParticles::Update() {
    engine::ParticleSystem* p = emitter.Get();
    if (p == nullptr || !p->emission.enabled) return;
    const float dt = engine::Time::DeltaTime();
    if (delayTimer > 0) {
        delayTimer -= dt;
        return;
    }
    // Progress falls by 1 per second, so a start of 1 fades in about a second: a rate of 40 is
    // down to 30 after 0.25 seconds.
    p->emission.rateOverTime = engine::MinMaxCurve(minEmission * fadeOutProgress, maxEmission * fadeOutProgress);
    if (fadeOutProgress > 0)
        fadeOutProgress -= dt;
    else
        p->emission.enabled = false;
}

}  // namespace game::core
