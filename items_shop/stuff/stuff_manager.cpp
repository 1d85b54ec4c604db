/*
 * Applies items to the player and keeps the loadout, the rigs and the stats in step. EquipItem
 * picks a branch by item type; the skin branch edits the loadout here, while the others work
 * through the weapon, ability, shop, garage, booster or player managers. Skin changes write IDs
 * into the loadout's Skin map first and the redraw then reads that map, so the map decides what
 * the body and the ragdoll show. An ID of 0 or a missing key means an empty skin slot. Init loads
 * the loadout, and the first Update equips it.
 */
#include "items_shop/stuff/stuff_manager.h"

#include <algorithm>
#include <map>

#include "combat/heroes/player_ability_manager.h"
#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "items_shop/boosters/booster_manager.h"
#include "items_shop/garage/garage_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_ability.h"
#include "items_shop/items/game_item_power_up.h"
#include "items_shop/items/game_item_skin.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_helper.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_manager.h"
#include "player/progress/upgrade_list.h"

namespace game::items_shop {

namespace {
// Kept as an engine instance of its own and not as a member of the manager, so ActivePowerUps can
// be static and needs no StuffManager.
struct ActiveList {
    std::vector<engine::Ref<GameItemPowerUp>> powerUps;
};

// The accessories' keys in the order they are drawn.
constexpr SkinSlot kAccessorySlots[] = {SkinSlot::Hat,          SkinSlot::Mask,          SkinSlot::Glass,
                                        SkinSlot::LeftBracelet, SkinSlot::RightBracelet, SkinSlot::LeftHuckle,
                                        SkinSlot::RightHuckle,  SkinSlot::LeftPalm,      SkinSlot::RightPalm,
                                        SkinSlot::LeftToe,      SkinSlot::RightToe};

// Null without a player manager or without its controller, so every caller tests the result before
// using it.
combat::WeaponController* DefaultWeapons() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->DefaultWeaponController.Get() : nullptr;
}

// Turns a loadout ID into its catalogue item. An ID of 0 marks an empty slot and gives null
// without a lookup, as does a missing items manager.
GameItem* CatalogueItem(int32_t id) {
    const ItemsManager* items = ItemsManager::Instance();
    return items != nullptr && id != 0 ? items->GetItem(id) : nullptr;
}

// Uses find because operator[] would insert a missing key and cannot be called on a const map. A
// slot that was never written reads as 0, just like a cleared one.
int32_t SkinValue(const Loadout& loadout, SkinSlot slot) {
    const auto found = loadout.Skin.find(Loadout::KeyFromSkinSlot(slot));
    return found != loadout.Skin.end() ? found->second : 0;
}

void Show(engine::SkinnedMeshRenderer& renderer, const GameItemClothes& clothes) {
    // HideFurther or a default item with HideByDefault may have switched this renderer off
    // earlier, so setting the mesh alone would not make the clothes visible.
    renderer.SetEnabled(true);
    renderer.mesh = clothes.SkinMesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
    materials.reserve(clothes.SkinMaterials.size());
    for (const std::string& name : clothes.SkinMaterials)
        materials.push_back(std::make_shared<engine::Material>("Standard", name));
    renderer.SetSharedMaterials(std::move(materials));
}

// A skin is drawn at its first slot, and the renderers of its further slots are switched off so
// that nothing shows through. With OccupiedSlots {Body, Arms} only index 1 is visited and the arms
// renderer goes off; with one slot or none the loop does not run.
void HideFurther(const SlotRenderer& renderers, const GameItemSkin& skin) {
    for (size_t i = 1; i < skin.OccupiedSlots.size(); ++i) {
        if (engine::SkinnedMeshRenderer* r = renderers.GetRenderer(skin.OccupiedSlots[i])) r->SetEnabled(false);
    }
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

std::vector<engine::Ref<GameItemPowerUp>>& StuffManager::ActivePowerUps() {
    return engine::Instance<ActiveList>::Require().powerUps;
}

StuffHelper* StuffManager::CurrentHelper() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->DefaultStuffHelper.Get() : nullptr;
}

StuffHelper* StuffManager::CurrentHelperRagdoll() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->DefaultRagdollStuffHelper.Get() : nullptr;
}

void StuffManager::Awake() {
    engine::Instance<StuffManager>::Claim(*this);
}

void StuffManager::OnDestroy() {
    // The list lives outside this object, so destroying the manager would not empty it by itself.
    ActivePowerUps().clear();
}

void StuffManager::Init() {
    engine::Instance<StuffManager>::Claim(*this);
    PlayerStoreProfile::LoadLoadout();
}

void StuffManager::Update() {
    if (equippedAll) return;
    // Set before the call, so the loadout is applied in one Update only, even if EquipAll returns
    // early because the player has no rig.
    equippedAll = true;
    EquipAll();
}

void StuffManager::RefreshPlayerStats() {
    if (player::StatsManager* stats = player::StatsManager::Instance()) {
        // The bonuses are rebuilt before the body updates its stats; in the reverse order it would
        // update while the old bonus values still stood.
        if (stats->upgradeValues) CalculateBonusStats(*stats->upgradeValues);
    }
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (player::Player* body = players != nullptr ? players->DefaultPlayer.Get() : nullptr) body->UpdateStats(false);
}

// ---- Start of play ----

void StuffManager::EquipAll() {
    if (CurrentHelper() == nullptr) return;
    // Walks a copy, because EquipItem leads to EquipSkin and UnequipSkin, which write to this same
    // map. The loop must see the IDs as they were loaded, not as changed on the way.
    const std::map<std::string, int32_t> skins = PlayerStoreProfile::CurrentLoadout().Skin;
    // The loadout already lists these items, so without equipOnly each would count as worn and be
    // toggled off. An empty slot passes null, which equips nothing.
    for (const auto& [key, id] : skins) EquipItem(CatalogueItem(id), true);
    const std::map<std::string, int32_t> weapons = PlayerStoreProfile::CurrentLoadout().Weapons;
    for (const auto& [key, id] : weapons)
        EquipWeapon(dynamic_cast<GameItemWeapon*>(CatalogueItem(id)), Loadout::WeaponSlotFromKey(key), true);
    // Needed after the weapons, since EquipWeapon does not refresh the stats itself.
    RefreshPlayerStats();
}

// ---- The equip step ----

void StuffManager::EquipItem(GameItem* item, bool equipOnly) {
    if (item != nullptr) {
        // Type only chooses the branch. The object's real class is then checked with dynamic_cast,
        // and on a mismatch a warning is logged and the item has no effect.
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
            case ItemsTypes::Clothes:
            case ItemsTypes::Accessory:
                EquipSkinBranch(item, equipOnly);
                break;
            case ItemsTypes::Ability:
                EquipAbilityBranch(item);
                break;
            case ItemsTypes::Pack:
                EquipPackBranch(item);
                break;
            case ItemsTypes::Bonus:
            case ItemsTypes::Money:
                EquipBonusBranch(item);
                break;
            case ItemsTypes::PowerUp:
                EquipPowerUpBranch(item);
                break;
            case ItemsTypes::Vehicle:
                EquipVehicleBranch(item);
                break;
            case ItemsTypes::Consume:
                EquipConsumeBranch(item);
                break;
            default:
                engine::Log::Error("Unknown item type");
                break;
        }
    }
    // Reached for a null or unknown item too, so the stats are refreshed and the loadout saved on
    // every call, whatever the branch did.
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
        // The key filled in by AlredyEquiped names the slot to empty. With equipOnly a weapon that
        // is already in a slot stays where it is.
        if (!equipOnly) UnequipWeapon(key);
        return;
    }
    combat::WeaponController* weapons = DefaultWeapons();
    // A missing controller gives -1 and a full set gives a negative slot, so the test for slot >=
    // 0 below also proves that weapons is not null.
    const int slot = weapons != nullptr ? weapons->WeaponSet.GetEmptySlotOfTypeInt(
                                              combat::WeaponController::GetTargetSlot(weapon->WeaponTemplate()))
                                        : -1;
    // An open shop gets the dialog panel even when a slot is free. With the shop closed the weapon
    // goes into the free slot, and if there is none nothing changes.
    if (slot >= 0 && !ShopManager::IsOpen()) {
        weapons->EquipWeapon(weapon, slot, false);
    } else if (ShopManager::IsOpen()) {
        if (ShopManager* shop = ShopManager::Instance()) shop->OpenDialogPanel(weapon);
    }
}

void StuffManager::EquipSkinBranch(GameItem* item, bool equipOnly) {
    auto* skin = dynamic_cast<GameItemSkin*>(item);
    if (skin == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as skin.");
        return;
    }
    // A worn skin with equipOnly runs through EquipSkin again, which writes the same IDs and
    // redraws. Only a toggle of a worn skin takes it off, along with its related abilities.
    if (!AlredyEquiped(skin) || equipOnly) {
        EquipSkin(*skin, false);
    } else {
        UnequipSkin(*skin, true, false);
    }
}

void StuffManager::EquipAbilityBranch(GameItem* item) {
    auto* ability = dynamic_cast<GameItemAbility*>(item);
    if (ability == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as ability.");
        return;
    }
    // An ability that is already added is removed; otherwise the shop's dialog panel opens.
    // Nothing is added here, because AddAbility needs a slot index that this branch does not have.
    if (combat::PlayerAbilityManager::IsAbilityAdded(*ability)) {
        UnequipAbility(*ability, true);
    } else if (ShopManager* shop = ShopManager::Instance()) {
        shop->OpenDialogPanel(ability);
    }
}

void StuffManager::EquipPackBranch(GameItem* item) {
    auto* pack = dynamic_cast<GameItemPack*>(item);
    if (pack == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as ItemPack.");
        return;
    }
    ShopManager* shop = ShopManager::Instance();
    // The shop hands out the packed items one by one, so without a shop the pack gives nothing.
    if (shop == nullptr) return;
    // A copy: a grant may change the catalogue's objects.
    const std::vector<engine::Ref<GameItem>> packed = pack->PackedItems;
    for (const engine::Ref<GameItem>& each : packed) shop->Give(each.Get(), false);
}

void StuffManager::EquipBonusBranch(GameItem* item) {
    auto* bonus = dynamic_cast<GameItemBonus*>(item);
    if (bonus == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as bonus.");
        return;
    }
    // VIP is a level that can only rise: at level 3 a bonus of 2 changes nothing, while a bonus of
    // 4 sets level 4. Money and experience are amounts, so each call adds them again.
    switch (bonus->BonusType) {
        case BonusTypes::VIP:
            if (player::PlayerInfoManager::VipLevel() < bonus->BonusValue)
                player::PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::Money:
            if (player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance())
                wallet->ChangeInfoValue(player::PlayerInfoType::Money, bonus->BonusValue, false);
            break;
        case BonusTypes::EXP:
            if (player::LevelManager* levels = player::LevelManager::Instance())
                levels->AddExperience(bonus->BonusValue, false);
            break;
        case BonusTypes::WeaponSlot:
            break;
    }
}

void StuffManager::EquipPowerUpBranch(GameItem* item) {
    auto* powerUp = dynamic_cast<GameItemPowerUp*>(item);
    if (powerUp == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as PowerUp.");
        return;
    }
    if (powerUp->IsActive()) {
        powerUp->Deactivate();
    } else {
        powerUp->Activate();
    }
}

void StuffManager::EquipVehicleBranch(GameItem* item) {
    auto* vehicle = dynamic_cast<GameItemVehicle*>(item);
    if (vehicle == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as vehicle.");
        return;
    }
    if (GarageManager* garage = GarageManager::Instance()) garage->SetVehicle(*vehicle);
}

void StuffManager::EquipConsumeBranch(GameItem* item) {
    auto* consume = dynamic_cast<GameConsumeItem*>(item);
    if (consume == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as consume item.");
        return;
    }
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->UpdateItem(consume->eBooster);
}

bool StuffManager::CanEquipInstantly(const GameItem* item, bool onBuy) const {
    if (item == nullptr) return false;
    switch (item->Type) {
        case ItemsTypes::Weapon: {
            const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
            if (weapon == nullptr) return false;
            // A purchase passes without a free slot. Otherwise the same slot lookup as in
            // EquipWeaponBranch has to find one.
            if (onBuy) return true;
            const combat::WeaponController* weapons = DefaultWeapons();
            if (weapons == nullptr) return false;
            return weapons->WeaponSet.GetEmptySlotOfTypeInt(
                       combat::WeaponController::GetTargetSlot(weapon->WeaponTemplate())) >= 0;
        }
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
        case ItemsTypes::Vehicle:
            return true;
        default:
            return false;
    }
}

// ---- Queries ----

bool StuffManager::AlredyEquiped(const GameItem* item, std::string* key) {
    // Cleared first, so that a true result with an empty key means the item is on but was not
    // found through a loadout slot, as with power-ups, vehicles and abilities.
    if (key != nullptr) key->clear();
    if (item == nullptr) return false;
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(item)) return powerUp->IsActive();
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(item)) {
        const GarageManager* garage = GarageManager::Instance();
        return garage != nullptr && garage->RespawnerTemplate() == vehicle->VehiclePrefab;
    }
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(item))
        return combat::PlayerAbilityManager::IsAbilityAdded(*ability);
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    // Weapons are searched before skins and the first match ends the search, so a skin that fills
    // several slots reports just one key, the first in the map's string order.
    for (const std::map<std::string, int32_t>* map : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [slotKey, id] : *map) {
            if (id != item->ID) continue;
            if (key != nullptr) *key = slotKey;
            return true;
        }
    }
    return false;
}

int32_t StuffManager::IDInSkinSlot(SkinSlot slot) {
    return SkinValue(PlayerStoreProfile::CurrentLoadout(), slot);
}

GameItem* StuffManager::ItemInSkinSlot(SkinSlot slot) {
    return CatalogueItem(IDInSkinSlot(slot));
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) {
    const combat::WeaponController* weapons = DefaultWeapons();
    // Without a weapon controller every slot counts as empty.
    return weapons == nullptr || weapons->WeaponSet.SlotIsEmpty(slotIndex);
}

std::vector<GameItem*> StuffManager::GetSkinConflicts(const GameItem* item) const {
    std::vector<GameItem*> conflicts;
    const auto* skin = dynamic_cast<const GameItemSkin*>(item);
    if (skin == nullptr) {
        engine::Log::Warning("Trying to proceed unknown item as skin or accessory.");
        return conflicts;
    }
    // Starts at 1 because replacing what is worn in the item's main slot is an ordinary swap, not
    // a conflict.
    for (size_t i = 1; i < skin->OccupiedSlots.size(); ++i) {
        auto* worn = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(skin->OccupiedSlots[i]));
        if (worn == nullptr || worn->OccupiedSlots.empty()) continue;
        // Something with the same first slot is the item being swapped out anyway. For a new
        // {Body, Arms}, a worn {Body, Arms} found at Arms is left out, but a worn {Arms} is
        // reported.
        if (worn->OccupiedSlots.front() != skin->OccupiedSlots.front()) conflicts.push_back(worn);
    }
    return conflicts;
}

// ---- Weapons ----

void StuffManager::EquipWeapon(GameItemWeapon* item, int slotIndex, bool equipOnly) {
    if (item == nullptr) return;
    combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return;
    std::string key;
    // Choosing the slot the weapon is already in takes it out; choosing another moves it. A weapon
    // in slot 1 asked for slot 2 is first removed from 1, so it never sits in both.
    if (AlredyEquiped(item, &key) && !equipOnly) {
        UnequipWeapon(key);
        if (key == Loadout::KeyFromWeaponSlot(slotIndex)) return;
    }
    weapons->EquipWeapon(item, slotIndex, false);
    // With equipOnly, as in EquipAll, the loaded slots are just being put back, so there is no
    // change to save or to show in the shop.
    if (equipOnly) return;
    PlayerStoreProfile::SaveLoadout();
    if (ShopManager* shop = ShopManager::InstanceOrNull()) shop->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    combat::WeaponController* weapons = DefaultWeapons();
    if (weapons == nullptr) return;
    // The controller works with slot indexes, so the loadout key is turned back into one. The save
    // comes after this call so that it stores the loadout without the weapon.
    weapons->UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    if (ShopManager* shop = ShopManager::InstanceOrNull()) shop->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

// ---- Abilities ----

void StuffManager::EquipAbility(GameItemAbility& ability, int slotIndex) {
    combat::PlayerAbilityManager::AddAbility(ability, slotIndex);
    // Each skin pushes out whatever its slots held, and abilities related to a pushed-out skin are
    // removed with it.
    for (const engine::Ref<GameItemSkin>& skin : ability.RelatedSkins) {
        if (GameItemSkin* s = skin.Get()) EquipSkin(*s, false);
    }
}

void StuffManager::UnequipAbility(GameItemAbility& ability, bool withSkin) {
    combat::PlayerAbilityManager::RemoveAbility(ability);
    if (!withSkin) return;
    for (const engine::Ref<GameItemSkin>& skin : ability.RelatedSkins) {
        GameItemSkin* s = skin.Get();
        // A skin that SkinCanBeRemoved refuses stays on. Passing false for withAbility matters:
        // UnequipSkin likewise calls UnequipAbility with withSkin false, so the two cannot call
        // each other without end.
        if (s != nullptr && combat::PlayerAbilityManager::SkinCanBeRemoved(*s, &ability)) UnequipSkin(*s, false, false);
    }
}

// ---- Skins ----

void StuffManager::EquipSkin(GameItemSkin& skin, bool withoutUpdate) {
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    // Clears the slots in a pass of its own. UnequipSkin zeroes all slots of the other skin, so if
    // IDs were written in the same pass, a later removal could wipe one just set. Putting on
    // {Arms} over a worn {Body, Arms} leaves Body at 0 as well.
    for (SkinSlot slot : skin.OccupiedSlots) {
        auto* other = dynamic_cast<GameItemSkin*>(ItemInSkinSlot(slot));
        // A skin that is already worn is not unequipped first, since that would drop its related
        // abilities.
        if (other != nullptr && other != &skin) UnequipSkin(*other, true, true);
    }
    // The ID goes into every occupied slot, not just the first. UpdateClothes relies on this to
    // see that a further slot is covered, and UnequipSkin clears the same set.
    for (SkinSlot slot : skin.OccupiedSlots) loadout.Skin[Loadout::KeyFromSkinSlot(slot)] = skin.ID;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin)) {
        for (const engine::Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            // Passes true so that the accessories only change the loadout, and the outermost call
            // redraws once for all of them.
            if (GameItemAccessory* a = accessory.Get()) EquipSkin(*a, true);
        }
    }
    if (!withoutUpdate) RedrawRigs();
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::UnequipSkin(GameItemSkin& skin, bool withAbility, bool withoutUpdate) {
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    for (SkinSlot slot : skin.OccupiedSlots) loadout.Skin[Loadout::KeyFromSkinSlot(slot)] = 0;
    if (auto* clothes = dynamic_cast<GameItemClothes*>(&skin)) {
        for (const engine::Ref<GameItemAccessory>& accessory : clothes->RelatedAccesories) {
            // Accessories that came with the clothes leave with them, again without a redraw of
            // their own.
            if (GameItemAccessory* a = accessory.Get()) UnequipSkin(*a, true, true);
        }
    }
    if (!withoutUpdate) RedrawRigs();
    if (withAbility) {
        for (const engine::Ref<GameItemAbility>& ability : skin.RelatedAbilitys) {
            // The skin's slots are already cleared, so the ability is removed with withSkin false
            // and does not try to take skins off in turn.
            if (GameItemAbility* a = ability.Get()) UnequipAbility(*a, false);
        }
    }
    PlayerStoreProfile::SaveLoadout();
}

void StuffManager::RedrawRigs() {
    UpdateAllAccesories(nullptr, nullptr);
    UpdateClothes(nullptr, nullptr);
    // Must be tested before the calls, because a null helper means the player's own rig and would
    // draw that one a second time.
    if (StuffHelper* ragdoll = CurrentHelperRagdoll()) {
        UpdateAllAccesories(ragdoll, nullptr);
        UpdateClothes(ragdoll, nullptr);
    }
}

void StuffManager::UpdateAllAccesories(StuffHelper* helper, const Loadout* loadout) {
    if (helper == nullptr) helper = CurrentHelper();
    if (loadout == nullptr) loadout = &PlayerStoreProfile::CurrentLoadout();
    if (helper == nullptr) return;
    for (SkinSlot slot : kAccessorySlots) {
        engine::Transform* placeholder = helper->GetPlaceholder(slot);
        if (placeholder == nullptr) continue;
        // Counts down because DestroyImmediate removes a child at once and the later ones move up;
        // counting up would skip every second child. Clearing comes before the lookup, so an empty
        // slot ends up bare.
        for (int i = placeholder->ChildCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(&placeholder->GetChild(i)->GetGameObject());
        auto* accessory = dynamic_cast<GameItemAccessory*>(CatalogueItem(SkinValue(*loadout, slot)));
        // One spanning several slots is drawn once, at its first.
        if (accessory == nullptr || accessory->OccupiedSlots.empty() || accessory->OccupiedSlots.front() != slot)
            continue;
        engine::GameObject* model =
            accessory->ModelPrefab.IsSet() ? engine::Instantiate(accessory->ModelPrefab, placeholder) : nullptr;
        if (model == nullptr) {
            engine::Log::Error("Accesorry model doesn't exist.");
            // A missing model is logged and costs only this accessory; the remaining slots are
            // still drawn.
            continue;
        }
        engine::Transform& t = model->GetTransform();
        // Puts the model exactly on its placeholder at unit scale, whatever position and scale the
        // prefab had.
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        t.SetLocalScale({1, 1, 1});
    }
}

void StuffManager::UpdateClothes(StuffHelper* helper, const Loadout* loadout) {
    if (helper == nullptr) helper = CurrentHelper();
    if (loadout == nullptr) loadout = &PlayerStoreProfile::CurrentLoadout();
    if (helper == nullptr) return;
    const SlotRenderer& renderers = helper->SlotRenderers;
    // Worn clothes come first. An item spanning two slots is met under both keys and drawn twice
    // with the same result, since its first slot and not the key picks the renderer. Accessories
    // fail the cast and are skipped.
    for (const auto& [key, id] : loadout->Skin) {
        if (id == 0) continue;
        const auto* clothes = dynamic_cast<const GameItemClothes*>(CatalogueItem(id));
        if (clothes == nullptr || clothes->OccupiedSlots.empty()) continue;
        if (engine::SkinnedMeshRenderer* r = renderers.GetRenderer(clothes->OccupiedSlots.front())) Show(*r, *clothes);
        HideFurther(renderers, *clothes);
    }
    for (const engine::Ref<GameItemClothes>& ref : helper->DefaultClotheses) {
        const GameItemClothes* clothes = ref.Get();
        if (clothes == nullptr || clothes->OccupiedSlots.empty()) continue;
        // One taken slot is enough to leave the default out. With a worn {Body, Arms}, defaults
        // for {Body} and for {Arms} are both skipped, because the loadout holds the ID under both
        // keys; drawing them would undo the first loop.
        const bool covered = std::any_of(clothes->OccupiedSlots.begin(), clothes->OccupiedSlots.end(),
                                         [&](SkinSlot slot) { return SkinValue(*loadout, slot) != 0; });
        if (covered) continue;
        if (engine::SkinnedMeshRenderer* r = renderers.GetRenderer(clothes->OccupiedSlots.front())) {
            if (clothes->HideByDefault) {
                // Such a default stands for an empty look: the renderer stays off until worn
                // clothes take the slot and Show turns it on.
                r->SetEnabled(false);
            } else {
                Show(*r, *clothes);
            }
        }
        HideFurther(renderers, *clothes);
    }
}

// ---- Stats ----

void StuffManager::CalculateBonusStats(player::UpgradeList& upgradeValues) {
    // Without this reset the sums below would grow with every refresh, as RefreshPlayerStats runs
    // after each equipped item.
    upgradeValues.ResetBonusValues();
    for (int32_t id : PlayerStoreProfile::CurrentLoadout().GetEquipedSkinIDs()) {
        const auto* skin = dynamic_cast<const GameItemSkin*>(CatalogueItem(id));
        if (skin == nullptr) continue;
        for (const SkinStatAttribute& stat : skin->StatAttributes) {
            // Bonuses for the same stat add up: worn skins giving 5 and 3 add 8 to its row. A stat
            // without a row in the list is skipped.
            if (player::StatsMas* row = upgradeValues.GetStatMas(stat.StatType)) row->bonusvalue += stat.Value;
        }
    }
}

}  // namespace game::items_shop
