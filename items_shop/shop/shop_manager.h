#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::items_shop {

class GameItem;

// The in-city shop: the two ownership tables of what the player has (and how many of a
// stackable item), and the grant operation by which any item is acquired. (So far the tables
// and the grant; the shop screen, prices and purchases come with the shop screen.)
class ShopManager : public engine::Behaviour {
public:
    static constexpr const char* BoughtItemsKeys = "BoughtItemsKeys";
    static constexpr const char* GemsBoughtItemsKeys = "GemsBoughtItemsKeys";
    static constexpr const char* BIKeysArrayName = BoughtItemsKeys;
    static constexpr const char* BIValuesArrayName = "BoughtItemsValues";
    static constexpr const char* GemsBoughtItemsValues = "GemsBoughtItemsValues";

    using Table = std::map<int32_t, int32_t>;

    using Behaviour::Behaviour;

    // The registered shop, else the scene's one (which is then registered), else null.
    static ShopManager* Instance();
    static ShopManager* InstanceOrNull();
    static bool InstanceExists();
    // The shop screen is showing.
    static bool IsOpen();
    // The ownership tables; they live with the World, across scene loads.
    static Table& BoughtItemsCoins();
    static Table& BoughtItemsGems();

    // Once: the catalogue and the equipment manager, then the ownership tables.
    void Init();
    // The item's ID is in the table of its currency.
    bool BoughtAlredy(const GameItem* item) const;
    bool BoughtAlredy(int32_t id) const;
    // The owned count in the gem or money table, 0 when absent (the tables load first).
    int32_t GetBIValue(int32_t id, bool inGems);
    // Sets the count in the money table and saves the tables.
    void SetBIValue(int32_t id, int32_t value);
    void DeleteFromBI(int32_t id, bool fromGems);
    void SaveBI();
    void LoadBI();
    // Grant without payment: the item's count grows by a stack (an owned single item is left
    // as it is), it is equipped when it equips at once, its purchase hook runs, the tables save.
    void Give(GameItem* item, bool onBuy);

    // Clears the stored bought-item key arrays (money, and unless coinsOnly gems); a table is
    // loaded from its keys, so the value arrays can stay.
    static void ClearBI(bool coinsOnly);

    // The shop's shared pictures.
    struct Icons {
        std::string LockedSlotSprite = "LockedSlot";
    };

    bool ShowDebug = false;
    Icons ShopIcons;
    // The object whose children are the category buttons: active while the shop shows.
    engine::Ref<engine::GameObject> Categories;
    bool inited = false;

protected:
    void Awake() override;
    // Play begins: the ability slots are filled from the loadout and switched on.
    void Start() override;

private:
    static Table& TableOf(const GameItem& item);
};

}  // namespace game::items_shop
