/*
 * Steps a simulated world through a melee attack to check when the weapon's trigger is armed and
 * whom it strikes. MakeFist hangs the weapon and its trigger sphere under the shooter; a test then
 * steps the world, calls Init, and only then MeleeAttack. Arming follows world time, so nothing
 * shows until frames are stepped.
 */
#include <gtest/gtest.h>

#include "combat/weapons/melee_damage_trigger.h"
#include "combat/weapons/melee_weapon.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "tests/combat/combat_world.h"

namespace game::combat::testing {
namespace {

// Plain pointers to components held by the scene's game objects; the struct owns neither.
struct Fist {
    MeleeWeapon* weapon = nullptr;
    MeleeDamageTrigger* trigger = nullptr;
};

// A fist reaching 1 m ahead of the owner; its one attack lasts length seconds.
Fist MakeFist(player::HitEntity& owner, float length) {
    engine::GameObject& g = engine::GameObject::Create("Fist");
    g.GetTransform().SetParent(&owner.GetTransform(), false);
    engine::GameObject& reach = engine::GameObject::Create("Reach");
    reach.GetTransform().SetParent(&g.GetTransform(), false);
    // With the 0.6 radius the sphere spans 0.4 to 1.6 m ahead of the owner, so a victim at 1.2 m
    // is inside it.
    reach.GetTransform().SetLocalPosition({0, 1, 1});
    auto& sphere = reach.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.6f);
    sphere.SetIsTrigger(true);
    Fist fist;
    fist.trigger = &reach.AddComponent<MeleeDamageTrigger>();
    // The trigger has to exist before the weapon, because the animation entry stores its pointer.
    fist.weapon = &g.AddComponentWith<MeleeWeapon>([&](MeleeWeapon& w) {
        w.Damage = 20;
        w.AttackDelay = 0.6f;
        w.MeleeAnimations.push_back({MeleeAttackState::PunchLeft1, fist.trigger, length});
    });
    return fist;
}

TEST(MeleeWeapon, AnAttackArmsItsTriggerForTheLastFourFifthsOfItsLength) {
    CombatWorld range;
    Fist fist = MakeFist(*range.shooter, 1);
    range.world.Step();
    fist.weapon->Init();
    EXPECT_FALSE(fist.trigger->IsArmed());
    fist.weapon->MeleeAttack(static_cast<int>(MeleeAttackState::PunchLeft1));
    const float step = static_cast<float>(range.world.time.frameStep);
    bool armedAt[4] = {};
    // For a length of 1 s the armed window runs from 0.2 to 1.0 s: one probe before it, two inside
    // near its ends, one after.
    const float probes[4] = {0.1f, 0.3f, 0.9f, 1.1f};
    float elapsed = 0;
    for (int i = 0; i < 4; ++i) {
        // The half-step margin stops at the frame nearest the probe, so rounding in the summed
        // time cannot add a frame.
        while (elapsed + step / 2 < probes[i]) {
            range.world.Step();
            elapsed += step;
        }
        armedAt[i] = fist.trigger->IsArmed();
    }
    EXPECT_FALSE(armedAt[0]);
    EXPECT_TRUE(armedAt[1]);
    EXPECT_TRUE(armedAt[2]);
    EXPECT_FALSE(armedAt[3]);
    // An attack state the weapon has not got arms nothing.
    fist.weapon->MeleeAttack(static_cast<int>(MeleeAttackState::StabRight1));
    // Half a second falls inside the window a 1 s attack would have armed, so a wrong arming would
    // show here.
    range.Seconds(0.5f);
    EXPECT_FALSE(fist.trigger->IsArmed());
}

TEST(MeleeWeapon, AVictimInTheArmedTriggerIsStruckOncePerArmingUnlessFriendly) {
    struct Case {
        city::Faction faction;
        int hits;
    };
    for (const Case c : {Case{city::Faction::Gang, 1}, Case{city::Faction::Player, 0}}) {
        CombatWorld range;
        player::HitEntity& victim = range.Entity("Victim", {0, 0, 1.2f}, c.faction);
        // The fist moves with a body, as on a hero.
        range.shooter->GetGameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        Fist fist = MakeFist(*range.shooter, 1);
        int hits = 0;
        range.world.Step();
        fist.weapon->Init();
        fist.weapon->InflictDamageEvent = [&](Weapon&, player::HitEntity*, player::HitEntity* struck, engine::Vector3,
                                              engine::Vector3, float) { hits += struck == &victim ? 1 : 0; };
        fist.weapon->MeleeAttack(static_cast<int>(MeleeAttackState::PunchLeft1));
        // Runs past the window's end at 1.0 s with the victim in reach throughout, so a strike
        // repeated per frame would push the count above one.
        range.Seconds(1.2f);
        EXPECT_EQ(hits, c.hits) << static_cast<int>(c.faction);
    }
}

}  // namespace
}  // namespace game::combat::testing
