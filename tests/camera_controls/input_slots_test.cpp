/*
 * Checks the path from the virtual input registry through the preset component and its filters to
 * the slots that callers read with a default. Values are put into the registry or scripted, a
 * world step fills the slots, and a read returns the slot or, when it has not been filled, the
 * caller's default. Tests therefore pass a default that differs from the expected value wherever
 * the two could be confused. The filter classes are also tested directly, without a world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/position_filter.h"
#include "camera_controls/input/third_person_input.h"
#include "core/utilities/input_filter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/scripted_input.h"
#include "tests/camera_controls/slot_driver.h"

namespace game::camera_controls {
namespace {

using engine::Vector2;

struct InputScene {
    InputManager* manager = nullptr;

    InputScene() {
        engine::GameObject& object = engine::GameObject::Create("CameraInput");
        // The preset component is added before the manager, so it is already on the object when
        // the manager arrives.
        object.AddComponent<ThirdPersonInput>();
        manager = &object.AddComponent<InputManager>();
        object.AddComponent<SlotDriver>();
    }
};

TEST(InputFilter, ASteadyStickDecaysToExactlyZeroOnTheNinthRestFrame) {
    engine::World world;
    InputScene scene;
    engine::VirtualInput& registry = engine::VirtualInput::Current();
    registry.SetAxis("Horizontal", 1);
    // Twelve frames are more than the nine samples that are averaged, so the whole history is 1
    // before the stick is let go.
    world.Step(12);
    EXPECT_FLOAT_EQ(scene.manager->GetInput(InputType::Move, Vector2{9, 9}).x, 1.0f);

    registry.SetAxis("Horizontal", 0);
    const float approx[] = {0.596f, 0.353f, 0.208f, 0.121f, 0.068f, 0.037f, 0.018f, 0.0068f};
    double all = 0;
    // The sum of the nine weights 1, 0.6, 0.36 and so on down to 0.6 to the eighth, about 2.475.
    for (int i = 0; i <= 8; ++i) all += std::pow(0.6, i);
    for (int k = 1; k <= 8; ++k) {
        world.Step();
        double tail = 0;
        // After k rest frames the k newest samples are 0, so the weights from k to 8 are what is
        // left. For k = 1 that is 1.475 / 2.475, or 0.596.
        for (int i = k; i <= 8; ++i) tail += std::pow(0.6, i);
        const float x = scene.manager->GetInput(InputType::Move, Vector2{9, 9}).x;
        EXPECT_NEAR(x, tail / all, 1e-5) << "rest frame " << k;
        EXPECT_NEAR(x, approx[k - 1], 0.001) << "rest frame " << k;
    }
    world.Step();
    // The ninth rest frame pushes the last 1 out of the average, so the result is compared with
    // exact zero and not with a tolerance.
    EXPECT_EQ(scene.manager->GetInput(InputType::Move, Vector2{9, 9}).x, 0.0f);
}

TEST(InputFilter, OddWeightsAndResets) {
    InputFilter zeroWeight(4, 0);  // pow(0, 0) is 1: the newest sample alone decides
    zeroWeight.AddSample({0.5f, -1});
    EXPECT_EQ(zeroWeight.GetValue(), (Vector2{0.5f, -1}));

    InputFilter filter(3, 0.5f);
    filter.AddSample({1, 0});
    filter.Reset({2, 2});  // samples only; the value stays
    // A filter made with 3 averages two samples with weights 1 and 0.5, so a single {1, 0} gives 1
    // / 1.5 = 2/3. By the same count a filter made with 1 averages none.
    EXPECT_EQ(filter.GetValue(), (Vector2{2.0f / 3.0f, 0}));
    EXPECT_EQ(filter.GetSamples(), (std::vector<Vector2>{{2, 2}, {2, 2}, {2, 2}}));

    PositionFilter position(3, 0.5f);
    position.Reset({1, 2, 3});  // takes the value at once
    EXPECT_EQ(position.GetValue(), (engine::Vector3{1, 2, 3}));

    InputFilter single(1, 0.6f);  // nothing to average: stays at its value
    single.AddSample({1, 1});
    EXPECT_EQ(single.GetValue(), (Vector2{0, 0}));
}

TEST(InputManager, SlotsFollowTheRegistryEachFrame) {
    engine::World world;
    InputScene scene;
    // Before the first fill every read is the caller's default.
    EXPECT_TRUE(scene.manager->GetInput(InputType::Fire, true));
    EXPECT_EQ(scene.manager->GetInput(InputType::Rotate, Vector2{7, 7}), (Vector2{7, 7}));

    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.PressButton("Fire");
    script.PressButton("Jab");
    script.PressButton("Action");
    script.SetAxis("Horizontal_R", 0.25f);
    script.SetAxis("Vertical_R", -0.5f);
    world.Step();
    EXPECT_TRUE(scene.manager->GetInput(InputType::Fire, false));
    // The slot and the button have different names here: pressing Jab is what sets MeleeArm.
    EXPECT_TRUE(scene.manager->GetInput(InputType::MeleeArm, false));
    EXPECT_TRUE(scene.manager->GetInput(InputType::Action, false));
    // Jump was not pressed, and false against a default of true shows that its slot was filled all
    // the same.
    EXPECT_FALSE(scene.manager->GetInput(InputType::Jump, true));
    EXPECT_EQ(scene.manager->GetInput(InputType::Rotate, Vector2{}), (Vector2{0.25f, -0.5f}));  // no lag

    world.Step(3);  // a held button stays set: slots carry the held state, not the edge
    EXPECT_TRUE(scene.manager->GetInput(InputType::Fire, false));
    // This preset leaves these slots unfilled even after several frames, so callers get their own
    // default for them.
    for (InputType never :
         {InputType::Pan, InputType::Zoom, InputType::Die, InputType::WaypointPos, InputType::InputLast}) {
        EXPECT_FALSE(scene.manager->GetInput(never).Valid);
    }
    script.ReleaseButton("Fire");
    world.Step();
    EXPECT_FALSE(scene.manager->GetInput(InputType::Fire, true));
}

TEST(InputManager, ADeafGroupReadsDefaultsFromTheNextFrameOn) {
    engine::World world;
    InputScene scene;
    engine::VirtualInput::Current().SetButtonDown("Fire");
    engine::VirtualInput::Current().SetAxis("Vertical", 1);
    // Enough frames for the filtered Move value to settle at 1, which the check after the group
    // change relies on.
    world.Step(12);
    ASSERT_TRUE(scene.manager->GetInput(InputType::Fire, false));

    scene.manager->EnableInputGroup(InputGroup::Character, false);
    EXPECT_TRUE(scene.manager->GetInput(InputType::Fire, false));  // this frame's value stands
    world.Step();
    EXPECT_FALSE(scene.manager->GetInput(InputType::Fire, false));                 // held, but deaf
    EXPECT_FLOAT_EQ(scene.manager->GetInput(InputType::Move, Vector2{}).y, 1.0f);  // Move is CameraMove's

    scene.manager->EnableInputGroup(InputGroup::None, false);  // changes nothing
    scene.manager->EnableInputGroup(InputGroup::Character, true);
    world.Step();
    // Fire has been down in the registry the whole time, so it comes back without a new press.
    EXPECT_TRUE(scene.manager->GetInput(InputType::Fire, false));
}

TEST(InputManager, WithoutAMatchingPresetNothingIsFilled) {
    engine::World world;
    engine::GameObject& object = engine::GameObject::Create("CameraInput");
    object.AddComponent<ThirdPersonInput>();
    // The preset asked for is Custom while the object carries just the third-person one, so no
    // current preset is chosen and the pressed Jump does not reach its slot.
    InputManager& manager = object.AddComponentWith<InputManager>(
        [](InputManager& m) { m.InputPreset = camera_controls::InputPreset::Custom; });
    object.AddComponent<SlotDriver>();
    engine::VirtualInput::Current().SetButtonDown("Jump");
    world.Step(2);
    EXPECT_EQ(manager.GetInputPresetCurrent(), nullptr);
    EXPECT_FALSE(manager.GetInput(InputType::Jump, false));
}

TEST(InputManager, InstanceIsMadeOnceWhenTheSceneHasNone) {
    engine::World world;
    InputManager& first = InputManager::Instance();
    EXPECT_EQ(first.GetGameObject().Name(), "CameraInput");
    EXPECT_EQ(&InputManager::Instance(), &first);
    EXPECT_EQ(engine::FindObjectsOfType<InputManager>().size(), 1u);
    // The new manager's slots start enabled, before any frame has run.
    EXPECT_TRUE(first.GetInput(InputType::Fire).Enabled);
}

}  // namespace
}  // namespace game::camera_controls
