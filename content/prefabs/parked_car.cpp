/*
 * Builds the parked car, its size record, the player's driver hit box and the driving controller
 * as four separate templates. The car refers to its controller and record by name, so the name
 * constants tie the templates together. PlaceParkedCar registers them if needed and puts one car
 * into the current world. The collider and the record take their size from the same constant.
 */
#include "content/prefabs/parked_car.h"

#include <algorithm>
#include <string>

#include "city/npc/driver_status.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/drivable_car.h"
#include "vehicles/models/vehicle_controller.h"

namespace content {
namespace {

constexpr const char* kParkedCar = "ParkedCar";
constexpr const char* kCarController = "CarController";
constexpr const char* kCarSpecific = "CarSpecific";
// The header's name, so code elsewhere that asks for the box and the registration here use one
// string.
constexpr const char* kPlayerDriverBox = kPlayerDriverBoxTemplate;

// The car body is 1.8 m wide, 1.4 m high and 4.2 m long.
constexpr engine::Vector3 kBodySize{1.8f, 1.4f, 4.2f};

// Makes an empty child that marks a place. Position and yaw are local to the parent, so the points
// turn and move with the car.
engine::Transform& Point(engine::GameObject& parent, const std::string& name, engine::Vector3 local, float yaw = 0) {
    engine::GameObject& point = engine::GameObject::Create(name);
    point.GetTransform().SetParent(&parent.GetTransform(), false);
    point.GetTransform().SetLocalPosition(local);
    point.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return point.GetTransform();
}

int Layer(const char* name) {
    // A negative index, meaning no such layer, becomes layer 0, so the object still gets a valid
    // one.
    return std::max(0, engine::LayerMask::NameToLayer(name));
}

engine::GameObject& BuildCar() {
    engine::GameObject& root = engine::GameObject::Create(kParkedCar);
    root.SetLayer(Layer("BigDynamic"));
    root.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(1200); });
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.SetSize(kBodySize);
    // Raised by half the height, 1.4 / 2 = 0.7, so the box stands on the car's origin and a car
    // placed at ground height does not sink in.
    box.SetCenter({0, kBodySize.y / 2, 0});

    // No wheels of its own, so none steered.
    root.AddComponent<game::vehicles::SteeringWheels>();
    engine::GameObject& statusObject = engine::GameObject::Create("Status");
    statusObject.GetTransform().SetParent(&root.GetTransform(), false);
    // Added before the status component, which stores a reference to it.
    auto& car = root.AddComponentWith<game::vehicles::DrivableCar>([&](game::vehicles::DrivableCar& c) {
        c.VehicleControllerPrefab = engine::Prefab{kCarController};
        c.VehicleSpecificPrefab = engine::Prefab{kCarSpecific};
        // The centre of mass at 0.5 lies below the box's middle at 0.7, which makes the car harder
        // to tip. The body's side is at 0.9 from the centre line, so EnterPoint0 at -1.4 leaves
        // half a metre between the person and the door. The entries are told apart by their place
        // in the list, so keep their order.
        auto& points = c.VehiclePoints;
        points.CenterOfMass.Reset(&Point(root, "CenterOfMass", {0, 0.5f, 0}));
        points.DriverPosition.Reset(&Point(root, "DriverPosition", {-0.4f, 0.5f, 0.2f}));
        // The driver's door on the left, the other side, the dummy driver's two places out and
        // the forced entry, all facing the car's side.
        points.EnterFromPositions = {
            engine::Ref<engine::Transform>(&Point(root, "EnterPoint0", {-1.4f, 0, 0.2f}, 90)),
            engine::Ref<engine::Transform>(&Point(root, "EnterPoint1", {1.4f, 0, 0.2f}, -90)),
            engine::Ref<engine::Transform>(&Point(root, "EnterPoint2", {-2.0f, 0, 0.2f}, 90)),
            engine::Ref<engine::Transform>(&Point(root, "EnterPoint3", {-1.2f, 0, 0.2f}, 90)),
            engine::Ref<engine::Transform>(&Point(root, "EnterPoint4", {-2.2f, 0, -0.6f}, 90)),
        };
        points.JumpOutPosition.Reset(&Point(root, "JumpOut", {-2.5f, 0, -0.5f}));
    });
    statusObject.AddComponentWith<game::vehicles::VehicleStatus>([&](game::vehicles::VehicleStatus& s) {
        s.rootDrivableVehicle.Reset(&car);
        // The body's box is on the root: the camera passes through it while the player drives.
        s.AdditionalColliders = {engine::Ref<engine::Collider>(&box)};
    });
    return root;
}

// The car's record: its size and where the player's driver hit box sits (the driver's seat).
engine::GameObject& BuildCarSpecific() {
    engine::GameObject& record = engine::GameObject::Create(kCarSpecific);
    record.AddComponentWith<game::vehicles::VehicleSpecific>([](game::vehicles::VehicleSpecific& s) {
        // Height is y, length z and width x, since the car faces along z. Taken from kBodySize, so
        // the record cannot drift from the collider.
        s.MaxHeight = kBodySize.y;
        s.MaxLength = kBodySize.z;
        s.MaxWidth = kBodySize.x;
        s.HasRadio = false;
        // Directly above DriverPosition by 0.4. The hit box is 1.0 high, so centred here it spans
        // 0.4 to 1.4 and ends level with the roof.
        s.PlayerDriverStatusPosition = {-0.4f, 0.9f, 0.2f};
    });
    return record;
}

// The player's hit box while driving: a trigger where the driver sits.
engine::GameObject& BuildPlayerDriverBox() {
    engine::GameObject& box = engine::GameObject::Create(kPlayerDriverBox);
    box.SetLayer(Layer("Character"));
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.SetSize({0.6f, 1.0f, 0.6f});
    // A trigger detects contacts without pushing, so the box can sit inside the car's solid
    // collider.
    collider.SetIsTrigger(true);
    box.AddComponent<game::city::DriverStatus>();
    return box;
}

}  // namespace

void RegisterCarPrefabs(engine::World& world) {
    // One name answers for all four, which are registered together; a second call does nothing.
    if (world.prefabs.Has(kParkedCar)) return;
    world.prefabs.Register(kParkedCar, []() -> engine::GameObject& { return BuildCar(); });
    world.prefabs.Register(kCarSpecific, []() -> engine::GameObject& { return BuildCarSpecific(); });
    world.prefabs.Register(kPlayerDriverBox, []() -> engine::GameObject& { return BuildPlayerDriverBox(); });
    world.prefabs.Register(kCarController, []() -> engine::GameObject& {
        engine::GameObject& brain = engine::GameObject::Create(kCarController);
        brain.AddComponent<game::vehicles::VehicleController>();
        return brain;
    });
}

// Registers first, so the caller need not have done so, and the template is known when Instantiate
// asks for it. It needs a current world.
engine::GameObject& PlaceParkedCar(engine::Vector3 at, float yaw) {
    engine::World& world = engine::World::Current();
    RegisterCarPrefabs(world);
    engine::GameObject* car = world.prefabs.Instantiate(kParkedCar, at, engine::Euler(0, yaw, 0));
    return *car;
}

}  // namespace content
