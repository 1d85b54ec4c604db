/*
 * Builds a boss and the shots its weapons fire as object trees put together in code, and registers
 * one builder per template name. BuildBoss makes the body first, then the weapons, then the parts
 * that decide and shoot, because later parts hold references to earlier ones. Attacks are tied
 * together by name: a weapon holds the template name of its shot and the ring shot holds that of
 * the bolt, so those names must also be registered at the bottom.
 */
#include "content/prefabs/boss_prefabs.h"

#include <string>

#include "content/prefabs/prefab_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "missions/bosses/boss_animation_controller.h"
#include "missions/bosses/boss_assets.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/boss_movment.h"
#include "missions/bosses/boss_shooting.h"
#include "missions/bosses/boss_shots.h"
#include "missions/bosses/boss_state_controller.h"
#include "missions/bosses/boss_weapons.h"

namespace content {

namespace {

using game::missions::BossAnimationController;
using game::missions::BossHitEntity;
using game::missions::BossManager;
using game::missions::BossMovment;
using game::missions::BossShooting;
using game::missions::BossWeapon;
using game::missions::LaserRingShot;
using game::missions::RocketShot;
using game::missions::Smash;
using game::missions::SmashShot;
using game::missions::StateController;

constexpr const char* kBossAnimator = "animators/boss";
constexpr const char* kBossGraph = "bosses/boss_graph";
constexpr const char* kSmashShotPrefab = "BossSmashShot";
constexpr const char* kRocketShotPrefab = "BossRocketShot";
constexpr const char* kLaserRingShotPrefab = "BossLaserRingShot";
constexpr const char* kLaserBoltPrefab = "BossLaserBolt";

// About 40 s of the hero's pistol and fists.
constexpr float kBossHealth = 900;

// Asks the current world's mixer first and adds the clip only when the name is new. A second boss
// therefore shares the first one's clips, and the length passed for a known name has no effect.
const engine::AudioClip* Sound(const std::string& name, float length) {
    auto& mixer = engine::World::Current().Module<engine::AudioMixer>();
    return mixer.HasClip(name) ? mixer.Clip(name) : mixer.AddClip(name, length);
}

// An attack clip: it starts, fires at hit and ends a little before its last frame, so the
// "Action" state is left right after.
engine::AnimationClip AttackClip(std::string name, float length, float hit) {
    // The events are in time order only while hit lies between 0.05 and length - 0.1. For the
    // smash, with length 1.4 and hit 0.7, they fall at 0.05, 0.7 and 1.3.
    engine::AnimationClip clip{std::move(name), length, false, {}};
    clip.events.push_back({0.05f, "StartAction", "", 0, 0});
    clip.events.push_back({hit, "Action", "", 0, 0});
    clip.events.push_back({length - 0.1f, "EndAction", "", 0, 0});
    return clip;
}

// All the boss's attacks use the Smash component; what sets them apart is the data given here,
// above all the shot template. The settings lambda refers to locals and moves clip away, so it is
// fit to run just once, during this call.
Smash& AddWeapon(engine::Transform& holder, const std::string& name, engine::Vector3 shotAt, float reload,
                 engine::AnimationClip clip, const engine::AudioClip* sound, const char* shot) {
    engine::GameObject& object = Child(holder, name, {0, 0, 0});
    engine::GameObject& point = Child(object.GetTransform(), "ShotPosition", shotAt);
    return object.AddComponentWith<Smash>([&](Smash& w) {
        w.reloadTime = reload;
        w.weaponAnimationClip = std::move(clip);
        w.weaponShotClip = sound;
        w.m_ShotPosition.Reset(&point.GetTransform());
        w.m_ShotPrefab = engine::Prefab{shot};
    });
}

engine::GameObject& BuildBoss() {
    engine::GameObject& g = engine::GameObject::Create(kBossPrefab);
    g.SetLayer(LayerOf("Character"));
    engine::Transform& t = g.GetTransform();
    engine::GameObject& eyes = Child(t, "Eyes", {0, 3.2f, 0.6f});
    engine::GameObject& weaponsHolder = Child(t, "Weapons", {0, 0, 0});

    // Moved by its agent: a kinematic body so that punches and the player's capsule meet it.
    g.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& capsule = g.AddComponent<engine::CapsuleCollider>();
    // Centred at half its height, the capsule spans 0 to 4 m above the origin, which puts the feet
    // at the object's position. The agent repeats the same radius and height, so change both
    // together.
    capsule.SetRadius(1.0f);
    capsule.SetHeight(4.0f);
    capsule.SetCenter({0, 2.0f, 0});
    auto& agent = g.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.speed = 3.5f;
        a.angularSpeed = 240;
        a.stoppingDistance = 1.5f;
        a.radius = 1.0f;
        a.height = 4.0f;
    });
    auto& animator = g.AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load(kBossAnimator));
    auto& audio = g.AddComponent<engine::AudioSource>();
    audio.playOnAwake = false;

    auto& animation = g.AddComponentWith<BossAnimationController>(
        [&](BossAnimationController& a) { a.m_MainAnimator.Reset(&animator); });
    auto& movement = g.AddComponentWith<BossMovment>([&](BossMovment& m) {
        m.m_BossAnimationController.Reset(&animation);
        m.m_NavMeshAgent.Reset(&agent);
    });
    auto& hit = g.AddComponentWith<BossHitEntity>([&](BossHitEntity& h) {
        h.Faction = game::city::Faction::BossMafia;
        h.MainCollider.Reset(&capsule);
        h.SetNPCShootVectorOffset({0, 2.5f, 0});
        h.Health = game::player::CharacterStat("Health", kBossHealth);
        // The listener holds a Ref instead of a bare reference, so a die event that comes after
        // the animation component is gone finds null and does nothing.
        engine::Ref<BossAnimationController> dying(&animation);
        h.m_DieEvent.AddListener([dying] {
            if (BossAnimationController* a = dying.Get()) a->SetDie(true);
        });
    });

    engine::Transform& holder = weaponsHolder.GetTransform();
    // The numbers are the shot's position, the reload time, then the clip's length and hit moment.
    // Each reload is longer than its clip (3 against 1.4, 2 against 1.2, 6 against 1.6). The ring
    // starts from the same point as the Eyes.
    Smash& smash = AddWeapon(holder, "Smash", {0, 0, 2.5f}, 3, AttackClip("BossSmash", 1.4f, 0.7f),
                             Sound("BossSmash", 0.8f), kSmashShotPrefab);
    Smash& rocket = AddWeapon(holder, "RocketLauncher", {0, 3.6f, 0.8f}, 2, AttackClip("BossRocket", 1.2f, 0.5f),
                              Sound("BossRocket", 1.0f), kRocketShotPrefab);
    Smash& ring = AddWeapon(holder, "LaserRing", {0, 3.2f, 0.6f}, 6, AttackClip("BossLaserRing", 1.6f, 0.6f),
                            Sound("BossLaser", 1.2f), kLaserRingShotPrefab);

    // Shooting needs the manager, the controller needs shooting, and the manager needs the
    // controller. The manager is therefore added empty and gets its references once the controller
    // exists.
    auto& manager = g.AddComponent<BossManager>();
    auto& shooting = g.AddComponentWith<BossShooting>([&](BossShooting& s) {
        s.m_AnimationController.Reset(&animation);
        s.manager.Reset(&manager);
        s.weapons = {engine::Ref<BossWeapon>(&smash), engine::Ref<BossWeapon>(&rocket), engine::Ref<BossWeapon>(&ring)};
        s.m_ShootingAudio.Reset(&audio);
    });
    auto& controller = g.AddComponentWith<StateController>([&](StateController& c) {
        c.m_AiGragh = game::missions::AIGraph::Load(kBossGraph);
        c.eyes.Reset(&eyes.GetTransform());
        c.m_HitEntity.Reset(&hit);
        c.m_Movment.Reset(&movement);
        c.m_Shooting.Reset(&shooting);
    });
    manager.m_HitEntity.Reset(&hit);
    manager.m_StateController.Reset(&controller);
    // The hit entity's Health stat is filled from the same constant, so the two figures agree;
    // change the constant, not one of its uses.
    manager.m_HitEntityConfig.m_BaseHp = kBossHealth;
    // The agent waits for the boss's set-up.
    agent.SetEnabled(false);
    return g;
}

engine::GameObject& BuildSmashShot() {
    engine::GameObject& g = engine::GameObject::Create(kSmashShotPrefab);
    // The smash weapon's ShotPosition is 2.5 m ahead of the boss, so a radius of 5 around that
    // point covers from 2.5 m behind him to 7.5 m ahead.
    g.AddComponentWith<SmashShot>([](SmashShot& s) {
        s.m_Damage = 15;
        s.m_ExplosionRadius = 5;
        s.m_MaxLifeTime = 2;
        s.dmgType = game::player::DamageType::MeleeHit;
    });
    return g;
}

// Fills in what the rocket and the laser bolt share and returns the component, so that each
// builder can then change what differs: the rocket its height curve, the bolt its damage type.
RocketShot& AddRocket(engine::GameObject& g, float damage, float speed, float radius) {
    engine::GameObject& model = Child(g.GetTransform(), "Model", {0, 0, 0});
    engine::GameObject& explosion = Child(g.GetTransform(), "Explosion", {0, 0, 0});
    // Kept inactive so that the blast is not there from the moment the shot appears; the component
    // gets a reference to it below.
    explosion.SetActive(false);
    return g.AddComponentWith<RocketShot>([&](RocketShot& r) {
        r.m_Damage = damage;
        r.m_FlySpeed = speed;
        r.m_ExplosionRadius = radius;
        r.dmgType = game::player::DamageType::Explosion;
        r.m_Model.Reset(&model);
        r.m_Explotion.Reset(&explosion);
    });
}

engine::GameObject& BuildRocketShot() {
    engine::GameObject& g = engine::GameObject::Create(kRocketShotPrefab);
    RocketShot& rocket = AddRocket(g, 20, 15, 5);
    // Up in an arc and down on the target.
    rocket.m_Yoffset.keys = {{0, 0}, {0.5f, 4}, {1, 0}};
    return g;
}

engine::GameObject& BuildLaserBolt() {
    engine::GameObject& g = engine::GameObject::Create(kLaserBoltPrefab);
    // Replaces the Explosion type that AddRocket has just set, so this must come after it. The
    // height curve is left at its default.
    AddRocket(g, 5, 30, 2).dmgType = game::player::DamageType::Energy;
    return g;
}

engine::GameObject& BuildLaserRingShot() {
    engine::GameObject& g = engine::GameObject::Create(kLaserRingShotPrefab);
    // The ring carries no damage figures of its own; they are in the bolt template it names.
    g.AddComponentWith<LaserRingShot>([](LaserRingShot& r) { r.m_ShotPrefab = engine::Prefab{kLaserBoltPrefab}; });
    return g;
}

}  // namespace

void RegisterBossPrefabs(engine::World& world) {
    world.prefabs.Register(kBossPrefab, []() -> engine::GameObject& { return BuildBoss(); });
    world.prefabs.Register(kSmashShotPrefab, []() -> engine::GameObject& { return BuildSmashShot(); });
    world.prefabs.Register(kRocketShotPrefab, []() -> engine::GameObject& { return BuildRocketShot(); });
    world.prefabs.Register(kLaserRingShotPrefab, []() -> engine::GameObject& { return BuildLaserRingShot(); });
    world.prefabs.Register(kLaserBoltPrefab, []() -> engine::GameObject& { return BuildLaserBolt(); });
}

}  // namespace content
