/*
 * Drives the static PlayerAbilityManager against a small catalogue and checks which abilities are
 * switched on or off and what the stored loadout holds afterwards. Each test first builds its own
 * AbilityWorld, which creates the items and sets up the items manager over them. A test then
 * either writes ids into the current loadout and loads it, or adds and removes abilities directly.
 * Results are read from the counters in CountingAbility, from the slot lists and from the loadout
 * as read back from storage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/heroes/player_ability_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "items_shop/items/game_item_ability.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"

namespace game::combat::testing {
namespace {

using items_shop::GameItemAbility;
using items_shop::Loadout;
using items_shop::PlayerStoreProfile;

// An ability that counts how often it is switched on and off.
class CountingAbility : public GameItemAbility {
public:
    using GameItemAbility::GameItemAbility;
    void Enable() override { ++enabled; }
    void Disable() override { ++disabled; }
    int enabled = 0;
    int disabled = 0;
};

// A catalogue of three active abilities (ids 11 to 13) and two passive ones (21, 22).
struct AbilityWorld {
    // A member, so it is built before the constructor body makes its static GameObject::Create
    // calls.
    engine::World world;
    // Plain pointers that are not deleted here; the abilities sit on the game objects made in the
    // constructor.
    std::vector<CountingAbility*> items;

    AbilityWorld() {
        engine::GameObject& catalogue = engine::GameObject::Create("Catalogue");
        for (int id : {11, 12, 13, 21, 22}) {
            engine::GameObject& g = engine::GameObject::Create("Ability" + std::to_string(id));
            g.GetTransform().SetParent(&catalogue.GetTransform(), false);
            items.push_back(&g.AddComponentWith<CountingAbility>([&](CountingAbility& a) {
                a.ID = id;
                a.IsActive = id < 20;
            }));
        }
        // Comes after the loop, so all five abilities are already children of the catalogue when
        // Init runs.
        catalogue.AddComponent<items_shop::ItemsManager>().Init();
    }
    // Throws on an unknown id, so a mistyped number in a test fails clearly instead of yielding a
    // null reference.
    CountingAbility& Item(int id) {
        for (CountingAbility* a : items)
            if (a->ID == id) return *a;
        throw std::out_of_range("no item");
    }
    // Loads from storage before copying, so the caller compares what was saved and not what was
    // merely left in memory.
    static Loadout Stored() {
        PlayerStoreProfile::LoadLoadout();
        return PlayerStoreProfile::CurrentLoadout();
    }
};

TEST(PlayerAbilities, TheLoadoutFillsOnlyItsNamedSlotsAndPlayBeginsWithThemOn) {
    AbilityWorld w;
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout();
    // The position is the slot and 0 means empty: {0, 12, 0} puts ability 12 in slot 1 and leaves
    // slots 0 and 2 free.
    loadout.ActiveSuperpowers = {0, 12, 0};
    loadout.PasiveSuperpowers = {0, 0, 0, 0, 22};
    PlayerAbilityManager::LoadAbilities();
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[0].Get(), nullptr);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[1].Get(), &w.Item(12));
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[2].Get(), nullptr);
    EXPECT_EQ(PlayerAbilityManager::PasiveAbilities()[4].Get(), &w.Item(22));
    EXPECT_EQ(w.Item(12).enabled, 0);  // loading switches nothing on
    PlayerAbilityManager::EnableEbilities();
    EXPECT_EQ(w.Item(12).enabled, 1);
    EXPECT_EQ(w.Item(22).enabled, 1);
    EXPECT_EQ(w.Item(11).enabled, 0);
    EXPECT_EQ(PlayerAbilityManager::GetSlotIndex(w.Item(22)), 4);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(w.Item(21)));
}

TEST(PlayerAbilities, AddingDisplacesTheSlotsAbilityAndRemovingSavesEitherWay) {
    AbilityWorld w;
    PlayerAbilityManager::AddAbility(w.Item(21), 4);
    PlayerAbilityManager::AddAbility(w.Item(22), 4);
    EXPECT_EQ(w.Item(21).disabled, 1);
    EXPECT_EQ(w.Item(22).enabled, 1);
    EXPECT_EQ(AbilityWorld::Stored().PasiveSuperpowers, (std::vector<int32_t>{0, 0, 0, 0, 22}));

    // The same ability in two slots: removing it empties the first only.
    PlayerAbilityManager::AddAbility(w.Item(11), 0);
    PlayerAbilityManager::AddAbility(w.Item(11), 2);
    PlayerAbilityManager::RemoveAbility(w.Item(11));
    EXPECT_EQ(AbilityWorld::Stored().ActiveSuperpowers, (std::vector<int32_t>{0, 0, 11}));
    // Removing what is not equipped changes nothing but still stores the loadout.
    PlayerStoreProfile::ClearLoadout();
    // Only the profile was cleared; the manager still holds 11 in slot 2, so the save made by this
    // call writes {0, 0, 11} back.
    PlayerAbilityManager::RemoveAbility(w.Item(13));
    EXPECT_EQ(w.Item(13).disabled, 0);
    EXPECT_EQ(AbilityWorld::Stored().ActiveSuperpowers, (std::vector<int32_t>{0, 0, 11}));
}

TEST(PlayerAbilities, SlotNumbersOutOfRangeAreLoggedAndIgnored) {
    AbilityWorld w;
    struct Case {
        int id;
        int slot;
    };
    // Active slots run from 0 to 2 and passive ones from 0 to 4, so 3 and 5 are each one past the
    // end.
    for (const Case& c : {Case{11, 3}, Case{11, -1}, Case{21, 5}}) {
        // Made anew in each pass, so the single error counted belongs to this case alone.
        engine::LogCapture log;
        PlayerAbilityManager::AddAbility(w.Item(c.id), c.slot);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.id << " in " << c.slot;
        EXPECT_EQ(w.Item(c.id).enabled, 0);
    }
    // A stored loadout longer than the slots: the extra entry is logged, the rest loaded.
    PlayerStoreProfile::CurrentLoadout().ActiveSuperpowers = {11, 0, 0, 12};
    engine::LogCapture log;
    PlayerAbilityManager::LoadAbilities();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities()[0].Get(), &w.Item(11));
}

TEST(PlayerAbilities, ASkinStaysOnWhileAnotherEquippedAbilityListsIt) {
    AbilityWorld w;
    engine::GameObject& g = engine::GameObject::Create("Cape");
    auto& cape = g.AddComponent<items_shop::GameItemSkin>();
    w.Item(11).RelatedSkins.emplace_back(&cape);
    w.Item(21).RelatedSkins.emplace_back(&cape);
    PlayerAbilityManager::AddAbility(w.Item(11), 0);
    // The ability passed in is left out of the search: 11 lists the cape itself, yet the cape may
    // go until 21 is equipped too.
    EXPECT_TRUE(PlayerAbilityManager::SkinCanBeRemoved(cape, &w.Item(11)));
    PlayerAbilityManager::AddAbility(w.Item(21), 1);
    EXPECT_FALSE(PlayerAbilityManager::SkinCanBeRemoved(cape, &w.Item(11)));
}

}  // namespace
}  // namespace game::combat::testing
