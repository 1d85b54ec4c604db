// Cost of the hero's moves beside parked vehicles: one physics step and one frame of the player
// rig clinging to a wall (the wall sensor's rays, the climbing velocity) or shooting its rope at
// a wall again and again (the spiral built and straightened, the line redrawn each frame), with
// twenty parked cars standing around, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/allocation_counter.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "content/content.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/player_rig.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/rope.h"
#include "vehicles/body/drivable_vehicle.h"

namespace {

using namespace game;

class SlotFill : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void Update() override { camera_controls::InputManager::Instance().GameUpdate(); }
};

// The camera behind the hero, flat ground, a wall 1 km high and 40 m wide to the north of the hero, twenty parked cars
// in two rows to its west (the benchmark's argument: how many).
struct MovesWorld {
    engine::World world;
    game::player::AnimationController* controller = nullptr;
    game::player::Rope* rope = nullptr;

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        options.frameStep = 0.02;  // one physics step in every frame
        return options;
    }

    explicit MovesWorld(int cars) : world(Options()) {
        content::Register(world);
        const int statics = engine::LayerMask::NameToLayer("ComplexStaticObject");
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(statics);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.SetLayer(statics);
        wall.GetTransform().SetPosition({0, 500, 2.5f});
        wall.AddComponent<engine::BoxCollider>().SetSize({40, 1000, 1});
        engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject& input = engine::GameObject::Create("CameraInput");
        input.AddComponent<camera_controls::ThirdPersonInput>();
        input.AddComponent<camera_controls::InputManager>();
        input.AddComponent<SlotFill>();
        for (int i = 0; i < cars; ++i) {
            content::PlaceCityCar({-10.0f - 3.0f * static_cast<float>(i % 10), 0, -6.0f * static_cast<float>(i / 10)},
                                  0);
        }
        // The camera behind the hero, as in the city.
        engine::GameObject& rig = engine::GameObject::Create("GameCamera");
        engine::GameObject& third = engine::GameObject::Create("ThirdPerson");
        third.GetTransform().SetParent(&rig.GetTransform(), false);
        third.AddComponent<camera_controls::ThirdPersonConfig>();
        auto& mode = third.AddComponent<camera_controls::ThirdPersonCameraMode>();
        auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
        managerObject.GetTransform().SetParent(&rig.GetTransform(), false);
        managerObject.AddComponentWith<camera_controls::CameraManager>([&](camera_controls::CameraManager& m) {
            m.ActivateModeOnStart = &mode;
            m.MainCamera = &camera;
        });
        engine::GameObject& body = content::BuildPlayer({0, 0, 0}, 0);
        controller = body.GetComponent<game::player::AnimationController>();
        rope = body.GetComponentInChildren<game::player::Rope>(true);
        controller->EnableClimbWalls = true;
        world.Step(20);
    }
};

void Report(benchmark::State& state, int64_t before) {
    const int64_t made = bench::allocations.load() - before;
    int sleeping = 0;
    for (auto* car : engine::FindObjectsOfType<game::vehicles::DrivableVehicle>()) {
        if (car->MainRigidbody() != nullptr && car->MainRigidbody()->IsSleeping()) ++sleeping;
    }
    state.counters["sleeping_cars"] = sleeping;
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
}

void BM_HeroClimbingBesideTwentyCars(benchmark::State& state) {
    const bench::CountAllocations counting;
    MovesWorld w(static_cast<int>(state.range(0)));
    // Run at the wall, jump onto it and cling there.
    engine::VirtualInput::Current().SetAxis("Vertical", 1);
    w.world.Step(30);
    engine::VirtualInput::Current().SetButtonDown("Jump");
    w.world.Step(2);
    engine::VirtualInput::Current().SetButtonUp("Jump");
    w.world.Step(60);
    engine::VirtualInput::Current().SetAxis("Vertical", 0);
    w.world.Step(60);
    if (!w.controller->IsWallClimbing()) state.SkipWithError("the hero is not on the wall");
    const int64_t before = bench::allocations.load();
    for (auto _ : state) w.world.Step();
    Report(state, before);
    state.counters["climbing"] = w.controller->IsWallClimbing() ? 1 : 0;
}
BENCHMARK(BM_HeroClimbingBesideTwentyCars)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_RopeLineRedrawnBesideTwentyCars(benchmark::State& state) {
    const bench::CountAllocations counting;
    MovesWorld w(static_cast<int>(state.range(0)));
    // A shot at the wall every 25 frames: uncoiling, straightening and holding in turn.
    const engine::Vector3 target{5, 20, 2};
    w.rope->ShootTarget(target, 0.2f, 0.2f, false);
    w.world.Step(50);
    int frame = 0;
    const int64_t before = bench::allocations.load();
    for (auto _ : state) {
        if (++frame % 25 == 0) w.rope->ShootTarget(target, 0.2f, 0.2f, false);
        w.world.Step();
    }
    Report(state, before);
}
BENCHMARK(BM_RopeLineRedrawnBesideTwentyCars)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
