/*
 * Checks how the main menu places its two play buttons from numbers in the settings store. Each
 * case writes the settings, builds a canvas with three buttons at known places, adds the screen
 * component and runs one world step. It then reads back which buttons are active and their x
 * positions. The settings are written before the screen exists, so the component cannot start with
 * old values.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "frontend/menu/main_menu_screen.h"

namespace game::frontend {
namespace {

// The play buttons as the scene places them: free play on the left, the mission on the right.
constexpr float kFreeX = -300;
constexpr float kMissionX = 300;

TEST(MainMenuScreen, ThePlayButtonsAreLaidOutByTheTwoNumbers) {
    struct Case {
        const char* name;
        int hide;
        int swap;
        // Set in the last case alone, which expects the same result as the first.
        int disableMissions;
        bool freeShown;
        bool missionShown;
        float freeX;
        float missionX;
    };
    // Hiding is applied before the exchange. With hide 2 and swap 1, free play first moves from
    // -300 to 300, and exchanging 300 with 300 then changes nothing. With hide 0 and swap 1 the
    // two really trade places, giving free play 300 and the mission -300.
    const Case cases[] = {
        {"both shown", 0, 0, 0, true, true, kFreeX, kMissionX},
        {"free play hidden", 1, 0, 0, false, true, kFreeX, kMissionX},
        {"the stored default 3: free play in the mission's place", 3, 0, 0, true, false, kMissionX, kMissionX},
        {"2 is like 3", 2, 0, 0, true, false, kMissionX, kMissionX},
        {"moved, then exchanged: both at the mission's place", 2, 1, 0, true, false, kMissionX, kMissionX},
        {"both shown and exchanged", 0, 1, 0, true, true, kMissionX, kFreeX},
        {"missions switched off has no lasting effect", 0, 0, 1, true, true, kFreeX, kMissionX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Settings::SetInt("cf_hide_mode_game_play", c.hide);
        engine::Settings::SetInt("cf_swap_position_mode_game_play", c.swap);
        engine::Settings::SetInt("disable_extra_mission", c.disableMissions);
        engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas").GetGameObject();
        engine::GameObject& screen = engine::UiFactory::CreateRect("MainMenuScreen", canvas).GetGameObject();
        MainMenuScreen::Buttons b;
        b.btnFreeMode = &engine::UiFactory::CreateButton("FreeModeButton", screen, {kFreeX, -380}, {300, 110});
        b.btnMission = &engine::UiFactory::CreateButton("MissionButton", screen, {kMissionX, -380}, {300, 110});
        b.btnShop = &engine::UiFactory::CreateButton("ShopButton", screen, {0, 0}, {300, 110});
        // The buttons are handed over in the callback, so the component already has them when the
        // step below runs.
        screen.AddComponentWith<MainMenuScreen>([&](MainMenuScreen& m) { m.buttons = b; });
        world.Step();
        // The shop button is created active and must be hidden whatever the numbers say.
        EXPECT_FALSE(b.btnShop->GetGameObject().ActiveSelf());
        EXPECT_EQ(b.btnFreeMode->GetGameObject().ActiveSelf(), c.freeShown);
        EXPECT_EQ(b.btnMission->GetGameObject().ActiveSelf(), c.missionShown);
        // A button's position is checked even when it is hidden: in the cases with hide 2 or 3 the
        // mission button keeps its own place while free play sits on the same spot.
        EXPECT_FLOAT_EQ(b.btnFreeMode->GetTransform().LocalPosition().x, c.freeX);
        EXPECT_FLOAT_EQ(b.btnMission->GetTransform().LocalPosition().x, c.missionX);
    }
}

}  // namespace
}  // namespace game::frontend
