/*
 * Registers the templates of the police traffic under their fixed names and holds the builders
 * behind them. A patrol car is a city car in police colours with a siren added, while a driver is
 * an object of its own whose autopilot is handed the sensor boxes and the planning agent built
 * just before it. The tank's driver comes from the same builder with a gun controller on top,
 * which refers to its cannon by template name. Parts are made first and the component that points
 * at them last, so its references can be set as it is added.
 */
#include "content/prefabs/police_prefabs.h"
#include "content/prefabs/prefab_parts.h"

#include "combat/weapons/range_weapon_projectile.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/tank.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/body/collision_trigger.h"
#include "vehicles/body/police_siren.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/guns/auto_pilot_gun_controller.h"

namespace content {

namespace {

// Dark blue and white bodies, the odd black one.
const std::vector<engine::Color> kPoliceColours = {
    {0.05f, 0.1f, 0.35f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.05f, 0.05f, 0.05f, 1}};

// The five sensor boxes around the car; the driver sets their widths from the car's size and
// their lengths from its speed. The blocking ones reach 3 m ahead even at a standstill.
engine::GameObject& BuildSensors(engine::Transform& parent) {
    using Sensor = game::vehicles::CollisionTrigger::Sensor;
    struct Box {
        const char* name;
        Sensor kind;
        float width;
    };
    const Box boxes[] = {{"Front", Sensor::Front, 1},
                         {"Right", Sensor::Right, 0.5f},
                         {"Left", Sensor::Left, 0.5f},
                         {"RightBlocking", Sensor::RightBlocking, 0.5f},
                         {"LeftBlocking", Sensor::LeftBlocking, 0.5f}};
    engine::GameObject& triggers = engine::GameObject::Create("Triggers");
    triggers.GetTransform().SetParent(&parent, false);
    // Out of the way of the door and line checks.
    const int layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    for (const Box& b : boxes) {
        engine::GameObject& g = engine::GameObject::Create(b.name);
        g.SetLayer(layer);
        g.GetTransform().SetParent(&triggers.GetTransform(), false);
        auto& box = g.AddComponent<engine::BoxCollider>();
        // Triggers report overlaps without pushing, so a box reaching out ahead of the car does
        // not shove what it touches.
        box.SetIsTrigger(true);
        // Only the width differs at the start: Front begins as 1 x 1 x 1, a side box as 0.5 x 1 x
        // 1. No position is set either, so all five begin at the same spot.
        box.SetSize({b.width, 1, 1});
        g.AddComponentWith<game::vehicles::CollisionTrigger>(
            [&](game::vehicles::CollisionTrigger& t) { t.SensorType = b.kind; });
    }
    return triggers;
}

// A child of the parent at the local point.
engine::GameObject& Child(engine::Transform& parent, const char* name, engine::Vector3 at) {
    // Within this unnamed namespace this function hides the Child of prefab_parts.h, so a change
    // to that one does not reach the siren.
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(at);
    return g;
}

// The siren bar on the roof with its blue and red lamps, the blue and red marks the mini-map
// shows over the car, and the siren's loop.
void AddSiren(engine::GameObject& car) {
    engine::GameObject& bar = Child(car.GetTransform(), "SirenBar", {0, 1.55f, -0.2f});
    auto lamp = [&](const char* name, float x, engine::Color colour) -> engine::GameObject& {
        // Lamps hang on the bar, not the car, so x is measured from the bar: BlueLight ends up at
        // (-0.35, 1.55, -0.2) on the car, and moving the bar takes both lamps along.
        engine::GameObject& g = Child(bar.GetTransform(), name, {x, 0, 0});
        g.AddComponentWith<engine::Light>([&](engine::Light& l) {
            l.type = engine::LightType::Point;
            l.color = colour;
            l.intensity = 3;
            l.range = 8;
        });
        return g;
    };
    engine::GameObject& blueLight = lamp("BlueLight", -0.35f, {0.1f, 0.3f, 1, 1});
    engine::GameObject& redLight = lamp("RedLight", 0.35f, {1, 0.1f, 0.1f, 1});
    auto mark = [&](const char* name, const char* mesh) -> engine::GameObject& {
        // Marks are children of the car itself, 20 units above its origin, so they follow the car
        // but not the bar.
        engine::GameObject& g = Child(car.GetTransform(), name, {0, 20, 0});
        g.AddComponentWith<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
            r.mesh = mesh;
            // A shape hanging that high would otherwise drop its shadow on the street.
            r.castShadows = false;
        });
        return g;
    };
    engine::GameObject& blueMark = mark("BlueMark", "police_mark_blue");
    engine::GameObject& redMark = mark("RedMark", "police_mark_red");
    auto& source = bar.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    car.AddComponentWith<game::vehicles::PoliceSiren>([&](game::vehicles::PoliceSiren& s) {
        // The lamps, marks and source must exist by now, as the siren only gets references to
        // them.
        s.BlueLight.Reset(&blueLight);
        s.RedLight.Reset(&redLight);
        s.BlueMark.Reset(&blueMark);
        s.RedMark.Reset(&redMark);
        s.SirenAudioSource.Reset(&source);
        // The length 4 counts only if the mixer has no clip of this name yet. The source itself is
        // left without a clip here; the siren holds both.
        s.SirenSound = Clip("police_siren", 4);
    });
}

// Builds a driver as a root object with a child for navigation and one for the sensors. The flag
// adds the turret's controller and changes nothing else, so a change to the shared part affects
// car and tank drivers alike.
engine::GameObject& BuildAutopilot(const char* name, bool withTurret) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    // The agent only plans: the driver puts it back on the car every frame.
    engine::GameObject& navigator = engine::GameObject::Create("Navigator");
    navigator.GetTransform().SetParent(&root.GetTransform(), false);
    auto& agent = navigator.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& n) {
        n.updatePosition = false;
        n.updateRotation = false;
        n.speed = 30;
        n.radius = 1;
    });
    // The whole child is switched off, which leaves the root and the sensors active. The autopilot
    // still gets its reference to the agent below.
    navigator.SetActive(false);
    engine::GameObject& triggers = BuildSensors(root.GetTransform());
    root.AddComponentWith<game::vehicles::Autopilot>([&](game::vehicles::Autopilot& a) {
        a.Triggers.Reset(&triggers);
        a.NavigationAgent.Reset(&agent);
        // Walls, parked and moving cars keep the driver's door shut.
        a.DropPassengersBlockingLayer = engine::LayerMask::GetMask(
            {"Default", "SimpleStaticObject", "ComplexStaticObject", "SmallDynamic", "BigDynamic"});
    });
    if (withTurret) {
        // Looked up only after the autopilot was added above, so the lookup finds it; moved before
        // that step it would come back empty.
        auto* pilot = root.GetComponent<game::vehicles::Autopilot>();
        root.AddComponentWith<game::vehicles::AutoPilotGunController>([&](game::vehicles::AutoPilotGunController& g) {
            g.m_AutoPilot.Reset(pilot);
            // Must be the same name the cannon is registered under in RegisterPolicePrefabs.
            g.LauncherPrefab = engine::Prefab{kPoliceTankCannonTemplate};
        });
    }
    return root;
}

engine::GameObject& BuildTankCannon() {
    // Silent, and with no muzzle of its own.
    return BuildMountedLauncher({kPoliceTankCannonTemplate, 60, 1.5f, 150, 1, 2, 40, {}, {}, false});
}

}  // namespace

void RegisterPolicePrefabs(engine::World& world) {
    // The car's template stands for the whole set: once it is registered, a further call for the
    // same world returns here and registers nothing twice. A template added below is therefore
    // covered by the same check.
    if (world.prefabs.Has(kPoliceCarTemplate)) return;
    RegisterCityCarPrefabs(world);
    RegisterDummyDriverPrefabs(world);
    world.prefabs.Register(kPoliceCarTemplate, []() -> engine::GameObject& {
        // The siren goes onto the finished car, so the offsets in AddSiren are in the car's own
        // space.
        engine::GameObject& car = BuildCityCar(kPoliceCarTemplate, kPoliceColours);
        AddSiren(car);
        return car;
    });
    RegisterWeaponPrefabs(world);
    world.prefabs.Register(kPoliceAutopilotTemplate,
                           []() -> engine::GameObject& { return BuildAutopilot(kPoliceAutopilotTemplate, false); });
    world.prefabs.Register(kPoliceTankAutopilotTemplate,
                           []() -> engine::GameObject& { return BuildAutopilot(kPoliceTankAutopilotTemplate, true); });
    world.prefabs.Register(kPoliceTankCannonTemplate, []() -> engine::GameObject& { return BuildTankCannon(); });
    RegisterTankPrefabs(world);
    world.prefabs.Register(kPoliceTankTemplate, []() -> engine::GameObject& { return BuildTank(kPoliceTankTemplate); });
}

}  // namespace content
