/*
 * Checks how the fire control borrows the look axes from the look pad. Both pads write the same
 * two axis names, so the switcher has to keep one of them disabled at any time: a press swaps the
 * pads and holds Aim and Fire, and letting go, losing focus or being switched off swaps them back.
 * Scripted fingers drive the scene and the results are read from the pads' enabled flags and the
 * shared Controls state. The last test covers the parts the switcher needs before it stays
 * enabled.
 */
#include <gtest/gtest.h>

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/look_controls_switcher.h"
#include "camera_controls/input/touch_pad.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/scripted_input.h"
#include "tests/camera_controls/hud.h"

namespace game::camera_controls {
namespace {

// The look pad on the right half and the fire control (aim pad) beside it, under one parent.
struct FireControlScene {
    TouchPad* look = nullptr;
    JoyPad* aim = nullptr;
    LookControlsSwitcher* fire = nullptr;

    FireControlScene() {
        engine::GameObject& hud = MakeHud();
        engine::GameObject& controls =
            engine::UiFactory::CreateRect("Controls", hud, {0, 0}, {1920, 1080}).GetGameObject();
        // Positions count from the centre of the canvas, so this pad covers x 960 to 1920 and y
        // 400 to 1080 in screen pixels.
        engine::Image& lookArea = engine::UiFactory::CreateImage("LookPad", controls, {480, 200}, {960, 680});
        look = &lookArea.GetGameObject().AddComponentWith<TouchPad>([](TouchPad& p) {
            p.HorizontalAxisName = "Horizontal_R";
            p.VerticalAxisName = "Vertical_R";
        });
        // The centre is at screen (960 + 700, 540 - 340) = (1660, 200), the point that the tests
        // press. The area ends at y 350, below the look pad, so a press lands on one of them.
        StickRig rig = MakeStickRig(controls, "Fire", {700, -340}, {300, 300});
        engine::GameObject& fireObject = rig.area->GetGameObject();
        aim = &fireObject.AddComponentWith<JoyPad>([&](JoyPad& p) {
            p.Thumb = &rig.thumb->GetGameObject();
            p.Base = &rig.base->GetGameObject();
            p.HorizontalAxisName = "Horizontal_R";
            p.VerticalAxisName = "Vertical_R";
            p.SetEnabled(false);  // the on-foot panel opens with the aim pad off
        });
        ButtonHandler& handler = fireObject.AddComponent<ButtonHandler>();
        // The look pad is left unset here because the switcher finds it under the same parent; the
        // aim pad and the handler are not searched for and must be given.
        fire = &fireObject.AddComponentWith<LookControlsSwitcher>([&](LookControlsSwitcher& s) {
            s.JoyPad = aim;
            s.ButtonHandler = &handler;
        });
    }
};

TEST(LookControlsSwitcher, TheFireControlTakesTheLookAxesWhileHeldAndGivesThemBack) {
    // The capture is made before the world, so errors logged while the scene is being built count
    // too.
    engine::LogCapture log;
    engine::World world;
    FireControlScene scene;
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({1300, 700}, 1);  // a finger looking around
    script.Drag({1300, 700}, {1350, 700}, 3, 1, 1);
    world.Step(3);
    // The look pad must own the axis before the handover, or the checks after it would prove
    // little.
    ASSERT_GT(Controls::GetAxis("Horizontal_R"), 0.0f);

    script.Press({1660, 200}, 2);  // the thumb on the fire control
    world.Step();
    // Finger 1 has not been lifted, yet its pad gives up the axes as soon as the thumb lands.
    EXPECT_FALSE(scene.look->Enabled());
    EXPECT_TRUE(scene.aim->Enabled());
    // The aim pad takes over the press that enabled it, so the thumb need not be lifted and put
    // down again.
    EXPECT_TRUE(scene.aim->Dragging());
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(Controls::GetButton("Fire"));
    EXPECT_TRUE(Controls::GetButtonDown("Fire"));

    script.Drag({1660, 200}, {1660, 260}, 1, 2);  // aiming steers the look axes now
    world.Step();
    // The thumb moved 60 pixels straight up from the pad's centre, which is enough for full
    // deflection.
    EXPECT_NEAR(Controls::GetAxis("Vertical_R"), 1.0f, 1e-5);

    // Finger 2 alone is lifted; finger 1 stays down while the look pad is switched back on.
    script.Release(2);
    world.Step();
    EXPECT_TRUE(scene.look->Enabled());
    EXPECT_FALSE(scene.aim->Enabled());
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);  // never two owners of one axis
}

TEST(LookControlsSwitcher, LosingFocusOrSwitchingOffReleasesAimAndFire) {
    for (bool pause : {true, false}) {
        engine::World world;
        FireControlScene scene;
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        script.Press({1660, 200});
        world.Step();
        ASSERT_TRUE(Controls::GetButton("Fire"));
        // No step follows either branch: the buttons must be released inside the call, since an
        // inactive object would get no later frame to do it in.
        if (pause)
            world.SetApplicationPaused(true);
        else
            scene.fire->GetGameObject().SetActive(false);
        EXPECT_FALSE(Controls::GetButton("Fire"));
        EXPECT_FALSE(Controls::GetButton("Aim"));
        EXPECT_TRUE(scene.look->Enabled());
    }
}

TEST(LookControlsSwitcher, MissingPartsSwitchItOff) {
    {
        // Each block has its own capture, so messages from one case cannot satisfy or spoil the
        // checks of the other.
        engine::LogCapture log;
        engine::World world;
        engine::GameObject& lonely = engine::UiFactory::CreateImage("Fire", MakeHud()).GetGameObject();
        LookControlsSwitcher& fire = lonely.AddComponent<LookControlsSwitcher>();
        EXPECT_FALSE(fire.Enabled());
        // All three lines are expected together, so the check must go on after the first missing
        // part.
        for (const char* line : {"Can't find TouchPad", "Can't find JoyPad", "Can't find ButtonHandler"}) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, line)) << line;
        }
    }
    {
        // The look pad is found beside it; the aim pad and the handler must be set, even when
        // they sit on the same object.
        engine::LogCapture log;
        engine::World world;
        engine::GameObject& hud = MakeHud();
        engine::UiFactory::CreateImage("LookPad", hud).GetGameObject().AddComponent<TouchPad>();
        engine::GameObject& object = engine::UiFactory::CreateImage("Fire", hud).GetGameObject();
        object.AddComponentWith<JoyPad>([](JoyPad& p) { p.SetEnabled(false); });
        object.AddComponent<ButtonHandler>();
        LookControlsSwitcher& fire = object.AddComponent<LookControlsSwitcher>();
        // One part found out of three is not enough to stay enabled.
        EXPECT_FALSE(fire.Enabled());
        EXPECT_TRUE(static_cast<bool>(fire.TouchPad));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Can't find TouchPad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find JoyPad"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find ButtonHandler"));
    }
}

}  // namespace
}  // namespace game::camera_controls
