/*
 * Runs melee attacks as timed hit windows on the triggers paired with the animations.
 * GetMeleeAttackState picks an attack, and MeleeAttack, called with that state's number, starts
 * the routines that arm and later disarm the trigger. Start records the unscaled delay and
 * lengths, from which UpdateDelay works out the sped-up values. Init and DeInit switch the
 * triggers on and off along with the weapon.
 */
#include "combat/weapons/melee_weapon.h"

#include "combat/weapons/melee_damage_trigger.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/world/entity_manager.h"

namespace game::combat {

MeleeWeapon::MeleeWeapon(engine::GameObject& owner) : Weapon(owner) {
    Archetype = WeaponArchetype::Melee;
}

void MeleeWeapon::Start() {
    Weapon::Start();
    Archetype = WeaponArchetype::Melee;
    // For an owner that is not a player this stays empty, so the speed stat and HitAlarm do not
    // apply to it.
    player.Reset(dynamic_cast<player::Player*>(WeaponOwner()));
    animationsLength.clear();
    // The original lengths are copied before any speed-up, and UpdateDelay divides these copies.
    // Dividing the current values instead would compound the speed with every change.
    for (const MeleeAnim& attack : MeleeAnimations) animationsLength.push_back(attack.AnimationLength);
    baseDelay = AttackDelay;
    for (MeleeAnim& attack : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = attack.DamageTrigger.Get()) {
            trigger->Init(this);
            trigger->Damage = Damage;
            trigger->SetAttackStatus(false);
        }
    }
    started = true;
    if (player::Player* body = player.Get()) {
        meleeWeaponPlayerAttackSpeed = body->stats.GetPlayerStat(player::StatsList::MeleeWeaponAttackSpeed);
        UpdateDelay(meleeWeaponPlayerAttackSpeed);
    }
}

void MeleeWeapon::UpdateDelay(float speed) {
    // Zero or negative speed is ignored, which also avoids dividing by zero. At speed 2, a base
    // delay of 1 becomes 0.5 and a length of 0.8 becomes 0.4, so the hit window shrinks with the
    // animation.
    if (speed <= 0) return;
    AttackDelay = baseDelay / speed;
    for (size_t i = 0; i < MeleeAnimations.size() && i < animationsLength.size(); ++i) {
        MeleeAnimations[i].AnimationLength = animationsLength[i] / speed;
    }
}

void MeleeWeapon::UpdateStats(player::Player* body) {
    // Before its start step the weapon has no base delay and lengths to speed up yet; the start
    // step reads the stat itself. (A weapon just equipped is still put away.)
    if (body == nullptr || !started) return;
    const float speed = body->stats.GetPlayerStat(player::StatsList::MeleeWeaponAttackSpeed);
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    meleeWeaponPlayerAttackSpeed = speed;
    UpdateDelay(speed);
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    // Cooldown is tested first, so a weapon without attacks also answers Idle until its cooldown
    // ends.
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    const int index = engine::World::Current().random.Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[static_cast<size_t>(index)].AnimationState;
}

// The reference is taken by value because the routine outlives the call that started it. It is
// resolved after the wait, when the trigger may no longer be there.
engine::Routine MeleeWeapon::Arm(engine::Ref<MeleeDamageTrigger> trigger, float delay, bool armed) {
    co_await engine::WaitForSeconds{delay};
    if (MeleeDamageTrigger* t = trigger.Get()) t->SetAttackStatus(armed);
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsActiveAndEnabled()) return;
    for (const MeleeAnim& attack : MeleeAnimations) {
        if (static_cast<int>(attack.AnimationState) != attackState) continue;
        lastAttackTime = engine::Time::ScaledTime();
        // A length of 1 arms the trigger after 0.2 seconds and disarms it after 1. The loop goes
        // on past a match, so attacks sharing a state are all armed, and the event fires for each
        // of them.
        StartRoutine(Arm(attack.DamageTrigger, attack.AnimationLength / 5, true));
        StartRoutine(Arm(attack.DamageTrigger, attack.AnimationLength, false));
        if (PerformAttackEvent) PerformAttackEvent(*this);
    }
}

void MeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    for (MeleeAnim& attack : MeleeAnimations) {
        // Triggers hold their own copy of the damage, so a new value has to be passed on to them.
        if (MeleeDamageTrigger* trigger = attack.DamageTrigger.Get()) trigger->Damage = newDamage;
    }
}

void MeleeWeapon::HitAlarm() {
    if (player::Player* body = player.Get()) {
        player::EntityManager::Instance().OverallAlarm(body, nullptr, GetTransform().Position(), AlarmRange);
    }
}

void MeleeWeapon::Init() {
    Weapon::Init();
    for (MeleeAnim& attack : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = attack.DamageTrigger.Get()) {
            // Disarmed before its object is activated, so the trigger does not come back with its
            // collider still live.
            trigger->SetAttackStatus(false);
            trigger->GetGameObject().SetActive(true);
            trigger->Damage = Damage;
        }
    }
}

void MeleeWeapon::DeInit() {
    for (MeleeAnim& attack : MeleeAnimations) {
        if (MeleeDamageTrigger* trigger = attack.DamageTrigger.Get()) {
            trigger->SetAttackStatus(false);
            // A trigger on the weapon's own object is only disarmed, since deactivating that
            // object would switch off the weapon too.
            if (&trigger->GetGameObject() != &GetGameObject()) trigger->GetGameObject().SetActive(false);
        }
    }
}

}  // namespace game::combat
