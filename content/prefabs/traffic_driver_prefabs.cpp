/*
 * Registers the traffic driver's template: an object with a trigger box ahead of it as sensor, a
 * silent looping engine sound, and the driver component that is given that sound.
 */
#include "content/prefabs/traffic_driver_prefabs.h"

#include "city/traffic/traffic_driver.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"

namespace content {

namespace {

// The sensor's base size: a car's width and height, and the shortest length it is stretched to.
constexpr engine::Vector3 kSensorSize{1.8f, 1.5f, 2.0f};

engine::GameObject& BuildTrafficDriver() {
    engine::GameObject& g = engine::GameObject::Create(kTrafficDriverTemplate);
    auto& sensor = g.AddComponent<engine::BoxCollider>();
    sensor.SetSize(kSensorSize);
    // Slightly more than half the size, so the box starts just clear of the origin: its underside
    // at 0.765 - 0.75 = 0.015 and its rear face at 1.02 - 1.0 = 0.02.
    sensor.SetCenter({0, 0.51f * kSensorSize.y, 0.51f * kSensorSize.z});
    sensor.SetIsTrigger(true);
    auto& engineSound = g.AddComponentWith<engine::AudioSource>([](engine::AudioSource& a) {
        a.loop = true;
        a.playOnAwake = false;
    });
    g.AddComponentWith<game::city::TrafficDriver>(
        [&](game::city::TrafficDriver& d) { d.EngineAudioSource.Reset(&engineSound); });
    return g;
}

}  // namespace

void RegisterTrafficDriverPrefabs(engine::World& world) {
    // Lets several callers ask for the template without registering it twice.
    if (world.prefabs.Has(kTrafficDriverTemplate)) return;
    world.prefabs.Register(kTrafficDriverTemplate, []() -> engine::GameObject& { return BuildTrafficDriver(); });
}

}  // namespace content
