/*
 * Fires particle bursts for weapons and hits: GunSFX gathers the systems below it in Awake, then
 * each Emit places it and sends that list through EmitEach, the helper ParticleHitEffect uses too.
 */
#include "player/body/hit_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace game::player {
void EmitEach(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, int count) {
    for (const auto& ref : systems) {
        // A system destroyed since it was collected is skipped.
        if (engine::ParticleSystem* system = ref.Get()) system->Emit(count);
    }
}

void GunSFX::Awake() {
    emmiters.clear();
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
        emmiters.emplace_back(system);
    }
}

void GunSFX::Emit(engine::Vector3 pos, engine::Vector3 direction) {
    GetTransform().SetPositionAndRotation(pos, engine::LookRotation(direction));
    EmitEach(emmiters, 1);
}

}  // namespace game::player
