#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "items_shop/items/game_item.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
namespace game::interface {
class BuyButtonView;
class ShopDialogPanel;
}  // namespace game::interface

namespace game::items_shop {

class ExtendedExchangeController;
class ShopCategory;
class ShopItem;

// The in-city shop. It owns the two ownership tables of what the player has (and how many of a
// stackable item), decides whether an item may be bought and what it costs, takes the payment,
// and grants: Give is the one operation by which any item is acquired, used without payment by
// quests, weapons, pickups, boosters and tutorials. It drives the shop screen's selection and
// buttons and tells listeners when the screen opens and closes. The tables live with the World,
// across scene loads; one shop lives in the city scene.
class ShopManager : public engine::Behaviour {
public:
    static constexpr const char* BoughtItemsKeys = "BoughtItemsKeys";
    static constexpr const char* GemsBoughtItemsKeys = "GemsBoughtItemsKeys";
    static constexpr const char* BIKeysArrayName = BoughtItemsKeys;
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsBoughtItemsValues = "GemsBoughtItemsValues";

    using Table = std::map<int32_t, int32_t>;

    // The screen's widgets.
    struct ShopLinks {
        engine::Ref<engine::GameObject> Categories;
        engine::Ref<engine::GameObject> Elements;
        engine::Ref<engine::GameObject> EquipButton;
        engine::Ref<engine::Text> EquipButtonLabel;
        engine::Ref<interface::BuyButtonView> BuySelectedItemButton;
        engine::Ref<interface::BuyButtonView> BuySelectedItemAmmoButton;
        engine::Ref<engine::GameObject> DialogPanelPlaceholder;
        std::vector<engine::Ref<interface::ShopDialogPanel>> DialogPanelPrefabs;
        engine::Ref<engine::Image> Background;
        engine::Ref<engine::GameObject> ResetVehicleButton;
    };
    // The screen's shared pictures, texts and colours.
    struct Icons {
        std::string Money = "icon_money";
        engine::Color MoneyColor{1, 1, 1, 1};
        std::string Gems = "icon_gems";
        engine::Color GemColor{1, 1, 1, 1};
        std::string Equip = "EQUIP";
        std::string Unequip = "UNEQUIP";
        std::string LockedSlotSprite = "LockedSlot";
        engine::Color ShopCategoryOn{1, 1, 1, 1};
        engine::Color ShopCategoryOff{0.6f, 0.6f, 0.6f, 1};
        engine::Color ShopItemOn{1, 1, 1, 1};
        engine::Vector3 ShopItemBackScaleOn{1.1f, 1.1f, 1};
        engine::Color ShopItemOff{0.6f, 0.6f, 0.6f, 1};
        engine::Vector3 ShopItemBackScaleOff{1, 1, 1};
        engine::Color AvailablePriceColor{1, 1, 1, 1};
        engine::Color NotAvailablePriceColor{1, 0, 0, 1};
    };

    using Behaviour::Behaviour;

    // The registered shop, else the scene's one (which is then registered), else null.
    static ShopManager* Instance();
    static ShopManager* InstanceOrNull();
    static bool InstanceExists();
    // The shop screen is showing (its categories are active in the hierarchy).
    static bool IsOpen();
    // The ownership tables: item ID to count, by the currency of the item's price.
    static Table& BoughtItemsCoins();
    static Table& BoughtItemsGems();
    // The grants made while the World lives: item ID to the times it was granted (the summary
    // reads them).
    static const Table& Grants();

    // ---- Set-up ----
    // Once: the catalogue, the equipment manager and its loadout, the abilities, the ownership
    // tables, the sales, then the screen's index.
    void Init();

    // ---- Ownership ----
    // The item's ID is in the table of its currency.
    bool BoughtAlredy(const GameItem* item) const;
    bool BoughtAlredy(int32_t id) const;
    // The owned count in the gem or money table, 0 when absent (the tables load first).
    int32_t GetBIValue(int32_t id, bool inGems);
    // Sets the count in the money table and saves the tables.
    void SetBIValue(int32_t id, int32_t value);
    void DeleteFromBI(int32_t id, bool fromGems);
    void SaveBI();
    void SavePlayerInfo();
    // Each table rebuilt from its keys and the values at the same index; keys without a value
    // are logged and left out.
    void LoadBI();
    // The progress reset: the stored key arrays (money, and unless coinsOnly gems) and the
    // tables in memory, so no later save writes the old ones back.
    static void ClearBI(bool coinsOnly);

    // ---- Buying ----
    // Owned: another stack while it stays strictly under MaxAmount (0: no limit); not owned:
    // the level and VIP requirements, then the item's own rule.
    bool ItemAvailableForBuy(const GameItem* item) const;
    // The wallet holds the shown price in the item's currency.
    bool EnoughMoneyToBuyItem(const GameItem* item) const;
    // The one price rule, price + (sale / -100) x price in single precision: the shown and
    // checked price truncates it, the charge rounds it to the nearest (halves to even).
    static int32_t ItemPrice(const GameItem& item, bool charged);
    // Pays and grants; an item it may not buy is refused (logged, nothing charged), and short
    // money opens the exchange for a money-priced one.
    void Buy(GameItem* item);
    void BuySelectedItem();
    void BuyWeaponAmmoItem();
    // The grant: a stack more (an owned single item is left alone, no cap otherwise), the equip
    // step when it equips at once, the item's purchase hook, the tables saved. A pack already
    // being granted further up is not granted again, so a pack holding itself or a cycle of
    // packs grants each item once.
    void Give(GameItem* item, bool onBuy);

    // ---- Equipping ----
    // A null item is the selected one; equipOnly false toggles it.
    void Equip(GameItem* item, bool equipOnly);
    void Equip() { Equip(nullptr, false); }
    bool ItemAvailableForEquip(const GameItem* item) const;

    // ---- The screen ----
    void SelectItem(ShopItem* entry);
    void ChangeCategory(ShopCategory* category);
    void UpdateInfo();
    void ManageBuyButton(interface::BuyButtonView* view, ShopItem* entry);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    // Opened and closed by the shop screen.
    void Enable();
    void Disable();
    // The money exchange set to the missing money, completing the purchase when it is done.
    void ActivateMoneyPanel(bool value, GameItem* itemToBuy);
    void ActivateVipPanel(bool value);
    void ActivateLevelPanel(bool value);
    void OpenDialogPanel(GameItem* item);
    void CloseDialogPanel();
    // The widgets' index: each category under its header's kind, with its entries.
    void FillShopStuffDictionary();

    // ---- Catalogue queries over the screen's index ----
    std::vector<ShopCategory*> GetShopCategores() const;
    bool GetShopItem(int32_t id, ShopItem*& entry, ShopCategory*& category) const;
    // The first entry of the kind whose item is a T matching the parameters, or null.
    template <class T>
    T* GetShopItemByType(ItemsTypes type, const GameItem::Parametrs& parametrs, ShopCategory** category = nullptr,
                         ShopItem** entry = nullptr) const {
        return dynamic_cast<T*>(FindByType(type, parametrs, category, entry, [](const GameItem* item) {
            return dynamic_cast<const T*>(item) != nullptr;
        }));
    }
    void GetShopItemsByVip(std::vector<ShopItem*>& list, int vipLevel) const;
    void GetShopItemsByLevel(std::vector<ShopItem*>& list, int playerLvl) const;
    ShopCategory* GetFirstCategory() const;
    static ShopItem* GetFirstItemInCategory(const ShopCategory* category);

    // ---- Widget helpers ----
    static void FixPanelRect(engine::Transform& transform);
    static void ClearPlaceholder(engine::Transform& transform);
    static engine::Transform* getProtoParent(engine::Transform& transform);

    bool ShowDebug = false;
    ShopLinks Links;
    Icons ShopIcons;
    engine::Ref<ExtendedExchangeController> BuyMoneyPanel;
    engine::Ref<engine::GameObject> BuyVipPanel;
    engine::Ref<engine::GameObject> BuyLevelPanel;
    engine::Event<> ShopOpeningEvent;
    engine::Event<> ShopCloseningEvent;

    bool inited = false;
    bool selected = false;
    engine::Ref<interface::ShopDialogPanel> currDialogPanel;
    engine::Ref<ShopCategory> ActiveCategory;
    engine::Ref<ShopItem> CurrentSelectedItem;
    engine::Ref<ShopItem> CurrentSelectedAmmoItem;
    // Each kind's categories in the screen's order, each with its entries.
    struct CategoryEntries {
        engine::Ref<ShopCategory> Category;
        std::vector<engine::Ref<ShopItem>> Items;
    };
    std::map<ItemsTypes, std::vector<CategoryEntries>> ShopStuff;

protected:
    void Awake() override;
    // Play begins: the ability slots are filled from the loadout and switched on.
    void Start() override;

private:
    static Table& TableOf(const GameItem& item);
    GameItem* FindByType(ItemsTypes type, const GameItem::Parametrs& parametrs, ShopCategory** category,
                         ShopItem** entry, bool (*isKind)(const GameItem*)) const;

    // The packs whose grant is running, innermost last.
    std::vector<int32_t> packsGiving;
};

}  // namespace game::items_shop
