#include "content/prefabs/police_prefabs.h"

#include "content/prefabs/city_car.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "vehicles/body/collision_trigger.h"
#include "vehicles/drivers/autopilot.h"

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
        box.SetIsTrigger(true);
        box.SetSize({b.width, 1, 1});
        g.AddComponentWith<game::vehicles::CollisionTrigger>(
            [&](game::vehicles::CollisionTrigger& t) { t.SensorType = b.kind; });
    }
    return triggers;
}

engine::GameObject& BuildAutopilot() {
    engine::GameObject& root = engine::GameObject::Create(kPoliceAutopilotTemplate);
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
    navigator.SetActive(false);
    engine::GameObject& triggers = BuildSensors(root.GetTransform());
    root.AddComponentWith<game::vehicles::Autopilot>([&](game::vehicles::Autopilot& a) {
        a.Triggers.Reset(&triggers);
        a.NavigationAgent.Reset(&agent);
        // Walls, parked and moving cars keep the driver's door shut.
        a.DropPassengersBlockingLayer = engine::LayerMask::GetMask(
            {"Default", "SimpleStaticObject", "ComplexStaticObject", "SmallDynamic", "BigDynamic"});
    });
    return root;
}

}  // namespace

void RegisterPolicePrefabs(engine::World& world) {
    if (world.prefabs.Has(kPoliceCarTemplate)) return;
    RegisterCityCarPrefabs(world);
    RegisterDummyDriverPrefabs(world);
    world.prefabs.Register(kPoliceCarTemplate,
                           []() -> engine::GameObject& { return BuildCityCar(kPoliceCarTemplate, kPoliceColours); });
    world.prefabs.Register(kPoliceAutopilotTemplate, []() -> engine::GameObject& { return BuildAutopilot(); });
}

}  // namespace content
