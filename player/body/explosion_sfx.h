#pragma once

#include <vector>

#include "core/audio/audio_playback.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/render/particle_system.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace game::player {

// The explosion effect: a sound at the point and either a pooled effect object for a while or
// one particle from each of its own emitters.
class ExplosionSFX : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live effect, or null.
    static ExplosionSFX* Instance() { return engine::Instance<ExplosionSFX>::Get(); }
    static ExplosionSFX* InstanceOrNull() { return engine::Instance<ExplosionSFX>::Get(); }
    static bool InstanceExists() { return engine::Instance<ExplosionSFX>::Exists(); }

    // The explosion's own sound at volume 1.
    void Emit(engine::Vector3 pos, const engine::Prefab& prefub);
    // With customSound (null for the explosion sound) at customVolume.
    void Emit(engine::Vector3 pos, const engine::Prefab& prefub, const core::AudioClip* customSound,
              float customVolume);

    float PrefabDestructTime = 8;
    // The particle systems below it, collected at creation.
    std::vector<engine::Ref<engine::ParticleSystem>> emmiters;
    engine::Prefab ExplosionPrefab;

protected:
    void Awake() override;

private:
    engine::Routine ShowPrefab(engine::Vector3 pos, engine::Prefab prefab);
};

}  // namespace game::player
