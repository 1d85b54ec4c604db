/*
 * Small building steps shared by the body prefabs: layer lookups, child objects placed in their
 * parent's space, sound clips and two ready-made components. Child is the base that the turned
 * child and the water sensor are built on, and the ground mask here also serves the get-up
 * component.
 */
#include "content/prefabs/prefab_parts.h"

#include <algorithm>

#include "city/npc/ragdoll_wake_uper.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "player/movement/character_water_sensor.h"

namespace content {

namespace {

constexpr const char* kWakeUpAnimator = "animators/ragdoll_wake_up";

}  // namespace

int LayerOf(const char* name) {
    // An unknown name gives a negative number, which max turns into 0, as in max(0, -1) = 0.
    // Callers can pass the result straight to SetLayer but cannot tell a missing layer from layer
    // 0.
    return std::max(0, engine::LayerMask::NameToLayer(name));
}

int32_t GroundLayers() {
    // SmallDynamic is left out on purpose of the mask's use: ragdoll bones are put on that layer,
    // so a ground ray does not stop at the lying body itself.
    return engine::LayerMask::GetMask({"SimpleStaticObject", "ComplexStaticObject", "BigDynamic"});
}

engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 local) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(local);
    return g;
}

engine::GameObject& Under(engine::GameObject& parent, const std::string& name, engine::Vector3 local, float yaw) {
    engine::GameObject& child = Child(parent.GetTransform(), name, local);
    child.GetTransform().SetLocalEulerAngles({0, yaw, 0});
    return child;
}

const engine::AudioClip* Clip(const std::string& name, float length) {
    auto& mixer = engine::World::Current().Module<engine::AudioMixer>();
    // The first request for a name fixes its length; a later one with another length gets the
    // existing clip. Works on the current world's mixer, so a world must be current.
    return mixer.HasClip(name) ? mixer.Clip(name) : mixer.AddClip(name, length);
}

game::player::CharacterWaterSensor& AddWaterSensor(engine::Transform& parent, engine::Vector3 local) {
    engine::GameObject& water = Child(parent, "WaterSensor", local);
    auto& volume = water.AddComponent<engine::SphereCollider>();
    volume.SetRadius(0.2f);
    volume.SetIsTrigger(true);
    return water.AddComponentWith<game::player::CharacterWaterSensor>(
        [&](game::player::CharacterWaterSensor& w) { w.sensorCollider.Reset(&volume); });
}

game::city::RagdollWakeUper& AddWakeUper(engine::GameObject& object) {
    return object.AddComponentWith<game::city::RagdollWakeUper>([](game::city::RagdollWakeUper& w) {
        w.WakeUpAnimController = engine::AnimatorController::Load(kWakeUpAnimator);
        w.RayLayerMask = GroundLayers();
        w.BlendTime = 0.5f;
        w.WakeUpFromBackAnimationLength = kGetUpFromBackLength;
        w.WakeUpFromChestAnimLength = kGetUpFromChestLength;
    });
}

}  // namespace content
