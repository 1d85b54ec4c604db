/*
 * Builds the invasion's enemies and effects in code and registers each with the world under its
 * name. One table describes the nine enemies; BuildEnemy turns a row into a body with physics,
 * navigation, animation and a health bar, then picks the enemy component by the row's kind. The
 * effects go through BuildEffect, which gives them a timer; the rocket does not. The names are the
 * keys, so the enemy table, the effect list and the registrations must agree on them.
 */
#include "content/prefabs/invasion_enemy_prefabs.h"

#include <functional>
#include <string>

#include "content/prefabs/prefab_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/text_mesh.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/invasion/blood_text.h"
#include "missions/invasion/break_item.h"
#include "missions/invasion/despawn_obj.h"
#include "missions/invasion/event_atk.h"
#include "missions/invasion/health_bar.h"
#include "missions/invasion/rocket_bullet.h"
#include "missions/invasion/toilet_boss.h"
#include "missions/invasion/toilet_enemy.h"
#include "vocabulary/city/faction.h"

namespace content {
namespace {

namespace inv = game::missions;

constexpr const char* kAnimator = "animators/toilet_enemy";

// How the five plain enemies and four bosses differ.
struct EnemyLook {
    const char* name;
    // Picks the component and the extra children in BuildEnemy's switch.
    enum Kind { Plain, CameraHead, Boss, RocketBoss } kind;
    // Uniform scale of the body, which its children inherit: the health bar placed at 2.1 stands
    // 2.1 * 2.4 = 5.04 above the feet of ToiletBoss4.
    float scale;
    float speed;
    // Becomes the agent's stopping distance as it stands, not multiplied by scale, so a larger
    // enemy needs a larger reach in its own row: 1.6 halts Toilet1 close to its goal, 14 halts
    // ToiletBoss3 far from it.
    float reach;
    int damage;
};
// Row order is also the order of InvasionEnemyPrefabNames, so inserting a row shifts the names
// after it, the effects' included.
constexpr EnemyLook kEnemies[] = {
    {"Toilet1", EnemyLook::Plain, 1.0f, 3.0f, 1.6f, 3},    {"Toilet2", EnemyLook::Plain, 1.1f, 3.0f, 1.7f, 4},
    {"Toilet3", EnemyLook::Plain, 0.9f, 3.2f, 1.5f, 3},    {"Toilet4", EnemyLook::CameraHead, 1.0f, 3.0f, 6.0f, 3},
    {"Toilet5", EnemyLook::Plain, 1.2f, 2.8f, 1.8f, 5},    {"ToiletBoss1", EnemyLook::Boss, 2.0f, 3.0f, 4.0f, 6},
    {"ToiletBoss2", EnemyLook::Boss, 2.2f, 3.0f, 4.5f, 7}, {"ToiletBoss3", EnemyLook::RocketBoss, 1.6f, 3.0f, 14.0f, 5},
    {"ToiletBoss4", EnemyLook::Boss, 2.4f, 3.0f, 5.0f, 8},
};

template <class Enemy>
Enemy& AddEnemy(engine::GameObject& body, const std::function<void(Enemy&)>& more) {
    return body.AddComponentWith<Enemy>(more);
}

// Assembles the parts first and the enemy component after them, because its setter stores
// references to the collider, agent, animator, bar and mark. The model hangs under Root, so Root
// can move it without moving the collider, which is on the body.
engine::GameObject& BuildEnemy(const EnemyLook& look) {
    engine::GameObject& body = engine::GameObject::Create(look.name);
    body.SetLayer(LayerOf("Character"));
    engine::Transform& t = body.GetTransform();
    t.SetLocalScale(engine::Vector3(look.scale));
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(60);
    // Kinematic, so gravity and collisions do not push the body about; walking is left to the
    // NavMeshAgent added below.
    rigidbody.SetIsKinematic(true);
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.7f);
    capsule.SetCenter({0, 0.85f, 0});
    auto& agent = body.AddComponentWith<engine::NavMeshAgent>([&](engine::NavMeshAgent& a) {
        a.speed = look.speed;
        a.stoppingDistance = look.reach;
        a.radius = 0.35f;
    });

    engine::GameObject& root = Child(t, "Root", {0, 0, 0});
    engine::GameObject& model = Child(root.GetTransform(), "Model", {0, 0, 0});
    auto& animator = model.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kAnimator));
    engine::GameObject& blood = Child(t, "BloodPoint", {0, 1.2f, 0});
    engine::GameObject& shadow = Child(t, "Shadow", {0, 0.02f, 0});
    engine::GameObject& barObject = Child(t, "HealthBar", {0, 2.1f, 0});
    engine::GameObject& fill = Child(barObject.GetTransform(), "Fill", {0, 0, 0});
    auto& bar =
        barObject.AddComponentWith<inv::HealthBar>([&](inv::HealthBar& h) { h.fill.Reset(&fill.GetTransform()); });
    auto& mark = body.AddComponent<game::interface::MarkForMiniMap>();

    // Both boss kinds count: they set isBoss and pay 500 experience for a kill, where Plain and
    // CameraHead pay 50.
    const bool boss = look.kind == EnemyLook::Boss || look.kind == EnemyLook::RocketBoss;
    // The wiring shared by the four kinds. It takes the base type, so the setters of the derived
    // enemies can pass their own object to it and then add what is theirs.
    auto common = [&](inv::ToiletEnemy& e) {
        e.Faction = game::city::Faction::Toilet;
        e.MainCollider.Reset(&capsule);
        e.agent.Reset(&agent);
        e.anim.Reset(&animator);
        e.bloodPoint.Reset(&blood.GetTransform());
        e.root.Reset(&root.GetTransform());
        e.shadow.Reset(&shadow);
        e.healthBar.Reset(&bar);
        e.mark.Reset(&mark);
        e.isBoss = boss;
        e.damage = look.damage;
        e.ExperienceForAKill = boss ? 500.0f : 50.0f;
    };
    // Held by its base type so that EventAtk can take whichever component the switch adds. Each
    // Kind has a case that sets it; a new Kind needs one too, or the pointer stays null.
    inv::ToiletEnemy* enemy = nullptr;
    switch (look.kind) {
        case EnemyLook::Plain:
            enemy = &body.AddComponentWith<inv::ToiletEnemy>(common);
            break;
        case EnemyLook::CameraHead: {
            engine::GameObject& flash = Child(t, "FireFx", {0, 1.4f, 0.5f});
            // Starts inactive, so a fresh enemy shows no flash until something switches it on.
            flash.SetActive(false);
            enemy = &body.AddComponentWith<inv::CameraToiletHead>([&](inv::CameraToiletHead& e) {
                common(e);
                e.fireFx.Reset(&flash);
            });
            break;
        }
        case EnemyLook::Boss: {
            engine::GameObject& beamL = Child(t, "ShootPointL", {-0.4f, 1.6f, 0.3f});
            engine::GameObject& beamR = Child(t, "ShootPointR", {0.4f, 1.6f, 0.3f});
            enemy = &body.AddComponentWith<inv::ToiletBoss>([&](inv::ToiletBoss& e) {
                common(e);
                e.shootPoints = {engine::Ref<engine::GameObject>(&beamL), engine::Ref<engine::GameObject>(&beamR)};
                e.soundAtk = "BossStrike";
            });
            break;
        }
        case EnemyLook::RocketBoss: {
            // A child of Root, unlike the beam points of the other bosses, so the launcher moves
            // with the model when Root moves.
            engine::GameObject& launcher = Child(root.GetTransform(), "PointRocket", {0, 1.0f, 0.6f});
            enemy = &body.AddComponentWith<inv::ToiletBossRocket>([&](inv::ToiletBossRocket& e) {
                common(e);
                e.pointRocket.Reset(&launcher.GetTransform());
                e.soundAtk = "BossRocket";
            });
            break;
        }
    }
    // Shares the model's object with the Animator, while the enemy component sits on the body two
    // levels up; this reference is its way there. It comes after the switch because enemy is null
    // before it.
    model.AddComponentWith<inv::EventAtk>([&](inv::EventAtk& e) { e.toiletEnemy.Reset(enemy); });
    return body;
}

// A pooled effect that puts itself back after a while.
engine::GameObject& BuildEffect(const char* name, float seconds) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.AddComponentWith<inv::DespawnObj>([&](inv::DespawnObj& d) { d.m_TimeDisable = seconds; });
    return g;
}

// The broken toilet: a bowl, a lid and a tank that fall apart and come back together.
engine::GameObject& BuildBrokenToilet() {
    // The four seconds hold for the whole group: the timer is on the parent and the shards are its
    // children.
    engine::GameObject& g = BuildEffect("ToiletBroken", 4);
    const struct {
        const char* name;
        engine::Vector3 at;
        engine::Vector3 size;
    } shards[] = {{"Bowl", {0, 0.25f, 0}, {0.5f, 0.5f, 0.6f}},
                  {"Lid", {0, 0.55f, 0}, {0.5f, 0.05f, 0.6f}},
                  {"Tank", {0, 0.7f, -0.3f}, {0.5f, 0.5f, 0.2f}}};
    // The boxes overlap a little in the assembled shape: the lid spans heights 0.525 to 0.575 and
    // the tank 0.45 to 0.95 behind it. The bodies start kinematic, so the overlap does not push
    // them apart.
    for (const auto& p : shards) {
        engine::GameObject& shard = Child(g.GetTransform(), p.name, p.at);
        shard.AddComponent<engine::BoxCollider>().SetSize(p.size);
        auto& body = shard.AddComponent<engine::Rigidbody>();
        body.SetMass(5);
        body.SetIsKinematic(true);
        shard.AddComponent<inv::BreakItem>();
    }
    return g;
}

engine::GameObject& BuildBloodText() {
    engine::GameObject& g = BuildEffect("BloodText", 0.8f);
    auto& mesh = g.AddComponentWith<engine::TextMesh>([](engine::TextMesh& m) {
        m.color = engine::Color(1, 0.1f, 0.1f, 1);
        m.anchor = engine::TextAnchor::MiddleCenter;
    });
    g.AddComponentWith<inv::BloodText>([&](inv::BloodText& b) { b.text.Reset(&mesh); });
    return g;
}

// Made without BuildEffect, so it carries no DespawnObj and no time limit is set here.
engine::GameObject& BuildRocket() {
    engine::GameObject& g = engine::GameObject::Create("RocketBullet");
    g.AddComponent<inv::RocketBullet>();
    return g;
}

// Each name here needs a matching add call in RegisterInvasionEnemyPrefabs, or the list would
// offer a template that function never registers.
const std::vector<const char*> kEffectNames = {"ToiletBroken",  "BloodText",    "Expolsion_Fx",
                                               "Expolsion_Fx1", "TargetPlayer", "RocketBullet"};

}  // namespace

// Nine enemies, then six effects: fifteen names. The list is built on the first call and kept, so
// the returned reference stays valid. That call must come after static initialisation, which fills
// kEffectNames.
const std::vector<const char*>& InvasionEnemyPrefabNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> all;
        for (const EnemyLook& look : kEnemies) all.push_back(look.name);
        all.insert(all.end(), kEffectNames.begin(), kEffectNames.end());
        return all;
    }();
    return names;
}

void RegisterInvasionEnemyPrefabs(engine::World& world) {
    // Skips a name that is already registered, so calling the function again changes nothing and
    // an earlier template of the same name is kept.
    auto add = [&world](const char* name, std::function<engine::GameObject&()> build) {
        if (!world.prefabs.Has(name)) world.prefabs.Register(name, std::move(build));
    };
    // Captures the row by value, so each builder owns its copy and does not depend on the loop
    // variable.
    for (const EnemyLook& look : kEnemies) add(look.name, [look]() -> engine::GameObject& { return BuildEnemy(look); });
    add("ToiletBroken", BuildBrokenToilet);
    add("BloodText", BuildBloodText);
    // The string is a key repeated in kEffectNames and in the built object's name; change its
    // spelling in one place and it must change in all.
    add("Expolsion_Fx", []() -> engine::GameObject& { return BuildEffect("Expolsion_Fx", 2); });
    add("Expolsion_Fx1", []() -> engine::GameObject& { return BuildEffect("Expolsion_Fx1", 1.5f); });
    add("TargetPlayer", []() -> engine::GameObject& { return BuildEffect("TargetPlayer", 3); });
    add("RocketBullet", BuildRocket);
}

}  // namespace content
