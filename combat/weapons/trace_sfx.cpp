/*
 * Awake gathers the particle systems below the object once, inactive ones included, and each Emit
 * places the object and fires one particle from every system still alive.
 */
#include "combat/weapons/trace_sfx.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/particle_system.h"

namespace game::combat {

void TraceSFX::Awake() {
    for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        emmiters.emplace_back(system);
    }
}

void TraceSFX::Emit(engine::Vector3 pos, engine::Vector3 direction) {
    engine::Transform& t = GetTransform();
    t.SetPosition(pos);
    // A zero vector gives no facing, so the previous one is kept.
    if (engine::SqrMagnitude(direction) > 0) t.SetForward(direction);
    for (const auto& ref : emmiters) {
        if (engine::ParticleSystem* system = ref.Get()) system->Emit(1);
    }
}

}  // namespace game::combat
