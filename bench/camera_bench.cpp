// Cost of the camera: one frame with one physics step of the third-person camera following a
// moving target down a street, turned by the look pad, kept clear of the walls by the cone of
// ten rays, with the sprint shake and the fall dip playing, and the heap allocations it makes.
// A baseline runs the same street and target without the camera.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_counter.h"
#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/collision_config.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/camera/transparency_manager.h"
#include "camera_controls/camera/volumetric_collision.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace {

using namespace game::camera_controls;

// Walks the target north along the street, swaying from side to side.
class Walker : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void FixedUpdate() override {
        engine::Transform& t = GetTransform();
        const float dt = engine::Time::DeltaTime();
        phase += dt;
        t.SetPosition(t.Position() + engine::Vector3(std::sin(phase) * 2, 0, 5) * dt);
    }

private:
    float phase = 0;
};

// A street 16 m wide between two rows of buildings, with a floor.
void BuildStreet() {
    const auto box = [](const std::string& name, engine::Vector3 centre, engine::Vector3 size) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(centre);
        g.AddComponent<engine::BoxCollider>().SetSize(size);
    };
    box("Ground", {0, -0.5f, 0}, {400, 1, 4000});
    for (int i = 0; i < 60; ++i) {
        const float z = -200 + static_cast<float>(i) * 56;
        box("Building_W" + std::to_string(i), {-28, 10, z}, {40, 20, 40});
        box("Building_E" + std::to_string(i), {28, 10, z}, {40, 20, 40});
    }
}

engine::WorldOptions OneStepPerFrame() {
    engine::WorldOptions options;
    options.frameStep = 0.02;  // one physics step in every frame
    return options;
}

void Run(benchmark::State& state, engine::World& world) {
    world.Step(200);
    int64_t made = 0;
    {
        const bench::CountAllocations counted;
        for (auto _ : state) world.Step();
        made = counted.Count();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(made) / state.iterations());
}

void BM_ThirdPersonCameraFrame(benchmark::State& state) {
    engine::World world(OneStepPerFrame());
    // Ten rays in the cone.
    world.resources.AddText("Config/CollisionConfig", R"({"Default": {
        "CollisionAlgorithm": ["Selection", 2, "Simple", "Spherical", "Volumetric"],
        "ConeSegments": ["Range", 10, 3, 10]}})");
    world.resources.AddText("Config/ThirdPersonConfig", R"({"Default": {"Distance": ["Range", 3.5, 0, 10],
        "TargetOffset": ["Vector3", 0, 1.5, 0], "AutoYRotation": ["Range", 0.3, 0, 1]}})");
    world.BeginBuild();
    BuildStreet();
    engine::GameObject& main = engine::GameObject::Create("Main Camera");
    engine::Camera& camera = main.AddComponent<engine::Camera>();
    engine::GameObject& root = engine::GameObject::Create("GameCamera");
    const auto child = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&root.GetTransform(), false);
        return g;
    };
    engine::GameObject& managerObject = child("CameraManager");
    engine::GameObject& third = child("ThirdPerson");
    third.AddComponent<ThirdPersonConfig>();
    auto& mode = third.AddComponent<ThirdPersonCameraMode>();
    engine::GameObject& collision = child("CameraCollision");
    collision.AddComponent<CollisionConfig>();
    collision.AddComponent<CameraCollision>();
    child("TransparencyManager").AddComponent<TransparencyManager>();
    engine::GameObject& effectsObject = child("Effects");
    auto& effects = effectsObject.AddComponent<EffectManager>();
    auto& fall = effectsObject.AddComponentWith<Fall>([](Fall& f) {
        f.Mass = 1;
        f.Strength = 60;
        f.Damping = 8;
        f.Force = 3;
        f.ForceFrames = 3;
        f.Loop = true;
    });
    engine::GameObject& input = child("CameraInput");
    input.AddComponent<ThirdPersonInput>();
    input.AddComponent<InputManager>();
    engine::GameObject& target = engine::GameObject::Create("Hero");
    target.SetTag("Player");
    target.AddComponent<Walker>();
    managerObject.AddComponentWith<CameraManager>([&](CameraManager& m) {
        m.MainCamera = &camera;
        m.CameraTarget = &target;
        m.ActivateModeOnStart = &mode;
    });
    world.EndBuild();
    SprintShake& shake = effects.Create<SprintShake>();
    shake.Loop = true;
    shake.Play();
    fall.ImpactVelocity = 8;
    fall.Play();
    // The look pad keeps turning the camera a little, the stick pushes forward.
    engine::VirtualInput::Current().SetAxis("Horizontal_R", 0.0005f);
    engine::VirtualInput::Current().SetAxis("Vertical", 1);
    Run(state, world);
    auto* cone = dynamic_cast<VolumetricCollision*>(CameraCollision::Instance()->GetCollisionAlgorithm("Volumetric"));
    state.counters["rays"] = cone != nullptr ? cone->RayCount() : 0;
    state.counters["distance"] = mode.targetDistance;
}
BENCHMARK(BM_ThirdPersonCameraFrame)->Iterations(5000)->Repetitions(3);

void BM_StreetFrameWithoutCamera(benchmark::State& state) {
    engine::World world(OneStepPerFrame());
    world.BeginBuild();
    BuildStreet();
    engine::GameObject::Create("Hero").AddComponent<Walker>();
    world.EndBuild();
    Run(state, world);
}
BENCHMARK(BM_StreetFrameWithoutCamera)->Iterations(5000)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
