// Cost of gunfire: one frame in which 30 guns each fire a shot (the friend check and the shot
// ray through the aiming service, the hit on a target, the muzzle flash and a tracer from the
// scene's tracer pool), then the frame itself, with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "city/factions/factions_manager.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/trace_sfx.h"
#include "combat/weapons/tracer_fx_callback.h"
#include "combat/weapons/tracers.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_effects.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"

namespace {

using namespace game;

// How many shooter, gun and target triples stand on the range; it also centres the row, sizes the
// tracer pool and divides the allocation count.
constexpr int kGuns = 30;

// The rate over time is zero and looping is off, so the system has no steady stream of particles.
// The reference is returned so a caller can go on to parent the object in the same expression.
engine::ParticleSystem& Burst(engine::GameObject& g, float lifetime) {
    auto& system = g.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    system.main.duration = 0.02f;
    system.main.startLifetime = lifetime;
    system.emission.rateOverTime = 0;
    return system;
}

// The name registered here must match the one given to engine::Prefab in the Tracers service and
// in the guns. The factory builds a fresh root and streak at each call.
void RegisterTracer(engine::World& world) {
    world.prefabs.Register("Tracer", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Tracer");
        auto& tracer = g.AddComponent<combat::TraceSFX>();
        engine::GameObject& streak = engine::GameObject::Create("Streak");
        streak.GetTransform().SetParent(&g.GetTransform(), false);
        Burst(streak, 0.05f);
        // The callback sits on the child that carries the particles, while the TraceSFX sits on
        // the root; the holder reference ties the one back to the other.
        streak.AddComponentWith<combat::TracerFXCallback>(
            [&](combat::TracerFXCallback& c) { c.holder.Reset(&tracer); });
        return g;
    });
}

// The size goes to the collider alone; the scale of the transform is not touched.
engine::GameObject& Box(const std::string& name, engine::Vector3 at, engine::Vector3 size, int layer) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.SetLayer(layer);
    g.GetTransform().SetPosition(at);
    g.AddComponent<engine::BoxCollider>().SetSize(size);
    return g;
}

// Everything up to the timed loop is set-up, run again with a new World at each call of the
// function. Allocations are taken as a difference of two readings, so those of the set-up and the
// warm-up stay out of the result.
void BM_ThirtyGunsFireInAFrame(benchmark::State& state) {
    const bench::CountAllocations counting;
    engine::World world;
    world.layers.SetName(8, "Character");
    RegisterTracer(world);
    engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
    engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
    engine::GameObject& effects = engine::GameObject::Create("WeaponManager");
    engine::GameObject& flash = engine::GameObject::Create("GunShotSfx");
    flash.GetTransform().SetParent(&effects.GetTransform(), false);
    Burst(engine::GameObject::Create("Sparks"), 0.05f).GetTransform().SetParent(&flash.GetTransform(), false);
    auto& gunFlash = flash.AddComponent<player::GunSFX>();
    effects.AddComponentWith<combat::WeaponManager>([&](combat::WeaponManager& m) { m.GunShotSfx.Reset(&gunFlash); });
    engine::GameObject::Create("Tracers").AddComponentWith<combat::Tracers>([](combat::Tracers& t) {
        // Two tracers for each gun, 60 in all, are asked for at the start.
        t.startUpAmount = 2 * kGuns;
        t.tracerTemplate = engine::Prefab{"Tracer"};
    });
    engine::GameObject::Create("TargetManager").AddComponentWith<player::TargetManager>([](player::TargetManager& t) {
        // All bits of -1 are set, so the mask lets every layer through, buildings (0) and
        // characters (8) alike.
        t.ShootingLayerMask = -1;
    });
    // A street of buildings beside the range, so the rays test against a world.
    for (int i = 0; i < 40; ++i) {
        // The integer division makes two rows, at z 40 and z 50, of 20 buildings at 3 m steps.
        // Building 25, for example, stands at x = -30 + 5 * 3 = -15 and z = 50. Both rows lie
        // behind the targets at z 12.
        Box("Building" + std::to_string(i), {-30.0f + static_cast<float>(i % 20) * 3, 5, 40.0f + (i / 20) * 10},
            {2, 10, 2}, 0);
    }

    std::vector<player::HitEntity*> shooters;
    std::vector<combat::RangedWeapon*> guns;
    for (int i = 0; i < kGuns; ++i) {
        // Guns stand 2 m apart, from x = -30 for the first to x = 28 for the last. A target shares
        // its shooter's x and is 0.8 m wide, so a shot straight along z meets its own target and
        // no neighbour.
        const float x = static_cast<float>(i) * 2.0f - kGuns;
        engine::GameObject& body = Box("Shooter" + std::to_string(i), {x, 1, 0}, {0.6f, 2, 0.6f}, 8);
        auto& shooter =
            body.AddComponentWith<player::HitEntity>([](player::HitEntity& e) { e.Faction = city::Faction::Police; });
        engine::GameObject& target = Box("Target" + std::to_string(i), {x, 1, 12}, {0.8f, 2, 0.8f}, 8);
        target.AddComponentWith<player::HitEntity>([](player::HitEntity& e) {
            e.Faction = city::Faction::Gang;
            e.HitEffect = player::HitEffectType::Sparks;
            // A target is hit about 2120 times in a run at one point each, so it stays far from
            // zero. Whole numbers of this size are exact in a float, so subtracting single points
            // loses nothing.
            e.Health = player::CharacterStat("Health", 1e6f);
        });
        engine::GameObject& g = engine::GameObject::Create("Gun");
        g.GetTransform().SetParent(&body.GetTransform(), false);
        engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
        muzzle.GetTransform().SetParent(&g.GetTransform(), false);
        muzzle.GetTransform().SetLocalPosition({0, 0, 0.5f});
        auto& gun = g.AddComponentWith<combat::RangedWeapon>([](combat::RangedWeapon& w) {
            w.AttackDelay = 0.01f;
            w.AttackDistance = 60;
            w.Damage = 1;
            w.IsFiniteAmmo = false;
            // The capacity is well above the 2120 shots asked of a gun in one run, so the
            // cartridge cannot run empty while frames are being timed.
            w.AmmoCartridgeCapacity = 1000000;
            w.Tracer = engine::Prefab{"Tracer"};
        });
        shooters.push_back(&shooter);
        guns.push_back(&gun);
    }
    world.Step();
    // Shooters carry a HitEntity too, so this initialises both sides, 60 entities, and not just
    // the targets.
    for (player::HitEntity* target : engine::FindObjectsOfType<player::HitEntity>())
        target->Initialization(true, false);
    for (int i = 0; i < kGuns; ++i) {
        combat::RangedWeapon& gun = *guns[static_cast<size_t>(i)];
        gun.Init();
        // Passes the hit on to the victim; the damage goes unscaled, with the reduction as a
        // separate argument.
        gun.InflictDamageEvent = [](combat::Weapon& w, player::HitEntity* owner, player::HitEntity* victim,
                                    engine::Vector3 at, engine::Vector3 dir, float reduction) {
            victim->OnHit(w.WeaponDamageType, owner, w.Damage, at, dir, reduction);
        };
        // The cast relies on this handler being set on RangedWeapon objects only. Muzzle is
        // dereferenced, so it must be set before the first attack.
        gun.PerformAttackEvent = [](combat::Weapon& w) {
            auto& ranged = static_cast<combat::RangedWeapon&>(w);
            if (combat::WeaponManager* m = combat::WeaponManager::Instance())
                m->StartShootSFX(*ranged.Muzzle, ranged.ShotSfx);
        };
    }
    // The guns all attack before the single world step, so one call is 30 attacks plus the frame
    // that follows them.
    auto frame = [&] {
        for (int i = 0; i < kGuns; ++i)
            guns[static_cast<size_t>(i)]->Attack(shooters[static_cast<size_t>(i)], {0, 0, 1});
        world.Step();
    };
    // Warm the pools: tracers fly and come back, lists reach their sizes.
    for (int i = 0; i < 120; ++i) frame();
    const int64_t before = bench::allocations.load();
    for (auto _ : state) frame();
    const int64_t made = bench::allocations.load() - before;
    // The step's own allocations are shared out among the shots as well: 6000 allocations over
    // 2000 frames of 30 shots would read 0.1.
    state.counters["allocs_per_shot"] = benchmark::Counter(static_cast<double>(made) / (state.iterations() * kGuns));
    // Every shot struck: the first target lost one point a frame.
    const auto* first = engine::GameObject::Find("Target0")->GetComponent<player::HitEntity>();
    // The warm-up hits count too, so 2000 timed frames after 120 warm-up frames should read 2120,
    // not 2000.
    state.counters["hits_on_first"] = 1e6 - static_cast<double>(first->Health.Current);
}
// The iteration count is fixed so that hits_on_first has the same expected value in each
// repetition.
BENCHMARK(BM_ThirtyGunsFireInAFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
