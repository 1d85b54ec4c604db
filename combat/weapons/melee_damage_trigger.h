#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game::player {
class HitEntity;
}

namespace game::combat {

class MeleeWeapon;

// The trigger of one melee attack: while armed, a victim entering it is struck once.
class MeleeDamageTrigger : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The collider on this object when unset, the owner above it, the weapon.
    void Init(MeleeWeapon* weapon);
    // Armed exactly while status is true; arming forgets who was struck.
    void SetAttackStatus(bool status);
    bool IsArmed() const;

    bool DebugLog = false;
    engine::Ref<engine::Collider> DamageTrigger;
    float Damage = 0;
    engine::Ref<player::HitEntity> owner;
    engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<engine::Ref<player::HitEntity>> hitedObjectsList;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool WasHit(const player::HitEntity* victim) const;
};

}  // namespace game::combat
