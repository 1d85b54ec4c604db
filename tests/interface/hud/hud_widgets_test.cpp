/*
 * Checks five pieces of the HUD: the money and experience read-outs, the tip, the wanted row and
 * the danger flash. Each test builds a fresh HudWorld, with a canvas to draw on and a wallet, and
 * attaches the widget to it by hand. The read-outs and the wanted row are checked right after they
 * are enabled, without a frame in between, so they must draw themselves at that moment. The tip
 * and the flash depend on time and are checked by running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/factions/player_relations.h"
#include "city/factions/relation_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/current_relations_view.h"
#include "interface/hud/danger_indicator.h"
#include "interface/hud/player_info_display.h"
#include "interface/hud/ui_descriptor.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::interface {
namespace {

using player::PlayerInfoManager;
using player::PlayerInfoType;

struct HudWorld {
    engine::World world;
    // Created by its initializer, so the world has to be declared above it: members are built in
    // the order of declaration.
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Game").GetGameObject();

    HudWorld() { engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>(); }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so a
    // product such as 173.99999 gives 174 and not 173.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

// The wallet read-out: its prefix and the short number form, on enabling and on each change,
// and its limit reported.
TEST(PlayerIntInfoDisplay, ItFollowsItsCounterAndReportsItsLimit) {
    HudWorld w;
    PlayerInfoManager::SetMoney(25000);
    engine::Text& text = engine::UiFactory::CreateText("Money", w.canvas, "");
    int maxima = 0;
    // The money is already set when the display is added, so the first text has to come from
    // enabling, not from a change.
    text.GetGameObject().AddComponentWith<PlayerIntInfoDisplay>([&](PlayerIntInfoDisplay& d) {
        d.InfoType = PlayerInfoType::Money;
        d.TextLink.Reset(&text);
        d.m_Prefix = "$";
        d.OnMax = [&] { ++maxima; };
    });
    EXPECT_EQ(text.GetText(), "$25k");
    w.world.Step();
    PlayerInfoManager::SetMoney(500);
    EXPECT_EQ(text.GetText(), "$500");
    EXPECT_EQ(maxima, 0);
    // Reaching the limit exactly is enough to report it; the smaller amounts before it must not.
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue);
    EXPECT_EQ(maxima, 1);
}

// The experience read-out: a truncated percentage, or what the player has over what the level
// needs, and the slider up to that need.
TEST(PlayerExperienceDisplay, ItShowsThePercentOrTheAmountOfTheNextLevel) {
    struct Case {
        const char* name;
        bool showPercent;
        int experience;
        const char* text;
    };
    // 459 of 1000 is 45.9%, which separates cutting off from rounding: rounding would show 46%.
    const Case cases[] = {
        {"a percentage", true, 450, "EXP: 45%"},
        {"a truncated percentage", true, 459, "EXP: 45%"},
        {"the amounts", false, 450, "Exp: 450/1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudWorld w;
        // A first level of 1000 experience.
        engine::GameObject::Create("Levels").AddComponentWith<player::LevelManager>(
            [](player::LevelManager& levels) { levels.percentOfExpForNextLevel = 0; });
        // The level manager and the experience must both be there before the display is added,
        // since the checks below run without a frame in between.
        PlayerInfoManager::SetExperience(c.experience);
        engine::Text& text = engine::UiFactory::CreateText("Exp", w.canvas, "");
        auto& slider = engine::UiFactory::CreateImage("Bar", w.canvas).GetGameObject().AddComponent<engine::Slider>();
        text.GetGameObject().AddComponentWith<PlayerExperienceDisplay>([&](PlayerExperienceDisplay& d) {
            d.TextLink.Reset(&text);
            d.SliderLink.Reset(&slider);
            d.showPercent = c.showPercent;
        });
        EXPECT_EQ(text.GetText(), c.text);
        EXPECT_EQ(slider.MaxValue(), 1000);
        EXPECT_EQ(slider.Value(), static_cast<float>(c.experience));
    }
}

// The tip opens beside its widget towards the screen's centre, touching it at a corner, and
// closes after its seconds of real time, also while play is paused.
TEST(UIDescriptor, TheTipOpensTowardsTheCentreAndClosesInRealTime) {
    struct Case {
        const char* name;
        engine::Vector2 widget;  // from the screen's centre
        float right;             // +1 right of the widget, -1 left
        float up;
    };
    const Case cases[] = {
        {"lower right", {500, -300}, -1, 1},
        {"lower left", {-500, -300}, 1, 1},
        {"upper right", {500, 300}, -1, -1},
        {"upper left", {-500, 300}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudWorld w;
        engine::RectTransform& widget = engine::UiFactory::CreateRect("Tile", w.canvas, c.widget, {100, 50});
        engine::GameObject& container =
            engine::UiFactory::CreateRect("Tip", w.canvas, {0, 0}, {200, 80}).GetGameObject();
        engine::Text& text = engine::UiFactory::CreateText("TipText", container, "");
        auto& tip = container.AddComponentWith<UIDescriptor>([&](UIDescriptor& d) {
            d.Container.Reset(&container);
            d.DescriptionText.Reset(&text);
        });
        // Stops the game's clock before the tip opens. If the tip counted scaled time, it would
        // never close here.
        engine::Time::SetTimeScale(0);
        tip.ShowInfo(widget, "Shield (00:59)", 3);
        EXPECT_TRUE(container.ActiveSelf());
        EXPECT_EQ(text.GetText(), "Shield (00:59)");
        const engine::Rect at = container.GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Rect of = widget.ScreenRect();
        // Centres are compared, so touching at a corner means half of both sizes: 100 / 2 + 200 /
        // 2 = 150 across and 50 / 2 + 80 / 2 = 65 up or down. A smaller distance would be an
        // overlap, a larger one a gap.
        EXPECT_FLOAT_EQ(at.x + at.width / 2 - (of.x + of.width / 2), c.right * 150);
        EXPECT_FLOAT_EQ(at.y + at.height / 2 - (of.y + of.height / 2), c.up * 65);
        // 174 frames leave the tip just short of its 3 s; the 12 after them bring it to 3.1 s.
        w.Seconds(2.9f);
        EXPECT_TRUE(container.ActiveSelf());
        w.Seconds(0.2f);
        EXPECT_FALSE(container.ActiveSelf());
    }
}

// The wanted row: each image takes its colour while the standing with the police is below its
// threshold.
TEST(CurrentRelationsView, EachImageColoursBelowItsThreshold) {
    struct Case {
        const char* name;
        float police;
        std::vector<bool> coloured;
    };
    // The thresholds are -2, -4 and -6, and the standing must be strictly below one to count. At
    // -2.5 the first image is coloured. At exactly -4 the second still isn't, while -7 is below
    // all three.
    const Case cases[] = {
        {"no trouble", 0, {false, false, false}},
        {"one star", -2.5f, {true, false, false}},
        {"on a threshold", -4, {true, false, false}},
        {"three stars", -7, {true, true, true}},
    };
    const engine::Color red{1, 0, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudWorld w;
        auto relations = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, c.police}}, std::vector<city::NpcRelations>{});
        engine::GameObject& row = engine::UiFactory::CreateRect("Wanted", w.canvas).GetGameObject();
        // The row stays inactive while the relations, thresholds and images are filled in.
        // Switching it on afterwards lets the view start with everything in place.
        row.SetActive(false);
        std::vector<engine::Image*> stars;
        auto& view = row.AddComponent<CurrentRelationsView>();
        view.m_RelationManager = relations;
        for (float threshold : {-2.0f, -4.0f, -6.0f}) {
            engine::Image& star = engine::UiFactory::CreateImage("Star", row);
            stars.push_back(&star);
            view.m_RelationViews.push_back({engine::Ref<engine::Image>(&star), threshold, red});
        }
        row.SetActive(true);
        for (size_t i = 0; i < stars.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(stars[i]->color == red, c.coloured[i]);
            // Not being red isn't enough: an image above its threshold has to carry the view's
            // normal colour.
            if (!c.coloured[i]) {
                EXPECT_EQ(stars[i]->color, view.m_NormalColor);
            }
        }
    }
}

// The danger flash pulses its panel between the two alphas, each way over its duration, while
// active; without an image it says what it needs.
TEST(DangerIndicator, ThePanelPulsesWhileActive) {
    HudWorld w;
    engine::Image& panel = engine::UiFactory::CreateImage("DangerPanel", w.canvas);
    auto& flash =
        w.canvas.AddComponentWith<DangerIndicator>([&](DangerIndicator& d) { d.Panel.Reset(&panel.GetGameObject()); });
    // Adding the indicator hides its panel, so nothing flashes until it is activated.
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(DangerIndicator::Instance(), &flash);
    flash.Activate();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    // 4.5 s of 1 s fades: out, in, out, in.
    int lows = 0;
    int highs = 0;
    // Says which end was reached last. It flips only near the opposite end, so several frames
    // close to one end count as one low or one high.
    bool high = true;
    // 270 frames are 4.5 s. Lows fall at about 1 s and 3 s and highs at 2 s and 4 s; the spare
    // half second lets the last one be counted without reaching a third low.
    for (int frame = 0; frame < 270; ++frame) {
        w.world.Step();
        const float alpha = panel.color.a;
        ASSERT_GE(alpha, 0.0f);
        ASSERT_LE(alpha, 1.0f);
        // The small margins are there because a frame need not land exactly on 0 or 1.
        if (high && alpha < 0.02f) {
            ++lows;
            high = false;
        } else if (!high && alpha > 0.98f) {
            ++highs;
            high = true;
        }
    }
    EXPECT_EQ(lows, 2);
    EXPECT_EQ(highs, 2);
    flash.Deactivate();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    engine::LogCapture log;
    // This indicator has no panel at all, so it must log what it needs, and it must not take the
    // instance over from the first.
    engine::GameObject::Create("Second").AddComponent<DangerIndicator>();
    EXPECT_TRUE(log.Contains("Set panel for danger indicator and check that panel have component 'Image'"));
    EXPECT_EQ(DangerIndicator::Instance(), &flash) << "the first one stays the one";
}

}  // namespace
}  // namespace game::interface
