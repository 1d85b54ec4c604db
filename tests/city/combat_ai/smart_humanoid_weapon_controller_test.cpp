/*
 * Tests how a fighting NPC takes up a weapon set, chooses between gun and knife, reports its
 * attack state for a frame and passes hits on. Fight builds a world with pools, factions and
 * ground, takes a gang member from the pool and switches it to the smart controller, which puts
 * the set into its hands. The tests then write ammunition and attack times straight into the
 * weapons and read the answers back from the weapon controller. The animator tests go one layer
 * further: a state's behaviour fires or strikes through that same controller. Weapon pointers must
 * be fetched before DeInit, which empties the list they are found through.
 */
#include "city/combat_ai/smart_humanoid_weapon_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/combat_ai/npc_melee_hit_assistant.h"
#include "city/combat_ai/npc_shooting_assistant.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/weapon_for_smart_humanoid_npc.h"
#include "city/factions/factions_manager.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/melee_damage_trigger.h"
#include "combat/weapons/melee_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/content.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"

namespace game::city {
namespace {

using combat::MeleeAttackState;
using combat::RangedAttackState;
using combat::WeaponArchetype;

// A test set of pistols with these cartridges and reserves, and a knife when asked.
engine::GameObject& BuildSet(const char* name, std::vector<int> pistolAmmo, bool knife) {
    // Each number fills both the cartridge and the reserve of one gun: {4} is one full pistol with
    // four more rounds, {0, 0} is two pistols with nothing to fire. The left placeholder is not
    // set here.
    engine::GameObject& g = engine::GameObject::Create(name);
    auto& set = g.AddComponent<WeaponForSmartHumanoidNPC>();
    engine::GameObject& right = engine::GameObject::Create("Right");
    right.GetTransform().SetParent(&g.GetTransform(), false);
    set.RightHandWeaponPlaceholder.Reset(&right);
    for (int ammo : pistolAmmo) {
        engine::GameObject& gun = engine::GameObject::Create("Gun");
        gun.GetTransform().SetParent(&right.GetTransform(), false);
        engine::GameObject::Create("Muzzle").GetTransform().SetParent(&gun.GetTransform(), false);
        // AddComponentWith fills the fields before the component wakes, so the weapon wakes with
        // its ammunition and delay already in place.
        gun.AddComponentWith<combat::RangedWeapon>([ammo](combat::RangedWeapon& w) {
            w.Archetype = WeaponArchetype::Ranged;
            w.AttackDelay = 0.5f;
            w.AmmoCartridgeCapacity = 4;
            w.ammoInCartridgeCount = ammo;
            w.AmmoOutOfCartridgeCount = ammo;
            w.RangedFireDistanceNPC = 15;
        });
    }
    if (knife) {
        engine::GameObject& blade = engine::GameObject::Create("Knife");
        blade.GetTransform().SetParent(&right.GetTransform(), false);
        // The trigger has to exist before the weapon, because the weapon's attack entry keeps a
        // pointer to it.
        auto& trigger = blade.AddComponent<combat::MeleeDamageTrigger>();
        blade.AddComponentWith<combat::MeleeWeapon>([&](combat::MeleeWeapon& w) {
            w.Archetype = WeaponArchetype::Melee;
            w.MeleeType = combat::MeleeWeaponType::Knife;
            w.AttackDelay = 1;
            w.Damage = 15;
            w.MeleeAnimations.push_back({MeleeAttackState::StabRight1, &trigger, 0.5f});
        });
    }
    return g;
}

// The shipped people and fighting templates, with a gang member who fights with a weapon set.
struct Fight {
    // Static because the initializer of world calls it while the Fight is still being built, so it
    // may not touch a member.
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }

    // Members are built in this order and destroyed in reverse: the capture runs before the world
    // starts and is still there while the world is torn down.
    engine::LogCapture log;
    engine::World world{Options()};
    core::PoolManager* pools = nullptr;
    HumanoidNPC* npc = nullptr;
    SmartHumanoidController* smart = nullptr;
    SmartHumanoidWeaponController* weapons = nullptr;

    explicit Fight(const char* set = content::kNpcPistolWeaponsTemplate) {
        content::Register(world);
        // Take names a set by its prefab, so both test sets are registered before an NPC is armed
        // with one.
        world.prefabs.Register("OnePistol", []() -> engine::GameObject& { return BuildSet("OnePistol", {4}, false); });
        world.prefabs.Register("DryPistolAndKnife", []() -> engine::GameObject& {
            return BuildSet("DryPistolAndKnife", {0, 0}, true);
        });
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        engine::GameObject::Create("Factions").AddComponent<FactionsManager>();
        // Ground to stand on while the brain drives the body.
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("SimpleStaticObject"));
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        // The box is 1 high and centred at -0.5, so its top lies at height 0, where Take places
        // the bodies.
        ground.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        world.Step();
        // Take writes the set into the NPC's links before the controller changes, since the smart
        // controller takes up its weapons as it starts.
        npc = Take(set);
        smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
        // The controller started its weapons.
        weapons = smart->WeaponController.Get();
        // Past every weapon's first delay.
        world.Step(60);
    }

    // Arms a pooled gang member but leaves its controller alone; the caller decides whether it
    // fights. A second call gives another person at the same spot, which serves as a victim.
    HumanoidNPC* Take(const char* set) {
        engine::GameObject& body = pools->GetFromPool(engine::Prefab{content::kGangTemplate}, {0, 0, 0}, {1, 0, 0, 0});
        auto* person = body.GetComponent<HumanoidNPC>();
        person->SpecificNpcLinks->UsingWeapons = engine::Prefab{set};
        for (auto& link : person->Controllers) {
            // Only the link for the smart controller is redirected to the armed template; the
            // other controllers of this body stay as shipped.
            if (link.ControllerType == NPCControllerType::Smart) {
                link.Controller = engine::Prefab{content::kArmedSmartControllerTemplate};
            }
        }
        return person;
    }
    // These positions fit the default set, gun first and knife second. With another weapon at the
    // position the cast gives null, and after DeInit the list is empty, so keep the pointer if it
    // is needed later.
    combat::RangedWeapon* Pistol() const { return dynamic_cast<combat::RangedWeapon*>(weapons->Weapons[0].Get()); }
    combat::MeleeWeapon* Knife() const { return dynamic_cast<combat::MeleeWeapon*>(weapons->Weapons[1].Get()); }
};

// Checks the whole round trip: the placeholders hang under the NPC's hands while the set is in
// use, and DeInit hangs them back under the set and returns it to the pool.
TEST(SmartHumanoidWeaponController, TheSetGoesIntoTheHandsWithTheGunInHandAndComesBackOut) {
    Fight f;
    WeaponForSmartHumanoidNPC* set = f.weapons->CurrentInitedWeapons();
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(f.weapons->Weapons.size(), 2u);
    EXPECT_EQ(f.weapons->CurrentWeapon(), f.Pistol());
    EXPECT_TRUE(f.Pistol()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(f.Knife()->GetGameObject().ActiveSelf());
    EXPECT_EQ(f.weapons->ControllerOwner(), f.npc->StatusNpc.Get());
    const SpecificNPCLinks& links = *f.npc->SpecificNpcLinks;
    EXPECT_EQ(set->RightHandWeaponPlaceholder->GetTransform().Parent(), &links.RightHand->GetTransform());
    EXPECT_EQ(set->LeftHandWeaponPlaceholder->GetTransform().Parent(), &links.LeftHand->GetTransform());

    // The set goes back to the pool and is not destroyed, so the pointer taken above can still be
    // read afterwards.
    f.weapons->DeInit();
    EXPECT_TRUE(f.weapons->Weapons.empty());
    EXPECT_EQ(f.weapons->CurrentWeapon(), nullptr);
    EXPECT_EQ(set->RightHandWeaponPlaceholder->GetTransform().Parent(), &set->GetTransform());
    EXPECT_FALSE(f.pools->IsTaken(&set->GetGameObject()));
}

TEST(SmartHumanoidWeaponController, WeaponChoiceFollowsTheSetAndTheAmmunition) {
    {
        // One weapon: never another, even dry.
        Fight f("OnePistol");
        combat::RangedWeapon* gun = f.Pistol();
        EXPECT_EQ(f.weapons->CurrentWeapon(), gun);
        gun->ammoInCartridgeCount = 0;
        gun->AmmoOutOfCartridgeCount = 0;
        EXPECT_FALSE(f.weapons->CheckCurrentWeaponAmmoExist());
        EXPECT_FALSE(f.weapons->ActivateWeaponByType(WeaponArchetype::Melee));
        // Asking for the type already in hand succeeds even with no round left, unlike the dry
        // guns in the next block, which are refused while the knife is held.
        EXPECT_TRUE(f.weapons->ActivateWeaponByType(WeaponArchetype::Ranged));
        EXPECT_EQ(f.weapons->CurrentWeapon(), gun);
    }
    {
        // Dry guns only: the knife from the start, and no way back to them.
        Fight f("DryPistolAndKnife");
        // Two dry pistols and the knife make three: guns without ammunition still belong to the
        // list and are merely passed over in the choice.
        ASSERT_EQ(f.weapons->Weapons.size(), 3u);
        EXPECT_EQ(f.weapons->CurrentArchetype(), WeaponArchetype::Melee);
        EXPECT_FALSE(f.weapons->ActivateWeaponByType(WeaponArchetype::Ranged));
        EXPECT_EQ(f.weapons->CurrentArchetype(), WeaponArchetype::Melee);
    }
    {
        Fight f;
        EXPECT_TRUE(f.weapons->ActivateWeaponByType(WeaponArchetype::Melee));
        EXPECT_EQ(f.weapons->CurrentWeapon(), f.Knife());
        EXPECT_FALSE(f.Pistol()->GetGameObject().ActiveSelf());
        // The set holds no grenade, so the request is refused.
        EXPECT_FALSE(f.weapons->ActivateWeaponByType(WeaponArchetype::Grenade));
    }
}

// Walks one NPC through idle, ready gun, waiting gun, ready knife and waiting knife. The steps
// build on each other, so their order matters.
TEST(SmartHumanoidWeaponController, TheAttackStateOfTheFrame) {
    Fight f;
    // Not attacking, the gun still sets the pose.
    player::AttackState state = f.weapons->UpdateAttackState(false);
    EXPECT_FALSE(state.Aim);
    EXPECT_EQ(state.RangedWeaponType, combat::RangedWeaponType::Pistol);
    EXPECT_EQ(state.RangedAttackState, RangedAttackState::None);

    state = f.weapons->UpdateAttackState(true);
    EXPECT_TRUE(state.Aim);
    EXPECT_EQ(state.RangedAttackState, RangedAttackState::Shoot);
    // The gun is ready because the constructor let its first delay run out.
    EXPECT_TRUE(state.CanAttack);
    EXPECT_EQ(state.MeleeAttackState, MeleeAttackState::None);

    // Just fired: the gun waits out its delay.
    f.Pistol()->lastAttackTime = engine::Time::ScaledTime();
    state = f.weapons->UpdateAttackState(true);
    EXPECT_EQ(state.RangedAttackState, RangedAttackState::Idle);
    EXPECT_FALSE(state.CanAttack);

    ASSERT_TRUE(f.weapons->ActivateWeaponByType(WeaponArchetype::Melee));
    // Ninety steps are 1.5 seconds at 60 steps a second, time for the knife to become ready after
    // the switch.
    f.world.Step(90);
    state = f.weapons->UpdateAttackState(true);
    EXPECT_FALSE(state.Aim);
    EXPECT_EQ(state.RangedWeaponType, combat::RangedWeaponType::None);
    EXPECT_EQ(state.MeleeWeaponType, combat::MeleeWeaponType::Knife);
    // Either stab will do, so the test does not depend on which of the knife's attacks is picked.
    EXPECT_TRUE(state.MeleeAttackState == MeleeAttackState::StabRight1 ||
                state.MeleeAttackState == MeleeAttackState::StabRight2);
    EXPECT_TRUE(state.CanAttack);
    f.Knife()->lastAttackTime = engine::Time::ScaledTime();
    state = f.weapons->UpdateAttackState(true);
    EXPECT_EQ(state.MeleeAttackState, MeleeAttackState::Idle);
    EXPECT_FALSE(state.CanAttack);
}

// The set is initialized a second time by hand, as its next user would do it. The reserve must
// return to the first value, not to what the last user left.
TEST(SmartHumanoidWeaponController, AReusedSetStartsWithItsFirstReserves) {
    Fight f;
    WeaponForSmartHumanoidNPC& set = *f.weapons->CurrentInitedWeapons();
    combat::RangedWeapon* gun = f.Pistol();
    const int reserve = gun->AmmoOutOfCartridgeCount;
    ASSERT_GT(reserve, 0);
    gun->AmmoOutOfCartridgeCount = 1;
    f.weapons->DeInit();
    set.WeaponsInitialize();
    EXPECT_EQ(gun->AmmoOutOfCartridgeCount, reserve);
    // Still two: initializing again must not list the same weapons twice.
    EXPECT_EQ(set.WeaponsInCase().size(), 2u);
}

TEST(SmartHumanoidWeaponController, AnEmptyCartridgeIsFullAgainWhenTheNpcWakesUp) {
    Fight f;
    combat::RangedWeapon* gun = f.Pistol();
    gun->ammoInCartridgeCount = 0;
    // Switching the controller off and on stands for the NPC going to sleep and waking; the refill
    // belongs to that moment.
    f.weapons->SetEnabled(false);
    f.weapons->SetEnabled(true);
    EXPECT_EQ(gun->AmmoInCartridgeCount(), gun->AmmoCartridgeCapacity);
}

// Raises the gun's event directly, so the damage does not hang on aim, distance or the animation.
// The owner is passed along as the attacker.
TEST(SmartHumanoidWeaponController, HitsOfTheWeaponReachTheVictimUntilTheWeaponIsPutAway) {
    Fight f;
    HumanoidNPC* other = f.Take(content::kNpcKnifeWeaponsTemplate);
    player::HitEntity* victim = other->StatusNpc.Get();
    const float health = victim->Health.Current;
    combat::RangedWeapon* gun = f.Pistol();
    // An assertion, because the next statement calls the event and needs a handler to be there.
    ASSERT_TRUE(gun->InflictDamageEvent);
    gun->InflictDamageEvent(*gun, f.weapons->ControllerOwner(), victim, victim->GetTransform().Position(), {0, 0, 1},
                            0);
    EXPECT_FLOAT_EQ(victim->Health.Current, health - gun->Damage);
    f.weapons->DeInit();
    EXPECT_FALSE(gun->InflictDamageEvent);
    EXPECT_FALSE(gun->PerformAttackEvent);
    EXPECT_FALSE(gun->RechargeStartedEvent);
}

// The shooting state's pace by the gun's delay.
struct ShootSpeedCase {
    const char* name;
    float attackDelay;
    // One divided by the delay when the delay is above zero, otherwise 1: a delay of 0.5 gives 2,
    // while 0 and -1 both give 1.
    float shootSpeed;
};

class NPCShootSpeed : public ::testing::TestWithParam<ShootSpeedCase> {};

TEST_P(NPCShootSpeed, TheShootingStatePlaysAtTheGunsRate) {
    Fight f;
    const ShootSpeedCase& c = GetParam();
    f.smart->AnimationController.Reset();
    engine::Animator& animator = *f.npc->NPCAnimator;
    auto* shooting = animator.GetBehaviour<NPCShootingAssistant>();
    ASSERT_NE(shooting, nullptr);
    f.Pistol()->AttackDelay = c.attackDelay;
    // Five is the answer to none of the cases, so a state that leaves the parameter alone fails
    // each of them.
    animator.SetFloat("ShootSpeed", 5);
    shooting->OnStateEnter(animator, engine::AnimatorStateInfo{}, 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("ShootSpeed"), c.shootSpeed);
}

// The zero and negative delays guard the division: neither may give an infinite or backward speed.
// The names become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Delays, NPCShootSpeed,
                         ::testing::Values(ShootSpeedCase{"Half", 0.5f, 2}, ShootSpeedCase{"Zero", 0, 1},
                                           ShootSpeedCase{"Negative", -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NPCAssistants, TheAnimationFiresAndStrikesThroughTheFightingControllersWeapons) {
    Fight f;
    // The test sets the animator's parameters itself: the brain must not write its own.
    f.smart->AnimationController.Reset();
    engine::Animator& animator = *f.npc->NPCAnimator;
    HumanoidNPC* other = f.Take(content::kNpcKnifeWeaponsTemplate);
    // Gives the controller its target before the animation fires, since the shot comes from the
    // animator state and not from this call.
    f.weapons->Attack(other->StatusNpc.Get());
    const int before = f.Pistol()->AmmoInCartridgeCount();
    animator.SetBool("Strafe", true);
    animator.SetBool("RangedWeaponShoot", true);
    f.world.Step(3);
    // After three steps the blend into the state may still be running, when Shoot is the next
    // state and not yet the current one.
    EXPECT_EQ(
        animator.GetCurrentAnimatorStateInfo(0).IsName("Shoot") || animator.GetNextAnimatorStateInfo(0).IsName("Shoot"),
        true);
    EXPECT_FLOAT_EQ(animator.GetFloat("ShootSpeed"), 1 / f.Pistol()->AttackDelay);
    // Exactly one round is gone: entering the state fires, and the gun's delay holds back a second
    // shot within these few steps.
    EXPECT_EQ(f.Pistol()->AmmoInCartridgeCount(), before - 1);
    auto* shooting = animator.GetBehaviour<NPCShootingAssistant>();
    ASSERT_NE(shooting, nullptr);
    EXPECT_EQ(shooting->weaponController.Get(), f.weapons);

    // A stab: the melee state strikes once with the attack named at its entry.
    animator.SetBool("Strafe", false);
    animator.SetBool("RangedWeaponShoot", false);
    ASSERT_TRUE(f.weapons->ActivateWeaponByType(WeaponArchetype::Melee));
    // Ten steps give the animator time to leave the shooting state before the melee parameters are
    // set.
    f.world.Step(10);
    animator.SetBool("DoMelee", true);
    animator.SetInteger("Melee", static_cast<int>(MeleeAttackState::StabRight1));
    bool armed = false;
    // Looks after each step and stops at the first armed one, because the trigger may be armed for
    // a short part of the stab only. Forty steps bound the wait if it never is.
    for (int i = 0; i < 40 && !armed; ++i) {
        f.world.Step();
        armed = f.Knife()->MeleeAnimations[0].DamageTrigger->IsArmed();
    }
    EXPECT_TRUE(armed);
    auto* melee = animator.GetBehaviour<NPCMeleeHitAssistant>();
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->meleeAttackState, 20);
    EXPECT_TRUE(melee->hitted);

    // Back to the quiet controller: the next fight finds its own handler.
    f.npc->ChangeController(NPCControllerType::Pedestrian);
    // The behaviour belongs to the body's animator and outlives the fighting controller, so a
    // handler kept here would point at a controller no longer in charge.
    EXPECT_EQ(shooting->weaponController.Get(), nullptr);
}

}  // namespace
}  // namespace game::city
