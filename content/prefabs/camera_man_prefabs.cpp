/*
 * Builds three allied soldiers from one body plan and registers each under a numbered name. A row
 * of the table supplies a soldier's pace and stopping distance, and the rest is the same for all
 * three. The body holds the agent, the collider and the CameraMan component, while the Model child
 * holds the animator and an EventAtk that points back to the CameraMan.
 */
#include "content/prefabs/camera_man_prefabs.h"

#include <string>

#include "content/prefabs/prefab_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "missions/invasion/camera_man.h"
#include "missions/invasion/event_atk.h"
#include "vocabulary/city/faction.h"

namespace content {
namespace {

constexpr const char* kAnimator = "animators/camera_man";

// The three soldiers differ in pace and in how near they walk before shooting.
struct Soldier {
    float speed;
    float reach;
};
// Row i belongs to "CameraMan_" followed by i + 1, so the second soldier walks at 3.2 and stops 7
// m away. The registering loop counts to 3 as well and must follow a change of size.
constexpr Soldier kSoldiers[3] = {{3.5f, 6.0f}, {3.2f, 7.0f}, {3.8f, 5.0f}};

engine::GameObject& BuildCameraMan(const std::string& name, const Soldier& soldier) {
    engine::GameObject& body = engine::GameObject::Create(name);
    body.SetLayer(LayerOf("Character"));
    engine::Transform& t = body.GetTransform();
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(70);
    rigidbody.SetIsKinematic(true);
    // Freezing X and Z keeps the soldier upright and leaves him free to turn about Y.
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& agent = body.AddComponentWith<engine::NavMeshAgent>([&](engine::NavMeshAgent& a) {
        a.speed = soldier.speed;
        a.stoppingDistance = soldier.reach;
        a.radius = 0.3f;
    });

    engine::GameObject& model = Child(t, "Model", {0, 0, 0});
    auto& animator = model.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kAnimator));
    engine::GameObject& flash = Child(t, "FireFx", {0, 1.3f, 0.6f});
    flash.SetActive(false);
    engine::GameObject& shadow = Child(t, "Shadow", {0, 0.02f, 0});

    auto& ally = body.AddComponentWith<game::missions::CameraMan>([&](game::missions::CameraMan& c) {
        c.Faction = game::city::Faction::Player;
        c.MainCollider.Reset(&capsule);
        c.agent.Reset(&agent);
        c.anim.Reset(&animator);
        c.fireFx.Reset(&flash);
        c.shadow.Reset(&shadow);
        c.nameSoundShoot = "CameraManShot";
    });
    // Added last because it refers to the CameraMan component, and put on the model so that it
    // shares an object with the Animator.
    model.AddComponentWith<game::missions::EventAtk>([&](game::missions::EventAtk& e) { e.toiletEnemy.Reset(&ally); });
    return body;
}

}  // namespace

void RegisterCameraManPrefabs(engine::World& world) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "CameraMan_" + std::to_string(i + 1);
        // Checked name by name, so a repeated call adds only what is still absent.
        if (world.prefabs.Has(name)) continue;
        const Soldier soldier = kSoldiers[i];
        // The name and the row are captured by value, since both are locals of this pass of the
        // loop and the builder may run long after it.
        world.prefabs.Register(name,
                               [name, soldier]() -> engine::GameObject& { return BuildCameraMan(name, soldier); });
    }
}

}  // namespace content
