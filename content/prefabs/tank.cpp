/*
 * Builds the tank's templates in code and registers them by name. The hull is the centre: it
 * creates the running gear, turret, sensor and marker points first, then hands them to the
 * drivable component, and last ties the damageable body to that component. The interior, driving
 * model, gun, cannon, dust and wreck are separate objects that are referred to by template name,
 * so they must be registered under exactly those names.
 */
#include "content/prefabs/tank.h"

#include <string>
#include <vector>

#include "city/activities/rigid_body_slow_down.h"
#include "combat/weapons/range_weapon_projectile.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/destroyed_car.h"
#include "vehicles/body/vehicle_source.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/guns/tank_gun_controller.h"
#include "vehicles/models/drivable_tank.h"
#include "vehicles/models/tank_controller.h"

namespace content {
namespace {

// 3.2 m wide, the hull 1.2 m high over the wheels, 6.2 m long.
constexpr engine::Vector3 kHullSize{3.2f, 1.2f, 6.2f};
// With the hull 1.2 high, this centre puts its underside at 0.7 and its top at 1.9 above the root.
// The turret's height and the interior's MaxHeight are derived from the same two constants.
constexpr engine::Vector3 kHullCentre{0, 1.3f, 0};
constexpr float kWheelRadius = 0.4f;
constexpr float kWheelSide = 1.3f;
constexpr float kWheelHeight = 0.55f;
// Must stay above the wheel diameter of 0.8 for neighbouring wheels not to overlap; 0.9 leaves a
// gap of 0.1.
constexpr float kWheelSpacing = 0.9f;
// The driver sits low in the hull's front.
constexpr engine::Vector3 kDriverSeat{0, 0.3f, 1.6f};

// One side of the running gear: the wheel colliders, the road wheels and track bones that
// follow them, the two end gears and the track mesh.
struct TrackSide {
    // Colliders, wheels and bones are filled in step, so the same index in all three means the
    // same place along the track, counted from the front. Gears have their own order: front, then
    // back.
    std::vector<engine::Ref<engine::WheelCollider>> colliders;
    std::vector<engine::Ref<engine::Transform>> wheels;
    std::vector<engine::Ref<engine::Transform>> gears;
    std::vector<engine::Ref<engine::Transform>> bones;
    engine::Ref<engine::Renderer> track;
};

// The colliders go under the shared wheels parent, while the visible parts go under this side's
// own track model. The side name is put into the object names to keep left and right apart.
TrackSide BuildTrackSide(engine::GameObject& root, engine::GameObject& wheelsParent, const char* side, float x) {
    TrackSide s;
    engine::GameObject& model = Under(root, std::string("Track") + side, {x, 0, 0});
    auto& track = model.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "tank_track"; });
    // Created anew on each call, so the two tracks don't share a material and a change to one
    // side's texture leaves the other side alone.
    auto material = std::make_shared<engine::Material>();
    material->SetName("tank_track");
    material->SetTexture("_MainTex", "tank_track");
    material->SetTexture("_BumpMap", "tank_track_normal");
    track.SetSharedMaterial(material);
    s.track.Reset(&track);
    // Centres the row on the root: six wheels have five gaps, so the first sits at 0.9 * 5 / 2 =
    // 2.25 and the last at -2.25.
    const float front = kWheelSpacing * (kTankWheelsPerSide - 1) / 2.0f;
    for (int i = 0; i < kTankWheelsPerSide; ++i) {
        const engine::Vector3 at{x, kWheelHeight, front - kWheelSpacing * static_cast<float>(i)};
        const std::string index = side + std::to_string(i);
        auto& wheel = Under(wheelsParent, "Wheel" + index, at).AddComponent<engine::WheelCollider>();
        wheel.SetRadius(kWheelRadius);
        wheel.SetMass(60);
        // Tracks slip sideways far more than tyres: without that the hull could not turn on the spot.
        engine::WheelFrictionCurve sideways = wheel.SidewaysFriction();
        sideways.stiffness = 0.3f;
        wheel.SetSidewaysFriction(sideways);
        s.colliders.emplace_back(&wheel);
        // The model already stands at x, so its children use a sideways offset of zero; repeating
        // x here would push the wheels out to twice the distance.
        s.wheels.emplace_back(&Under(model, "RoadWheel" + index, {0, kWheelHeight, at.z}).GetTransform());
        // One wheel radius below the axle, at 0.55 - 0.4 = 0.15, which is where the track runs
        // under the wheel.
        s.bones.emplace_back(&Under(model, "TrackBone" + index, {0, kWheelHeight - kWheelRadius, at.z}).GetTransform());
    }
    // The drive sprocket at the front and the idler at the back, above the road wheels.
    s.gears.emplace_back(&Under(model, std::string("DriveGear") + side, {0, 0.9f, front + 0.6f}).GetTransform());
    // Mirrors the front gear: the two stand at 2.85 and -2.85, beyond the end wheels but still
    // within the hull's half length of 3.1.
    s.gears.emplace_back(&Under(model, std::string("IdlerGear") + side, {0, 0.9f, -front - 0.6f}).GetTransform());
    return s;
}

// The order matters here: the hinge needs the hull's rigidbody, the drivable component needs the
// finished parts, and the status needs the drivable component. The name applies to the root alone,
// so a tank built under another name still uses the same interior, brain, gun and wreck.
engine::GameObject& BuildHull(const char* name) {
    using game::vehicles::VehicleStatus;
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetLayer(LayerOf("BigDynamic"));
    auto& hull = root.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(4000); });

    engine::GameObject& body = Under(root, "Body", {0, 0, 0});
    body.SetLayer(LayerOf("BigDynamic"));
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize(kHullSize);
    box.SetCenter(kHullCentre);
    // Sits on the same object as the hull's box, as does the status added further down, so
    // whatever finds the collider finds both beside it.
    body.AddComponent<game::vehicles::VehicleSource>();

    engine::GameObject& wheelsParent = Under(root, "Wheels", {0, 0, 0});
    const TrackSide left = BuildTrackSide(root, wheelsParent, "Left", -kWheelSide);
    const TrackSide right = BuildTrackSide(root, wheelsParent, "Right", kWheelSide);

    // The turret turns on a vertical hinge over the hull; the barrel pitches on it.
    engine::GameObject& tower = Under(root, "Tower", {0, kHullCentre.y + kHullSize.y / 2 + 0.4f, -0.2f});
    // The turret's origin is at 1.3 + 0.6 + 0.4 = 2.3. Its box is 0.8 high, so its lower face
    // comes to 1.9, level with the hull's top; a change to the box height needs the 0.4 changed
    // with it.
    tower.SetLayer(LayerOf("BigDynamic"));
    // The turret has a body of its own, apart from the hull's 4000, because a hinge joins two
    // rigidbodies.
    tower.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(800); });
    tower.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) { b.SetSize({2.2f, 0.8f, 2.6f}); });
    tower.AddComponentWith<engine::HingeJoint>([&](engine::HingeJoint& h) {
        h.SetConnectedBody(&hull);
        h.SetAxis({0, 1, 0});
        h.SetUseLimits(true);
    });
    // A hard knock must not tear the turret off the hinge: it keeps up with the hull and is put
    // back when it drifts away.
    tower.AddComponentWith<game::city::RigidBodySlowDown>(
        [&](game::city::RigidBodySlowDown& s) { s.MainRigidbody.Reset(&hull); });
    tower.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "tank_turret"; });
    engine::GameObject& gun = Under(tower, "MainGun", {0, 0.1f, 1.3f});
    gun.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "tank_barrel"; });
    // Ahead of the whole hull: along z the offsets add up to -0.2 + 1.3 + 3.2 = 4.3, against a
    // hull front at 3.1. As a child of the barrel it follows both the turret's turn and the
    // barrel's pitch.
    engine::GameObject& muzzle = Under(gun, "MainGunOut", {0, 0, 3.2f});

    engine::GameObject& model = Under(root, "SimpleModel", {0, 0, 0});
    model.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "tank_hull"; });
    engine::GameObject& smokePoint = Under(root, "SmokePoint", {0, 2.0f, -2.6f});
    engine::GameObject& exhaust = Under(root, "ExhaustGasPoint", {0.9f, 1.6f, -3.1f});
    engine::GameObject& water = Under(root, "WaterSensor", {0, 0.4f, 0});
    auto& waterVolume = water.AddComponent<engine::SphereCollider>();
    waterVolume.SetRadius(0.3f);
    // A trigger detects overlap without pushing anything, so the sensor does not act as part of
    // the tank's solid shape.
    waterVolume.SetIsTrigger(true);
    auto& sensor = water.AddComponent<game::player::WaterSensor>();
    sensor.sensorCollider.Reset(&waterVolume);

    auto& tank = root.AddComponentWith<game::vehicles::DrivableTank>([&](game::vehicles::DrivableTank& t) {
        // These are links by name, not objects; the templates they point to are built by the other
        // functions below.
        t.VehicleControllerPrefab = engine::Prefab{kTankBrainTemplate};
        t.VehicleSpecificPrefab = engine::Prefab{kTankInteriorTemplate};
        t.GunController = engine::Prefab{kTankGunTemplate};
        t.SimpleModel.Reset(&model);
        t.Wheels.Reset(&wheelsParent);
        t.WaterSensor.Reset(&sensor);
        t.MaxAcceptableWaterHigh = 1.2f;
        t.MaxSpeed = 60;
        // Left and right lists must not be swapped: the same side has to supply the collider,
        // wheel, bone, gear and track, or the visuals would follow the wrong wheels.
        t.WheelCollidersLeft = left.colliders;
        t.WheelCollidersRight = right.colliders;
        t.WheelTransformLeft = left.wheels;
        t.WheelTransformsRight = right.wheels;
        t.UselessGearTransformsLeft = left.gears;
        t.UselessGearTransformsRight = right.gears;
        t.TrackBoneTransformsLeft = left.bones;
        t.TrackBoneTransformsRight = right.bones;
        t.TrackObjectLeft = left.track;
        t.TrackObjectRight = right.track;
        t.ExhaustGasPoint.Reset(&exhaust);
        t.Tower.Reset(&tower);
        t.MainGun.Reset(&gun);
        t.MainGunOut.Reset(&muzzle);
        auto& points = t.VehiclePoints;
        // Set at 0.7, the level of the hull's underside, since a low centre of mass makes the tank
        // harder to tip over.
        points.CenterOfMass.Reset(&Under(root, "CenterOfMass", {0, 0.7f, 0}).GetTransform());
        points.DriverPosition.Reset(&Under(root, "DriverPosition", {0, 1.1f, 1.6f}).GetTransform());
        points.TrafficDriverPosition.Reset(
            &Under(root, "TrafficDriverPosition", {0, 0.5f, kHullSize.z / 2}).GetTransform());
        // The hatch side on the left, the other side, the dummy driver's two places out and the
        // forced entry, all facing the hull.
        const engine::Vector3 enter[] = {
            {-2.3f, 0, 1.0f}, {2.3f, 0, 1.0f}, {-2.9f, 0, 1.0f}, {-2.1f, 0, 0.4f}, {-3.1f, 0, -0.6f}};
        // The index carries the meaning of each point, so the order of the array must be kept. The
        // bound is written by hand and has to match the number of entries.
        for (int i = 0; i < 5; ++i) {
            // Only entry 1 is on the right, at x = 2.3, so it alone is turned to face left; the
            // others stand at negative x and face right.
            const float yaw = i == 1 ? -90.0f : 90.0f;
            points.EnterFromPositions.emplace_back(
                &Under(root, "EnterPoint" + std::to_string(i), enter[i], yaw).GetTransform());
        }
        points.JumpOutPosition.Reset(&Under(root, "JumpOut", {-3.4f, 0, -0.5f}).GetTransform());
    });
    body.AddComponentWith<VehicleStatus>([&](VehicleStatus& s) {
        s.rootDrivableVehicle.Reset(&tank);
        s.HitEffect = game::player::HitEffectType::Sparks;
        s.IsArmored = true;
        s.Health.Max = kTankHealth;
        // Current is set along with Max so the tank starts at its full 1500.
        s.Health.Current = kTankHealth;
        s.SmokePoint.Reset(&smokePoint);
        s.CarSmokes = {{VehicleStatus::SmokeState::Low, engine::Prefab{"CarSmokeLow"}},
                       {VehicleStatus::SmokeState::Medium, engine::Prefab{"CarSmokeMedium"}},
                       {VehicleStatus::SmokeState::Critical, engine::Prefab{"CarFire"}}};
        s.DestroyReplace = engine::Prefab{kTankWreckTemplate};
        s.Explosion = engine::Prefab{kCarExplosionTemplate};
    });
    return root;
}

// Both poses are built on the same seat, so switching between the living and the dead driver
// doesn't move him within the hull.
engine::GameObject& BuildInterior() {
    engine::GameObject& record = engine::GameObject::Create(kTankInteriorTemplate);
    engine::Transform& seated = BuildSeatedDriverPose(record, "DriverSkeleton", false, kDriverSeat);
    engine::Transform& slumped = BuildSeatedDriverPose(record, "DriverSkeletonDead", true, kDriverSeat);
    record.AddComponentWith<game::vehicles::VehicleSpecific>([&](game::vehicles::VehicleSpecific& s) {
        // The height of the hull's top above the root, 1.3 + 0.6 = 1.9, rather than the hull's own
        // thickness of 1.2. The turret is not counted.
        s.MaxHeight = kHullCentre.y + kHullSize.y / 2;
        s.MaxLength = kHullSize.z;
        s.MaxWidth = kHullSize.x;
        s.HasRadio = false;
        s.PlayerDriverStatusPosition = {0, 0.9f, 1.6f};
        s.Skeleton.Reset(&seated);
        s.SkeletonDead.Reset(&slumped);
        s.DriverStatusPosition = {0, 0.3f, 0};
    });
    return record;
}

// The player's driving model with the tank camera preset, the engine loop and the dust.
engine::GameObject& BuildBrain() {
    engine::GameObject& brain = engine::GameObject::Create(kTankBrainTemplate);
    auto& loop = brain.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        // Keeps the loop silent when the object appears; the controller receives this source
        // below, together with the clip.
        a.playOnAwake = false;
    });
    brain.AddComponentWith<game::vehicles::TankController>([&](game::vehicles::TankController& c) {
        c.ConfigName = "Tank";
        c.CameraOffSet = {0, 2.0f, 0};
        c.EngineRunningAudioSource.Reset(&loop);
        c.EngineRunningAudioClip = Clip("tank_engine", 3);
        c.WheelSlipPrefab = engine::Prefab{kTankWheelDustTemplate};
        c.TrackOffset = 0.05f;
        // Full pull up to half the hull's top speed (60 on the brain's speed scale), then fading.
        c.EngineTorqueCurve.keys = {{0, 1}, {30, 1}, {60, 0.5f}};
    });
    return brain;
}

// Holds the turret's controller and its sound source, not the visible barrel, which belongs to the
// hull template.
engine::GameObject& BuildGun() {
    engine::GameObject& gun = engine::GameObject::Create(kTankGunTemplate);
    auto& source = gun.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) { a.playOnAwake = false; });
    gun.AddComponentWith<game::vehicles::TankGunController>([&](game::vehicles::TankGunController& g) {
        g.LauncherPrefab = engine::Prefab{kTankCannonTemplate};
        g.GunAudioSource.Reset(&source);
    });
    return gun;
}

engine::GameObject& BuildCannon() {
    // The values are matched by position, so none can be reordered or left out in the middle
    // without shifting the meaning of those after it.
    return BuildMountedLauncher(
        {kTankCannonTemplate, 150, 0.5f, 200, 1, 2.5f, 60, {"TankShot", 1.2f}, {"TankReload", 1.5f}});
}

engine::GameObject& BuildDust() {
    engine::GameObject& dust = engine::GameObject::Create(kTankWheelDustTemplate);
    dust.AddComponentWith<engine::ParticleSystem>([](engine::ParticleSystem& p) {
        p.main.loop = true;
        p.emission.rateOverTime = 20;
        // The system loops but emits nothing at first; switching emission on is enough to raise
        // dust at 20 particles a second.
        p.emission.enabled = false;
    });
    return dust;
}

// Uses the hull's box, mass and layer, so the wreck that replaces a destroyed tank takes up the
// same space as the hull did.
engine::GameObject& BuildWreck() {
    engine::GameObject& wreck = engine::GameObject::Create(kTankWreckTemplate);
    wreck.SetLayer(LayerOf("BigDynamic"));
    wreck.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(4000); });
    auto& box = wreck.AddComponent<engine::BoxCollider>();
    box.SetSize(kHullSize);
    box.SetCenter(kHullCentre);
    wreck.AddComponent<game::vehicles::DestroyedCar>();
    return wreck;
}

}  // namespace

void RegisterTankPrefabs(engine::World& world) {
    // This one name stands for the whole set, which makes repeated calls harmless. A template
    // added to the set belongs below this check with the others.
    if (world.prefabs.Has(kTankTemplate)) return;
    RegisterCityCarPrefabs(world);
    RegisterWeaponPrefabs(world);
    // The lambdas capture nothing, so the registry can keep them without depending on this call's
    // world reference.
    world.prefabs.Register(kTankTemplate, []() -> engine::GameObject& { return BuildHull(kTankTemplate); });
    world.prefabs.Register(kTankInteriorTemplate, []() -> engine::GameObject& { return BuildInterior(); });
    world.prefabs.Register(kTankBrainTemplate, []() -> engine::GameObject& { return BuildBrain(); });
    world.prefabs.Register(kTankGunTemplate, []() -> engine::GameObject& { return BuildGun(); });
    world.prefabs.Register(kTankCannonTemplate, []() -> engine::GameObject& { return BuildCannon(); });
    world.prefabs.Register(kTankWheelDustTemplate, []() -> engine::GameObject& { return BuildDust(); });
    world.prefabs.Register(kTankWreckTemplate, []() -> engine::GameObject& { return BuildWreck(); });
}

// Builds the object at once and registers nothing. The parts it names still come from
// RegisterTankPrefabs.
engine::GameObject& BuildTank(const char* name) {
    return BuildHull(name);
}

}  // namespace content
