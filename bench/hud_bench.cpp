// A HUD frame: the mini-map following the hero with 50 map marks (rim arrows for those beyond
// the small map), 10 screen marks over their targets or on the frame border, and the message log,
// with the heap allocations such a frame makes once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/ui_mark_manager.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "interface/minimap/mini_map.h"

namespace {

using namespace game;

constexpr int kFrames = 60;

void HudFrames(benchmark::State& state) {
    engine::World world;
    world.layers.SetName(interface::MarkForMiniMap::MMLayer, interface::MiniMap::MiniMapLayerName);
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    engine::GameObject& space = engine::GameObject::Create("Space");
    space.GetTransform().SetPosition({0, 1000, 0});
    auto& worldSpace = space.AddComponent<interface::WorldSpaceForMiniMap>();
    engine::GameObject& mapObject = engine::GameObject::Create("MiniMap");
    engine::GameObject& mapCameraObject = engine::GameObject::Create("MapCamera");
    mapCameraObject.GetTransform().SetParent(&mapObject.GetTransform(), false);
    mapCameraObject.GetTransform().SetLocalPosition({0, 1500, 0});
    auto& mapCamera = mapCameraObject.AddComponent<engine::Camera>();
    mapCamera.orthographic = true;
    mapObject.AddComponentWith<interface::MiniMap>([&](interface::MiniMap& m) {
        m.MiniMapCamera = &mapCamera;
        m.WorldSpace = &worldSpace;
        m.Target = &hero;
    });
    // Fifty marks on a spiral out to 400 m: some inside the small map, most beyond its rim.
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& marked = engine::GameObject::Create("Marked");
        const float angle = static_cast<float>(i) * 0.7f;
        const float distance = 20.0f + static_cast<float>(i) * 8.0f;
        marked.GetTransform().SetPosition({distance * std::sin(angle), 0, distance * std::cos(angle)});
        marked.AddComponentWith<interface::MarkForMiniMap>([](interface::MarkForMiniMap& m) {
            m.IconImage = "icon";
            m.ArrowImage = "arrow";
        });
    }

    // Ten screen marks around the game camera, in front, to the side and behind.
    world.prefabs.Register("Mark", []() -> engine::GameObject& {
        auto& g = engine::GameObject::Create("Mark");
        auto& view = g.AddComponent<interface::UIMarkViewBase>();
        view.m_Image = &g.AddComponent<engine::Image>();
        view.m_CanvasGroup = &g.AddComponent<engine::CanvasGroup>();
        return g;
    });
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto& marks = engine::GameObject::Create("Marks").AddComponentWith<interface::UIMarkManager>(
        [&](interface::UIMarkManager& m) {
            m.m_Camera = &camera;
            m.m_UIMarkSimplePrefab = {"Mark"};
            interface::MarkDetails kill;
            kill.markType = "Kill";
            kill.hideDistance = 3;
            m.m_MarksData.m_Details.push_back(kill);
        });
    std::vector<std::shared_ptr<interface::MarkContainer>> screenMarks;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject& target = engine::GameObject::Create("Target");
        const float angle = static_cast<float>(i) * 0.63f;
        target.GetTransform().SetPosition({30 * std::sin(angle), 1, 30 * std::cos(angle)});
        screenMarks.push_back(marks.AddDinamicMark(&target.GetTransform(), "Kill"));
    }

    // The log on its panel, with a line waiting.
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas").GetGameObject();
    engine::GameObject& panel = engine::UiFactory::CreateRect("Log", canvas).GetGameObject();
    auto& log = engine::GameObject::Create("LogManager")
                    .AddComponentWith<interface::InGameLogManager>(
                        [&](interface::InGameLogManager& m) { m.InGameLogPanel = &panel; });

    world.Step(kFrames);  // marks drawn, arrows made, every routine warm
    // A line shown and gone again before the count.
    log.RegisterNewMessage(interface::MessageType::Money, "+50");
    world.Step(5 * kFrames);
    float step = 0;
    const bench::CountAllocations counting;
    for (auto _ : state) {
        // The hero walks on, so arrows and icons move every frame.
        for (int i = 0; i < kFrames; ++i) {
            step += 0.05f;
            hero.GetTransform().SetPosition({step, 0, step * 0.5f});
            world.Step();
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(counting.Count()) / frames);
    state.counters["ms_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(HudFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
