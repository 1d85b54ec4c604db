/*
 * Builds the bicycle and the motorcycle in code and registers each as a set of named prefabs.
 * BuildFrame makes the physical base that both share and hands back pointers to its parts;
 * BuildBicycle and BuildMotorcycle then hang the model, the vehicle component, the mount points
 * and the health record on it. The vehicle bodies refer to their riding brains, and the motorcycle
 * to its interior, by template name only, so those names must be registered before a vehicle is
 * used. PlaceTwoWheeler is the way in for placing one: it makes sure the registration has run,
 * then takes the object from the pool.
 */
#include "content/prefabs/two_wheelers.h"

#include <string>

#include "content/prefabs/city_car.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/prefab_parts.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/simple_wheel_controller.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_sound.h"
#include "vehicles/body/vehicle_source.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/bike_animator_controller.h"
#include "vehicles/models/bike_controller.h"
#include "vehicles/models/bike_trigger.h"
#include "vehicles/models/drivable_bike.h"
#include "vehicles/models/drivable_motorcycle.h"
#include "vehicles/models/motorcicle_hands_position_controller.h"
#include "vehicles/models/motorcycle_controller.h"
#include "vehicles/models/motorcycle_specific.h"
#include "vocabulary/vehicles/vehicle_list.h"

namespace content {
namespace {

namespace gv = game::vehicles;

constexpr const char* kBicycleAnimator = "animators/bicycle";
// The frame of each, above the wheels: 0.3 m wide; the bicycle 1.6 m long, the motorcycle 2.1 m.
constexpr engine::Vector3 kBicycleFrame{0.3f, 0.5f, 1.6f};
// Half of the 0.5 height on each side of 0.75 puts the box between 0.5 and 1.0 above the root.
constexpr engine::Vector3 kBicycleFrameCentre{0, 0.75f, 0};
constexpr float kBicycleWheelRadius = 0.33f;
// Half the wheelbase: BuildFrame puts the front wheel at +0.55 and the rear one at -0.55, so the
// axles are 1.1 apart.
constexpr float kBicycleAxle = 0.55f;
constexpr engine::Vector3 kMotorcycleFrame{0.4f, 0.6f, 2.1f};
// Here the box runs from 0.5 to 1.1. BuildMotorcycleInterior derives its size limits from the same
// two constants, so a change here carries over to them.
constexpr engine::Vector3 kMotorcycleFrameCentre{0, 0.8f, 0};
constexpr float kMotorcycleWheelRadius = 0.34f;
constexpr float kMotorcycleAxle = 0.75f;
// Height of both wheel pivots above the root. With a radius of 0.33 the bicycle's wheel reaches
// down to 0.12 and the motorcycle's, at 0.34, to 0.11, before any suspension travel.
constexpr float kWheelHeight = 0.45f;
// The rider's hips sit over the saddle.
constexpr engine::Vector3 kSaddle{0, 0.05f, -0.2f};

// The common parts of both: the body with its tilt frozen (a parked two-wheeler stands until
// it is ridden), the frame box with its source, the two wheels (the front one steered), the
// rider sensor around the rider's chest and a water sensor.
struct Frame {
    // Plain pointers into the hierarchy under root; this struct owns none of them. They let the
    // two vehicle builders wire up parts without looking them up by name.
    engine::GameObject* root = nullptr;
    engine::GameObject* frame = nullptr;
    // Parent of both wheel objects. The motorcycle passes it on as its Wheels; the bicycle has no
    // use for it.
    engine::GameObject* wheels = nullptr;
    engine::WheelCollider* front = nullptr;
    engine::WheelCollider* rear = nullptr;
    gv::BikeTrigger* sensor = nullptr;
    game::player::WaterSensor* water = nullptr;
};

// Returns an object without a vehicle component: the caller must still add one and fill in its
// points and health. The size, centre, axle and radius are what set the two bodies apart; the
// sensors sit at the same heights for both.
Frame BuildFrame(const char* name, float mass, engine::Vector3 size, engine::Vector3 centre, float axle,
                 float wheelRadius) {
    Frame f;
    engine::GameObject& root = engine::GameObject::Create(name);
    f.root = &root;
    // The root and the frame box are each given this layer explicitly. No layer is assigned here
    // to the wheels or the sensors, so a part that needs one has to set it itself.
    root.SetLayer(LayerOf("BigDynamic"));
    root.AddComponentWith<engine::Rigidbody>([&](engine::Rigidbody& b) {
        b.SetMass(mass);
        // Parked it stands whichever way it faces; riding and falling set their own constraints.
        b.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ);
    });
    engine::GameObject& frame = Under(root, "Frame", {0, 0, 0});
    frame.SetLayer(LayerOf("BigDynamic"));
    frame.AddComponentWith<engine::BoxCollider>([&](engine::BoxCollider& b) {
        b.SetSize(size);
        b.SetCenter(centre);
    });
    frame.AddComponent<gv::VehicleSource>();
    f.frame = &frame;
    engine::GameObject& wheels = Under(root, "Wheels", {0, 0, 0});
    f.wheels = &wheels;
    auto wheel = [&](const char* wheelName, float z) -> engine::WheelCollider& {
        engine::GameObject& w = Under(wheels, wheelName, {0, kWheelHeight, z});
        auto& collider = w.AddComponent<engine::WheelCollider>();
        collider.SetRadius(wheelRadius);
        collider.SetMass(15);
        return collider;
    };
    // Positive z is forward, so the sign of the axle decides which wheel is which. Both pointers
    // must be set before SteeringWheels is added, because its list is filled from f.front; the
    // rear wheel is left out of it and so does not steer.
    f.front = &wheel("FrontWheel", axle);
    f.rear = &wheel("RearWheel", -axle);
    root.AddComponentWith<gv::SteeringWheels>(
        [&](gv::SteeringWheels& s) { s.Wheels = {engine::Ref<engine::WheelCollider>(f.front)}; });
    // Around the rider's chest, above the frame and the wheels: only what he runs into.
    engine::GameObject& sensorObject = Under(root, "RiderSensor", {0, 1.5f, 0});
    sensorObject.AddComponentWith<engine::CapsuleCollider>([](engine::CapsuleCollider& c) {
        // Centred at 1.5 with a total height of 0.9, the capsule covers 1.05 to 1.95 above the
        // root.
        c.SetRadius(0.3f);
        c.SetHeight(0.9f);
        c.SetIsTrigger(true);
    });
    f.sensor = &sensorObject.AddComponent<gv::BikeTrigger>();
    // The component starts switched off, while its capsule stays in place as a trigger. The
    // vehicle gets hold of it through its BikeTrigger reference.
    f.sensor->SetEnabled(false);
    engine::GameObject& water = Under(root, "WaterSensor", {0, 0.4f, 0});
    auto& volume = water.AddComponent<engine::SphereCollider>();
    // A sphere of 0.25 around height 0.4 covers 0.15 to 0.65, so water has to rise above the
    // bottom of the wheels before it touches the sensor.
    volume.SetRadius(0.25f);
    volume.SetIsTrigger(true);
    f.water = &water.AddComponent<game::player::WaterSensor>();
    f.water->sensorCollider.Reset(&volume);
    return f;
}

// Creates the marker objects and stores their transforms in the vehicle. The side is the distance
// from the centre line to where a rider mounts: 0.8 for the bicycle, 0.9 for the motorcycle. Entry
// points are appended, so run it once per vehicle; a second call would leave ten.
void FillPoints(gv::DrivableVehicle& v, engine::GameObject& root, float side) {
    auto& points = v.VehiclePoints;
    points.CenterOfMass.Reset(&Under(root, "CenterOfMass", {0, 0.5f, 0}).GetTransform());
    points.DriverPosition.Reset(&Under(root, "DriverPosition", {0, 0.9f, -0.2f}).GetTransform());
    // At 1.1 ahead it lies just past the nose of the longer frame, whose box ends at 2.1 / 2 =
    // 1.05.
    points.TrafficDriverPosition.Reset(&Under(root, "TrafficDriverPosition", {0, 0.3f, 1.1f}).GetTransform());
    // The left side, the right side, the dummy rider's two places out and the forced entry,
    // all facing the frame.
    const engine::Vector3 enter[] = {
        {-side, 0, -0.2f}, {side, 0, -0.2f}, {-side - 0.5f, 0, -0.2f}, {-side, 0, -0.4f}, {-side - 0.8f, 0, -0.8f}};
    for (int i = 0; i < 5; ++i) {
        // Only index 1 stands on the right and must look left; the other four stand on the left
        // and look right. The order of the array is the order in the list, so an inserted point
        // would shift the meaning of the later ones and break this test. With side 0.8 the x
        // values are -0.8, 0.8, -1.3, -0.8 and -1.6.
        const float yaw = i == 1 ? -90.0f : 90.0f;
        points.EnterFromPositions.emplace_back(
            &Under(root, "EnterPoint" + std::to_string(i), enter[i], yaw).GetTransform());
    }
}

engine::GameObject& BuildBicycle() {
    Frame f = BuildFrame(kBicycleTemplate, 500, kBicycleFrame, kBicycleFrameCentre, kBicycleAxle, kBicycleWheelRadius);
    engine::GameObject& root = *f.root;
    // The rider rig the seated rider's bones follow, played by the bike's animator.
    engine::GameObject& rider = Under(root, "Rider", kSaddle);
    // Has to come before the vehicle is set up, since the metarig reference below is found by name
    // among the bones made here.
    BuildHumanSkeleton(rider.GetTransform());
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kBicycleAnimator));
    // Starts disabled, so a parked bicycle does not play the rider's animation.
    animator.SetEnabled(false);
    engine::GameObject& model = Under(root, "SimpleModel", {0, 0, 0});
    model.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "bicycle"; });
    auto& bike = root.AddComponentWith<gv::DrivableBike>([&](gv::DrivableBike& b) {
        b.VehicleControllerPrefab = engine::Prefab{kBicycleBrainTemplate};
        b.SimpleModel.Reset(&model);
        b.WaterSensor.Reset(f.water);
        b.MaxSpeed = 40;
        b.metarig.Reset(rider.GetTransform().Find("metarig"));
        b.BikeTrigger.Reset(f.sensor);
        FillPoints(b, root, 0.8f);
    });
    // Health sits on the frame object, next to the box collider and the VehicleSource, and points
    // back to the vehicle on the root. That is why the vehicle is added first. Current and Max are
    // set together so the bicycle starts undamaged.
    f.frame->AddComponentWith<gv::VehicleStatus>([&](gv::VehicleStatus& s) {
        s.rootDrivableVehicle.Reset(&bike);
        s.HitEffect = game::player::HitEffectType::Sparks;
        s.Health.Max = kBicycleHealth;
        s.Health.Current = kBicycleHealth;
    });
    return root;
}

engine::GameObject& BuildBicycleBrain() {
    engine::GameObject& brain = engine::GameObject::Create(kBicycleBrainTemplate);
    brain.AddComponentWith<gv::BikeController>([](gv::BikeController& c) {
        c.ConfigName = "Default";
        c.CameraOffSet = {0, 1.2f, 0};
    });
    brain.AddComponentWith<gv::BikeAnimatorController>([](gv::BikeAnimatorController& a) { a.TimeToSit = 0.5f; });
    return brain;
}

engine::GameObject& BuildMotorcycle() {
    Frame f = BuildFrame(kMotorcycleTemplate, 500, kMotorcycleFrame, kMotorcycleFrameCentre, kMotorcycleAxle,
                         kMotorcycleWheelRadius);
    engine::GameObject& root = *f.root;
    // The wheels' visible models, the front one kept under the fork.
    for (engine::WheelCollider* wheel : {f.front, f.rear}) {
        // The visible wheel is a child of the collider's object, so it can be moved without
        // shifting the collider itself.
        engine::GameObject& w = wheel->GetGameObject();
        engine::GameObject& shape = Under(w, "Model", {0, 0, 0});
        shape.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "motorcycle_wheel"; });
        w.AddComponentWith<gv::SimpleWheelController>([](gv::SimpleWheelController& c) { c.IsBikeWheel = true; });
    }
    engine::GameObject& model = Under(root, "SimpleModel", {0, 0, 0});
    model.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "motorcycle"; });
    engine::GameObject& smokePoint = Under(root, "SmokePoint", {0, 0.9f, 0.6f});
    engine::GameObject& sounds = Under(root, "Sounds", {0, 0, 0});
    auto& soundRecord = sounds.AddComponent<gv::VehicleSound>();
    auto& moto = root.AddComponentWith<gv::DrivableMotorcycle>([&](gv::DrivableMotorcycle& m) {
        m.VehicleControllerPrefab = engine::Prefab{kMotorcycleBrainTemplate};
        m.VehicleSpecificPrefab = engine::Prefab{kMotorcycleInteriorTemplate};
        // Unlike the brain and the interior, which are named templates, this refers to a live
        // child that is built along with the motorcycle.
        m.SoundsPrefab.Reset(&soundRecord);
        m.SimpleModel.Reset(&model);
        m.Wheels.Reset(f.wheels);
        m.WaterSensor.Reset(f.water);
        m.MaxSpeed = 120;
        m.BikeTrigger.Reset(f.sensor);
        m.ExitLeftMinDistance = 1.0f;
        m.ExitRightMinDistance = 1.0f;
        m.ExitUpMinDistance = 2.0f;
        FillPoints(m, root, 0.9f);
    });
    f.frame->AddComponentWith<gv::VehicleStatus>([&](gv::VehicleStatus& s) {
        s.rootDrivableVehicle.Reset(&moto);
        s.HitEffect = game::player::HitEffectType::Sparks;
        s.Health.Max = kMotorcycleHealth;
        s.Health.Current = kMotorcycleHealth;
        // Smoke has its own marker, at 0.9 up and 0.6 ahead of the centre. The list pairs each of
        // the three damage states with the effect prefab for it; the bicycle sets no smoke and no
        // explosion.
        s.SmokePoint.Reset(&smokePoint);
        s.CarSmokes = {{gv::VehicleStatus::SmokeState::Low, engine::Prefab{"CarSmokeLow"}},
                       {gv::VehicleStatus::SmokeState::Medium, engine::Prefab{"CarSmokeMedium"}},
                       {gv::VehicleStatus::SmokeState::Critical, engine::Prefab{"CarFire"}}};
        s.Explosion = engine::Prefab{kCarExplosionTemplate};
    });
    return root;
}

// The seated rider leans forward with his hands on the bar; the handlebar turns on its own.
engine::GameObject& BuildMotorcycleInterior() {
    engine::GameObject& record = engine::GameObject::Create(kMotorcycleInteriorTemplate);
    engine::Transform& seated = BuildSeatedDriverPose(record, "DriverSkeleton", false, kSaddle);
    engine::Transform& slumped = BuildSeatedDriverPose(record, "DriverSkeletonDead", true, kSaddle);
    // Only the living pose leans, by 25 degrees; the slumped one keeps the shape it was built
    // with. If the bone path is not found the rider simply stays upright.
    if (engine::Transform* spine = seated.Find("metarig/hips/spine")) spine->SetLocalEulerAngles({25, 0, 0});
    engine::GameObject& helm = Under(record, "Helm", {0, 1.1f, 0.7f});
    // The offset is relative to the handlebar and lands on the front axle: 1.1 - 0.65 = 0.45,
    // which is kWheelHeight, and 0.7 + 0.05 = 0.75, which is kMotorcycleAxle. As a child of Helm
    // the point swings with the steering. Change these numbers together with those constants.
    engine::GameObject& wheelPoint = Under(helm, "FrontWheelPoint", {0, -0.65f, 0.05f});
    auto& hands =
        record.AddComponentWith<gv::MotorcicleHandsPositionController>([&](gv::MotorcicleHandsPositionController& h) {
            h.SteeringWheel.Reset(&helm.GetTransform());
            h.MaxSteeringAngle = 30;
        });
    record.AddComponentWith<gv::MotorcycleSpecific>([&](gv::MotorcycleSpecific& s) {
        s.Name = game::vehicles::VehicleList::Universal;
        // Top of the frame box: 0.8 + 0.6 / 2 = 1.1. The rider is not counted.
        s.MaxHeight = kMotorcycleFrameCentre.y + kMotorcycleFrame.y / 2;
        s.MaxLength = kMotorcycleFrame.z;
        s.MaxWidth = kMotorcycleFrame.x;
        s.HasRadio = false;
        s.PlayerDriverStatusPosition = {0, 0.9f, -0.2f};
        s.Skeleton.Reset(&seated);
        s.SkeletonDead.Reset(&slumped);
        s.DriverStatusPosition = {0, 0.3f, 0};
        s.Helm.Reset(&helm);
        s.FrontWheelPoint.Reset(&wheelPoint);
        s.HandsController.Reset(&hands);
        // One clip per gear, motorcycle_engine_0 to motorcycle_engine_5, so a clip's place in the
        // list equals its gear number counted from zero.
        for (int gear = 0; gear < 6; ++gear)
            s.EngineSounds.push_back(Clip("motorcycle_engine_" + std::to_string(gear), 2));
        s.GearShiftSound = Clip("motorcycle_gear_shift", 0.3f);
        s.BrakeSound = Clip("motorcycle_brake", 1.0f);
    });
    return record;
}

engine::GameObject& BuildMotorcycleBrain() {
    engine::GameObject& brain = engine::GameObject::Create(kMotorcycleBrainTemplate);
    auto& engineSound = brain.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    // The engine source sits on the brain and the brake source on a child of its own, so the
    // controller can run the two loops independently. Neither plays on awake; a loop begins only
    // when something starts it.
    engine::GameObject& brakeObject = Under(brain, "Brake", {0, 0, 0});
    auto& brakeSound = brakeObject.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    brain.AddComponentWith<gv::MotorcycleController>([&](gv::MotorcycleController& c) {
        c.ConfigName = "Default";
        c.CameraOffSet = {0, 1.3f, 0};
        c.EngineAudioSource.Reset(&engineSound);
        c.BrakeAudioSource.Reset(&brakeSound);
    });
    return brain;
}

}  // namespace

void RegisterTwoWheelerPrefabs(engine::World& world) {
    // The bicycle's name stands for all five templates, which makes repeated calls harmless.
    // Registering that name anywhere else first would skip the other four.
    if (world.prefabs.Has(kBicycleTemplate)) return;
    // The motorcycle names car smoke, fire and explosion prefabs that are not registered in the
    // lines below.
    RegisterCityCarPrefabs(world);
    world.prefabs.Register(kBicycleTemplate, []() -> engine::GameObject& { return BuildBicycle(); });
    world.prefabs.Register(kBicycleBrainTemplate, []() -> engine::GameObject& { return BuildBicycleBrain(); });
    world.prefabs.Register(kMotorcycleTemplate, []() -> engine::GameObject& { return BuildMotorcycle(); });
    world.prefabs.Register(kMotorcycleInteriorTemplate,
                           []() -> engine::GameObject& { return BuildMotorcycleInterior(); });
    world.prefabs.Register(kMotorcycleBrainTemplate, []() -> engine::GameObject& { return BuildMotorcycleBrain(); });
}

// Callers need not register anything first, as the call below returns at once when the templates
// exist. The yaw turns the vehicle about the vertical only, so it stands upright: 0 faces +z and
// -90 faces -x.
engine::GameObject& PlaceTwoWheeler(const char* templateName, engine::Vector3 at, float yaw) {
    RegisterTwoWheelerPrefabs(engine::World::Current());
    game::core::PoolManager* pools = game::core::PoolManager::Instance();
    // Without a pool manager the error is logged but the caller still gets a vehicle, made
    // directly from the registry and not taken from a pool.
    if (pools == nullptr) {
        engine::Log::Error(std::string("PlaceTwoWheeler: no pools in the scene for ") + templateName);
        return *engine::World::Current().prefabs.Instantiate(templateName, at, engine::Euler(0, yaw, 0));
    }
    return pools->GetFromPool(engine::Prefab{templateName}, at, engine::Euler(0, yaw, 0));
}

}  // namespace content
