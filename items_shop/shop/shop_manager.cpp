/*
 * Runs the shop: what the player owns, what can be bought, and what the screen shows. A purchase
 * goes from Buy, which checks and charges, to Give, which records, equips and saves, and ends in
 * UpdateInfo, which sets the buttons from the new state. Ownership lives in two shared tables, for
 * coin and gem items, that are written to the profile as pairs of arrays. Init must load them
 * before the sales are drawn, and it also builds the lookup of categories and entries that the
 * catalogue queries use.
 */
#include "items_shop/shop/shop_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/heroes/player_ability_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "core/persistence/base_profile.h"
#include "core/utilities/strings_utility.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "interface/hud/buy_button_view.h"
#include "interface/panels/shop_dialog_panel.h"
#include "items_shop/achievements/achievement_manager.h"
#include "items_shop/exchange/extended_exchange_controller.h"
#include "items_shop/garage/garage_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/shop/shop_element.h"
#include "items_shop/stuff/stuff_manager.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::items_shop {

namespace {
// Item ID to count for each table. Grants counts how often Give handed an item out and is not
// written to the profile, unlike the other two.
struct OwnershipTables {
    ShopManager::Table coins;
    ShopManager::Table gems;
    ShopManager::Table grants;
};

OwnershipTables& Tables() {
    return engine::Instance<OwnershipTables>::Require();
}

// Writes the table as two arrays matched by position: {5: 2, 9: 1} becomes keys 5, 9 and values 2,
// 1. The two must be stored together, or counts would move to other items.
void StoreTable(const ShopManager::Table& table, const char* keysName, const char* valuesName) {
    std::vector<int32_t> keys;
    std::vector<int32_t> values;
    keys.reserve(table.size());
    values.reserve(table.size());
    for (const auto& [id, count] : table) {
        keys.push_back(id);
        values.push_back(count);
    }
    core::BaseProfile::StoreArray(keys, keysName);
    core::BaseProfile::StoreArray(values, valuesName);
}

void LoadTable(ShopManager::Table& table, const char* keysName, const char* valuesName) {
    // Cleared before the early return, so a profile without stored keys gives an empty table and
    // not the previous content.
    table.clear();
    const auto keys = core::BaseProfile::ResolveArray<int32_t>(keysName);
    if (!keys || keys->empty()) return;
    const auto values = core::BaseProfile::ResolveArray<int32_t>(valuesName);
    // Surplus values have no key and are ignored; missing values array counts as zero pairs.
    const size_t count = values ? std::min(keys->size(), values->size()) : 0;
    // A key without its count would read as owned with nothing: only whole pairs load.
    if (count < keys->size()) {
        engine::Log::Warning(std::string("ShopManager: ") + keysName + " holds " + std::to_string(keys->size()) +
                             " items but " + valuesName + " only " + std::to_string(count) +
                             " counts; the items without a count are left out");
    }
    for (size_t i = 0; i < count; ++i) table[(*keys)[i]] = (*values)[i];
}

// Null for an empty reference as well as for an entry without an item, so callers need one check.
GameItem* SelectedItem(const engine::Ref<ShopItem>& entry) {
    const ShopItem* shopItem = entry.Get();
    return shopItem != nullptr ? shopItem->Item.Get() : nullptr;
}

// A null scale changes the colour alone, as the category buttons need.
void SetBackground(const ShopElement* element, engine::Color color, const engine::Vector3* scale) {
    engine::Image* background = element != nullptr ? element->Background.Get() : nullptr;
    if (background == nullptr) return;
    background->color = color;
    if (scale != nullptr) background->GetTransform().SetLocalScale(*scale);
}
}  // namespace

ShopManager* ShopManager::Instance() {
    return engine::Instance<ShopManager>::Find();
}

ShopManager* ShopManager::InstanceOrNull() {
    return engine::Instance<ShopManager>::Get();
}

bool ShopManager::InstanceExists() {
    return engine::Instance<ShopManager>::Exists();
}

bool ShopManager::IsOpen() {
    const ShopManager* shop = engine::Instance<ShopManager>::Get();
    // Open means that the categories object and its parents are active. Without a registered shop
    // the answer is false.
    return shop != nullptr && shop->Links.Categories && shop->Links.Categories->ActiveInHierarchy();
}

const ShopManager::Table& ShopManager::Grants() {
    return Tables().grants;
}

ShopManager::Table& ShopManager::BoughtItemsCoins() {
    return Tables().coins;
}

ShopManager::Table& ShopManager::BoughtItemsGems() {
    return Tables().gems;
}

// The item's currency decides the table. Reads and writes of ownership that start from an item
// must go through here, or an item bought for gems would be looked up among the coin items.
ShopManager::Table& ShopManager::TableOf(const GameItem& item) {
    return item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
}

void ShopManager::Awake() {
    Init();
}

void ShopManager::Init() {
    // Awake calls this too, so an earlier explicit call makes the later one do nothing.
    if (inited) return;
    engine::Instance<ShopManager>::Claim(*this);
    if (ItemsManager* items = ItemsManager::Instance()) items->Init();
    if (StuffManager* stuff = StuffManager::Instance()) stuff->Init();
    LoadBI();
    // Comes after the items and the ownership tables, because a new day's draw walks the catalogue
    // and leaves out owned items. Any earlier, things the player already has could go on sale.
    if (SalesManager* sales = SalesManager::Instance()) sales->Init();
    inited = true;
    FillShopStuffDictionary();
}

void ShopManager::Start() {
    combat::PlayerAbilityManager::LoadAbilities();
    combat::PlayerAbilityManager::EnableEbilities();
}

// ---- Ownership ----

bool ShopManager::BoughtAlredy(const GameItem* item) const {
    if (item == nullptr) return false;
    // The presence of the ID counts, not its amount: an entry whose count is 0 is still owned.
    return TableOf(*item).count(item->ID) > 0;
}

bool ShopManager::BoughtAlredy(int32_t id) const {
    const ItemsManager* items = ItemsManager::Instance();
    return BoughtAlredy(items != nullptr ? items->GetItem(id) : nullptr);
}

int32_t ShopManager::GetBIValue(int32_t id, bool inGems) {
    // Before Init the tables are read from the profile for the call, so a count can be asked for
    // early.
    if (!inited) LoadBI();
    const Table& table = inGems ? BoughtItemsGems() : BoughtItemsCoins();
    const auto found = table.find(id);
    return found != table.end() ? found->second : 0;
}

void ShopManager::SetBIValue(int32_t id, int32_t value) {
    // Works on the coin table. A value of 0 leaves the item owned with nothing; DeleteFromBI is
    // what ends ownership.
    BoughtItemsCoins()[id] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int32_t id, bool fromGems) {
    (fromGems ? BoughtItemsGems() : BoughtItemsCoins()).erase(id);
    SaveBI();
}

void ShopManager::SaveBI() {
    // Both tables are written whole at each save, so a change to either needs no separate
    // bookkeeping.
    StoreTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    StoreTable(BoughtItemsGems(), GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) engine::Log::Info("Saving player info");
    SaveBI();
}

void ShopManager::LoadBI() {
    LoadTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    LoadTable(BoughtItemsGems(), GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

void ShopManager::ClearBI(bool coinsOnly) {
    core::BaseProfile::ClearArray(BoughtItemsKeys);
    BoughtItemsCoins().clear();
    if (coinsOnly) return;
    // Clearing the keys is enough, since LoadTable stops at an empty key array and never reads the
    // values.
    core::BaseProfile::ClearArray(GemsBoughtItemsKeys);
    BoughtItemsGems().clear();
}

// ---- Buying ----

bool ShopManager::ItemAvailableForBuy(const GameItem* item) const {
    if (item == nullptr) return false;
    const ShopVariables& shop = item->ShopVariables;
    const Table& table = TableOf(*item);
    const auto owned = table.find(item->ID);
    // For an owned item the level and VIP requirements are not asked again; only its own condition
    // and the amount limit count.
    if (owned != table.end()) {
        if (!item->CanBeBought()) return false;
        // A limit of 0 means no limit, and a limit of 1 means that an owned item is never offered
        // again.
        if (shop.MaxAmount == 0) return true;
        // The sum must stay below the limit: with a limit of 100 and stacks of 30, 60 owned allows
        // another stack and 70 does not. The 64-bit sum cannot overflow at large counts.
        return shop.MaxAmount > 1 && static_cast<int64_t>(owned->second) + shop.PerStackAmount < shop.MaxAmount;
    }
    if (player::LevelManager::GetPlayerLevel() < shop.playerLvl) return false;
    if (player::PlayerInfoManager::VipLevel() < shop.VipLvl) return false;
    return item->CanBeBought();
}

// Applies the day's discount in percent. A price of 85 with 10 percent off gives 76.5: charged,
// the half goes to the even 76; otherwise the fraction is cut off. Without a sale the price comes
// back as it is, within float precision.
int32_t ShopManager::ItemPrice(const GameItem& item, bool charged) {
    const float sale = SalesManager::GetSale(item.ID);
    const auto price = static_cast<float>(item.ShopVariables.price);
    const float value = price + (sale / -100.0f) * price;
    // The default rounding mode rounds halves to even.
    return static_cast<int32_t>(charged ? std::nearbyint(value) : std::trunc(value));
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem* item) const {
    if (item == nullptr) return false;
    const int32_t price = ItemPrice(*item, false);
    return item->ShopVariables.gemPrice ? player::PlayerInfoManager::Gems() >= price
                                        : player::PlayerInfoManager::Money() >= price;
}

void ShopManager::Buy(GameItem* item) {
    if (item == nullptr) {
        engine::Log::Error("ShopManager: Buy fail!");
        return;
    }
    if (ShowDebug) engine::Log::Info("try buy item " + item->ShopVariables.Name);
    // The screen never offers these; a caller that asks anyway must not pay for nothing.
    if (!ItemAvailableForBuy(item)) {
        engine::Log::Warning(
            "ShopManager: " + item->ShopVariables.Name +
            " is not available to buy (owned to its limit or its requirements unmet); nothing charged");
        return;
    }
    const int32_t price = ItemPrice(*item, true);
    if (!EnoughMoneyToBuyItem(item)) {
        // Only a lack of coins opens the exchange panel, which can come back to this purchase. A
        // lack of gems ends it without a message.
        if (!item->ShopVariables.gemPrice) ActivateMoneyPanel(true, item);
        return;
    }
    player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    if (item->ShopVariables.gemPrice) {
        player::PlayerInfoManager::SetGems(player::PlayerInfoManager::Gems() - price);
    } else {
        player::PlayerInfoManager::SetMoney(player::PlayerInfoManager::Money() - price);
        // The spent sum is passed as a negative number.
        if (wallet != nullptr) wallet->AddSpendMoney(-price);
    }
    AchievementManager* achievements = AchievementManager::Instance();
    if (achievements != nullptr) achievements->AddAchievementProgress(EAchievement::BuyItem, 1, true);
    if (item->Type == ItemsTypes::PatronContainer) {
        // Both the type and the class must fit: an item marked as ammunition but of another class
        // is still sold, without the ammunition progress.
        if (const auto* ammo = dynamic_cast<const GameItemAmmo*>(item)) {
            const int32_t stack = ammo->ShopVariables.PerStackAmount;
            if (achievements != nullptr) achievements->AddAchievementProgress(EAchievement::BuyAmmo, stack, true);
            // The event is raised only with listeners, and carries the number of rounds in the
            // stack, not the number of purchases.
            engine::Event<ESubMission, int>& missions = SubMissionsManager::AddMission();
            if (!missions.Empty()) missions.Invoke(ESubMission::BuyAmmo, stack);
        }
    } else if (item->Type == ItemsTypes::Vehicle && achievements != nullptr) {
        achievements->AddAchievementProgress(EAchievement::BuyCar, 1, true);
    }
    // Payment comes first because Give refreshes the buttons, and their price colour depends on
    // the money left.
    Give(item, true);
}

void ShopManager::BuySelectedItem() {
    Buy(SelectedItem(CurrentSelectedItem));
}

void ShopManager::BuyWeaponAmmoItem() {
    Buy(SelectedItem(CurrentSelectedAmmoItem));
}

// Hands over an item without charging or checking its requirements; callers such as Buy check
// first. The order is record, equip, OnBuy, save, refresh.
void ShopManager::Give(GameItem* item, bool onBuy) {
    if (item == nullptr) {
        engine::Log::Warning("ShopManager: nothing to give");
        return;
    }
    const bool pack = item->Type == ItemsTypes::Pack;
    // Equipping a pack can lead back here for its packed items. The list holds the packs now being
    // given, so a pack that contains itself, directly or through another, does not recurse
    // forever.
    if (pack && std::find(packsGiving.begin(), packsGiving.end(), item->ID) != packsGiving.end()) {
        engine::Log::Warning("ShopManager: the pack " + item->ShopVariables.Name +
                             " holds itself through its packed items; granted once");
        return;
    }
    Table& table = TableOf(*item);
    const auto owned = table.find(item->ID);
    if (owned != table.end()) {
        // A single item already owned changes nothing: no grant is counted, nothing is equipped
        // and OnBuy is not called.
        if (item->ShopVariables.MaxAmount == 1) return;
        // The limit is not applied here: ItemAvailableForBuy is where it is checked.
        owned->second += item->ShopVariables.PerStackAmount;
    } else {
        table[item->ID] = item->ShopVariables.PerStackAmount;
    }
    ++Tables().grants[item->ID];
    StuffManager* stuff = StuffManager::Instance();
    if (stuff != nullptr && (item->ShopVariables.InstantEquip || stuff->CanEquipInstantly(item, onBuy))) {
        // Marked only while Equip runs, so the same pack can be given again later.
        if (pack) packsGiving.push_back(item->ID);
        Equip(item, true);
        if (pack) packsGiving.pop_back();
    }
    item->OnBuy();
    // Saved after equipping and OnBuy, so that changes they make to the ownership tables are
    // stored as well.
    SaveBI();
    UpdateInfo();
}

// ---- Equipping ----

void ShopManager::Equip(GameItem* item, bool equipOnly) {
    // Null means the selected item, which lets the equip button call this without an argument.
    // With nothing selected, null goes on to the equipment manager.
    if (item == nullptr) item = SelectedItem(CurrentSelectedItem);
    if (StuffManager* stuff = StuffManager::Instance()) stuff->EquipItem(item, equipOnly);
    UpdateInfo();
}

bool ShopManager::ItemAvailableForEquip(const GameItem* item) const {
    // Items that equip themselves on purchase are left out, since they need no button.
    return item != nullptr && BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

// ---- The screen ----

void ShopManager::SelectItem(ShopItem* entry) {
    if (entry == nullptr) return;
    // Compared before the selection changes; afterwards it would be true every time.
    const bool same = CurrentSelectedItem.Get() == entry;
    // The old entry is switched off before the new one is switched on. In the other order,
    // pressing the selected entry again would leave it looking unselected.
    SetBackground(CurrentSelectedItem.Get(), ShopIcons.ShopItemOff, &ShopIcons.ShopItemBackScaleOff);
    CurrentSelectedItem.Reset(entry);
    SetBackground(entry, ShopIcons.ShopItemOn, &ShopIcons.ShopItemBackScaleOn);
    GameItem* item = entry->Item.Get();
    if (item == nullptr) return;
    item->UpdateItem();
    // The preview stage is not built: only the try-on toggle is kept.
    const bool skin = item->Type == ItemsTypes::Clothes || item->Type == ItemsTypes::Accessory;
    // Pressing the same clothes or accessory again flips the flag: on, off, on. Selecting another
    // entry, or one of a different type, sets it.
    selected = !(same && skin && selected);
    // Cleared for every selection, or a weapon's ammunition would still be offered beside the next
    // item.
    CurrentSelectedAmmoItem.Reset();
    if (item->Type == ItemsTypes::Weapon) {
        const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
        const combat::Weapon* gun = weapon != nullptr ? weapon->WeaponTemplate() : nullptr;
        if (gun != nullptr && gun->AmmoType != combat::AmmoTypes::None) {
            ShopItem* ammoEntry = nullptr;
            // Finds the entry whose ammunition matches the gun. Without one the pointer stays null
            // and the ammunition button is hidden later.
            GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {gun->AmmoType}, nullptr, &ammoEntry);
            CurrentSelectedAmmoItem.Reset(ammoEntry);
        }
    }
    if (ShowDebug) engine::Log::Info("item selected " + entry->GetGameObject().Name());
    // A free item is handed over as soon as it is selected. Give refreshes the screen itself, so
    // only the other case calls UpdateInfo.
    if (item->ShopVariables.price == 0 && ItemAvailableForBuy(item)) {
        Give(item, false);
    } else {
        UpdateInfo();
    }
}

void ShopManager::ChangeCategory(ShopCategory* category) {
    if (ShopCategory* active = ActiveCategory.Get()) {
        if (engine::GameObject* container = active->Container.Get()) container->SetActive(false);
        SetBackground(active, ShopIcons.ShopCategoryOff, nullptr);
    }
    // Null closes the open category and opens none; ActiveCategory still refers to the closed one.
    if (category == nullptr) return;
    if (engine::GameObject* container = category->Container.Get()) container->SetActive(true);
    ActiveCategory.Reset(category);
    SetBackground(category, ShopIcons.ShopCategoryOn, nullptr);
}

void ShopManager::UpdateInfo() {
    // Hidden first and shown again only for an equipped vehicle that is not standing in the world,
    // so it disappears on every other path, including an empty selection.
    if (engine::GameObject* reset = Links.ResetVehicleButton.Get()) reset->SetActive(false);
    GameItem* item = SelectedItem(CurrentSelectedItem);
    if (item == nullptr) return;
    const bool available = ItemAvailableForBuy(item);
    const bool equipped = StuffManager::AlredyEquiped(item);
    ManageBuyButton(Links.BuySelectedItemButton.Get(), CurrentSelectedItem.Get());
    interface::BuyButtonView* ammoButton = Links.BuySelectedItemAmmoButton.Get();
    GameItem* ammo = SelectedItem(CurrentSelectedAmmoItem);
    // Ammunition is offered only once the weapon itself is owned.
    if (ammo != nullptr && ItemAvailableForBuy(ammo) && BoughtAlredy(item)) {
        ManageBuyButton(ammoButton, CurrentSelectedAmmoItem.Get());
    } else if (ammoButton != nullptr) {
        ammoButton->GetGameObject().SetActive(false);
    }
    // While more of the item can be bought, the equip button stays hidden and only buying is
    // offered.
    const bool canEquip = ItemAvailableForEquip(item) && !available;
    if (auto* vehicle = dynamic_cast<GameItemVehicle*>(item)) {
        // A vehicle has no unequip state: its button disappears once equipped, and the label
        // always reads Equip.
        if (engine::GameObject* button = Links.EquipButton.Get()) button->SetActive(canEquip && !equipped);
        engine::SetText(Links.EquipButtonLabel, ShopIcons.Equip);
        GarageManager* garage = GarageManager::Instance();
        if (garage != nullptr && equipped && !garage->HasSpawnedVehicle()) {
            if (engine::GameObject* reset = Links.ResetVehicleButton.Get()) reset->SetActive(true);
        }
        (void)vehicle;
    } else {
        ManageEquipButton(canEquip, equipped);
    }
    // Must follow the ammunition button's setup above, because it overrides it: a ranged weapon
    // with unlimited ammunition never shows the button, even when a matching entry exists.
    if (item->Type == ItemsTypes::Weapon && ammoButton != nullptr) {
        const auto* weapon = dynamic_cast<const GameItemWeapon*>(item);
        const combat::Weapon* gun = weapon != nullptr ? weapon->WeaponTemplate() : nullptr;
        const auto* ranged = dynamic_cast<const combat::RangedWeapon*>(gun);
        if (gun != nullptr && gun->Archetype == combat::WeaponArchetype::Ranged && ranged != nullptr &&
            !ranged->IsFiniteAmmo) {
            ammoButton->GetGameObject().SetActive(false);
        }
    }
}

void ShopManager::ManageBuyButton(interface::BuyButtonView* view, ShopItem* entry) {
    if (view == nullptr) return;
    GameItem* item = entry != nullptr ? entry->Item.Get() : nullptr;
    // The button is hidden, not greyed, for an item that cannot be bought. Too little money does
    // not count here and only changes the price colour.
    if (item == nullptr || !ItemAvailableForBuy(item)) {
        view->GetGameObject().SetActive(false);
        return;
    }
    view->GetGameObject().SetActive(true);
    const int32_t stack = item->ShopVariables.PerStackAmount;
    // The amount is shown from two pieces up, so a stack of 30 reads +30 and a single item has no
    // amount.
    view->SetActiveStack(stack > 1);
    if (stack > 1) {
        std::string text = "+";
        text += core::StringsUtility::FormatNumber(stack);
        view->SetStack(text);
    }
    view->SetIcon(item->ShopVariables.ItemIcon);
    view->SetPrice(core::StringsUtility::FormatNumber(ItemPrice(*item, false)));
    view->SetPriceColor(EnoughMoneyToBuyItem(item) ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor);
    const bool gems = item->ShopVariables.gemPrice;
    view->SetCurrencyIcon(gems ? ShopIcons.Gems : ShopIcons.Money);
    view->SetCurrencyColor(gems ? ShopIcons.GemColor : ShopIcons.MoneyColor);
}

void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped) {
    // The label follows the equipped state even when the button is hidden, so it is right once the
    // button appears.
    engine::SetText(Links.EquipButtonLabel, alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip);
    if (engine::GameObject* button = Links.EquipButton.Get()) button->SetActive(interactable);
}

void ShopManager::Enable() {
    ShopOpeningEvent.Invoke();
    // Sets ActiveCategory, which the next line reads to choose the first entry; the two cannot
    // change places.
    ChangeCategory(GetFirstCategory());
    SelectItem(GetFirstItemInCategory(ActiveCategory.Get()));
    services::FIRhelper::logEvent("click_shop");
}

void ShopManager::Disable() {
    ShopCloseningEvent.Invoke();
}

void ShopManager::ActivateMoneyPanel(bool value, GameItem* itemToBuy) {
    if (ExtendedExchangeController* panel = BuyMoneyPanel.Get()) {
        // Without an item the panel is only shown or hidden, and keeps the cost and callback of
        // its last use.
        if (itemToBuy != nullptr) {
            panel->SetTargetCost(itemToBuy->ShopVariables.price - player::PlayerInfoManager::Money());
            // The callback may run much later, so it holds references it can test instead of raw
            // pointers. After the exchange it calls Buy again, which repeats every check and does
            // not assume that the money is now enough.
            engine::Ref<GameItem> item(itemToBuy);
            engine::Ref<ShopManager> shop(this);
            panel->SetOnExchangeEvent([shop, item] {
                if (shop && item) shop->Buy(item.Get());
            });
        }
        panel->GetGameObject().SetActive(value);
    }
    UpdateInfo();
}

void ShopManager::ActivateVipPanel(bool value) {
    if (engine::GameObject* panel = BuyVipPanel.Get()) panel->SetActive(value);
    UpdateInfo();
}

void ShopManager::ActivateLevelPanel(bool value) {
    if (engine::GameObject* panel = BuyLevelPanel.Get()) panel->SetActive(value);
    UpdateInfo();
}

void ShopManager::OpenDialogPanel(GameItem* item) {
    if (item == nullptr) return;
    // The first panel that lists the item's type wins, so the order of the list matters when two
    // panels share a type. With no match nothing on the screen changes.
    for (const engine::Ref<interface::ShopDialogPanel>& candidate : Links.DialogPanelPrefabs) {
        interface::ShopDialogPanel* panel = candidate.Get();
        if (panel == nullptr) continue;
        const auto& types = panel->DialogPanelTypes;
        if (std::find(types.begin(), types.end(), item->Type) == types.end()) continue;
        if (engine::GameObject* placeholder = Links.DialogPanelPlaceholder.Get()) placeholder->SetActive(true);
        panel->GetGameObject().SetActive(true);
        currDialogPanel.Reset(panel);
        panel->UpdatePanel(item);
        return;
    }
}

void ShopManager::CloseDialogPanel() {
    if (interface::ShopDialogPanel* panel = currDialogPanel.Get()) panel->GetGameObject().SetActive(false);
    if (engine::GameObject* placeholder = Links.DialogPanelPlaceholder.Get()) placeholder->SetActive(false);
}

// Builds the lookup from the widget tree: each child of the categories object with a category and
// a header item becomes one record. It is a snapshot, so entries added to the tree later are found
// only after another call.
void ShopManager::FillShopStuffDictionary() {
    ShopStuff.clear();
    engine::GameObject* categories = Links.Categories.Get();
    if (categories == nullptr) return;
    engine::Transform& list = categories->GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i) {
        auto* category = list.GetChild(i)->GetGameObject().GetComponent<ShopCategory>();
        const GameItem* header = category != nullptr ? category->Item.Get() : nullptr;
        if (header == nullptr) continue;
        CategoryEntries entries;
        entries.Category.Reset(category);
        engine::GameObject* container = category->Container.Get();
        // The entries lie two levels down, under the first child of the container's first child.
        // If either level is missing, the category is still recorded, with no entries.
        engine::Transform* viewport = container != nullptr && container->GetTransform().ChildCount() > 0
                                          ? container->GetTransform().GetChild(0)
                                          : nullptr;
        engine::Transform* content =
            viewport != nullptr && viewport->ChildCount() > 0 ? viewport->GetChild(0) : nullptr;
        for (int e = 0; content != nullptr && e < content->ChildCount(); ++e) {
            if (auto* shopItem = content->GetChild(e)->GetGameObject().GetComponent<ShopItem>())
                entries.Items.emplace_back(shopItem);
        }
        // Filed under the header item's type, not the types of the entries. Several categories may
        // share a type and keep their order on the screen.
        ShopStuff[header->Type].push_back(std::move(entries));
    }
}

// ---- Catalogue queries ----

std::vector<ShopCategory*> ShopManager::GetShopCategores() const {
    // The result is ordered by item type and, within a type, by place on the screen.
    std::vector<ShopCategory*> categories;
    for (const auto& [type, list] : ShopStuff) {
        for (const CategoryEntries& entries : list) {
            if (ShopCategory* category = entries.Category.Get()) categories.push_back(category);
        }
    }
    return categories;
}

bool ShopManager::GetShopItem(int32_t id, ShopItem*& entry, ShopCategory*& category) const {
    for (const auto& [type, list] : ShopStuff) {
        for (const CategoryEntries& entries : list) {
            for (const engine::Ref<ShopItem>& candidate : entries.Items) {
                const GameItem* item = SelectedItem(candidate);
                if (item == nullptr || item->ID != id) continue;
                entry = candidate.Get();
                category = entries.Category.Get();
                return true;
            }
        }
    }
    // Both outputs are cleared on failure, so a caller never keeps a pointer from an earlier
    // search.
    entry = nullptr;
    category = nullptr;
    return false;
}

// Searches the categories filed under the type for the first entry that passes the kind test and
// has the same parameters. Both outputs are optional and are null unless an item is returned.
GameItem* ShopManager::FindByType(ItemsTypes type, const GameItem::Parametrs& parametrs, ShopCategory** category,
                                  ShopItem** entry, bool (*isKind)(const GameItem*)) const {
    if (category != nullptr) *category = nullptr;
    if (entry != nullptr) *entry = nullptr;
    const auto found = ShopStuff.find(type);
    if (found == ShopStuff.end()) return nullptr;
    for (const CategoryEntries& entries : found->second) {
        for (const engine::Ref<ShopItem>& candidate : entries.Items) {
            GameItem* item = SelectedItem(candidate);
            // The kind is tested before the parameters are compared, so an item of another class
            // filed in the same category is passed over.
            if (item == nullptr || !isKind(item) || !item->SameParametrWithOther(parametrs)) continue;
            if (category != nullptr) *category = entries.Category.Get();
            if (entry != nullptr) *entry = candidate.Get();
            return item;
        }
    }
    return nullptr;
}

void ShopManager::GetShopItemsByVip(std::vector<ShopItem*>& list, int vipLevel) const {
    for (const auto& [type, categories] : ShopStuff) {
        for (const CategoryEntries& entries : categories) {
            for (const engine::Ref<ShopItem>& candidate : entries.Items) {
                const GameItem* item = SelectedItem(candidate);
                // Takes the exact level, not lower ones, and appends to the list without clearing
                // it, so one list can collect several levels.
                if (item != nullptr && item->ShopVariables.VipLvl == vipLevel) list.push_back(candidate.Get());
            }
        }
    }
}

void ShopManager::GetShopItemsByLevel(std::vector<ShopItem*>& list, int playerLvl) const {
    for (const auto& [type, categories] : ShopStuff) {
        for (const CategoryEntries& entries : categories) {
            for (const engine::Ref<ShopItem>& candidate : entries.Items) {
                const GameItem* item = SelectedItem(candidate);
                // Also an exact match that appends: level 5 does not bring in the items of level
                // 4.
                if (item != nullptr && item->ShopVariables.playerLvl == playerLvl) list.push_back(candidate.Get());
            }
        }
    }
}

ShopCategory* ShopManager::GetFirstCategory() const {
    engine::GameObject* categories = Links.Categories.Get();
    if (categories == nullptr) return nullptr;
    engine::Transform& list = categories->GetTransform();
    // Walks the tree itself and not ShopStuff, because the lookup is ordered by type and leaves
    // out categories without a header item.
    for (int i = 0; i < list.ChildCount(); ++i) {
        if (auto* category = list.GetChild(i)->GetGameObject().GetComponent<ShopCategory>()) return category;
    }
    return nullptr;
}

ShopItem* ShopManager::GetFirstItemInCategory(const ShopCategory* category) {
    engine::GameObject* container = category != nullptr ? category->Container.Get() : nullptr;
    // Null for a missing category or container, which SelectItem then ignores.
    return container != nullptr ? container->GetComponentInChildren<ShopItem>(true) : nullptr;
}

// ---- Widget helpers ----

void ShopManager::FixPanelRect(engine::Transform& transform) {
    transform.SetLocalScale({1, 1, 1});
    auto* rect = transform.GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    rect->SetPivot({0.5f, 0.5f});
    // Anchors at the parent's opposite corners with zero offsets make the panel fill its parent at
    // any size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void ShopManager::ClearPlaceholder(engine::Transform& transform) {
    // Counts forward, so it relies on Destroy leaving the child list unchanged during the loop;
    // immediate removal would skip every second child.
    for (int i = 0; i < transform.ChildCount(); ++i) engine::Destroy(&transform.GetChild(i)->GetGameObject());
}

engine::Transform* ShopManager::getProtoParent(engine::Transform& transform) {
    engine::Transform* top = &transform;
    while (top->Parent() != nullptr) top = top->Parent();
    // A transform without a parent is its own top.
    return top;
}

}  // namespace game::items_shop
