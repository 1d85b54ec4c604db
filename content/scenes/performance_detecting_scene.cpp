/*
 * Fills the performance-detecting scene with tests of frame rate, processor and object creation,
 * and hands them to a PerformanceDetecting component as three groups of one test each. The tests
 * are made first, because the groups take pointers to them, and the starter comes last, because it
 * needs the finished component.
 */
#include "content/scenes/core_scenes.h"
#include "content/scenes/detection_starter.h"
#include "content/scenes/scene_parts.h"
#include "core/quality/cpu_test.h"
#include "core/quality/fps_test.h"
#include "core/quality/instantiate_test.h"
#include "core/quality/performance_detecting.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

void RegisterPerformanceDetectingParts(SceneParts& parts) {
    const std::string name = game::core::Constants::SceneName(game::core::Constants::Scenes::PerformanceDetecting);
    parts.Add(name, PartOrder::Managers, "detection", [](engine::Scene&) {
        engine::World& world = engine::World::Current();
        // The registry belongs to the world and can still hold the cube when the scene is built
        // again. The cube is an empty object, so the creation test does not measure meshes or
        // colliders.
        if (!world.prefabs.Has("DetectionCube")) {
            world.prefabs.Register("DetectionCube",
                                   []() -> engine::GameObject& { return engine::GameObject::Create("DetectionCube"); });
        }
        engine::GameObject& root = engine::GameObject::Create("PerformanceDetecting");
        auto& fps = engine::GameObject::Create("FpsTest").AddComponent<game::core::FpsTest>();
        fps.DetectingTime = 2;
        auto& cpu = engine::GameObject::Create("CPUTest").AddComponent<game::core::CPUTest>();
        cpu.DetectingTime = 1;
        auto& create = engine::GameObject::Create("InstantiateTest").AddComponent<game::core::InstantiateTest>();
        create.DetectingTime = 1;
        create.InstantiateObjectsCount = 60;
        create.MaxObjectOnScene = 30;
        create.Result = 100;
        create.InstantiateObjects = {{"DetectionCube"}};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& point = engine::GameObject::Create("Point" + std::to_string(i));
            // The three points stand in a row at x = -4, 0 and 4.
            point.GetTransform().SetPosition({static_cast<float>(i) * 4 - 4, 0, 10});
            create.InstantiatePoints.emplace_back(&point.GetTransform());
        }
        auto& detecting =
            root.AddComponentWith<game::core::PerformanceDetecting>([&](game::core::PerformanceDetecting& d) {
                d.TestGroups.push_back({"Frames", {&fps}});
                d.TestGroups.push_back({"Processor", {&cpu}});
                d.TestGroups.push_back({"Creation", {&create}});
            });
        // Only the starter is given the component; nothing in this function starts the tests
        // itself.
        engine::GameObject::Create("DetectionStarter").AddComponent<DetectionStarter>().detecting = &detecting;
    });
}

}  // namespace content
