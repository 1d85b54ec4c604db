#include "combat/weapons/weapon_controller.h"

#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "player/body/player.h"

namespace game::combat {

int WeaponSet::GetSlotIndexOfType(WeaponSlotTypes type) const {
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (Slots[i].WeaponSlotType == type) return static_cast<int>(i);
    }
    return -1;
}

void WeaponController::Initialization() {
    player.Reset(GetGameObject().GetComponent<player::Player>());
    ActivateFists();
    Owner.Reset(GetGameObject().GetComponent<player::HitEntity>());
    if (!Owner) engine::Log::Error("Can't find owner!");
    attackTargetParameters.AttackMethod = AttackMethod::None;
}

void WeaponController::Attack() {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(player::HitEntity* entity) {
    if (!currentWeapon) return;
    attackTargetParameters.Victim.Reset(entity);
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
}

void WeaponController::Attack(engine::Vector3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.Direction = direction;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= static_cast<int>(WeaponSet.Slots.size())) return;
    DeInitWeapon(currentWeapon.Get());
    currentWeapon = WeaponSet.Slots[static_cast<size_t>(slotIndex)].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
    engine::Settings::SetInt(LastUsedSlotKey, slotIndex);
}

void WeaponController::ActivateFists() {
    if (WeaponSet.Locked) return;
    const int index = WeaponSet.GetSlotIndexOfType(WeaponSlotTypes::LaserEyes);
    if (index < 0) return;
    DeInitWeapon(currentWeapon.Get());
    currentWeapon = WeaponSet.Slots[static_cast<size_t>(index)].WeaponInstance;
    currentSlotIndex = index;
    InitWeapon();
}

int WeaponController::LastUsedSlotIndex() {
    return engine::Settings::GetInt(LastUsedSlotKey, -1);
}

void WeaponController::ChooseLastWeapon() {
    const int last = LastUsedSlotIndex();
    if (last != -1 && last < static_cast<int>(WeaponSet.Slots.size()) &&
        WeaponSet.Slots[static_cast<size_t>(last)].WeaponPrefab.IsSet()) {
        ChooseSlot(last);
    } else {
        ChooseSlot(2);
    }
}

void WeaponController::SetFreeWeapons() {
    // The free weapons are shop items, equipped when the shop's catalogue is in; slot 2 either way.
    ChooseSlot(2);
}

void WeaponController::CheckReloadOnWakeUp() {
    auto* ranged = dynamic_cast<RangedWeapon*>(currentWeapon.Get());
    if (ranged != nullptr && ranged->AmmoInCartridgeCount() <= 0) ranged->RechargeFinish();
}

void WeaponController::HideWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (Weapon* weapon = currentWeapon.Get()) weapon->GetGameObject().SetActive(true);
}

void WeaponController::UpdatePlayerStats() {
    player::Player* body = player.Get();
    if (body == nullptr) return;
    meleeWeaponDamageMultipler = body->stats.GetPlayerStat(player::StatsList::MeleeWeaponDamage);
}

void WeaponController::InitWeapon() {
    Weapon* weapon = currentWeapon.Get();
    if (weapon == nullptr) return;
    weapon->GetGameObject().SetActive(true);
    weapon->Init();
}

void WeaponController::DeInitWeapon(Weapon* weapon) {
    if (weapon == nullptr) return;
    weapon->DeInit();
    weapon->GetGameObject().SetActive(false);
}

}  // namespace game::combat
