/*
 * Spawns a pooled skill effect and books its return in the same call, so callers never despawn it
 * themselves.
 */
#include "combat/skills/skill_fx.h"

#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/pooling/spawn_pools.h"

namespace game::combat {

namespace {
// An effect without its own lifetime still goes back in the end.
constexpr float kDefaultLifetime = 5;
}  // namespace

engine::Transform* SpawnSkillFx(std::string_view name, engine::Vector3 position, engine::Quaternion rotation) {
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kFxSkillPool);
    if (pool == nullptr) return nullptr;
    engine::Transform* fx = pool->Spawn(name, position, rotation);
    if (fx == nullptr) return nullptr;
    const auto* life = fx->GetGameObject().GetComponent<SkillFxLifetime>();
    // The return is delayed, so the transform handed back is only the caller's to use until that
    // lifetime ends.
    pool->Despawn(fx, life != nullptr ? life->lifetime : kDefaultLifetime);
    return fx;
}

}  // namespace game::combat
