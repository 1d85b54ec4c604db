// Cost of the hero's body: one physics step and one frame of the player rig running across flat
// ground (its input slots, the body's step, the animation controller, the surface sensor, the
// physics step and the animator with its root motion), with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "content/content.h"
#include "content/prefabs/player_rig.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "player/body/player.h"

namespace {

using namespace game;

// Fills the input slots each frame, as the camera manager does before its camera mode runs.
class SlotFill : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void Update() override { camera_controls::InputManager::Instance().GameUpdate(); }
};

void BM_PlayerBodyStepAndFrame(benchmark::State& state) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    options.frameStep = 0.02;  // one physics step in every frame
    engine::World world(options);
    content::Register(world);
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({4000, 1, 4000});
    engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
    engine::GameObject& input = engine::GameObject::Create("CameraInput");
    input.AddComponent<camera_controls::ThirdPersonInput>();
    input.AddComponent<camera_controls::InputManager>();
    input.AddComponent<SlotFill>();
    engine::GameObject& body = content::BuildPlayer({0, 0, -1500}, 0);
    // The hero runs north across the ground: a steady state of the run.
    engine::VirtualInput::Current().SetAxis("Vertical", 1);
    world.Step(100);
    int64_t made = 0;
    {
        const bench::CountAllocations counted;
        for (auto _ : state) world.Step();
        made = counted.Count();
    }
    state.counters["allocs_per_step"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
    state.counters["z"] = body.GetTransform().Position().z;
}
// About 70 s of running at most: the hero stays on the ground.
BENCHMARK(BM_PlayerBodyStepAndFrame)->Iterations(3000)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
