#include "player/body/player_die_manager.h"

#include "engine/core/instance.h"

namespace game::player {

PlayerDieManager* PlayerDieManager::Instance() {
    return engine::Instance<PlayerDieManager>::Get();
}

void PlayerDieManager::Awake() {
    engine::Instance<PlayerDieManager>::Claim(*this);
}

engine::Prefab PlayerDieManager::GetSpecificRagdoll(DamageType type) const {
    for (const RagdolChanger& changer : RagdolChangers) {
        if (changer.LastHitDamageType == type) return changer.ChangedRagdoll;
    }
    return {};
}

}  // namespace game::player
