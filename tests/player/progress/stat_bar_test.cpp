/*
 * Drives the player's stat bars and the upgrade screen through their components and reads back
 * texts, fills, sprites and active flags. The bar tests build single bars with MakeBar and change
 * them directly. For the upgrade tests, UpgradeWorld adds a wallet and an inactive screen to a
 * hero; the screen builds its tabs and rows once a test activates it. A click then runs from the
 * button through the screen to the wallet, the stored stat level and the hero's body, and back to
 * the row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "interface/panels/tab_view_controller.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stat_bar.h"
#include "player/progress/stat_group_button.h"
#include "player/progress/stat_icon.h"
#include "player/progress/stat_item_view.h"
#include "player/progress/stats_manager.h"
#include "player/progress/upgrade_manager.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

// A bar whose maximum the scene left at 0.
class BarWithoutMax : public StatBar {
public:
    using StatBar::StatBar;
    // Writes the inherited field directly, which gives the test a bar with no maximum whatever the
    // bar starts with.
    void ClearMax() { max = 0; }
};

// A bar on a slider, with a text and a blinking child.
BarWithoutMax& MakeBar(const std::string& prefix, engine::Text** text = nullptr) {
    engine::GameObject& g = engine::GameObject::Create("Bar");
    g.AddComponent<engine::Slider>();
    engine::GameObject& blink = engine::GameObject::Create("Blink");
    // The blink is a child of the bar, while the text is an object of its own that the bar reaches
    // by reference.
    blink.GetTransform().SetParent(&g.GetTransform());
    blink.AddComponent<engine::Image>();
    blink.AddComponent<engine::Animator>();
    engine::Text& t = engine::GameObject::Create("Text").AddComponent<engine::Text>();
    if (text != nullptr) *text = &t;
    // Prefix and text are handed over in the set-up callback, as part of adding the component.
    return g.AddComponentWith<BarWithoutMax>([&](BarWithoutMax& b) {
        b.prefix = prefix;
        b.displayText.Reset(&t);
    });
}

TEST(StatBars, TheValueIsClampedToAPositiveMaximumAndTheTextFollowsItsLayers) {
    struct Case {
        const char* name;
        const char* prefix;
        float max, value;
        float shown, fill;
        const char* text;
    };
    // Without a maximum nothing is clamped and the fill stays 0, which avoids dividing by it. The
    // fraction is dropped before the fill is worked out: 50.7 of 200 shows 50 and fills 50/200, or
    // 0.25. An armour bar at 0 shows no text at all.
    const Case cases[] = {
        {"no maximum", "", 0, 150, 150, 0, "150/0"},
        {"above the maximum", "", 100, 150, 100, 1, "100/100"},
        {"a fraction", "HP ", 200, 50.7f, 50, 0.25f, "HP 50/200"},
        {"empty armour", "Armor", 100, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        BarWithoutMax& bar = MakeBar(c.prefix);
        // Done before Setup, so that no earlier maximum is left when Setup is given 0.
        if (c.max == 0) bar.ClearMax();
        bar.Setup(c.max, c.value);
        EXPECT_FLOAT_EQ(bar.Current(), c.shown);
        EXPECT_FLOAT_EQ(bar.GetGameObject().GetComponent<engine::Slider>()->Value(), c.fill);
        EXPECT_EQ(bar.DisplayedText(), c.text);
    }
    engine::World world;
    StatBar& armour = MakeBar("Armor");
    StatBar& health = MakeBar("");
    // While the layer on top has something left, the bar beneath keeps its text empty so the two
    // do not overlap.
    health.topLayer.Reset(&armour);
    armour.Setup(100, 30);
    health.Setup(100, 80);
    EXPECT_EQ(health.DisplayedText(), "");  // the armour above it speaks
    armour.SetCurrent(0);
    // The value is unchanged, but setting it makes the health bar work out its text again now that
    // the armour is empty.
    health.SetCurrent(80);
    EXPECT_EQ(health.DisplayedText(), "80/100");
}

TEST(StatBars, ABlinkAskedWhileHiddenFiresWhenTheBarIsShownAgain) {
    engine::World world;
    StatBar& bar = MakeBar("");
    world.Step();
    bar.OnChanged(-5);
    EXPECT_EQ(bar.BlinkCount(), 1);
    bar.GetGameObject().SetActive(false);
    // The request is remembered and not counted while the bar is hidden. Showing the bar fires it
    // once and takes the count from 1 to 2.
    bar.BlinkRed();
    EXPECT_EQ(bar.BlinkCount(), 1);
    bar.GetGameObject().SetActive(true);
    EXPECT_EQ(bar.BlinkCount(), 2);
    // With the flag off, a loss that would otherwise blink leaves the count alone.
    bar.DoBlink = false;
    bar.OnChanged(-5);
    EXPECT_EQ(bar.BlinkCount(), 2);
}

// The upgrade screen over the hero's stats: two tabs (health and stamina; armour), with tab
// and row templates.
struct UpgradeWorld {
    // Declared first because the constructor creates everything else in this hero's world. The
    // pointers below own nothing and are valid as long as that world is.
    HeroWorld hero;
    PlayerInfoManager* wallet = nullptr;
    UpgradeManager* screen = nullptr;
    engine::Transform* rows = nullptr;

    UpgradeWorld() {
        wallet = &engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        // The factory runs for each tab the screen creates, so each one gets its own button and
        // background.
        hero.world.prefabs.Register("TabButton", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("TabButton");
            auto& b = g.AddComponent<StatGroupButton>();
            b.m_Button.Reset(&g.AddComponent<engine::Button>());
            b.m_Background.Reset(&g.AddComponent<engine::Image>());
            return g;
        });
        hero.world.prefabs.Register("Row", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Row");
            auto& row = g.AddComponent<StatItemView>();
            // The raise button sits on a child object, so it can be hidden while its row stays
            // visible.
            engine::GameObject& raise = engine::GameObject::Create("Raise");
            raise.GetTransform().SetParent(&g.GetTransform());
            row.m_RaiseButton.Reset(&raise.AddComponent<engine::Button>());
            // Six images match the six values of a stat. The first value needs no raise, so a stat
            // at its top level lights five of them.
            for (int i = 0; i < 6; ++i) {
                engine::GameObject& pip = engine::GameObject::Create("Pip");
                pip.GetTransform().SetParent(&g.GetTransform());
                row.levels.emplace_back(&pip.AddComponent<engine::Image>());
            }
            return g;
        });
        engine::GameObject& object = engine::GameObject::Create("Upgrades");
        // Inactive until a test turns it on, so points and stat levels can be set before the
        // screen reads them.
        object.SetActive(false);
        engine::GameObject& tabs = engine::GameObject::Create("Tabs");
        rows = &engine::GameObject::Create("Rows").GetTransform();
        screen = &object.AddComponentWith<UpgradeManager>([&](UpgradeManager& m) {
            m.unlockedSprite = "pip_on";
            // The order here fixes the indices used in the tests: group 0 has health as row 0 and
            // stamina as row 1, and group 1 has armour alone.
            m.m_StatGroups = {std::make_shared<UpgradeGroup>(
                                  std::vector<StatsList>{StatsList::Health, StatsList::Stamina}, "", "Body"),
                              std::make_shared<UpgradeGroup>(std::vector<StatsList>{StatsList::Armor}, "", "Armour")};
            // The screen works on the hero's own upgrade table, so both look up the same values.
            m.m_StatList = hero.body->stats.upgradeValues;
            m.m_TabController.Reset(&tabs.AddComponent<interface::TabViewController>());
            m.m_StatGroupButtonObject = engine::Prefab{"TabButton"};
            m.m_TabButtonHolder.Reset(&tabs.GetTransform());
            m.m_StatItemViewObject = engine::Prefab{"Row"};
            m.m_ContentHolder.Reset(&rows->GetTransform());
        });
    }
    // Usable once the screen is active and has filled its records. An index past the end throws
    // instead of reading a wrong row.
    StatItemView* Row(int i) { return screen->m_Records.at(static_cast<size_t>(i)).first.Get(); }
    bool RaiseShown(int i) { return Row(i)->m_RaiseButton->GetGameObject().ActiveSelf(); }
    // Counts images by sprite name, so it depends on unlockedSprite being set to the same
    // "pip_on".
    int Pips(int i) {
        int on = 0;
        for (auto& pip : Row(i)->levels) on += pip->Sprite() == "pip_on" ? 1 : 0;
        return on;
    }
};

TEST(UpgradeScreen, ARaiseSpendsOnePointRaisesOneLevelAndRefillsHealthAndStamina) {
    UpgradeWorld w;
    w.wallet->SetInfoValue(PlayerInfoType::UpgradePoints, 1);
    StatsManager::SaveStat(StatsList::Stamina, 5);  // the last of its 6 values
    w.screen->GetGameObject().SetActive(true);
    ASSERT_EQ(w.screen->m_Records.size(), 2u);
    EXPECT_TRUE(w.RaiseShown(0));
    EXPECT_FALSE(w.RaiseShown(1));  // at its top level
    EXPECT_EQ(w.Pips(0), 0);
    EXPECT_EQ(w.Pips(1), 5);

    // Without regeneration, a full health bar after the click can only come from the raise.
    w.hero.body->Health.RegenPerSecond = 0;
    // Both stats are lowered first, since a refill could not be seen on full ones.
    w.hero.body->Health.Change(-40);
    w.hero.body->stats.stamina.Change(-30);
    w.Row(0)->m_RaiseButton->onClick.Invoke();
    EXPECT_EQ(w.wallet->GetInfoValue(PlayerInfoType::UpgradePoints), 0);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_FLOAT_EQ(w.hero.body->Health.Current, w.hero.body->Health.Max);
    EXPECT_GE(w.hero.body->Health.Max, 125);
    EXPECT_FLOAT_EQ(w.hero.body->stats.stamina.Current, w.hero.body->stats.stamina.Max);
    EXPECT_EQ(w.Pips(0), 1);
    EXPECT_FALSE(w.RaiseShown(0));  // no points left
    // Calls the screen directly, past the hidden button. With no points left the method itself
    // must refuse, so the level stays 1.
    w.screen->RaiseStat(*w.screen->m_Records[0].second);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);

    w.wallet->SetInfoValue(PlayerInfoType::UpgradePoints, 2);  // the screen hears the points
    EXPECT_TRUE(w.RaiseShown(0));
}

TEST(UpgradeScreen, ATabRebuildsTheRowsOfItsGroupOnly) {
    UpgradeWorld w;
    w.screen->GetGameObject().SetActive(true);
    engine::Transform& tabs = *w.screen->m_TabButtonHolder.Get();
    ASSERT_EQ(tabs.ChildCount(), 2);
    EXPECT_EQ(w.rows->ChildCount(), 2);
    // The second tab holds one stat. The two old rows must be gone as soon as the click returns,
    // since no step runs before they are counted.
    tabs.GetChild(1)->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(w.screen->m_CurrentGroup, 1);
    EXPECT_EQ(w.rows->ChildCount(), 1);
    // Stops the test here if the count is wrong, because the next line reads the first record.
    ASSERT_EQ(w.screen->m_Records.size(), 1u);
    EXPECT_EQ(w.screen->m_Records[0].second->stat, StatsList::Armor);
    EXPECT_EQ(w.screen->m_TabController->m_CurrentTab, 1);
}

}  // namespace
}  // namespace game::player::testing
