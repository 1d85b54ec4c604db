// Cost of a hero's skills: frames in which all five of Weaver's skills run at once (their
// routines, area queries, blows, effects from the skills' pool and camera work) against a
// crowd of props around the hero, with the heap allocations they make once the pools are warm;
// and the same hero standing idle, for the difference.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "camera_controls/input/button_handler.h"
#include "combat/skills/player_character_skill.h"
#include "combat/skills/player_skill_controller.h"
#include "content/content.h"
#include "content/prefabs/hero_prefabs.h"
#include "content/prefabs/player_rig.h"
#include "core/pools/pool_manager.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/skill_button.h"
#include "player/body/player.h"

namespace {

using namespace game;

constexpr int kCycleFrames = 240;  // four seconds: every skill's clip and routines run out

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

struct SkillRig {
    engine::World world{Options()};
    std::vector<combat::PlayerCharacterSkill*> skills;

    SkillRig() {
        content::Register(world);
        const int ground = engine::LayerMask::NameToLayer("ComplexStaticObject");
        engine::GameObject& floor = engine::GameObject::Create("Ground");
        floor.SetLayer(ground);
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::SpawnPool& pool = engine::SpawnPools::Create(game::core::kFxSkillPool);
        for (const content::SkillFxEntry& fx : content::SkillEffects()) pool.AddPrefab(fx.name, 2 * fx.preload);
        engine::GameObject& ui = engine::GameObject::Create("UI");
        for (int slot = 1; slot <= 5; ++slot) {
            engine::GameObject& b =
                engine::UiFactory::CreateImage(content::kSkillButtonPrefix + std::to_string(slot), ui).GetGameObject();
            b.AddComponent<engine::EventTrigger>();
            b.AddComponent<camera_controls::ButtonHandler>();
            b.AddComponent<interface::SkillButton>();
        }
        // Street props in a ring around the hero: some in every skill's reach.
        const int props = engine::LayerMask::NameToLayer("SmallDynamic");
        for (int i = 0; i < 24; ++i) {
            engine::GameObject& g = engine::GameObject::Create("Prop" + std::to_string(i));
            g.SetLayer(props);
            const float angle = static_cast<float>(i) * 0.2618f;
            const float r = 2.0f + static_cast<float>(i % 4) * 1.5f;
            g.GetTransform().SetPosition({r * std::sin(angle), 0.5f, r * std::cos(angle)});
            g.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1, 0.6f});
            g.AddComponent<engine::Rigidbody>();
        }
        engine::GameObject& rig = content::BuildPlayer({0, 0, 0}, 0);
        auto* controller = rig.GetComponent<combat::PlayerSkillController>();
        skills = controller->Skill_Root->GetGameObject().GetComponentsInChildren<combat::PlayerCharacterSkill>(true);
        world.Step(30);
    }

    // All five at once, past the usability test that would let only one run.
    void StartAll() {
        for (combat::PlayerCharacterSkill* s : skills) s->StartSkill();
    }
    // Returns the allocations the starts made; those of the frames are the rest.
    int64_t Cycle(bool withSkills) {
        const int64_t before = bench::allocations.load();
        if (withSkills) StartAll();
        const int64_t atStart = bench::allocations.load() - before;
        world.Step(kCycleFrames);
        return atStart;
    }
};

void Run(benchmark::State& state, bool withSkills) {
    SkillRig rig;
    // Warm the pools and lists: two whole cycles.
    rig.Cycle(withSkills);
    rig.Cycle(withSkills);
    const int64_t before = bench::allocations.load();
    int64_t atStarts = 0;
    for (auto _ : state) atStarts += rig.Cycle(withSkills);
    const int64_t made = bench::allocations.load() - before - atStarts;
    state.counters["allocs_per_start"] = benchmark::Counter(
        withSkills ? static_cast<double>(atStarts) / (static_cast<double>(state.iterations()) * 5) : 0);
    state.counters["frame"] =
        benchmark::Counter(kCycleFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made) / (static_cast<double>(state.iterations()) * kCycleFrames));
    state.counters["skills"] = static_cast<double>(rig.skills.size());
}

void BM_WeaverAllFiveSkillsAtOnce(benchmark::State& state) {
    const bench::CountAllocations counting;
    Run(state, true);
}
void BM_WeaverIdle(benchmark::State& state) {
    const bench::CountAllocations counting;
    Run(state, false);
}
BENCHMARK(BM_WeaverAllFiveSkillsAtOnce)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_WeaverIdle)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
