#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/scenes/prefabs.h"
#include "player/body/damage_type.h"

namespace game::player {

// The hero's death screen and resurrection. (So far the special ragdolls per killing damage
// type; the death screen comes with death and resurrection.)
class PlayerDieManager : public engine::Behaviour {
public:
    // A special ragdoll for deaths by one damage type.
    struct RagdolChanger {
        DamageType LastHitDamageType = DamageType::Instant;
        engine::Prefab ChangedRagdoll;
    };

    using Behaviour::Behaviour;

    static PlayerDieManager* Instance();

    // The ragdoll of the first changer of the type; unset when none.
    engine::Prefab GetSpecificRagdoll(DamageType type) const;

    std::vector<RagdolChanger> RagdolChangers;

protected:
    void Awake() override;
};

}  // namespace game::player
