// Cost of the fights in one frame: 30 fighting NPCs (15 cops with pistols, 15 gang members with
// knives, each on its fighting controller with a member of the other side as its target), and 3
// police cars on their autopilots chasing the hero's car. Each case reports the whole frame
// beside its parts per frame in microseconds: own_us is every behaviour's hooks and the animators
// (the controllers, animation drivers and weapons, and the hero's rig: the case without fighters
// or cars gives that base), nav_us the navigation agents, physics_us the simulation with its
// trigger and contact callbacks; autopilots_us the police drivers' own steps alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/humanoid_npc.h"
#include "combat/weapons/ammo_manager.h"
#include "content/content.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/player_rig.h"
#include "content/prefabs/police_prefabs.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/pools/pool_names.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_build.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/models/drivable_car.h"

namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

double Micro(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

engine::WorldOptions Options(double frameStep) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    options.frameStep = frameStep;
    return options;
}

// Flat ground of the given size, baked for walking and driving.
void Ground(engine::World& world, float size) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({size, 1, size});
    const std::vector<engine::NavMeshBuildSource> sources{
        engine::NavMeshBuildSource::Box({0, -0.5f, 0}, {size, 1, size})};
    world.Module<engine::NavigationSystem>().Load(engine::BakeNavMesh(sources, engine::NavMeshBuildSettings{}));
}

// The hero's rig at a place with the camera input; with camera, also the on-foot camera behind
// it, as in the city (a driving hero would want the vehicle camera too).
engine::GameObject& Hero(engine::Vector3 at, bool camera) {
    engine::GameObject& input = engine::GameObject::Create("CameraInput");
    input.AddComponent<camera_controls::ThirdPersonInput>();
    input.AddComponent<camera_controls::InputManager>();
    if (!camera) return content::BuildPlayer(at, 0);
    engine::GameObject& rig = engine::GameObject::Create("GameCamera");
    engine::GameObject& third = engine::GameObject::Create("ThirdPerson");
    third.GetTransform().SetParent(&rig.GetTransform(), false);
    third.AddComponent<camera_controls::ThirdPersonConfig>();
    auto& mode = third.AddComponent<camera_controls::ThirdPersonCameraMode>();
    auto& view = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
    managerObject.GetTransform().SetParent(&rig.GetTransform(), false);
    managerObject.AddComponentWith<camera_controls::CameraManager>([&](camera_controls::CameraManager& m) {
        m.ActivateModeOnStart = &mode;
        m.MainCamera = &view;
    });
    return content::BuildPlayer(at, 0);
}

// Splits each frame into the parts the engine runs one after another, from hooks at the edges of
// the phases: the behaviours' fixed steps, the physics simulation with its trigger and contact
// callbacks, the behaviours' updates (with routines and delayed calls), the navigation agents,
// the animators, and the late updates. Microseconds summed over the frames measured.
struct FrameParts {
    engine::World& world;
    std::vector<uint64_t> hooks;
    Clock::time_point mark, physicsStart, navigationStart, animationStart, lateStart;
    double fixedBehaviours = 0, physics = 0, updateBehaviours = 0, navigation = 0, animation = 0, lateBehaviours = 0;

    explicit FrameParts(engine::World& w) : world(w) {
        using engine::FramePhase;
        // The engine's own hooks: physics at 0 in both fixed phases; navigation at -10 and the
        // animators at 0 in the update phase.
        Add(FramePhase::Input, INT_MAX, [this] { mark = Clock::now(); });
        Add(FramePhase::FixedStep, -1, [this] {
            physicsStart = Clock::now();
            fixedBehaviours += Micro(physicsStart - mark);
        });
        Add(FramePhase::AfterFixed, INT_MAX, [this] {
            mark = Clock::now();
            physics += Micro(mark - physicsStart);
        });
        Add(FramePhase::Update, -11, [this] {
            navigationStart = Clock::now();
            updateBehaviours += Micro(navigationStart - mark);
        });
        Add(FramePhase::Update, -9, [this] { navigation += Micro(Clock::now() - navigationStart); });
        Add(FramePhase::Update, -1, [this] { animationStart = Clock::now(); });
        Add(FramePhase::Update, 1, [this] { animation += Micro(Clock::now() - animationStart); });
        Add(FramePhase::Update, INT_MAX, [this] { lateStart = Clock::now(); });
        Add(FramePhase::LateUpdate, INT_MIN, [this] { lateBehaviours += Micro(Clock::now() - lateStart); });
    }
    ~FrameParts() {
        for (uint64_t id : hooks) world.RemoveHook(id);
    }
    FrameParts(const FrameParts&) = delete;
    FrameParts& operator=(const FrameParts&) = delete;

    void Add(engine::FramePhase phase, int order, std::function<void()> hook) {
        hooks.push_back(world.AddHook(phase, order, std::move(hook)));
    }
    void Report(benchmark::State& state, int64_t frames) const {
        const double n = static_cast<double>(frames);
        state.counters["fixed_us"] = fixedBehaviours / n;
        state.counters["update_us"] = updateBehaviours / n;
        state.counters["late_us"] = lateBehaviours / n;
        state.counters["anim_us"] = animation / n;
        state.counters["nav_us"] = navigation / n;
        state.counters["physics_us"] = physics / n;
        // What the bodies' own steps take: every behaviour's hooks and the animators.
        state.counters["own_us"] = (fixedBehaviours + updateBehaviours + lateBehaviours + animation) / n;
    }
};

// The named pool the hits' blood comes from, as the city's combat managers make it.
void BloodPool(engine::World& world) {
    world.prefabs.Register("Blood", []() -> engine::GameObject& {
        engine::GameObject& blood = engine::GameObject::Create("Blood");
        auto& drops = blood.AddComponent<engine::ParticleSystem>();
        drops.main.loop = false;
        drops.main.duration = 0.1f;
        drops.main.startLifetime = 0.4f;
        drops.emission.rateOverTime = 0;
        drops.emission.bursts.push_back({0, 6});
        return blood;
    });
    engine::SpawnPools::Create(game::core::kToiletNodePool).AddPrefab("Blood", 4);
}

// 15 cops and 15 gang members in two rows 12 m apart on a 100 m yard, each fighting the one
// facing it (and whoever hits it), the hero standing 34 m away. Their health is out of reach, so the fight lasts the
// run.
struct Brawl {
    engine::World world;
    std::vector<city::HumanoidNPC*> fighters;
    std::vector<city::SmartHumanoidController*> smart;

    explicit Brawl(int pairs) : world(Options(1.0 / 60.0)) {
        content::Register(world);
        Ground(world, 100);
        BloodPool(world);
        auto* pools = &engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        // What the city always holds and the weapons and fighters ask for: the ammunition keeper,
        // and the hero, standing out of the fight.
        engine::GameObject::Create("AmmoManager").AddComponent<combat::AmmoManager>();
        Hero({0, 0, -40}, true);
        auto& factions = engine::GameObject::Create("FactionsManager").AddComponent<city::FactionsManager>();
        factions.m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, 0}, {city::Faction::Gang, 0}},
            std::vector<city::NpcRelations>{{city::Faction::Police, city::Faction::Gang, city::Relations::Hostile}});
        world.Step();
        for (int i = 0; i < pairs; ++i) {
            const float x = -14.0f + 2.0f * static_cast<float>(i);
            Fighter(*pools, content::kCopTemplate, {x, 0, -6}, 0);
            Fighter(*pools, content::kGangTemplate, {x, 0, 6}, 180);
        }
        for (size_t i = 0; i + 1 < smart.size(); i += 2) {
            smart[i]->AddPersonalTarget(fighters[i + 1]->StatusNpc.Get());
            smart[i + 1]->AddPersonalTarget(fighters[i]->StatusNpc.Get());
        }
        // Into the fight: the knives close in, the pistols draw.
        world.Step(60 * 3);
    }

    void Fighter(core::PoolManager& pools, const char* kind, engine::Vector3 at, float yaw) {
        auto* npc = pools.GetFromPool<city::HumanoidNPC>(engine::Prefab{kind}, at, engine::Euler(0, yaw, 0));
        auto* fighting =
            dynamic_cast<city::SmartHumanoidController*>(npc->ChangeController(city::NPCControllerType::Smart));
        if (fighting == nullptr) return;
        fighting->NPCActionType = city::ActionType::Agressive;
        player::HitEntity& status = *npc->StatusNpc;
        status.Health.Max = 1e9f;
        status.Health.Current = 1e9f;
        fighters.push_back(npc);
        smart.push_back(fighting);
    }

    // Fighters on their fighting controllers, and how many of those attack right now.
    int Fighting() const {
        int n = 0;
        for (size_t i = 0; i < fighters.size(); ++i)
            if (fighters[i]->CurrentController() == smart[i]) ++n;
        return n;
    }
    int Attacking() const {
        int n = 0;
        for (const auto* s : smart) n += s->AttackEnemy() ? 1 : 0;
        return n;
    }
};

// Argument: pairs of fighters (0: the yard and its managers alone).
void BM_FightingNpcsFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    const int pairs = static_cast<int>(state.range(0));
    Brawl b(pairs);
    if (static_cast<int>(b.smart.size()) != 2 * pairs) state.SkipWithError("not every fighter got its controller");
    FrameParts parts(b.world);
    int64_t frames = 0;
    int attacking = 0;
    for (auto _ : state) {
        b.world.Step();
        attacking += b.Attacking();
        ++frames;
    }
    parts.Report(state, frames);
    state.counters["fighting"] = b.Fighting();
    state.counters["attacking"] = static_cast<double>(attacking) / static_cast<double>(frames);
}
BENCHMARK(BM_FightingNpcsFrame)->ArgName("pairs")->Arg(0)->Arg(15)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The autopilot's steps, called here instead of from the frame's walk, so that they alone are
// timed (the driver has no enable or disable hooks of its own, so taking it out of the walk
// changes nothing else).
struct AutopilotSteps : vehicles::Autopilot {
    static void Fixed(vehicles::Autopilot& a) { (a.*(&AutopilotSteps::FixedUpdate))(); }
    static void Frame(vehicles::Autopilot& a) { (a.*(&AutopilotSteps::Update))(); }
};

// The hero's car going round on a 400 m square, and `cars` police cars out of their pools with
// their seated cops, chasing it from 25 m behind. One physics step
// in every frame, as the chase budget counts it.
struct Chase {
    engine::World world;
    std::vector<vehicles::Autopilot*> pilots;
    vehicles::DrivableCar* hero = nullptr;
    double autopilots = 0;

    static constexpr float kLap = 40;

    explicit Chase(int cars) : world(Options(0.02)) {
        content::Register(world);
        content::RegisterCityCarPrefabs(world);
        Ground(world, 400);
        // The impact sounds' player (with no clips configured: the choice is measured, not the mixer).
        engine::GameObject::Create("PointSounds").AddComponent<core::PointSoundManager>();
        auto* pools = &engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        auto& factions = engine::GameObject::Create("FactionsManager").AddComponent<city::FactionsManager>();
        factions.m_RelationManager = std::make_shared<city::RelationManager>(
            std::vector<city::PlayerRelations>{{city::Faction::Police, -2.0f}},
            std::vector<city::NpcRelations>{{city::Faction::Police, city::Faction::Police, city::Relations::Friendly}});
        engine::GameObject& rig = Hero({0, 0, -20}, false);
        auto* body = rig.GetComponent<player::Player>();
        body->DriverStatusPrefab = engine::Prefab{content::kPlayerDriverBoxTemplate};
        // Rammed now and then: the chase must not end in the hero's death.
        body->Immortal = true;
        auto* interactions = player::PlayerInteractionsManager::Instance();
        engine::GameObject& getIn = engine::GameObject::Create("GetInButton");
        engine::GameObject& getOut = engine::GameObject::Create("GetOutButton");
        getIn.SetActive(false);
        getOut.SetActive(false);
        interactions->GetInVehicleButton.Reset(&getIn);
        interactions->GetOutVehicleButton.Reset(&getOut);
        hero = content::PlaceCityCar({kLap, 0, 0}, 0).GetComponent<vehicles::DrivableCar>();
        world.Step(10);
        Unbreakable(*hero);
        interactions->InstantEnterVehicle(*hero, false);
        // The hero's car goes round a 40 m circle at 30 km/h, pushed along it each physics step.
        world.AddHook(engine::FramePhase::FixedStep, -3, [this] {
            engine::Rigidbody* car = hero->MainRigidbody();
            const engine::Vector3 at = car->Position();
            const engine::Vector3 along = engine::Normalize(engine::Vector3(-at.z, 0, at.x));
            car->SetVelocity(along * (30 / 3.6f) + engine::Vector3(0, car->Velocity().y, 0));
            car->SetAngularVelocity({0, 0, 0});
            car->SetRotation(engine::Euler(0, std::atan2(along.x, along.z) * 57.29578f, 0));
        });
        world.Step(50);
        for (int i = 0; i < cars; ++i) {
            const engine::Vector3 at{kLap - 8.0f + 8.0f * static_cast<float>(i), 0, -25};
            auto* car = pools->GetFromPool<vehicles::DrivableVehicle>(engine::Prefab{content::kPoliceCarTemplate}, at,
                                                                      engine::Euler(0, 0, 0));
            engine::Transform& seat = *car->VehiclePoints.TrafficDriverPosition;
            auto* pilot = pools->GetFromPool<vehicles::Autopilot>(engine::Prefab{content::kPoliceAutopilotTemplate},
                                                                  seat.Position(), seat.Rotation());
            pilot->GetTransform().SetParent(&car->GetTransform(), true);
            content::SeatDummyDriver(*car, content::kCopDummyDriverTemplate);
            Unbreakable(*car);
            pilot->InitChase(car->MainRigidbody());
            pilot->SetEnabled(false);
            pilots.push_back(pilot);
        }
        world.AddHook(engine::FramePhase::FixedStep, -2, [this] {
            const Clock::time_point start = Clock::now();
            for (vehicles::Autopilot* p : pilots) AutopilotSteps::Fixed(*p);
            autopilots += Micro(Clock::now() - start);
        });
        world.AddHook(engine::FramePhase::Update, -20, [this] {
            const Clock::time_point start = Clock::now();
            for (vehicles::Autopilot* p : pilots) AutopilotSteps::Frame(*p);
            autopilots += Micro(Clock::now() - start);
        });
        world.Step(100);
    }

    // Rams add up over a long run: no car may break down and end the chase.
    static void Unbreakable(vehicles::DrivableVehicle& car) {
        for (auto* status : car.GetGameObject().GetComponentsInChildren<vehicles::VehicleStatus>(true))
            status->Immortal = true;
    }

    int Chasing() const {
        int n = 0;
        for (const auto* p : pilots) n += p->isWorking && p->target.Get() == hero->MainRigidbody() ? 1 : 0;
        return n;
    }
    float MeanDistance() const {
        float sum = 0;
        for (const auto* p : pilots) sum += engine::Distance(p->Root()->Position(), hero->MainRigidbody()->Position());
        return pilots.empty() ? 0 : sum / static_cast<float>(pilots.size());
    }
};

// Argument: police cars (0: the hero's car circling alone).
void BM_PoliceChaseFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    const int cars = static_cast<int>(state.range(0));
    Chase c(cars);
    if (c.Chasing() != cars) state.SkipWithError("not every police car chases the hero");
    FrameParts parts(c.world);
    c.autopilots = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        c.world.Step();
        ++frames;
    }
    parts.Report(state, frames);
    state.counters["autopilots_us"] = c.autopilots / static_cast<double>(frames);
    state.counters["chasing"] = c.Chasing();
    state.counters["distance_m"] = c.MeanDistance();
}
BENCHMARK(BM_PoliceChaseFrame)->ArgName("cars")->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
