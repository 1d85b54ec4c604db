/*
 * Plays an explosion at a point: first a sound, then either a pooled effect object that a routine
 * hands back after PrefabDestructTime, or one particle from each emitter gathered in Awake. The
 * short Emit forwards to the long one with no custom clip, so both take the same path. Sound and
 * pools are optional: where no manager is live, that part is skipped.
 */
#include "player/body/explosion_sfx.h"

#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace game::player {

void ExplosionSFX::Awake() {
    emmiters.clear();
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        emmiters.emplace_back(system);
    }
    engine::Instance<ExplosionSFX>::Claim(*this);
}

void ExplosionSFX::Emit(engine::Vector3 pos, const engine::Prefab& prefub) {
    Emit(pos, prefub, nullptr, 1);
}

void ExplosionSFX::Emit(engine::Vector3 pos, const engine::Prefab& prefub, const core::AudioClip* customSound,
                        float customVolume) {
    ExplosionPrefab = prefub;
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance()) {
        if (customSound != nullptr)
            sounds->PlaySoundAtPoint(pos, *customSound, customVolume);
        else
            sounds->PlaySoundAtPoint(pos, core::TypeOfSound::Explosion);
    }
    // A set prefab replaces the object's own emitters altogether, and this object then stays where
    // it is.
    if (prefub.IsSet()) {
        StartRoutine(ShowPrefab(pos, prefub));
        return;
    }
    GetTransform().SetPosition(pos);
    for (const auto& ref : emmiters) {
        if (engine::ParticleSystem* system = ref.Get()) system->Emit(1);
    }
}

engine::Routine ExplosionSFX::ShowPrefab(engine::Vector3 pos, engine::Prefab prefab) {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Warning("ExplosionSFX: no object pools for the explosion effect");
        co_return;
    }
    // Held as a Ref because the effect may be destroyed during the wait; it is tested again before
    // being given back.
    engine::Ref<engine::GameObject> effect(&pools->GetFromPool(prefab, pos, engine::Quaternion(1, 0, 0, 0)));
    co_await engine::WaitForSeconds{PrefabDestructTime};
    // The pools may have been torn down with the scene meanwhile.
    if (core::PoolManager* later = core::PoolManager::Instance(); later != nullptr && effect)
        later->ReturnToPool(effect.Get());
}

}  // namespace game::player
