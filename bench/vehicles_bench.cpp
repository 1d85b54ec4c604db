// Cost of vehicle bodies: one frame with one physics step of ten pooled city cars standing on
// flat ground, one of them driven in circles by the player's car brain (pull, gearbox, engine
// pitch, brakes, stabiliser), against the same world without cars; and the heap allocations
// the step makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "content/content.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/player_rig.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/models/car_controller.h"
#include "vehicles/models/drivable_car.h"

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

// Every heap allocation of the program is counted (the replaced pair is malloc and free).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace game;

// Flat ground 400 m across, the hero's rig, and the cars in a row (the argument: how many);
// the hero drives the first.
struct CarsWorld {
    engine::World world;
    vehicles::CarController* brain = nullptr;

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        options.frameStep = 0.02;  // one physics step in every frame
        return options;
    }

    explicit CarsWorld(int cars) : world(Options()) {
        content::Register(world);
        content::RegisterCityCarPrefabs(world);
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
        engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        // The impact sounds' player (with no clips configured: the choice is measured, not the mixer).
        engine::GameObject::Create("PointSounds").AddComponent<core::PointSoundManager>();
        engine::GameObject& input = engine::GameObject::Create("CameraInput");
        input.AddComponent<camera_controls::ThirdPersonInput>();
        input.AddComponent<camera_controls::InputManager>();
        engine::GameObject& rig = content::BuildPlayer({0, 0, -20}, 0);
        auto* body = rig.GetComponent<player::Player>();
        body->DriverStatusPrefab = engine::Prefab{content::kPlayerDriverBoxTemplate};
        std::vector<vehicles::DrivableCar*> placed;
        for (int i = 0; i < cars; ++i) {
            engine::GameObject& car = content::PlaceCityCar({-20.0f + 4.0f * static_cast<float>(i), 0, 0}, 0);
            placed.push_back(car.GetComponent<vehicles::DrivableCar>());
        }
        world.Step(50);
        if (!placed.empty()) {
            player::PlayerInteractionsManager::Instance()->InstantEnterVehicle(*placed.front(), false);
            brain = dynamic_cast<vehicles::CarController*>(placed.front()->controller.Get());
        }
        // Half throttle and full lock: the driven car circles.
        engine::VirtualInput::Current().SetAxis("Vertical", 0.5f);
        engine::VirtualInput::Current().SetAxis("Horizontal", 1);
        world.Step(100);
    }
};

void BM_TenCarsOneDriven(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    CarsWorld w(cars);
    if (cars > 0 && w.brain == nullptr) state.SkipWithError("the hero drives no car");
    const int64_t before = allocations.load();
    for (auto _ : state) w.world.Step();
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
    if (w.brain != nullptr) {
        state.counters["speed_kmh"] = w.brain->speed;
        state.counters["gear"] = w.brain->currGear;
    }
}
BENCHMARK(BM_TenCarsOneDriven)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
