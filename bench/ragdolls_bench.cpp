// A frame with two knocked-down pedestrians blending into their get-up animation (their ground
// probe, root alignment and bone blend), held in the blend so every frame pays for it.
#include <benchmark/benchmark.h>

#include <vector>

#include "city/npc/ragdoll_wake_uper.h"
#include "content/content.h"
#include "content/prefabs/ragdoll_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"

namespace {

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

void BM_FrameWithTwoRagdollsBlending(benchmark::State& state) {
    // Keeps messages below warning level off the console, where printing them would add to the
    // frame time.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    engine::World world(Options());
    content::Register(world);
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
    // The slab is 1 m thick, so a centre at -0.5 puts its top at y = 0, just under the ragdolls
    // placed at 0.2.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
    auto& pools = engine::GameObject::Create("PoolManager").AddComponent<game::core::PoolManager>();
    world.Step();
    std::vector<game::city::RagdollWakeUper*> blending;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& owner = engine::GameObject::Create("Pedestrian");
        auto& body = owner.AddComponent<game::player::HitEntity>();
        engine::GameObject& ragdoll =
            pools.GetFromPool(engine::Prefab{content::kPedestrianRagdollTemplate},
                              {3.0f * static_cast<float>(i), 0.2f, 0}, engine::Euler(-90, 0, 0));
        // Kinematic parts are not moved by gravity or contacts, so the limbs do not fall or get
        // pushed about between frames.
        for (engine::Rigidbody* part : ragdoll.GetComponentsInChildren<engine::Rigidbody>(true))
            part->SetIsKinematic(true);
        auto* wakeUp = ragdoll.GetComponentInChildren<game::city::RagdollWakeUper>(true);
        // The pedestrian is handed over while still active and is switched off only afterwards;
        // the wake-up is started last, once the ragdoll knows its owner.
        wakeUp->Init(owner, 100, 100, body.Defence, game::city::Faction::Civilian);
        owner.SetActive(false);
        wakeUp->SetRagdollWakeUpStatus(true);
        blending.push_back(wakeUp);
    }
    for (auto _ : state) {
        // Back inside the alignment window each frame: the dearest part of the blend.
        for (game::city::RagdollWakeUper* w : blending) {
            w->CurrentState = game::city::RagdollState::BlendToAnim;
            // Restarting the clock together with the state keeps the blend from ageing over the
            // run. Without both writes it could move on, and later frames would measure different
            // work from the first ones.
            w->rdEndTime = engine::Time::ScaledTime();
        }
        world.Step();
    }
}
// The time reported is for a whole frame with both ragdolls, not for each one. The library picks
// the number of frames, running for at least a second to steady the average.
BENCHMARK(BM_FrameWithTwoRagdollsBlending)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
