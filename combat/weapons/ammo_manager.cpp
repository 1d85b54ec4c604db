/*
 * Keeps the ammunition reserves in step between the containers in the scene, the shop's stored
 * counts and the HUD. Operations pass through Init, which gathers the containers on first use, and
 * most then look one up by ammunition type. New containers take their count from the shop's store,
 * and AddAmmo writes its gain back through the container.
 */
#include "combat/weapons/ammo_manager.h"

#include "combat/weapons/joint_ammo_container.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "items_shop/items/game_item.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/player_manager.h"

namespace game::combat {

AmmoManager* AmmoManager::Instance() {
    return engine::Instance<AmmoManager>::Find();
}

AmmoManager* AmmoManager::InstanceOrNull() {
    return engine::Instance<AmmoManager>::Get();
}

bool AmmoManager::InstanceExists() {
    return engine::Instance<AmmoManager>::Exists();
}

void AmmoManager::Awake() {
    engine::Instance<AmmoManager>::ClaimFirst(*this);
}

void AmmoManager::Init() {
    if (inited) return;
    // Set before the loop, so a call that came back here during loading would return at once. The
    // scan is not repeated; a container made later has to join the list itself, as CreateContainer
    // does.
    inited = true;
    for (JointAmmoContainer* container : GetGameObject().GetComponentsInChildren<JointAmmoContainer>(true)) {
        ammoContainers.emplace_back(container);
        container->UpdateAmmo();
    }
}

JointAmmoContainer* AmmoManager::GetContainer(AmmoTypes type) {
    // Makes any lookup valid as the very first call.
    Init();
    for (const auto& ref : ammoContainers) {
        JointAmmoContainer* container = ref.Get();
        // Destroyed containers stay in the list as empty references and are passed over.
        if (container == nullptr) continue;
        const items_shop::GameItemAmmo* item = container->GameItemAmmo.Get();
        if (item != nullptr && item->AmmoType == type) return container;
    }
    return nullptr;
}

void AmmoManager::CreateContainer(items_shop::GameItemAmmo* item) {
    Init();
    // Keeps to one container per type: a second item of a type already held makes none.
    if (item == nullptr || GetContainer(item->AmmoType) != nullptr) return;
    engine::GameObject& object = engine::GameObject::Create(AmmoTypeName(item->AmmoType));
    // Placed below the manager like the containers that Init finds.
    object.GetTransform().SetParent(&GetTransform(), false);
    auto& container = object.AddComponent<JointAmmoContainer>();
    container.GameItemAmmo.Reset(item);
    // A container made now holds what is stored for the item, so a save before the next
    // purchase does not overwrite the stored reserve with a single stack.
    // The count lives in the money table whatever currency the item is priced in.
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    const int32_t stored = shop != nullptr ? shop->GetBIValue(item->ID, false) : 0;
    // Asked separately because a stored 0 and no record both read as 0. With a stack of 30, a
    // stored 75 gives 75, a stored 0 gives 0, and no record, or no shop, gives 30.
    const bool isStored = shop != nullptr && items_shop::ShopManager::BoughtItemsCoins().count(item->ID) > 0;
    container.ammoCount = isStored ? stored : item->ShopVariables.PerStackAmount;
    ammoContainers.emplace_back(&container);
}

void AmmoManager::AddContainer(items_shop::GameItemAmmo* item) {
    Init();
    if (item == nullptr) return;
    for (const auto& ref : ammoContainers) {
        JointAmmoContainer* container = ref.Get();
        const items_shop::GameItemAmmo* held = container != nullptr ? container->GameItemAmmo.Get() : nullptr;
        // The match here is by item ID, whereas GetContainer goes by type.
        if (held == nullptr || held->ID != item->ID) continue;
        // A count of 40 with a stack of 30 becomes 70.
        container->SetAmmoCount(container->AmmoCount() + item->ShopVariables.PerStackAmount);
        return;
    }
    CreateContainer(item);
}

void AmmoManager::RefreshTextFor(AmmoTypes type) {
    player::PlayerManager* players = player::PlayerManager::Instance();
    WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
    if (weapons == nullptr) return;
    // The cast gives null for a weapon that is not ranged, and also when no weapon is held, so the
    // text is left alone.
    auto* ranged = dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon());
    if (ranged != nullptr && ranged->AmmoType == type) weapons->UpdateAmmoText(*ranged);
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    Init();
    // None is turned away before any lookup or HUD refresh.
    if (type == AmmoTypes::None) return;
    if (JointAmmoContainer* container = GetContainer(type)) {
        const items_shop::GameItemAmmo* item = container->GameItemAmmo.Get();
        container->SetAmmoCount(container->AmmoCount() + (item != nullptr ? item->ShopVariables.PerStackAmount : 0));
        // Kept at once: a purchase reloads the stored count and would otherwise drop it.
        container->SaveAmmo();
    }
    // Runs after the count has changed, so the HUD is refreshed from the new state. A type without
    // a container gains nothing but still gets here.
    RefreshTextFor(type);
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    // GetContainer runs Init, so if this is the first call the container loads there and again
    // here.
    if (JointAmmoContainer* container = GetContainer(type)) container->UpdateAmmo();
}

}  // namespace game::combat
