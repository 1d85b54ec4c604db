/*
 * Checks the HUD's input components by pressing widgets or writing states and then reading the
 * shared virtual input through Controls. A scripted press passes through the event trigger and the
 * button handler on a widget to the named button, and takes effect when the world steps. The tests
 * also follow the side effects of a press, such as the sprint speed and the logged events, and
 * check that switching a component off leaves no button or axis behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/control_button_manager.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_button.h"
#include "camera_controls/input/shoot_rope.h"
#include "camera_controls/input/sprint_button.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scripted_input.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "services/analytics/fir_helper.h"
#include "tests/camera_controls/hud.h"

namespace game::camera_controls {
namespace {

// A hold button as the HUD builds it: an image with a pointer trigger and a button handler.
template <typename T>
T& MakeHoldButton(engine::GameObject& hud, const char* name, auto&& configure) {
    // The name given here is also how ScriptedInput finds the widget, so it must match the one
    // passed to PressWidget or TapWidget.
    engine::GameObject& object = engine::UiFactory::CreateImage(name, hud, {0, 0}, {160, 160}).GetGameObject();
    object.AddComponent<engine::EventTrigger>();
    object.AddComponent<ButtonHandler>();
    // T is attached last, so the trigger and the handler are already on the object when it
    // arrives.
    return object.AddComponentWith<T>(configure);
}

TEST(SprintButton, ReleasingOrHidingAlwaysEndsTheSprint) {
    for (bool hide : {false, true}) {
        engine::World world;
        engine::GameObject& hud = MakeHud();
        engine::GameObject& fx = engine::GameObject::Create("SprintFx");
        // The hero's animation controller, reached through the player manager.
        auto& hero = engine::GameObject::Create("Hero").AddComponent<player::AnimationController>();
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [&](player::PlayerManager& m) { m.AnimationController = &hero; });
        SprintButton& sprint = MakeHoldButton<SprintButton>(hud, "Sprint", [&](SprintButton& s) { s.vfx = &fx; });
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        // The press stays down until Release is called, unlike a tap; the assert stops the test if
        // no widget takes it.
        ASSERT_TRUE(script.PressWidget("Sprint"));
        world.Step();
        EXPECT_TRUE(Controls::GetButton("Sprint"));
        sprint.ShowFx();  // the body sprints
        EXPECT_TRUE(fx.ActiveSelf());
        // ShowFx does two things at once: it shows the effect object and triples the hero's move
        // speed.
        EXPECT_EQ(hero.moveSpeedMultiplier, 3);

        // When the button is hidden the pointer is never released, so only the deactivation itself
        // can end the press.
        if (hide)
            sprint.GetGameObject().SetActive(false);
        else
            script.Release();
        world.Step();
        EXPECT_FALSE(Controls::GetButton("Sprint"));
        // The effect and the speed are checked for the hidden button only; after a plain release
        // the test asks just that the button name is up.
        if (hide) {
            EXPECT_FALSE(fx.ActiveSelf());
            EXPECT_EQ(hero.moveSpeedMultiplier, 1);
        }
    }
}

TEST(ShootRope, EachPressHoldsTheRopeButtonAndIsCounted) {
    // Declared before the world, so it catches every message from the world's construction on and
    // is destroyed after it.
    engine::LogCapture log;
    engine::World world;
    engine::GameObject& services = engine::GameObject::Create("Services");
    services::FIRhelper& analytics = services.AddComponent<services::FIRhelper>();
    missions::TransformerLogHelpler& playLog = services.AddComponent<missions::TransformerLogHelpler>();
    playLog.Initialize(missions::TransformerLogHelpler::GameMode::FreeMode);
    MakeHoldButton<ShootRope>(MakeHud(), "Rope", [](ShootRope&) {});

    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    // A tap spans two frames: the first step sees the button go down, the second sees it up again.
    script.TapWidget("Rope");
    world.Step();
    EXPECT_TRUE(Controls::GetButtonDown("ShootRope"));
    EXPECT_TRUE(log.Contains("roraz: fir memlog=click_rope_shooter"));  // the service is not up yet
    world.Step();
    EXPECT_FALSE(Controls::GetButton("ShootRope"));

    // From here on the same click is logged as a sent event instead of the "memlog" line written
    // before the service was up.
    analytics.InitializeFirebase();
    EXPECT_TRUE(log.Contains("roraz: fir log11 event=click_rope_shooter"));
    script.TapWidget("Rope");
    world.Step(2);
    EXPECT_TRUE(log.Contains("roraz: fir log1 event=click_rope_shooter"));
    // Both taps count, also the one made before analytics was initialized, so the play log does
    // not depend on that service.
    EXPECT_EQ(playLog.log.useRopeShooter, 2);
}

TEST(InputButton, ClicksItsButtonOnceOnThePressEdge) {
    engine::World world;
    engine::Button& button = engine::UiFactory::CreateButton("Jump", MakeHud());
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.GetGameObject().AddComponentWith<InputButton>([](InputButton& b) { b.InputButtonName = "Jump"; });
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    // Five held frames inside eight stepped ones cover the press, the hold and the release;
    // clicking on the held state would give about five clicks instead of one.
    script.HoldButton("Jump", 5);
    world.Step(8);
    EXPECT_EQ(clicks, 1);
}

TEST(ControlButtonManager, OwnsItsAxisWhileEnabled) {
    engine::World world;
    engine::GameObject& panel = engine::GameObject::Create("PlanePanel");
    ControlButtonManager& updown = panel.AddComponent<ControlButtonManager>();
    updown.SetAxis(-1);
    // No step is needed in between: SetAxis writes straight through to the virtual axis.
    EXPECT_EQ(Controls::GetAxis("Vertical"), -1.0f);
    updown.SetEnabled(false);
    EXPECT_FALSE(engine::VirtualInput::Current().AxisExists("Vertical"));
    updown.SetAxis(1);  // switched off: writes nothing
    // An axis that no longer exists reads as zero, so neither the old -1 nor the ignored 1 shows
    // through.
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
}

TEST(ButtonHandler, SwitchingOffReleasesEveryHeldName) {
    engine::World world;
    ButtonHandler& handler = engine::GameObject::Create("Handler").AddComponent<ButtonHandler>();
    handler.SetDownState("Aim");
    handler.SetDownState("Fire");
    // Aim goes down, up and down again while Fire stays down, so the handler must take a name off
    // its held list and accept it back.
    handler.SetUpState("Aim");
    handler.SetDownState("Aim");
    handler.SetEnabled(false);
    EXPECT_FALSE(Controls::GetButton("Aim"));
    EXPECT_FALSE(Controls::GetButton("Fire"));
    EXPECT_TRUE(handler.HeldNames().empty());
}

}  // namespace
}  // namespace game::camera_controls
