#include "combat/weapons/melee_weapon.h"

#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game::combat {

MeleeWeapon::MeleeWeapon(engine::GameObject& owner) : Weapon(owner) {
    Archetype = WeaponArchetype::Melee;
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (engine::Time::ScaledTime() - lastAttackTime < AttackDelay) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    const int index = engine::World::Current().random.Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[static_cast<size_t>(index)].AnimationState;
}

}  // namespace game::combat
