/*
 * Builds the helicopter and the plane in code and registers each piece as a prefab. Each flyer is
 * a body, an interior record, a controller and a gun, and the body names the other three by
 * template, so the names used in the builders must match those registered at the end. Both bodies
 * start from the same airframe, then add their own points and vehicle component, and last the
 * damageable status, which needs that vehicle. The minigun and rocket launcher are registered once
 * and named by both guns.
 */
#include "content/prefabs/aircraft.h"

#include <string>
#include <vector>

#include "combat/weapons/range_weapon_projectile.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/vehicle_source.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/guns/helicopter_gun_controller.h"
#include "vehicles/guns/plane_gun_controller.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/drivable_plane.h"
#include "vehicles/models/helicopter_controller.h"
#include "vehicles/models/helicopter_specific.h"
#include "vehicles/models/plane_controller.h"
#include "vehicles/models/plane_specific.h"

namespace content {
namespace {

constexpr const char* kCabinAnimator = "animators/helicopter_cabin";
// The fuselage on skids: 2.4 m wide, 2.4 m high, 9 m from nose to tail; its origin under the
// skids, where the ground ray starts from.
constexpr engine::Vector3 kCopterSize{2.4f, 2.4f, 9.0f};
// Half the height, so the box's underside sits at y = 0. The box is shifted back by 0.5 and runs
// from z = -5 to z = 4.
constexpr engine::Vector3 kCopterCentre{0, 1.2f, -0.5f};
// Passed to both driver poses of the interior, so the seated and the slumped driver share one
// place.
constexpr engine::Vector3 kCopterSeat{0, 0.6f, 1.6f};
constexpr engine::Vector3 kPlaneSize{8.0f, 1.6f, 7.0f};
constexpr engine::Vector3 kPlaneCentre{0, 0.8f, 0};
constexpr engine::Vector3 kPlaneSeat{0, 0.5f, 1.0f};

// What the flight models stand on: the city's static ground, not vehicles or triggers.
int32_t FlightGroundLayers() {
    // Layers are looked up by name, so these must agree with the names content::Register gives the
    // game's layers. A surface on another layer is not in the mask the flight controllers receive.
    return engine::LayerMask::GetMask({"Terrain", "SimpleStaticObject", "ComplexStaticObject"});
}

// The fuselage's box, damageable part, water sensor and seat and exit points shared by both
// flyers; returns the body object that carries the collider.
struct Airframe {
    // Plain pointers to what BuildAirframe made, for the caller to wire into the vehicle and its
    // status; all five are filled on return.
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* smokePoint = nullptr;
    game::player::WaterSensor* sensor = nullptr;
};

// Makes the parts that do not depend on the kind of flyer. The vehicle component is left to the
// caller, because its type differs and it needs points that are added afterwards.
Airframe BuildAirframe(const char* name, float mass, engine::Vector3 size, engine::Vector3 centre, const char* mesh) {
    Airframe a;
    engine::GameObject& root = engine::GameObject::Create(name);
    a.root = &root;
    root.SetLayer(LayerOf("BigDynamic"));
    // The rigidbody sits on the root while the box collider sits on the child body, so the model,
    // sensor and points all hang from the object that moves.
    root.AddComponentWith<engine::Rigidbody>([&](engine::Rigidbody& b) { b.SetMass(mass); });
    engine::GameObject& body = Under(root, "Body", {0, 0, 0});
    a.body = &body;
    // The child is given the layer as well as the root, since it is the one that carries the
    // collider.
    body.SetLayer(LayerOf("BigDynamic"));
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(centre);
    body.AddComponent<game::vehicles::VehicleSource>();
    engine::GameObject& model = Under(root, "SimpleModel", {0, 0, 0});
    a.model = &model;
    model.AddComponentWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) { r.mesh = mesh; });
    // At the top of the fuselage box and 1 behind the origin: y = 2.4 on the helicopter, 1.6 on
    // the plane.
    a.smokePoint = &Under(root, "SmokePoint", {0, size.y, -1.0f});
    // With its centre at 0.4 and a radius of 0.3, the sensing sphere covers heights from 0.1 to
    // 0.7 above the origin, low on the body.
    engine::GameObject& water = Under(root, "WaterSensor", {0, 0.4f, 0});
    auto& volume = water.AddComponent<engine::SphereCollider>();
    volume.SetRadius(0.3f);
    volume.SetIsTrigger(true);
    a.sensor = &water.AddComponent<game::player::WaterSensor>();
    // The sensor is pointed at the trigger made just above, not at the fuselage's box.
    a.sensor->sensorCollider.Reset(&volume);
    return a;
}

// Hangs the vehicle's reference points under the root, scaled by the fuselage size where that
// matters. It appends the entry points, so it is meant to run once for a vehicle.
void PlacePoints(game::vehicles::DrivableVehicle& v, engine::GameObject& root, engine::Vector3 size) {
    auto& points = v.VehiclePoints;
    // At two fifths of the height, below the middle of the box: 0.96 on the helicopter, 0.64 on
    // the plane.
    points.CenterOfMass.Reset(&Under(root, "CenterOfMass", {0, size.y * 0.4f, 0}).GetTransform());
    points.DriverPosition.Reset(&Under(root, "DriverPosition", {0, 1.0f, 1.6f}).GetTransform());
    // At the very front of the size given, so z is 4.5 on the helicopter and 3.5 on the plane.
    points.TrafficDriverPosition.Reset(&Under(root, "TrafficDriverPosition", {0, 0.5f, size.z / 2}).GetTransform());
    // The cabin door on the left, the other side, the dummy driver's two places out and the
    // forced entry, all facing the body.
    const float side = size.x / 2 + 1.0f;
    // The order matters, as the points are held by index. The side distance is half the width plus
    // 1: 2.2 for the helicopter and 5 for the plane, whose width takes in the wings.
    const engine::Vector3 enter[] = {
        {-side, 0, 1.6f}, {side, 0, 1.6f}, {-side - 0.6f, 0, 1.6f}, {-side, 0, 0.8f}, {-side - 0.8f, 0, -0.4f}};
    for (int i = 0; i < 5; ++i) {
        // Only index 1 stands on the right, so it alone turns the other way to face the body.
        const float yaw = i == 1 ? -90.0f : 90.0f;
        points.EnterFromPositions.emplace_back(
            &Under(root, "EnterPoint" + std::to_string(i), enter[i], yaw).GetTransform());
    }
    // One further out than the door point: x = -3.2 on the helicopter, -6 on the plane.
    points.JumpOutPosition.Reset(&Under(root, "JumpOut", {-side - 1.0f, 0, 0}).GetTransform());
}

// Used by both flyers, so the plane has the helicopter's health, smoke, wreck and explosion too. A
// change here alters both.
void AddStatus(engine::GameObject& body, game::vehicles::DrivableVehicle& root, engine::GameObject& smokePoint) {
    using game::vehicles::VehicleStatus;
    body.AddComponentWith<VehicleStatus>([&](VehicleStatus& s) {
        // The status lives on the child body and reaches its vehicle through this link, which is
        // why the vehicle has to be built first.
        s.rootDrivableVehicle.Reset(&root);
        s.HitEffect = game::player::HitEffectType::Sparks;
        // Maximum and current health are set together so that the flyer starts undamaged.
        s.Health.Max = kHelicopterHealth;
        s.Health.Current = kHelicopterHealth;
        s.SmokePoint.Reset(&smokePoint);
        // Each smoke state is paired with its own prefab, from light smoke up to fire.
        s.CarSmokes = {{VehicleStatus::SmokeState::Low, engine::Prefab{"CarSmokeLow"}},
                       {VehicleStatus::SmokeState::Medium, engine::Prefab{"CarSmokeMedium"}},
                       {VehicleStatus::SmokeState::Critical, engine::Prefab{"CarFire"}}};
        s.DestroyReplace = engine::Prefab{kCarWreckTemplate};
        s.Explosion = engine::Prefab{kCarExplosionTemplate};
    });
}

engine::GameObject& BuildHelicopter() {
    // The template's name is also the root object's name, and the mesh name is passed on to the
    // renderer of the model child.
    const Airframe a = BuildAirframe(kHelicopterTemplate, 1500, kCopterSize, kCopterCentre, "helicopter");
    engine::GameObject& root = *a.root;
    // The rotors are objects of their own, apart from the fuselage model, so that the vehicle can
    // be given each one as a separate blade.
    engine::GameObject& mainRotor = Under(root, "MainRotor", {0, kCopterSize.y + 0.2f, 0});
    mainRotor.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "helicopter_rotor"; });
    // Placed from the fuselage size: y = 1.68 and z = -5.1, just behind the box's rear end at -5.
    engine::GameObject& tailRotor = Under(root, "TailRotor", {0.3f, kCopterSize.y * 0.7f, -kCopterSize.z / 2 - 0.6f});
    tailRotor.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "helicopter_tail_rotor"; });
    engine::GameObject& sound = Under(root, "RotorSound", {0, kCopterSize.y, 0});
    sound.AddComponentWith<engine::AudioSource>([](engine::AudioSource& s) {
        s.SetClip(Clip("helicopter_rotor", 2));
        // A looping clip that does not start by itself; the rotor is silent until something plays
        // it.
        s.loop = true;
        s.playOnAwake = false;
    });
    // At z = 4.2, a little ahead of the box's front end at 4, so the muzzle is outside the
    // helicopter's own collider.
    engine::GameObject& gunPoint = Under(root, "MinigunPoint", {0, 0.5f, kCopterSize.z / 2 - 0.3f});
    // The rocket points are at 1.8 to each side, clear of the fuselage box, which ends at 1.2.
    engine::GameObject& left = Under(root, "RocketPointLeft", {-1.8f, 1.0f, 0.8f});
    engine::GameObject& right = Under(root, "RocketPointRight", {1.8f, 1.0f, 0.8f});
    // The tail boom sticks out behind the fuselage's box.
    engine::GameObject& tail = Under(root, "AdditionalObstacles", {0, 0, 0});
    tail.AddComponentWith<engine::NavMeshObstacle>([](engine::NavMeshObstacle& o) {
        // Covers z from -6.5 to -4.5, overlapping the box's last half metre so that no gap is left
        // between them.
        o.center = {0, 1.5f, -kCopterSize.z / 2 - 1.0f};
        o.size = {1.0f, 1.0f, 2.0f};
        o.carving = true;
    });
    // Starts switched off, so it carves nothing from the navigation mesh until it is activated;
    // the vehicle gets a reference to it below.
    tail.SetActive(false);

    // Comes after the rotors, gun points and tail obstacle because the callback takes their
    // addresses.
    auto& copter =
        root.AddComponentWith<game::vehicles::DrivableHelicopter>([&](game::vehicles::DrivableHelicopter& h) {
            // Only names are stored here; the controller, interior and gun are separate prefabs
            // registered at the end.
            h.VehicleControllerPrefab = engine::Prefab{kHelicopterBrainTemplate};
            h.VehicleSpecificPrefab = engine::Prefab{kHelicopterInteriorTemplate};
            h.GunController = engine::Prefab{kHelicopterGunTemplate};
            h.SimpleModel.Reset(a.model);
            h.WaterSensor.Reset(a.sensor);
            h.MaxAcceptableWaterHigh = 1.0f;
            h.MaxSpeed = 120;
            h.BigBlade.Reset(&mainRotor);
            h.SmallBlade.Reset(&tailRotor);
            h.MinigunPoint.Reset(&gunPoint);
            h.RocketsPoints = {engine::Ref<engine::GameObject>(&left), engine::Ref<engine::GameObject>(&right)};
            h.AdditionalObstacles.Reset(&tail);
            // The entry and seat points are made inside the callback, so they are in place along
            // with the other settings.
            PlacePoints(h, root, kCopterSize);
        });
    AddStatus(*a.body, copter, *a.smokePoint);
    return root;
}

// The record holds what belongs to a driver aboard: a living and a dead pose, the cabin's animator
// and the measurements. It is a template apart from the body, which refers to it by name.
engine::GameObject& BuildHelicopterInterior() {
    engine::GameObject& record = engine::GameObject::Create(kHelicopterInteriorTemplate);
    // The flag is what tells the two poses apart: false for the seated driver, true for the
    // slumped one.
    engine::Transform& seated = BuildSeatedDriverPose(record, "DriverSkeleton", false, kCopterSeat);
    engine::Transform& slumped = BuildSeatedDriverPose(record, "DriverSkeletonDead", true, kCopterSeat);
    engine::GameObject& cabin = Child(record.GetTransform(), "Cabin", {0, 1.2f, 1.6f});
    auto& animator = cabin.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kCabinAnimator));
    record.AddComponentWith<game::vehicles::HelicopterSpecific>([&](game::vehicles::HelicopterSpecific& s) {
        s.Name = game::vehicles::VehicleList::Helicopter;
        // The measurements are read from the same constant as the collider, so a resized fuselage
        // stays in step with its record.
        s.MaxHeight = kCopterSize.y;
        s.MaxLength = kCopterSize.z;
        s.MaxWidth = kCopterSize.x;
        s.HasRadio = false;
        s.PlayerDriverStatusPosition = {0, 0.9f, 1.6f};
        s.Skeleton.Reset(&seated);
        s.SkeletonDead.Reset(&slumped);
        s.DriverStatusPosition = {0, 0.6f, 0};
        s.CabinAnimator.Reset(&animator);
        s.GetOutAnimationTime = kHelicopterGetOutTime;
    });
    return record;
}

engine::GameObject& BuildHelicopterBrain() {
    engine::GameObject& brain = engine::GameObject::Create(kHelicopterBrainTemplate);
    brain.AddComponentWith<game::vehicles::HelicopterController>([](game::vehicles::HelicopterController& c) {
        c.ConfigName = "Helicopter";
        c.CameraOffSet = {0, 2.5f, 0};
        // The same mask goes to the plane's controller, so both flyers agree on what counts as
        // ground.
        c.GroundLayerMask = FlightGroundLayers();
    });
    return brain;
}

// This weapon is named by the gun prefabs of both the helicopter and the plane, so its damage,
// rate and range are shared.
engine::GameObject& BuildMinigun() {
    engine::GameObject& g = engine::GameObject::Create(kHelicopterMinigunTemplate);
    g.AddComponentWith<game::combat::RangedWeapon>([](game::combat::RangedWeapon& w) {
        w.Type = game::combat::WeaponTypes::Heavy;
        w.RangedWeaponType = game::combat::RangedWeaponType::Minigun;
        w.AmmoType = game::combat::AmmoTypes::mm9;
        // Ammunition is not finite, but a cartridge of 60 and a recharge delay of 2 are still set.
        w.IsFiniteAmmo = false;
        w.Damage = 20;
        w.AttackDelay = 0.1f;
        w.AttackDistance = 200;
        w.AmmoCartridgeCapacity = 60;
        w.RechargeDelay = 2;
        // In WeaponManager this type selects the gun emitter for the muzzle flash, through the
        // default case of GetShotSFX.
        w.ShotSfx = game::combat::ShotSFXType::Gun;
        w.Tracer = engine::Prefab{kTracerPrefab};
        w.SoundAttack = {"MinigunShot", 0.1f};
        w.RechargeSound = {"MinigunReload", 1.5f};
    });
    Child(g.GetTransform(), "Muzzle", {0, 0, 0});
    return g;
}

engine::GameObject& BuildRockets() {
    // The values are matched by position, so their order must follow the fields of the launcher's
    // description.
    return BuildMountedLauncher(
        {kHelicopterRocketsTemplate, 100, 0.5f, 250, 4, 3, 60, {"RocketShot", 0.8f}, {"RocketReload", 1.5f}});
}

// One builder for both gun controllers; whatever type is passed must have the MinigunPrefab and
// LauncherPrefab fields set below.
template <class Gun>
engine::GameObject& BuildGun(const char* name) {
    engine::GameObject& gun = engine::GameObject::Create(name);
    gun.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    gun.AddComponentWith<Gun>([](Gun& g) {
        // Both flyers name the helicopter's weapons here, so the plane has no weapon templates of
        // its own.
        g.MinigunPrefab = engine::Prefab{kHelicopterMinigunTemplate};
        g.LauncherPrefab = engine::Prefab{kHelicopterRocketsTemplate};
    });
    return gun;
}

// Follows the helicopter's steps without rotors, rotor sound or tail obstacle, and with a pair of
// minigun points in place of one.
engine::GameObject& BuildPlane() {
    const Airframe a = BuildAirframe(kPlaneTemplate, 1200, kPlaneSize, kPlaneCentre, "plane");
    engine::GameObject& root = *a.root;
    std::vector<engine::Ref<engine::GameObject>> guns;
    std::vector<engine::Ref<engine::GameObject>> rockets;
    // One pass for each side: the miniguns go at x = -1 and 1 on the nose, the rockets three times
    // as far out at -3 and 3, under the wings' span of 4 to each side.
    for (const float x : {-1.0f, 1.0f}) {
        const std::string side = x < 0 ? "Left" : "Right";
        guns.emplace_back(&Under(root, "MinigunPoint" + side, {x, 0.6f, kPlaneSize.z / 2}));
        rockets.emplace_back(&Under(root, "RocketPoint" + side, {x * 3.0f, 0.5f, 0.5f}));
    }
    auto& plane = root.AddComponentWith<game::vehicles::DrivablePlane>([&](game::vehicles::DrivablePlane& p) {
        p.VehicleControllerPrefab = engine::Prefab{kPlaneBrainTemplate};
        p.VehicleSpecificPrefab = engine::Prefab{kPlaneInteriorTemplate};
        p.GunController = engine::Prefab{kPlaneGunTemplate};
        p.SimpleModel.Reset(a.model);
        p.WaterSensor.Reset(a.sensor);
        // Takes a mask with the Water layer's bit set, not the layer's index.
        p.waterLayerNumber = engine::LayerMask::GetMask({"Water"});
        // The lists are copied in with left before right, so equal indexes in both lists are on
        // the same side.
        p.minigunPoints = guns;
        p.rocketsPoints = rockets;
        PlacePoints(p, root, kPlaneSize);
    });
    // Runs after the vehicle exists, since the status keeps a reference to it.
    AddStatus(*a.body, plane, *a.smokePoint);
    return root;
}

// A shorter record than the helicopter's: there is no cabin animator, get-out time or driver
// status position, so those fields keep their defaults.
engine::GameObject& BuildPlaneInterior() {
    engine::GameObject& record = engine::GameObject::Create(kPlaneInteriorTemplate);
    engine::Transform& seated = BuildSeatedDriverPose(record, "DriverSkeleton", false, kPlaneSeat);
    engine::Transform& slumped = BuildSeatedDriverPose(record, "DriverSkeletonDead", true, kPlaneSeat);
    record.AddComponentWith<game::vehicles::PlaneSpecific>([&](game::vehicles::PlaneSpecific& s) {
        s.Name = game::vehicles::VehicleList::MismatchPlane;
        s.MaxHeight = kPlaneSize.y;
        s.MaxLength = kPlaneSize.z;
        s.MaxWidth = kPlaneSize.x;
        s.HasRadio = false;
        s.Skeleton.Reset(&seated);
        s.SkeletonDead.Reset(&slumped);
    });
    return record;
}

engine::GameObject& BuildPlaneBrain() {
    engine::GameObject& brain = engine::GameObject::Create(kPlaneBrainTemplate);
    brain.AddComponentWith<game::vehicles::PlaneController>([](game::vehicles::PlaneController& c) {
        c.ConfigName = "Aircraft";
        c.CameraOffSet = {0, 2.0f, 0};
        c.GroundLayerMask = FlightGroundLayers();
    });
    return brain;
}

}  // namespace

void RegisterAircraftPrefabs(engine::World& world) {
    // The helicopter's template stands for the whole set: if it is present, everything below is
    // taken as registered. A prefab added to this function is covered by the same check.
    if (world.prefabs.Has(kHelicopterTemplate)) return;
    // content::Register has already called this before it gets here, so the call must bear being
    // repeated.
    RegisterCityCarPrefabs(world);
    RegisterWeaponPrefabs(world);
    // What is handed over is a function that builds the object, not a finished object.
    world.prefabs.Register(kHelicopterTemplate, []() -> engine::GameObject& { return BuildHelicopter(); });
    world.prefabs.Register(kHelicopterInteriorTemplate,
                           []() -> engine::GameObject& { return BuildHelicopterInterior(); });
    world.prefabs.Register(kHelicopterBrainTemplate, []() -> engine::GameObject& { return BuildHelicopterBrain(); });
    // The name is given twice, as the registry's key and as the name of the object built, and the
    // two should stay equal.
    world.prefabs.Register(kHelicopterGunTemplate, []() -> engine::GameObject& {
        return BuildGun<game::vehicles::HelicopterGunController>(kHelicopterGunTemplate);
    });
    world.prefabs.Register(kHelicopterMinigunTemplate, []() -> engine::GameObject& { return BuildMinigun(); });
    world.prefabs.Register(kHelicopterRocketsTemplate, []() -> engine::GameObject& { return BuildRockets(); });
    world.prefabs.Register(kPlaneTemplate, []() -> engine::GameObject& { return BuildPlane(); });
    world.prefabs.Register(kPlaneInteriorTemplate, []() -> engine::GameObject& { return BuildPlaneInterior(); });
    world.prefabs.Register(kPlaneBrainTemplate, []() -> engine::GameObject& { return BuildPlaneBrain(); });
    // Shares BuildGun with the helicopter; only the controller type and the name differ.
    world.prefabs.Register(kPlaneGunTemplate, []() -> engine::GameObject& {
        return BuildGun<game::vehicles::PlaneGunController>(kPlaneGunTemplate);
    });
}

}  // namespace content
