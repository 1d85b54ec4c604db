/*
 * Checks how TargetManager classifies what a ray meets, picks an auto-aim target and stores its
 * auto-aim switch. Casts and state are tried in a bare world of unit boxes; the search needs a
 * whole hero, because its outcome depends on the weapon in hand. The manager hands out one cast
 * result and keeps one target, both of which follow the life of the objects they refer to, so the
 * order of casting, destroying and checking matters. Each row of the search table gets a new
 * world.
 */
#include <gtest/gtest.h>

#include "city/npc/base_npc.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "player/body/hit_entity.h"
#include "player/world/target_manager.h"
#include "tests/player/hero_world.h"

namespace game::player::testing {
namespace {

// The world is declared first so that it exists before the constructor body creates objects. The
// two pointers own nothing and are good only while their objects live.
struct AimWorld {
    engine::World world;
    TargetManager* targets = nullptr;
    HitEntity* shooter = nullptr;

    AimWorld() {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.farClipPlane = 300;
        targets = &engine::GameObject::Create("TargetManager").AddComponentWith<TargetManager>([&](TargetManager& t) {
            t.Camera.Reset(&camera);
            // All bits are set, so a cast can meet the boxes whatever layer they were created on.
            t.ShootingLayerMask = -1;
        });
        shooter = &Box("Shooter", {0, 0, 0}).AddComponent<HitEntity>();
        // The cast tests add their own boxes after this step and cast at them without another one.
        world.Step();
    }

    // The box is centred on the given point, so a ray along Z meets it half a unit early: a wall
    // at z = 20 is struck at 19.5.
    static engine::GameObject& Box(const char* name, engine::Vector3 at) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(at);
        g.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        return g;
    }
};

TEST(TargetManagerCasts, ReportWhatTheRayMetInTheOneSharedResult) {
    AimWorld aim;
    AimWorld::Box("Wall", {0, 0, 20});
    struct Case {
        const char* name;
        engine::Vector3 from;
        float distance;
        TargetType type;
        float length;
    };
    // From z = -2 the shooter's own box is met at -0.5, which is 1.5 away, and gives no entity
    // although the shooter carries a HitEntity. From z = 2 the wall's face at 19.5 is 17.5 away. A
    // miss reports the reach itself: the 10 asked for, or farClipPlane's 300 when 0 is passed. The
    // last ray starts at x = 3 to pass beside the wall.
    const Case cases[] = {
        {"own collider first", {0, 0, -2}, 50, TargetType::Default, 1.5f},
        {"a wall", {0, 0, 2}, 50, TargetType::Default, 17.5f},
        {"nothing in reach", {0, 0, 2}, 10, TargetType::None, 10},
        {"distance 0 reaches the far clip", {3, 0, 2}, 0, TargetType::None, 300},
    };
    // Later rows must return this same address. A cast therefore overwrites the previous result,
    // and a caller has to read or copy it before casting again.
    CastResult* first = nullptr;
    for (const Case& c : cases) {
        CastResult& result = aim.targets->CastWithRay(aim.shooter, engine::Ray{c.from, {0, 0, 1}}, c.distance);
        if (first == nullptr) first = &result;
        EXPECT_EQ(&result, first) << c.name;
        EXPECT_EQ(result.TargetType, c.type) << c.name;
        EXPECT_EQ(result.HitEntity.Get(), nullptr) << c.name;
        EXPECT_NEAR(result.RayLength, c.length, 1e-3) << c.name;
    }
}

TEST(TargetManagerCasts, AHostileEntityIsAnEnemy) {
    AimWorld aim;
    HitEntity& enemy = AimWorld::Box("Enemy", {0, 0, 20}).AddComponent<HitEntity>();
    enemy.Initialization(true, false);
    CastResult& result = aim.targets->ShootFromAt(aim.shooter, {0, 0, 2}, {0, 0, 5}, 50);
    EXPECT_EQ(result.TargetType, TargetType::Enemy);
    EXPECT_EQ(result.HitEntity.Get(), &enemy);
    // The two vectors passed differ by 3 along Z, yet the length expected here is 1: HitVector is
    // a direction, not a distance.
    EXPECT_EQ(result.HitVector, engine::Vector3(0, 0, 1));
    // Once the enemy is gone the kept result reads it as gone.
    engine::DestroyImmediate(&enemy.GetGameObject());
    EXPECT_EQ(result.HitEntity.Get(), nullptr);
}

TEST(TargetManagerState, TheInstanceAndTheKeptTargetReadAsGoneOnceDestroyed) {
    AimWorld aim;
    engine::GameObject& target = AimWorld::Box("Target", {0, 0, 5});
    aim.targets->AutoAimTarget.Reset(&target.GetTransform());
    aim.targets->autoAimOffset = {0, 1, 0};
    // The target stands at z = 5, but that does not show in the answer, which is relative to the
    // target. Once the target is destroyed the same call gives zero, though the test never resets
    // autoAimOffset.
    EXPECT_EQ(aim.targets->TargetLocalOffset(), engine::Vector3(0, 1, 0));
    engine::DestroyImmediate(&target);
    EXPECT_FALSE(aim.targets->AutoAimTarget);
    EXPECT_EQ(aim.targets->TargetLocalOffset(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(TargetManager::Instance(), aim.targets);
    // This comes last because aim.targets dangles afterwards; only the static Instance() can still
    // be asked.
    engine::DestroyImmediate(&aim.targets->GetGameObject());
    EXPECT_EQ(TargetManager::Instance(), nullptr);
}

// The hero at the origin facing +Z with a camera behind it, and candidates of three kinds on the
// "Character" layer: a toilet enemy, a gang member with an NPC body, a gang entity without one.
enum class Kind { Toilet, Npc, Plain };

struct SearchWorld {
    // Declared before hero, whose lambda fills it in. Members are initialized in declaration
    // order, so in the other order this nullptr could wipe a pointer set while hero was being
    // built.
    TargetManager* targets = nullptr;
    HeroWorld hero{
        {0, 0, 0}, 0, 1.0 / 60.0, [this] {
            engine::GameObject& eye = engine::GameObject::Create("Camera");
            eye.GetTransform().SetPosition({0, 2, -4});
            auto& camera = eye.AddComponent<engine::Camera>();
            targets =
                &engine::GameObject::Create("TargetManager").AddComponentWith<TargetManager>([&](TargetManager& t) {
                    t.Camera.Reset(&camera);
                    t.AimingLayerMask = engine::LayerMask::GetMask({"Character"});
                    t.ShootingLayerMask = engine::LayerMask::GetMask({"Character", "ComplexStaticObject"});
                });
        }};

    // The box is raised by half its height, so the given point is at the candidate's feet. Npc and
    // Plain share the Gang faction and differ only in the BaseNPC component.
    HitEntity& Candidate(Kind kind, engine::Vector3 at) {
        engine::GameObject& g = engine::GameObject::Create("Candidate");
        g.SetLayer(engine::LayerMask::NameToLayer("Character"));
        g.GetTransform().SetPosition(at);
        auto& box = g.AddComponent<engine::BoxCollider>();
        box.SetSize({0.8f, 1.8f, 0.8f});
        box.SetCenter({0, 0.9f, 0});
        if (kind == Kind::Npc) {
            g.AddComponentWith<city::BaseNPC>(
                [](city::BaseNPC& n) { n.QuietControllerType = city::NPCControllerType::None; });
        }
        auto& entity = g.AddComponentWith<HitEntity>(
            [&](HitEntity& e) { e.Faction = kind == Kind::Toilet ? city::Faction::Toilet : city::Faction::Gang; });
        entity.Initialization(true, false);
        return entity;
    }
};

TEST(TargetManagerSearch, TheNearestQualifyingCandidateWinsAndAToiletEnemyWinsATie) {
    struct Spot {
        Kind kind;
        engine::Vector3 at;
        bool dead = false;
        bool inactive = false;
    };
    struct Case {
        const char* name;
        int slot;  // 7 the laser eyes (a gun), 0 the fists
        std::vector<Spot> spots;
        int expected;  // index into spots, -1 for no target
    };
    // Where two candidates compete outside the ties, the one that must lose is the nearer to the
    // hero, so distance alone would pick it; in the first row it is simply the farther one. The
    // tied spots mirror each other at x = -2 and 2, equally far from hero and camera, and both
    // creation orders are tried.
    const Case cases[] = {
        {"nearest wins", 7, {{Kind::Npc, {0, 0, 14}}, {Kind::Npc, {1.5f, 0, 7}}}, 1},
        {"toilet made second wins a tie", 7, {{Kind::Npc, {-2, 0, 8}}, {Kind::Toilet, {2, 0, 8}}}, 1},
        {"toilet made first wins a tie", 7, {{Kind::Toilet, {-2, 0, 8}}, {Kind::Npc, {2, 0, 8}}}, 0},
        {"behind the camera never", 7, {{Kind::Toilet, {0, 0, -7}}, {Kind::Npc, {1.5f, 0, 15}}}, 1},
        {"dead never", 7, {{Kind::Npc, {1.5f, 0, 5}, true}, {Kind::Npc, {-1.5f, 0, 12}}}, 1},
        {"inactive never", 7, {{Kind::Toilet, {1.5f, 0, 5}, false, true}, {Kind::Npc, {-1.5f, 0, 12}}}, 1},
        {"neither toilet nor NPC body never", 7, {{Kind::Plain, {0, 0, 6}}}, -1},
        {"no gun in hand", 0, {{Kind::Toilet, {0, 0, 6}}}, -1},
    };
    for (const Case& c : cases) {
        SearchWorld w;
        combat::WeaponController& weapons = *w.hero.body->WeaponController();
        weapons.ChooseSlot(c.slot);
        // Makes sure the slot really holds what the row assumes; otherwise the "no gun in hand"
        // row could pass for the wrong reason.
        ASSERT_EQ(dynamic_cast<combat::RangedWeapon*>(weapons.CurrentWeapon()) != nullptr, c.slot == 7) << c.name;
        std::vector<HitEntity*> made;
        for (const Spot& spot : c.spots) {
            HitEntity& entity = w.Candidate(spot.kind, spot.at);
            if (spot.dead) entity.OnHit(DamageType::Instant, nullptr, 1000, spot.at, {0, 0, 1}, 0);
            if (spot.inactive) entity.GetGameObject().SetActive(false);
            made.push_back(&entity);
        }
        w.hero.world.Step();
        w.targets->UseAutoAim = true;
        // The search is called by hand, so the check below reads its outcome without waiting for
        // the manager's own timing.
        w.targets->SlowUpdate();
        const engine::Transform* expected =
            c.expected < 0 ? nullptr : &made[static_cast<size_t>(c.expected)]->GetTransform();
        EXPECT_EQ(w.targets->AutoAimTarget.Get(), expected) << c.name;
    }
}

TEST(TargetManagerState, SwitchingAutoAimIsStoredAndReadBack) {
    AimWorld aim;
    aim.targets->UseAutoAim = false;
    aim.targets->ChangeAutoAim();
    EXPECT_TRUE(aim.targets->UseAutoAim);
    // The fallback is false, so true can only come from the stored value.
    EXPECT_TRUE(core::BaseProfile::ResolveValue<bool>(TargetManager::AutoAimKey, false));
    // Assigning the field does not touch the stored value, which is why loading turns it back to
    // true.
    aim.targets->UseAutoAim = false;
    aim.targets->LoadAutoAim();
    EXPECT_TRUE(aim.targets->UseAutoAim);
}

}  // namespace
}  // namespace game::player::testing
