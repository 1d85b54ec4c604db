#include "content/scenes/core_scenes.h"
#include "content/scenes/detection_starter.h"
#include "core/quality/cpu_test.h"
#include "core/quality/fps_test.h"
#include "core/quality/instantiate_test.h"
#include "core/quality/performance_detecting.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace content {

namespace {
// The template the creation test makes copies of.
constexpr const char* kDetectionCube = "DetectionCube";
}  // namespace

void RegisterPerformanceDetectingScene(engine::World& world) {
    if (!world.prefabs.Has(kDetectionCube)) {
        world.prefabs.Register(kDetectionCube,
                               []() -> engine::GameObject& { return engine::GameObject::Create(kDetectionCube); });
    }
    const std::string name = game::core::Constants::SceneName(game::core::Constants::Scenes::PerformanceDetecting);
    world.scenes.Register(name, [](engine::Scene&) {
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
        create.InstantiateObjects = {{kDetectionCube}};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& point = engine::GameObject::Create("Point" + std::to_string(i));
            point.GetTransform().SetPosition({static_cast<float>(i) * 4 - 4, 0, 10});
            create.InstantiatePoints.emplace_back(&point.GetTransform());
        }
        auto& detecting =
            root.AddComponentWith<game::core::PerformanceDetecting>([&](game::core::PerformanceDetecting& d) {
                d.TestGroups.push_back({"Frames", {&fps}});
                d.TestGroups.push_back({"Processor", {&cpu}});
                d.TestGroups.push_back({"Creation", {&create}});
            });
        engine::GameObject::Create("DetectionStarter").AddComponent<DetectionStarter>().detecting = &detecting;
    });
}

}  // namespace content
