#include "items_shop/stuff/stuff_manager.h"

#include <map>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::items_shop {

namespace {
combat::WeaponController* DefaultWeapons() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->DefaultWeaponController.Get() : nullptr;
}
}  // namespace

StuffManager* StuffManager::Instance() {
    return engine::Instance<StuffManager>::Find();
}

StuffManager* StuffManager::InstanceOrNull() {
    return engine::Instance<StuffManager>::Get();
}

bool StuffManager::InstanceExists() {
    return engine::Instance<StuffManager>::Exists();
}

void StuffManager::Awake() {
    engine::Instance<StuffManager>::Claim(*this);
}

void StuffManager::Init() {
    engine::Instance<StuffManager>::Claim(*this);
    PlayerStoreProfile::LoadLoadout();
}

void StuffManager::Update() {
    if (equippedAll) return;
    equippedAll = true;
    EquipAll();
}

void StuffManager::RefreshPlayerStats() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (player::Player* body = players != nullptr ? players->DefaultPlayer.Get() : nullptr) body->UpdateStats(false);
}

void StuffManager::EquipAll() {
    if (DefaultWeapons() == nullptr) return;
    const std::map<std::string, int32_t> weapons = PlayerStoreProfile::CurrentLoadout().Weapons;
    const ItemsManager* items = ItemsManager::Instance();
    for (const auto& [key, id] : weapons) {
        const int slot = std::atoi(key.c_str() + std::char_traits<char>::length(Loadout::WeaponsKeyPrefix));
        auto* item = dynamic_cast<GameItemWeapon*>(items != nullptr ? items->GetItem(id) : nullptr);
        EquipWeapon(item, slot, true);
    }
    RefreshPlayerStats();
}

bool StuffManager::AlredyEquiped(const GameItem* item, std::string* key) {
    if (item == nullptr) return false;
    for (const auto& [slotKey, id] : PlayerStoreProfile::CurrentLoadout().Weapons) {
        if (id != item->ID) continue;
        if (key != nullptr) *key = slotKey;
        return true;
    }
    return false;
}

bool StuffManager::CanEquipInstantly(const GameItem* item, bool onBuy) const {
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
    if (weapon == nullptr) return false;
    if (onBuy) return true;
    const combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return false;
    const combat::Weapon* template_ = weapon->WeaponTemplate();
    return weapons->WeaponSet.GetEmptySlotOfTypeInt(combat::WeaponController::GetTargetSlot(template_)) >= 0;
}

void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    if (item != nullptr) {
        switch (item->Type) {
            case ItemsTypes::Weapon:
                EquipWeaponBranch(item, equipOnly);
                break;
            case ItemsTypes::PatronContainer:
                if (auto* ammo = dynamic_cast<GameItemAmmo*>(item)) {
                    if (combat::AmmoManager* manager = combat::AmmoManager::Instance())
                        manager->UpdateAmmo(ammo->AmmoType);
                } else {
                    engine::Log::Warning("Trying to proceed unknown item as ammo.");
                }
                break;
            default:
                engine::Log::Warning("StuffManager: " + item->GetGameObject().Name() +
                                     " is of a kind not equipped yet");
                break;
        }
    }
    RefreshPlayerStats();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::EquipWeaponBranch(GameItem* item, bool equipOnly) {
    auto* weapon = dynamic_cast<GameItemWeapon*>(item);
    if (weapon == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as weapon.");
        return;
    }
    std::string key;
    if (AlredyEquiped(weapon, &key)) {
        if (!equipOnly) UnequipWeapon(key);
        return;
    }
    combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return;
    const int slot =
        weapons->WeaponSet.GetEmptySlotOfTypeInt(combat::WeaponController::GetTargetSlot(weapon->WeaponTemplate()));
    if (slot >= 0 && !ShopManager::IsOpen()) {
        weapons->EquipWeapon(weapon, slot, false);
    } else if (ShopManager::IsOpen()) {
        engine::Log::Warning("StuffManager: the weapon-slot dialog is not in the shop yet");
    }
}

void StuffManager::EquipWeapon(GameItemWeapon* item, int slotIndex, bool equipOnly) {
    if (item == nullptr) return;
    combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return;
    std::string key;
    if (AlredyEquiped(item, &key) && !equipOnly) {
        UnequipWeapon(key);
        if (key == Loadout::KeyFromWeaponSlot(slotIndex)) return;
    }
    weapons->EquipWeapon(item, slotIndex, false);
    if (!equipOnly) PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return;
    weapons->UnEquipWeapon(std::atoi(slotKey.c_str() + std::char_traits<char>::length(Loadout::WeaponsKeyPrefix)));
    PlayerStoreProfile::SaveLoadout();
}

}  // namespace game::items_shop
