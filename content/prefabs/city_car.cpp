/*
 * Builds a drivable city car and the templates it depends on: the interior, the driving model, the
 * wreck, the explosion, the smokes and the player's hit box while driving. The car does not
 * contain these; DrivableCar and VehicleStatus hold their template names, so they must be
 * registered in the same world. RegisterCityCarPrefabs registers the whole set once, and
 * PlaceCityCar calls it before taking a car from the pools. The car, its interior and its wreck
 * share the size and seat constants, which keeps them aligned when one is changed.
 */
#include "content/prefabs/city_car.h"
#include "content/prefabs/prefab_parts.h"

#include <algorithm>
#include <string>

#include "city/npc/driver_status.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/destroyed_car.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_sound.h"
#include "vehicles/body/vehicle_source.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/car_controller.h"
#include "vehicles/models/car_specific.h"
#include "vehicles/models/drivable_car.h"

namespace content {
namespace {

constexpr const char* kSmokeLow = "CarSmokeLow";
constexpr const char* kSmokeMedium = "CarSmokeMedium";
constexpr const char* kFire = "CarFire";
constexpr const char* kDoorAnimator = "animators/car_doors";

// 1.8 m wide, 0.9 m of body over the wheels, 4.2 m long.
constexpr engine::Vector3 kBodySize{1.8f, 0.9f, 4.2f};
// With a height of 0.9 around y = 0.95 the box spans 0.5 to 1.4 m, which leaves room for the
// wheels below it.
constexpr engine::Vector3 kBodyCentre{0, 0.95f, 0};
constexpr float kWheelRadius = 0.35f;
// Where a seated driver's model stands in the car: his hips 0.7 m up behind the wheel.
constexpr engine::Vector3 kDriverSeat{-0.4f, -0.3f, 0.2f};
// Front left, front right, rear left, rear right.
constexpr engine::Vector3 kWheelPlaces[] = {
    {-0.8f, 0.55f, 1.4f}, {0.8f, 0.55f, 1.4f}, {-0.8f, 0.55f, -1.4f}, {0.8f, 0.55f, -1.4f}};

// A negative result for an unknown layer name becomes layer 0, so a misspelt name gives no error,
// only an object on the wrong layer.
int Layer(const char* name) {
    return std::max(0, engine::LayerMask::NameToLayer(name));
}

// The position and the yaw, in degrees about Y, are in the parent's space.
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local, float yaw = 0) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    child.GetTransform().SetLocalPosition(local);
    child.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return child;
}

// Only the name and the paint colours vary between cars. The order matters: DrivableCar needs the
// children made before it, and VehicleStatus needs the DrivableCar.
engine::GameObject& BuildCar(const char* name, const std::vector<engine::Color>& colours) {
    using game::vehicles::VehicleStatus;
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetLayer(Layer("BigDynamic"));
    // This is the car's one rigidbody; the box, the wheels and the water trigger are on children
    // that get none of their own.
    root.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(1200); });

    // The main box: the vehicle's source collider and its health.
    engine::GameObject& body = Child(root, "Body", {0, 0, 0});
    body.SetLayer(Layer("BigDynamic"));
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize(kBodySize);
    box.SetCenter(kBodyCentre);
    body.AddComponent<game::vehicles::VehicleSource>();

    engine::GameObject& wheelsParent = Child(root, "Wheels", {0, 0, 0});
    std::vector<engine::Ref<engine::WheelCollider>> steered;
    int index = 0;
    for (const engine::Vector3& place : kWheelPlaces) {
        engine::GameObject& w = Child(wheelsParent, "Wheel" + std::to_string(index), place);
        auto& wheel = w.AddComponent<engine::WheelCollider>();
        wheel.SetRadius(kWheelRadius);
        // The first two entries of kWheelPlaces are the front wheels, so indices 0 and 1 steer.
        // Reordering that table would make other wheels steer.
        if (index < 2) steered.emplace_back(&wheel);
        ++index;
    }
    root.AddComponentWith<game::vehicles::SteeringWheels>(
        [&](game::vehicles::SteeringWheels& s) { s.Wheels = steered; });

    engine::GameObject& model = Child(root, "SimpleModel", {0, 0, 0});
    auto& paint = model.AddComponentWith<engine::MeshRenderer>([](engine::MeshRenderer& r) { r.mesh = "car_body"; });
    engine::GameObject& smokePoint = Child(root, "SmokePoint", {0, 1.2f, 1.6f});
    engine::GameObject& sounds = Child(root, "Sounds", {0, 0, 0});
    // Unlike the controller and the interior, which are given as template names, the sound record
    // is a child of the car itself and is passed by reference.
    auto& soundRecord = sounds.AddComponent<game::vehicles::VehicleSound>();
    engine::GameObject& water = Child(root, "WaterSensor", {0, 0.4f, 0});
    auto& waterVolume = water.AddComponent<engine::SphereCollider>();
    waterVolume.SetRadius(0.3f);
    // A trigger, so the sensor notices overlaps without pushing against anything. Its sphere
    // reaches from 0.1 to 0.7 m above the car's origin.
    waterVolume.SetIsTrigger(true);
    auto& sensor = water.AddComponent<game::player::WaterSensor>();
    sensor.sensorCollider.Reset(&waterVolume);

    auto& car = root.AddComponentWith<game::vehicles::DrivableCar>([&](game::vehicles::DrivableCar& c) {
        c.VehicleControllerPrefab = engine::Prefab{kCarBrainTemplate};
        c.VehicleSpecificPrefab = engine::Prefab{kCityCarInteriorTemplate};
        c.SoundsPrefab.Reset(&soundRecord);
        c.SimpleModel.Reset(&model);
        c.Wheels.Reset(&wheelsParent);
        c.WaterSensor.Reset(&sensor);
        c.m_Renderers = {engine::Ref<engine::Renderer>(&paint)};
        c.m_Colors = colours;
        c.Tuning = true;
        auto& points = c.VehiclePoints;
        // Set at 0.6 m, below the middle of the box at 0.95, which makes the car harder to roll
        // over.
        points.CenterOfMass.Reset(&Child(root, "CenterOfMass", {0, 0.6f, 0}).GetTransform());
        // The height is that of the seated driver's hips, and x and z equal those of kDriverSeat;
        // move the two together or the driver and his model come apart.
        points.DriverPosition.Reset(&Child(root, "DriverPosition", {-0.4f, 0.7f, 0.2f}).GetTransform());
        // At the front bumper and clear of the road: the traffic driver's forward sensor starts
        // there, so even a standing car sees what is right ahead of it.
        points.TrafficDriverPosition.Reset(
            &Child(root, "TrafficDriverPosition", {0, 0.3f, kBodySize.z / 2}).GetTransform());
        // The driver's door on the left, the other side, the dummy driver's two places out and
        // the forced entry, all facing the car's side.
        const engine::Vector3 enter[] = {
            {-1.4f, 0, 0.2f}, {1.4f, 0, 0.2f}, {-2.0f, 0, 0.2f}, {-1.2f, 0, 0.2f}, {-2.2f, 0, -0.6f}};
        // The index gives each point its role, in the order listed above, so new points belong at
        // the end and the count here must follow the array.
        for (int i = 0; i < 5; ++i) {
            // Point 1 is the only one on the right side (x = 1.4), so it turns by -90 to face the
            // car; the others have a negative x and turn by 90.
            const float yaw = i == 1 ? -90.0f : 90.0f;
            points.EnterFromPositions.emplace_back(
                &Child(root, "EnterPoint" + std::to_string(i), enter[i], yaw).GetTransform());
        }
        // The body's side is at x = -0.9, so this point lies 1.6 m clear of it.
        points.JumpOutPosition.Reset(&Child(root, "JumpOut", {-2.5f, 0, -0.5f}).GetTransform());
    });
    // Sits on Body beside the box collider and the VehicleSource, not on the root. Max and Current
    // get the same value, so the car starts undamaged.
    body.AddComponentWith<VehicleStatus>([&](VehicleStatus& s) {
        s.rootDrivableVehicle.Reset(&car);
        s.HitEffect = game::player::HitEffectType::Sparks;
        s.Health.Max = kCityCarHealth;
        s.Health.Current = kCityCarHealth;
        s.SmokePoint.Reset(&smokePoint);
        s.CarSmokes = {{VehicleStatus::SmokeState::Low, engine::Prefab{kSmokeLow}},
                       {VehicleStatus::SmokeState::Medium, engine::Prefab{kSmokeMedium}},
                       {VehicleStatus::SmokeState::Critical, engine::Prefab{kFire}}};
        s.DestroyReplace = engine::Prefab{kCarWreckTemplate};
        s.DestroyOffset = {0, 0.2f, 0};
        s.Explosion = engine::Prefab{kCarExplosionTemplate};
    });
    return root;
}

// The seats the player sits in: the doors' animator, the sounds and the tail lights.
engine::GameObject& BuildInterior() {
    engine::GameObject& record = engine::GameObject::Create(kCityCarInteriorTemplate);
    engine::GameObject& doors = Child(record, "Doors", {0, 0, 0});
    auto& animator = doors.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kDoorAnimator));
    engine::GameObject& leftLight = Child(record, "TailLightLeft", {-0.7f, 0.9f, -2.1f});
    engine::GameObject& rightLight = Child(record, "TailLightRight", {0.7f, 0.9f, -2.1f});
    // Both lights start dark; CarSpecific gets references to them in Taillights below.
    leftLight.SetActive(false);
    rightLight.SetActive(false);
    // The living and the dead pose are built at the same seat, so one can replace the other
    // without the driver shifting.
    engine::Transform& seated = BuildSeatedDriverPose(record, "DriverSkeleton", false, kDriverSeat);
    engine::Transform& slumped = BuildSeatedDriverPose(record, "DriverSkeletonDead", true, kDriverSeat);
    record.AddComponentWith<game::vehicles::CarSpecific>([&](game::vehicles::CarSpecific& s) {
        s.Name = game::vehicles::VehicleList::Universal;
        // The height is the top of the box measured from the car's origin, 0.95 + 0.45 = 1.4,
        // while the length and the width are the full 4.2 and 1.8.
        s.MaxHeight = kBodyCentre.y + kBodySize.y / 2;
        s.MaxLength = kBodySize.z;
        s.MaxWidth = kBodySize.x;
        s.HasRadio = false;
        // This is the driver's place in the car's space, with the x and z of kDriverSeat.
        // DriverStatusPosition below is counted from the hips instead, which is why it is so much
        // smaller.
        s.PlayerDriverStatusPosition = {-0.4f, 0.9f, 0.2f};
        s.Skeleton.Reset(&seated);
        s.SkeletonDead.Reset(&slumped);
        // The seated driver's hit box, at his hips: the upper body in the window.
        s.DriverStatusPosition = {0, 0.3f, 0};
        s.CarAnimator.Reset(&animator);
        s.GetOutAnimationTime = 1.5f;
        s.Taillights = {engine::Ref<engine::GameObject>(&leftLight), engine::Ref<engine::GameObject>(&rightLight)};
        // Adds car_engine_0 to car_engine_5 in order, so the position in the list equals the
        // number in the clip's name.
        for (int gear = 0; gear < 6; ++gear) s.EngineSounds.push_back(Clip("car_engine_" + std::to_string(gear), 2));
        s.GearShiftSound = Clip("car_gear_shift", 0.3f);
        s.BrakeSound = Clip("car_brake", 1.0f);
    });
    return record;
}

// The player's driving model with the vehicle camera's default preset.
engine::GameObject& BuildBrain() {
    // The engine and the brake each need a source of their own to sound at the same time, so the
    // brake's is on a child. Both loop, and neither plays until it is started.
    engine::GameObject& brain = engine::GameObject::Create(kCarBrainTemplate);
    auto& engineSound = brain.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    engine::GameObject& brakeObject = Child(brain, "Brake", {0, 0, 0});
    auto& brakeSound = brakeObject.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    brain.AddComponentWith<game::vehicles::CarController>([&](game::vehicles::CarController& c) {
        c.ConfigName = "Default";
        c.CameraOffSet = {0, 1.5f, 0};
        c.EngineAudioSource.Reset(&engineSound);
        c.BrakeAudioSource.Reset(&brakeSound);
    });
    return brain;
}

// The hull has the same box and wheel places as the intact car, so the wreck can take its place
// without a change of outline. The hull's 1000 kg and four wheels of 20 kg make 1080, a little
// less than the car's 1200.
engine::GameObject& BuildWreck() {
    engine::GameObject& wreck = engine::GameObject::Create(kCarWreckTemplate);
    wreck.SetLayer(Layer("BigDynamic"));
    wreck.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(1000); });
    auto& box = wreck.AddComponent<engine::BoxCollider>();
    box.SetSize(kBodySize);
    box.SetCenter(kBodyCentre);
    // The wheels are sorted by the sign of x: places 0 and 2 go left, 1 and 3 go right. Each gets
    // its own rigidbody and no joint is added here, so the wheels can part from the hull.
    std::vector<engine::Ref<engine::Rigidbody>> left, right;
    int index = 0;
    for (const engine::Vector3& place : kWheelPlaces) {
        engine::GameObject& w = Child(wreck, "LooseWheel" + std::to_string(index), place);
        w.SetLayer(Layer("SmallDynamic"));
        w.AddComponentWith<engine::SphereCollider>([](engine::SphereCollider& s) { s.SetRadius(kWheelRadius); });
        auto& body = w.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(20); });
        (place.x < 0 ? left : right).emplace_back(&body);
        ++index;
    }
    wreck.AddComponentWith<game::vehicles::DestroyedCar>([&](game::vehicles::DestroyedCar& d) {
        d.LeftWheels = left;
        d.RightWheels = right;
    });
    return wreck;
}

// The smokes and the fire differ only in rate: 5, 15 and 30 as the damage grows. They loop, so
// they go on until something stops or removes them.
engine::GameObject& BuildSmoke(const char* name, float rate) {
    engine::GameObject& smoke = engine::GameObject::Create(name);
    smoke.AddComponentWith<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
        p.main.loop = true;
        p.emission.rateOverTime = rate;
    });
    return smoke;
}

// The player's hit box while driving: a trigger where the driver sits.
engine::GameObject& BuildPlayerDriverBox() {
    engine::GameObject& box = engine::GameObject::Create(kPlayerDriverBoxTemplate);
    box.SetLayer(Layer("Character"));
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.6f, 1.0f, 0.6f});
    // The box overlaps the car's body, so a solid collider here would push against the car that
    // the player is driving.
    collider.SetIsTrigger(true);
    box.AddComponent<game::city::DriverStatus>();
    return box;
}

}  // namespace

// A driver's pose in the seat: thighs forward, shins down, hands on the wheel; dead, slumped
// over it.
engine::Transform& BuildSeatedDriverPose(engine::GameObject& record, const std::string& name, bool dead,
                                         engine::Vector3 seat) {
    engine::GameObject& pose = Child(record, name, seat);
    engine::Transform& t = pose.GetTransform();
    // The skeleton has to exist before the turns below, which look bones up by their path from
    // this object.
    content::BuildHumanSkeleton(t);
    auto turn = [&](const char* path, engine::Vector3 euler) {
        // A path that is not found is skipped without a message, so after a bone is renamed it
        // simply keeps its rest pose.
        if (engine::Transform* bone = t.Find(path)) bone->SetLocalEulerAngles(euler);
    };
    for (const char* side : {".L", ".R"}) {
        const std::string leg = std::string("metarig/hips/thigh") + side;
        // The shin hangs from the thigh and inherits its turn: -90 at the hip and +90 at the knee
        // cancel out, which leaves the shin upright in front of the seat. For ".L" the second path
        // is metarig/hips/thigh.L/shin.L.
        turn(leg.c_str(), {-90, 0, 0});
        turn((leg + "/shin" + side).c_str(), {90, 0, 0});
        const std::string arm = std::string("metarig/hips/spine/chest/upper_arm") + side;
        // side[1] is the letter after the dot. The two arms get opposite angles so that they
        // mirror each other.
        turn(arm.c_str(), {0, side[1] == 'L' ? 60.0f : -60.0f, 0});
    }
    // Added on top of the living pose, so the arms and legs stay as they are. The neck is below
    // the spine in the hierarchy and inherits its 35, which with its own 40 tips the head about 75
    // degrees forward, with a slight lean to one side.
    if (dead) {
        turn("metarig/hips/spine", {35, 0, 0});
        turn("metarig/hips/spine/chest/neck", {40, 0, 15});
    }
    return t;
}

void RegisterCityCarPrefabs(engine::World& world) {
    // The car's name stands for the whole set, so a repeated call returns at once. Register any
    // new template of this set below this check, together with the others.
    if (world.prefabs.Has(kCityCarTemplate)) return;
    world.prefabs.Register(kCityCarTemplate, []() -> engine::GameObject& {
        return BuildCar(kCityCarTemplate,
                        {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.1f, 0.1f, 0.1f, 1}});
    });
    world.prefabs.Register(kCityCarInteriorTemplate, []() -> engine::GameObject& { return BuildInterior(); });
    world.prefabs.Register(kCarBrainTemplate, []() -> engine::GameObject& { return BuildBrain(); });
    world.prefabs.Register(kCarWreckTemplate, []() -> engine::GameObject& { return BuildWreck(); });
    world.prefabs.Register(kCarExplosionTemplate, []() -> engine::GameObject& {
        engine::GameObject& blast = engine::GameObject::Create(kCarExplosionTemplate);
        blast.AddComponentWith<game::core::Explosion>([](game::core::Explosion& e) {
            e.MaxDamage = 150;
            e.ExplosionRange = 8;
        });
        return blast;
    });
    world.prefabs.Register(kSmokeLow, []() -> engine::GameObject& { return BuildSmoke(kSmokeLow, 5); });
    world.prefabs.Register(kSmokeMedium, []() -> engine::GameObject& { return BuildSmoke(kSmokeMedium, 15); });
    world.prefabs.Register(kFire, []() -> engine::GameObject& { return BuildSmoke(kFire, 30); });
    world.prefabs.Register(kPlayerDriverBoxTemplate, []() -> engine::GameObject& { return BuildPlayerDriverBox(); });
}

// Builds a car directly under another name or with other colours and registers nothing. The car
// still names the shared templates, so RegisterCityCarPrefabs must have run by the time they are
// needed.
engine::GameObject& BuildCityCar(const char* name, const std::vector<engine::Color>& colours) {
    return BuildCar(name, colours);
}

engine::GameObject& PlaceCityCar(engine::Vector3 at, float yaw) {
    // Runs on each placement and costs one lookup after the first. It makes sure the template is
    // known on both paths below.
    RegisterCityCarPrefabs(engine::World::Current());
    game::core::PoolManager* pools = game::core::PoolManager::Instance();
    // Without pools the error is logged and the car is still created, straight from the template,
    // so the caller gets a valid reference either way. Such a car did not come from a pool.
    if (pools == nullptr) {
        engine::Log::Error("PlaceCityCar: no pools in the scene");
        return *engine::World::Current().prefabs.Instantiate(kCityCarTemplate, at, engine::Euler(0, yaw, 0));
    }
    return pools->GetFromPool(engine::Prefab{kCityCarTemplate}, at, engine::Euler(0, yaw, 0));
}

}  // namespace content
