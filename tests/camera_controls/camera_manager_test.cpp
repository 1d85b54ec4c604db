#include "camera_controls/camera/camera_manager.h"

#include <gtest/gtest.h>

#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/scripted_input.h"

namespace game::camera_controls {
namespace {

TEST(CameraManager, ItsFrameStepFillsTheInputSlotsEveryFrame) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("GameCamera");
    root.AddComponent<CameraManager>();
    engine::GameObject& input = engine::GameObject::Create("CameraInput");
    input.GetTransform().SetParent(&root.GetTransform(), false);
    input.AddComponent<ThirdPersonInput>();
    InputManager& slots = input.AddComponent<InputManager>();
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.HoldButton("Sprint", 2);
    world.Step();
    EXPECT_TRUE(slots.GetInput(InputType::Sprint, false));
    world.Step(2);
    EXPECT_FALSE(slots.GetInput(InputType::Sprint, true));  // refilled with the release
}

}  // namespace
}  // namespace game::camera_controls
