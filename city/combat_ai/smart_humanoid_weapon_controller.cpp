/*
 * Keeps one weapon of a pooled set switched on for an NPC. Init takes the set from the pool, the
 * set fills Weapons, and ChangeWeapon moves between those entries, hooking callbacks onto the
 * weapon in hand and unhooking them when it is put away. An attack takes two steps: Attack stores
 * the victim, and InvokedAttack later hands it to the weapon, whose events come back here as
 * sound, effects and damage. DeInit takes the weapon down before its set goes back to the pool.
 */
#include "city/combat_ai/smart_humanoid_weapon_controller.h"

#include <string>

#include "city/combat_ai/weapon_for_smart_humanoid_npc.h"
#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"

namespace game::city {

namespace {
// Gives null for a null weapon as well as for one that is not ranged, so callers pass the current
// weapon unchecked.
combat::RangedWeapon* AsRanged(combat::Weapon* weapon) {
    return dynamic_cast<combat::RangedWeapon*>(weapon);
}

const char* WeaponName(items_shop::WeaponNameList name) {
    for (const auto& [value, text] : items_shop::kWeaponNameListNames) {
        if (value == name) return text;
    }
    return "?";
}
}  // namespace

// ---- Life cycle ----

void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    // Set before the early returns, so an unarmed NPC still has an owner to report.
    controllerOwner.Reset(controlledNPC.StatusNpc.Get());
    const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.Get();
    usingWeapons = links != nullptr ? links->UsingWeapons : engine::Prefab{};
    // Unarmed people (the civilians) fight with nothing and flee.
    if (!usingWeapons.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error("SmartHumanoidWeaponController: no pool manager for the weapon set " + usingWeapons.name);
        return;
    }
    engine::GameObject& instance = pools->GetFromPool(usingWeapons);
    auto* set = instance.GetComponent<WeaponForSmartHumanoidNPC>();
    if (set == nullptr) {
        engine::Log::Error("SmartHumanoidWeaponController: '" + usingWeapons.name + "' is no weapon set");
        // currentInitedWeapons is not set yet, so DeInit could not return this instance later; it
        // goes back here.
        pools->ReturnToPool(&instance);
        return;
    }
    currentInitedWeapons.Reset(set);
    engine::Transform& t = instance.GetTransform();
    t.SetParent(&GetTransform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation({1, 0, 0, 0});
    // Fills Weapons, so the choice of a weapon has to come after it.
    set->Init(controlledNPC, *this);

    // ActivateWeaponByType does not search a list of fewer than two, so a lone weapon is taken
    // directly, even with no ammunition. With an empty rifle and a bat, the ranged search fails
    // and the bat is taken; with an empty list both searches fail and the hands stay empty.
    if (Weapons.size() == 1) {
        if (combat::Weapon* only = Weapons.front().Get()) ChangeWeapon(only);
    } else if (!ActivateWeaponByType(combat::WeaponArchetype::Ranged)) {
        ActivateWeaponByType(combat::WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner.Reset();
    // The weapon is put away while the set still holds it; the set then takes its placeholders out
    // of the hands, and only after that is it pooled.
    DeInitWeapon();
    if (WeaponForSmartHumanoidNPC* set = currentInitedWeapons.Get()) {
        set->DeInit();
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(set);
    }
    currentInitedWeapons.Reset();
}

void SmartHumanoidWeaponController::OnEnable() {
    CheckReloadOnWakeUp();
}

void SmartHumanoidWeaponController::Update() {
    if (!DebugLog) return;
    if (const combat::Weapon* weapon = currentWeapon.Get()) engine::Log::Info(WeaponName(weapon->WeaponNameInList));
}

// ---- Attack ----

const player::AttackState& SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    // Starts from defaults, so nothing of the last call is left over. The caller gets a reference
    // to this member and sees it change at the next call.
    attackState = player::AttackState{};
    combat::Weapon* weapon = currentWeapon.Get();
    combat::RangedWeapon* ranged = AsRanged(weapon);
    // The pose follows the gun in hand even when not attacking.
    if (ranged != nullptr) attackState.RangedWeaponType = ranged->RangedWeaponType;
    if (!attack || weapon == nullptr) return attackState;
    if (ranged != nullptr) {
        attackState.Aim = true;
        attackState.RangedAttackState = ranged->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == combat::RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<combat::MeleeWeapon*>(weapon)) {
        attackState.Aim = false;
        attackState.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the weapon is not asked for a melee state, and CanAttack keeps its
        // default.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = combat::MeleeAttackState::Idle;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            attackState.CanAttack = attackState.MeleeAttackState != combat::MeleeAttackState::None &&
                                    attackState.MeleeAttackState != combat::MeleeAttackState::Idle;
        }
    }
    return attackState;
}

void SmartHumanoidWeaponController::Attack(player::HitEntity* entity) {
    // Nothing is fired here. The victim is kept as a Ref, so one destroyed before InvokedAttack
    // reaches the weapon as null.
    attackTargetParameters.Victim.Reset(entity);
    attackTargetParameters.AttackMethod = combat::AttackMethod::AttackEntity;
}

void SmartHumanoidWeaponController::InvokedAttack() {
    if (combat::Weapon* weapon = currentWeapon.Get()) {
        weapon->Attack(controllerOwner.Get(), attackTargetParameters.Victim.Get());
    }
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState) {
    // The parameter hides the member of the same name. With a ranged weapon or none in hand the
    // call does nothing.
    if (auto* melee = dynamic_cast<combat::MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(attackState);
}

// ---- Choosing a weapon ----

std::optional<combat::WeaponArchetype> SmartHumanoidWeaponController::CurrentArchetype() const {
    const combat::Weapon* weapon = currentWeapon.Get();
    if (weapon == nullptr) return std::nullopt;
    return weapon->Archetype;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(combat::WeaponArchetype archetype) {
    // A weapon of the right kind already in hand counts without a look at its ammunition.
    if (CurrentArchetype() == archetype) return true;
    if (Weapons.size() < 2) return false;
    for (const engine::Ref<combat::Weapon>& ref : Weapons) {
        combat::Weapon* weapon = ref.Get();
        if (weapon == nullptr || weapon->Archetype != archetype) continue;
        // An empty gun is passed over and the search goes on: with an empty pistol listed before a
        // loaded rifle, Ranged gives the rifle.
        if (combat::RangedWeapon* ranged = AsRanged(weapon); ranged != nullptr && ranged->AmmoCount() <= 0) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    combat::RangedWeapon* ranged = AsRanged(currentWeapon.Get());
    return ranged == nullptr || ranged->AmmoCount() > 0;
}

void SmartHumanoidWeaponController::ChangeWeapon(combat::Weapon* newWeapon) {
    // Taking the same weapon again must not run its DeInit and Init. Null puts the current weapon
    // away and leaves the hands empty.
    if (newWeapon == currentWeapon.Get()) return;
    DeInitWeapon();
    if (newWeapon != nullptr) InitWeapon(*newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(combat::Weapon& weapon) {
    currentWeapon.Reset(&weapon);
    weapon.GetGameObject().SetActive(true);
    weapon.Init();
    // The callbacks hold a Ref instead of this, so a weapon that outlives the controller finds
    // null and does nothing.
    engine::Ref<SmartHumanoidWeaponController> self(this);
    weapon.PerformAttackEvent = [self](combat::Weapon& w) {
        if (SmartHumanoidWeaponController* c = self.Get()) c->OnPerformAttack(w);
    };
    weapon.InflictDamageEvent = [self](combat::Weapon& w, player::HitEntity* owner, player::HitEntity* victim,
                                       engine::Vector3 hitPos, engine::Vector3 hitVector, float reduction) {
        if (SmartHumanoidWeaponController* c = self.Get())
            c->OnInflictDamage(w, owner, victim, hitPos, hitVector, reduction);
    };
    if (combat::RangedWeapon* ranged = AsRanged(&weapon)) {
        ranged->RechargeStartedEvent = [self](combat::Weapon& w) {
            if (SmartHumanoidWeaponController* c = self.Get()) c->OnRechargeStarted(w);
        };
    }
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    combat::Weapon* weapon = currentWeapon.Get();
    if (weapon == nullptr) {
        currentWeapon.Reset();
        return;
    }
    // Cleared before DeInit, so nothing the weapon does while shutting down can sound an attack or
    // deal damage through this controller.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    if (combat::RangedWeapon* ranged = AsRanged(weapon)) ranged->RechargeStartedEvent = nullptr;
    weapon->GetGameObject().SetActive(false);
    currentWeapon.Reset();
}

// ---- Showing ----

void SmartHumanoidWeaponController::HideWeapon() {
    // Only the object is switched off. The weapon stays current with its callbacks, so ShowWeapon
    // needs no new Init.
    if (combat::Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (combat::Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(true);
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    combat::RangedWeapon* ranged = AsRanged(currentWeapon.Get());
    if (ranged != nullptr && ranged->IsCartridgeEmpty()) ranged->RechargeFinish();
}

// ---- Weapon events ----

engine::GameObject* SmartHumanoidWeaponController::SoundObject() const {
    engine::AudioSource* source = WeaponAudio.Get();
    return source != nullptr ? &source->GetGameObject() : nullptr;
}

void SmartHumanoidWeaponController::OnPerformAttack(combat::Weapon& weapon) {
    weapon.PlayAttackSound(SoundObject());
    combat::RangedWeapon* ranged = AsRanged(&weapon);
    if (ranged == nullptr) return;
    combat::WeaponManager* effects = combat::WeaponManager::Instance();
    if (engine::Transform* muzzle = ranged->Muzzle.Get(); effects != nullptr && muzzle != nullptr) {
        effects->StartShootSFX(*muzzle, ranged->ShotSfx);
    }
}

void SmartHumanoidWeaponController::OnInflictDamage(combat::Weapon& weapon, player::HitEntity* owner,
                                                    player::HitEntity* victim, engine::Vector3 hitPos,
                                                    engine::Vector3 hitVector, float defenceReduction) {
    // The victim comes from a Ref that may have gone null, and then there is nobody to damage.
    if (victim == nullptr) return;
    victim->OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::OnRechargeStarted(combat::Weapon& weapon) {
    if (combat::RangedWeapon* ranged = AsRanged(&weapon)) ranged->PlayRechargeSound(SoundObject());
}

}  // namespace game::city
