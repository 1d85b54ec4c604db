/*
 * Builds the ragdolls of the city's people and the helper objects they need to get up, drown and
 * be noticed while lying. One builder serves the three kinds of body, which differ only in name
 * and mass, and it places a get-up object under the hips. That object's status component refers to
 * the chest sensor by template name, so the two are registered together.
 */
#include "content/prefabs/ragdoll_prefabs.h"

#include <string>

#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/prefab_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "player/movement/character_water_sensor.h"

namespace content {

namespace {

// The get-up blender with the ragdoll's status and a water sensor that drowns it.
engine::GameObject& BuildWakeUper(const char* name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    AddWakeUper(g);
    auto& sensor = AddWaterSensor(g.GetTransform(), {0, 0, 0});
    g.AddComponentWith<game::city::RagdollStatus>([&](game::city::RagdollStatus& s) {
        // Only the template is named here; the sensor itself is not built as part of this object.
        s.BoneSource = engine::Prefab{kRagdollChestSensorTemplate};
        s.WaterSensor.Reset(&sensor);
    });
    return g;
}

engine::GameObject& BuildRagdoll(const char* name, float mass) {
    engine::GameObject& root = engine::GameObject::Create(name);
    // The skeleton comes first, because both the ragdoll bodies and the animator's bone mapping
    // work on the bones it creates.
    BuildHumanSkeleton(root.GetTransform());
    engine::RagdollBuilder::Build(root, HumanRagdollBones(mass));
    const int smallDynamic = LayerOf("SmallDynamic");
    root.SetLayer(smallDynamic);
    // Passing true takes in inactive children too. The loop runs before the get-up object is
    // attached, so that object and its water sensor keep their own layers.
    for (engine::Transform* t : root.GetComponentsInChildren<engine::Transform>(true))
        t->GetGameObject().SetLayer(smallDynamic);
    auto& animator = root.AddComponent<engine::Animator>();
    MapHumanBones(animator, root.GetTransform());
    // The blender lives on the ragdoll, so the ragdoll stands itself up wherever it comes from.
    if (engine::Transform* hips = root.GetTransform().Find("metarig/hips")) {
        // Under the hips the get-up object and its water sensor travel with the body. If the path
        // is not found, the ragdoll is still returned, just without them.
        engine::GameObject& wakeUper = BuildWakeUper("RagdollWakeUper");
        wakeUper.GetTransform().SetParent(hips, false);
    }
    return root;
}

engine::GameObject& BuildChestSensor() {
    engine::GameObject& g = engine::GameObject::Create(kRagdollChestSensorTemplate);
    // An NPC's sight layer is set up to meet Character but not SmallDynamic, so this sphere can be
    // noticed where the bones cannot.
    g.SetLayer(LayerOf("Character"));
    auto& trigger = g.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(0.3f);
    trigger.SetIsTrigger(true);
    return g;
}

}  // namespace

void RegisterRagdollPrefabs(engine::World& world) {
    // One template answers for all five, so they have to be registered together.
    if (world.prefabs.Has(kPedestrianRagdollTemplate)) return;
    world.prefabs.Register(kPedestrianRagdollTemplate,
                           []() -> engine::GameObject& { return BuildRagdoll(kPedestrianRagdollTemplate, 75); });
    world.prefabs.Register(kCopRagdollTemplate,
                           []() -> engine::GameObject& { return BuildRagdoll(kCopRagdollTemplate, 90); });
    world.prefabs.Register(kGangRagdollTemplate,
                           []() -> engine::GameObject& { return BuildRagdoll(kGangRagdollTemplate, 85); });
    world.prefabs.Register(kNpcRagdollWakeUperTemplate,
                           []() -> engine::GameObject& { return BuildWakeUper(kNpcRagdollWakeUperTemplate); });
    world.prefabs.Register(kRagdollChestSensorTemplate, []() -> engine::GameObject& { return BuildChestSensor(); });
}

}  // namespace content
