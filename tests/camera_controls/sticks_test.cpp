/*
 * Plays scripted fingers over small HUD scenes and checks what the touch widgets send to the named
 * axes. A test builds a World, then the HUD and widget, usually queues finger moves on the world's
 * ScriptedInput, and steps frames before it reads the result. Queued moves play out during
 * World::Step, so the step counts are part of the expectations. The last argument of Drag and
 * Release holds the move back by that many frames. The figures rest on a 1920 by 1080 screen and a
 * stick range of 100 px.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/third_person_input.h"
#include "camera_controls/input/touch_pad.h"
#include "core/scenes/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/scripted_input.h"
#include "tests/camera_controls/hud.h"
#include "tests/camera_controls/slot_driver.h"

namespace game::camera_controls {
namespace {

using engine::Vector2;

// Thumb and Base are set in the setup callback, so the stick has them from the start. They point
// at scene objects, so a temporary rig will do as the argument.
Joystick& AddJoystick(const StickRig& rig) {
    return rig.area->GetGameObject().AddComponentWith<Joystick>([&](Joystick& j) {
        j.Thumb = &rig.thumb->GetGameObject();
        j.Base = &rig.base->GetGameObject();
    });
}

// The axes and the drawn thumb are limited differently. Each axis is its own offset / 100 cut to
// -1..1, while the thumb is held within 100 px of the base. For (60, 90) the length is about 108,
// so the thumb stops at 100 px, yet the axes stay 0.6 and 0.9.
TEST(Joystick, DragSendsTheOffsetClampedToTheSquareWhileTheThumbStaysOnTheCircle) {
    struct Case {
        Vector2 offset;
        Vector2 axes;
        float thumbDistance;
    };
    const Case cases[] = {
        {{150, 0}, {1.0f, 0}, 100},
        {{60, 90}, {0.6f, 0.9f}, 100},
        {{-30, -40}, {-0.3f, -0.4f}, 50},
    };
    for (const Case& c : cases) {
        engine::World world;
        StickRig rig = MakeStickRig(MakeHud(), "MoveStick", {-560, 0}, {800, 1080});
        AddJoystick(rig);
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        const Vector2 landing{300, 500};  // off the base: the stick jumps to the finger
        script.Press(landing);
        script.Drag(landing, landing + c.offset, 4, 0, 1);
        world.Step(6);
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), c.axes.x, 1e-5);
        EXPECT_NEAR(Controls::GetAxis("Vertical"), c.axes.y, 1e-5);
        EXPECT_NEAR(glm::length(WorldOf(*rig.thumb) - WorldOf(*rig.base)), c.thumbDistance, 1e-3);
        EXPECT_NEAR(WorldOf(*rig.base).x, landing.x, 1e-3);

        // Letting go must undo both effects: the axes return to exactly zero, and the stick
        // returns to x 400, the screen centre at 960 less the rig's offset of 560.
        script.Release();
        world.Step(2);
        EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
        EXPECT_EQ(Controls::GetAxis("Vertical"), 0.0f);
        EXPECT_NEAR(WorldOf(*rig.base).x, 400, 1e-3);  // back at its start
        EXPECT_NEAR(WorldOf(*rig.thumb).x, 400, 1e-3);
    }
}

// SlotDriver has to be on the camera object: the stick only feeds the axes, and it is the call to
// GameUpdate each frame that carries them into the Move slot.
TEST(Joystick, AFingerOnTheStickReachesTheMoveSlotThroughThePadFilter) {
    engine::World world;
    engine::GameObject& camera = engine::GameObject::Create("CameraInput");
    camera.AddComponent<ThirdPersonInput>();
    InputManager& input = camera.AddComponent<InputManager>();
    camera.AddComponent<SlotDriver>();
    StickRig rig = MakeStickRig(MakeHud(), "MoveStick", {-560, 0}, {800, 1080});
    AddJoystick(rig);
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({400, 540});
    // 160 px is past the 100 px range, so the axis reaches its full 1 and a smaller slot value
    // must come from the filter.
    script.Drag({400, 540}, {400, 700}, 2, 0, 1);
    world.Step(3);
    const float early = input.GetInput(InputType::Move, Vector2{}).y;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);  // smoothed: the stick's full push arrives over frames
    world.Step(10);
    EXPECT_NEAR(input.GetInput(InputType::Move, Vector2{}).y, 1.0f, 1e-5);
}

// Enabling a stick registers its axes and disabling removes them. The first stick must be off
// before the second is added, so that the second gets the names and the first is refused on its
// return.
TEST(Joystick, AxesComeAndGoWithTheStickAndANameIsNeverShared) {
    engine::LogCapture log;
    engine::World world;
    engine::GameObject& hud = MakeHud();
    Joystick& stick = AddJoystick(MakeStickRig(hud, "MoveStick", {-560, 0}, {800, 1080}));
    engine::VirtualInput& registry = engine::VirtualInput::Current();
    EXPECT_TRUE(registry.AxisExists("Horizontal"));
    stick.SetEnabled(false);
    EXPECT_FALSE(registry.AxisExists("Horizontal"));
    EXPECT_FALSE(registry.AxisExists("Vertical"));

    Joystick& bike = AddJoystick(MakeStickRig(hud, "BikeStick", {0, 0}, {300, 300}));
    stick.SetEnabled(true);  // arriving while another holds the names: refused
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is already a virtual axis named Horizontal registered."));
    EXPECT_TRUE(bike.HorizontalVirtualAxis()->Registered());
    EXPECT_FALSE(stick.HorizontalVirtualAxis()->Registered());
}

// A name made by a plain read may be replaced by a widget without an error. The drag then shows
// the takeover is complete: 100 px on a 100 px range is read back as 1 through that name.
TEST(Joystick, AStickSwitchedOnAfterTheGameReadItsAxisTakesTheNameOver) {
    engine::LogCapture log;
    engine::World world;
    engine::GameObject& hud = MakeHud();
    StickRig rig = MakeStickRig(hud, "MoveStick", {-560, 0}, {800, 1080});
    Joystick& stick = AddJoystick(rig);
    stick.SetEnabled(false);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f);  // the read registers the name
    stick.SetEnabled(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(stick.HorizontalVirtualAxis()->Registered());
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({300, 500});
    script.Drag({300, 500}, {400, 500}, 4, 0, 1);
    world.Step(6);
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 1.0f, 1e-5);
    // A name a widget holds is still refused to a second one.
    Joystick& bike = AddJoystick(MakeStickRig(hud, "BikeStick", {0, 0}, {300, 300}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is already a virtual axis named Horizontal registered."));
    EXPECT_FALSE(bike.HorizontalVirtualAxis()->Registered());
    EXPECT_TRUE(stick.HorizontalVirtualAxis()->Registered());
}

TEST(Joystick, OneAxisOnlyLeavesTheOtherDirectionAlone) {
    engine::World world;
    StickRig rig = MakeStickRig(MakeHud(), "Throttle", {-560, 0}, {800, 1080});
    rig.area->GetGameObject().AddComponentWith<Joystick>([&](Joystick& j) {
        j.Thumb = &rig.thumb->GetGameObject();
        j.Base = &rig.base->GetGameObject();
        j.axesToUse = AxisOption::OnlyVertical;
    });
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({400, 540});
    script.Drag({400, 540}, {480, 590}, 3, 0, 1);
    world.Step(5);
    EXPECT_FALSE(engine::VirtualInput::Current().AxisExists("Horizontal"));
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 0.5f, 1e-5);
    EXPECT_NEAR(WorldOf(*rig.thumb).x, 400, 1e-3);  // the unused direction keeps the base's place
}

TEST(Joystick, ItsDebugLineNeedsTheGameManagersSwitchToo) {
    // DebugLog is on in both passes, so the manager's switch alone decides whether the line
    // appears.
    for (bool showDebugs : {false, true}) {
        engine::LogCapture log;
        engine::World world;
        core::GameManager::SetShowDebugs(showDebugs);
        StickRig rig = MakeStickRig(MakeHud(), "MoveStick", {-560, 0}, {800, 1080});
        rig.area->GetGameObject().AddComponentWith<Joystick>([&](Joystick& j) {
            j.Thumb = &rig.thumb->GetGameObject();
            j.Base = &rig.base->GetGameObject();
            j.DebugLog = true;
        });
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        script.Press({400, 540});
        script.Drag({400, 540}, {460, 540}, 1, 0, 1);
        world.Step(3);
        EXPECT_EQ(log.Contains("60.000 0.000 -> 0.600 0.000 -> 0.600 0.000"), showDebugs);
    }
}

// Both directions divide the pixels moved in a frame by the screen width: 19.2 / 1920 = 0.01.
// Dividing the downward move by the height of 1080 would give about -0.018 instead.
TEST(TouchPad, LookStyleSendsTheMotionSinceTheLastFrameOverTheLargerScreenSide) {
    engine::World world;
    engine::Image& area = engine::UiFactory::CreateImage("LookPad", MakeHud(), {480, 0}, {960, 1080});
    area.GetGameObject().AddComponentWith<TouchPad>([](TouchPad& p) {
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
    });
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({1400, 500});
    script.Drag({1400, 500}, {1419.2f, 500}, 1, 0, 2);
    world.Step(2);
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.0f);
    world.Step();
    EXPECT_NEAR(Controls::GetAxis("Horizontal_R"), 0.01f, 1e-6);
    EXPECT_EQ(Controls::GetAxis("Vertical_R"), 0.0f);
    world.Step();  // the finger rests
    EXPECT_EQ(Controls::GetAxis("Horizontal_R"), 0.0f);

    script.Drag({1419.2f, 500}, {1419.2f, 480.8f}, 1);
    script.Release(0, 1);
    world.Step();
    EXPECT_NEAR(Controls::GetAxis("Vertical_R"), -0.01f, 1e-6);
    world.Step();
    EXPECT_EQ(Controls::GetAxis("Vertical_R"), 0.0f);
}

// Build this after the World, as its pointers refer to objects that live there. The limit is a
// fraction of the stick's range, and 0 means no dead zone.
struct AimPadScene {
    StickRig rig;
    JoyPad* pad = nullptr;

    explicit AimPadScene(float limit = 0, bool usePad = true) {
        rig = MakeCornerRig(MakeHud(), "AimPad", {900, 700});
        pad = &rig.area->GetGameObject().AddComponentWith<JoyPad>([&](JoyPad& p) {
            p.Thumb = &rig.thumb->GetGameObject();
            p.Base = &rig.base->GetGameObject();
            p.JoySensitivityLimit = limit;
            p.UsePad = usePad;
        });
    }
};

// A finger that moved in this frame gives the unit vector of its motion; one at rest gives its
// offset from the base over 100 px. The move of (30, 40) has length 50, hence 0.6 and 0.8, then
// 0.3 and 0.4.
TEST(JoyPad, AMovingFingerGivesItsDirectionAndARestingOneTheStickValue) {
    engine::World world;
    AimPadScene scene;
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({1500, 300});
    world.Step(2);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f);

    script.Drag({1500, 300}, {1530, 340}, 1);
    world.Step();
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.6f, 1e-5);  // a unit vector, whatever the speed
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 0.8f, 1e-5);
    world.Step();
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.3f, 1e-5);  // at rest: 30 of 100 px off the base
    EXPECT_NEAR(Controls::GetAxis("Vertical"), 0.4f, 1e-5);

    script.Drag({1530, 340}, {1830, 340}, 1);  // far past the range: the base trails the thumb
    // The second step is the resting one. In the moving frame the direction is purely horizontal,
    // which would read 1; at rest the total offset of (330, 40) gives about 0.993.
    world.Step(2);
    EXPECT_NEAR(glm::length(WorldOf(*scene.rig.thumb) - WorldOf(*scene.rig.base)), 100, 1e-2);
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 330.0f / glm::length(Vector2{330, 40}), 1e-3);

    script.Release();
    world.Step();
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(scene.pad->Dragging());
}

// Offsets up to the limit give zero, and the rest is stretched so that the output starts from 0 at
// the edge. With a limit of 0.2, 60 px give (0.6 - 0.2) / (1 - 0.2) = 0.5, and 20 px still give 0.
TEST(JoyPad, TheDeadZoneIsAFractionOfTheRange) {
    const std::pair<float, float> cases[] = {{15, 0}, {20, 0}, {60, 0.5f}, {100, 1}, {140, 1}};
    for (const auto& [offset, expected] : cases) {
        engine::World world;
        AimPadScene scene(0.2f, false);
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        script.Press({1500, 300});
        script.Drag({1500, 300}, {1500 - offset, 300}, 2, 0, 1);
        world.Step(5);
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), -expected, 1e-5) << offset << " px";
    }
}

// The base keeps 100 px from the screen edges: x is cut from 1900 to 1920 - 100 = 1820, and y is
// raised from 20 to 100.
TEST(JoyPad, TheBaseStaysOnScreen) {
    engine::World world;
    AimPadScene scene;
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Press({1900, 20});  // a corner press: the ring cannot sit around the finger
    world.Step(2);
    const engine::Vector3 base = WorldOf(*scene.rig.base);
    EXPECT_NEAR(base.x, 1820, 1e-3);
    EXPECT_NEAR(base.y, 100, 1e-3);
}

}  // namespace
}  // namespace game::camera_controls
