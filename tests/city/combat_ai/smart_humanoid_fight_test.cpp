/*
 * Runs fights of an armed NPC in a walled yard and checks side steps, chases, obstacle avoidance,
 * death drops and smashes. Yard sets up content, navigation, pool and factions before it takes the
 * body from the pool, then restarts the combat controller with its links in place. The body is
 * held still, so the movement tests read LastInput, the latest command of the controller, instead
 * of distance covered. DropYard adds pickups and the game mode on top. Sensors and crates work
 * through physics, so the world has to be stepped before their flags can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_collision_trigger.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/specific_npc_links.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/content.h"
#include "content/prefabs/npc_prefabs.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/game_manager.h"
#include "core/world/explosion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "items_shop/pickups/bullets_pickup.h"
#include "items_shop/pickups/energy_pickup.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/hit_entity.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace game::city {
namespace {

using Sensor = SmartHumanoidCollisionTrigger::HumanoidSensorType;

// Leaves a near-zero vector as it is instead of dividing by its length, so a standing NPC gives
// about zero and not NaN. For example (3, 5, 4) becomes (0.6, 0, 0.8).
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : v;
}

// The shipped gang member with the pistol and knife set, fighting on the walled yard of the
// navigation tests (a wall along x = 0 with one gap at z in [-3, 3]). The fighting template's
// controller gets the body's animation driver and a planning agent, as a fighting body needs.
struct Yard {
    static engine::WorldOptions Options(uint32_t seed) {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        options.seed = seed;
        return options;
    }

    // Declared before the world, so it is in place while the world is built and goes away after
    // it.
    engine::LogCapture log;
    engine::World world;
    core::PoolManager* pools = nullptr;
    HumanoidNPC* npc = nullptr;
    SmartHumanoidController* smart = nullptr;

    explicit Yard(uint32_t seed = 1, engine::Vector3 at = {-10, 0, 10}) : world(Options(seed)) {
        // Templates have to be registered before Person asks the pool for one by name.
        content::Register(world);
        nav_test::LoadYard(world);
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        auto& factions = engine::GameObject::Create("Factions").AddComponent<FactionsManager>();
        factions.m_RelationManager = std::make_shared<RelationManager>(
            std::vector<PlayerRelations>{{Faction::Civilian, 0}, {Faction::Police, 0}, {Faction::Gang, 0}},
            std::vector<NpcRelations>{});
        // Gives the pool and the factions manager a step of their own before the first body is
        // taken out.
        world.Step();
        npc = Person(at);
        smart = dynamic_cast<SmartHumanoidController*>(npc->ChangeController(NPCControllerType::Smart));
        smart->NPCActionType = ActionType::Agressive;
        // Restarted with the driver and the agent wired.
        smart->DeInit();
        // Both links are set between DeInit and Init, so the second start already finds them.
        smart->AnimationController.Reset(npc->GetGameObject().GetComponent<SmartHumanoidAnimationController>());
        smart->NavigationAgent.Reset(
            &smart->GetGameObject().AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
                // The agent only plans the path. It must not move or turn its own object, since
                // movement is the job of the animation driver.
                a.updatePosition = false;
                a.updateRotation = false;
            }));
        smart->Init(*npc);
        world.Step();
    }

    // A gang member out of the pool, held still, with the fighting template as its combat AI.
    HumanoidNPC* Person(engine::Vector3 at) {
        // The rotation is the identity with w first, so a new body faces +z. The tests rely on
        // this when they put things ahead of it at larger z.
        engine::GameObject& body = pools->GetFromPool(engine::Prefab{content::kGangTemplate}, at, {1, 0, 0, 0});
        body.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* person = body.GetComponent<HumanoidNPC>();
        person->SpecificNpcLinks->UsingWeapons = engine::Prefab{content::kNpcPistolWeaponsTemplate};
        // Only the Smart link is exchanged, and it has to happen before ChangeController is called
        // for that type, since the link names the controller to be used.
        for (auto& link : person->Controllers) {
            if (link.ControllerType == NPCControllerType::Smart) {
                link.Controller = engine::Prefab{content::kArmedSmartControllerTemplate};
            }
        }
        return person;
    }
    // A bare hit entity with neither AI nor rigid body, so it stays where it is put until a test
    // moves it.
    player::HitEntity& Enemy(engine::Vector3 at) {
        auto& enemy = engine::GameObject::Create("Enemy").AddComponent<player::HitEntity>();
        enemy.Faction = Faction::Civilian;
        enemy.GetTransform().SetPosition(at);
        smart->AddPersonalTarget(&enemy);
        // Decided at once, before the idle body turns.
        smart->SlowUpdate();
        return enemy;
    }
    engine::Vector3 Position() const { return npc->GetTransform().Position(); }
    engine::Vector3 MoveDirection() const { return Flat(smart->LastInput().CamMove); }
    // Returns null when the controller has no sensor of that kind. CrateIn uses the result
    // unchecked, so it may only be asked for kinds that exist.
    SmartHumanoidCollisionTrigger* SensorOf(Sensor kind) const {
        for (auto* s : smart->GetGameObject().GetComponentsInChildren<SmartHumanoidCollisionTrigger>(true)) {
            if (s->SensorType == kind) return s;
        }
        return nullptr;
    }
    // A crate standing in the box of that sensor.
    engine::GameObject& CrateIn(Sensor kind) {
        engine::GameObject& crate = engine::GameObject::Create("Crate");
        // Takes the sensor's position at this moment. The crate does not follow when the body
        // turns, so it has to be placed before a turn and met before the next one.
        crate.GetTransform().SetPosition(SensorOf(kind)->GetTransform().Position());
        crate.AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
        return crate;
    }
};

// The first two runs share seed 1 and must step to the same side. Over all seeds both sides have
// to occur, which rules out a fixed side.
TEST(SmartHumanoidFight, AFriendInTheLineOfFireMakesItSideStepToOneSideDrawnAtTheStart) {
    std::vector<float> sides;
    for (uint32_t seed : {1u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Yard y(seed);
        y.Enemy(y.Position() + engine::Vector3{0, 0, 8});
        // In front of the pistol in the right hand.
        y.Person(y.Position() + engine::Vector3{0.75f, 0, 3});
        float side = 0;
        // Waits up to 60 steps for the first sideways command and stops on it. If none comes, side
        // stays 0 and the checks below fail.
        for (int i = 0; i < 60 && side == 0; ++i) {
            y.world.Step();
            side = y.smart->LastInput().InputMove.x;
        }
        ASSERT_GT(y.smart->StrafeTimer(), 0) << seed;
        EXPECT_FLOAT_EQ(std::abs(side), 1) << seed;
        EXPECT_FLOAT_EQ(y.smart->LastInput().InputMove.z, 0);
        // Held for the whole step, however often the friend is seen again.
        for (int i = 0; i < 20; ++i) {
            y.world.Step();
            EXPECT_FLOAT_EQ(y.smart->LastInput().InputMove.x, side) << seed;
        }
        sides.push_back(side);
    }
    EXPECT_EQ(sides[0], sides[1]) << "the same seed steps to the same side";
    EXPECT_NE(std::find(sides.begin(), sides.end(), 1.0f), sides.end());
    EXPECT_NE(std::find(sides.begin(), sides.end(), -1.0f), sides.end());
}

TEST(SmartHumanoidFight, AFarTargetIsChasedAlongTheNavigationPathNotStraight) {
    Yard y;
    // Beyond the wall: the way leads through the gap south of the NPC.
    y.Enemy({10, 0, 10});
    y.world.Step(40);
    ASSERT_TRUE(y.smart->MoveToDestination());
    engine::NavMeshAgent& agent = *y.smart->NavigationAgent;
    ASSERT_TRUE(agent.HasPath());
    EXPECT_LT(nav_test::Flat(agent.Destination(), {10, 0, 10}), 0.5f);
    // A straight way has just a start and an end, so more than two corners mean that the path
    // bends around the wall.
    EXPECT_GT(agent.Path().corners.size(), 2u);
    const engine::Vector3 toCorner = Flat(agent.SteeringTarget() - y.Position());
    EXPECT_GT(glm::dot(y.MoveDirection(), toCorner), 0.95f);
    // The straight line to the target runs along +x with z = 0. From (-10, 10) towards the gap's
    // near edge at about (0, 3) the direction is roughly (0.82, -0.57), so a clearly negative z
    // shows the detour.
    EXPECT_LT(y.MoveDirection().z, -0.3f);
    EXPECT_FALSE(y.smart->AttackEnemy());
}

TEST(SmartHumanoidFight, AfterStandingToShootItChasesARunawayTargetAtTheRunSpeed) {
    Yard y;
    // Only 4 units ahead on the same side of the wall, so the NPC can shoot from where it stands.
    player::HitEntity& enemy = y.Enemy({-10, 0, 14});
    y.world.Step(40);
    // Close and in sight: it stands, turned to the target, and barely moves.
    ASSERT_FALSE(y.smart->MoveToDestination());
    EXPECT_LT(glm::length(y.smart->LastInput().CamMove), 0.05f);
    // Now 20 units away and behind the wall, which forces a change from standing to running.
    enemy.GetTransform().SetPosition({10, 0, 10});
    y.world.Step(40);
    ASSERT_TRUE(y.smart->MoveToDestination());
    // While standing the command was almost zero. The full run speed shows that nothing of that
    // short command is carried into the chase.
    EXPECT_NEAR(glm::length(y.smart->LastInput().CamMove), y.smart->RunSpeed, 1e-3f);
}

TEST(SmartHumanoidFight, ACrateInASensorBoxBlocksThatSideUntilTheNextMove) {
    for (Sensor kind : {Sensor::Front, Sensor::Right, Sensor::Left}) {
        Yard y;
        ASSERT_NE(y.SensorOf(kind), nullptr);
        // The frame step would clear the flags at once.
        y.smart->SetEnabled(false);
        engine::GameObject& crate = y.CrateIn(kind);
        // The flags are set by contacts, so physics needs a few steps to report the crate. Exactly
        // the flag of the sensor that holds it may be set.
        y.world.Step(3);
        EXPECT_EQ(y.smart->frontBlocked, kind == Sensor::Front);
        EXPECT_EQ(y.smart->rightBlocked, kind == Sensor::Right);
        EXPECT_EQ(y.smart->leftBlocked, kind == Sensor::Left);
        // The crate has to go before the controller is enabled again, or its contact would keep
        // setting the flag that the frame step clears.
        engine::DestroyImmediate(&crate);
        y.smart->SetEnabled(true);
        y.world.Step(3);
        EXPECT_FALSE(y.smart->frontBlocked || y.smart->rightBlocked || y.smart->leftBlocked);
    }
}

// A blocked front normally turns the run half right, to x = 0.707. It goes half left only when the
// right is blocked and the left is free; with all three blocked it goes right again.
TEST(SmartHumanoidFight, ABlockedFrontTurnsRightUnlessOnlyTheRightIsBlocked) {
    struct Case {
        const char* name;
        std::vector<Sensor> blocked;
        float x;
    };
    const float diagonal = 1 / std::sqrt(2.0f);
    for (const Case& c : {Case{"Clear", {}, 0}, Case{"Front", {Sensor::Front}, diagonal},
                          Case{"FrontAndLeft", {Sensor::Front, Sensor::Left}, diagonal},
                          Case{"FrontAndRight", {Sensor::Front, Sensor::Right}, -diagonal},
                          Case{"AllThree", {Sensor::Front, Sensor::Right, Sensor::Left}, diagonal}}) {
        // Facing the world's origin, where an idle body looks, so it stands still until the run.
        Yard y(1, {-10, 0, -20});
        // Placed while the body still faces its starting way, so each crate lands in the sensor it
        // is meant for.
        for (Sensor kind : c.blocked) y.CrateIn(kind);
        y.world.Step(3);
        // Straight ahead and out of range: it runs, and avoids.
        y.Enemy(y.Position() + engine::Vector3{0, 0, 18});
        // The first step of the run, before the body turns away.
        for (int i = 0; i < 60 && glm::length(y.smart->LastInput().CamMove) < 1e-3f; ++i) y.world.Step();
        ASSERT_TRUE(y.smart->MoveToDestination()) << c.name;
        EXPECT_NEAR(y.MoveDirection().x, c.x, 0.05f) << c.name;
        // A diagonal run has z = 0.707 and a straight one 1, so both pass, while a run sideways or
        // backwards fails.
        EXPECT_GT(y.MoveDirection().z, 0.6f) << c.name;
    }
}

// The pickup manager with an energy and a 9 mm template, and the game's mode.
struct DropYard : Yard {
    items_shop::PickUpManager* pickups = nullptr;
    // The Yard base is complete by now, so npc and pools can be used. The NPC was therefore
    // started before the game mode existed, and the mode has to take effect at its death.
    DropYard(bool transformerMode, bool robot) {
        world.prefabs.Register("Energy", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Energy");
            g.AddComponent<items_shop::EnergyPickup>();
            return g;
        });
        world.prefabs.Register("Bullets9", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Bullets9");
            g.AddComponent<items_shop::BulletsPickup>();
            return g;
        });
        pickups = &engine::GameObject::Create("Pickups").AddComponentWith<items_shop::PickUpManager>(
            [](items_shop::PickUpManager& m) {
                // These names must match the templates registered above, and Out searches for the
                // same names.
                m.EnergyPickups = {{"Energy"}};
                m.BulletsPickups = {{combat::AmmoTypes::mm9, {"Bullets9"}}};
            });
        engine::GameObject::Create("Game").AddComponentWith<core::GameManager>(
            [&](core::GameManager& g) { g.IsTransformersGame = transformerMode; });
        dynamic_cast<HumanoidStatusNPC*>(npc->StatusNpc.Get())->IsTransformer = robot;
        world.Step();
    }
    // Asks the pool which template each pickup came from instead of reading object names, so it
    // counts what was handed out from the pool.
    std::vector<engine::GameObject*> Out(const char* name) const {
        std::vector<engine::GameObject*> out;
        for (auto* p : engine::FindObjectsOfType<items_shop::PickUp>()) {
            if (pools->PrefabOf(&p->GetGameObject()).name == name) out.push_back(&p->GetGameObject());
        }
        return out;
    }
};

TEST(SmartHumanoidFight, DeathDropsEnergyForARobotInTheTransformerModeElseAmmunitionForTheGun) {
    struct Case {
        const char* name;
        bool transformerMode, robot, knife;
        // Null means that nothing may be dropped.
        const char* drop;
    };
    for (const Case& c :
         {Case{"RobotInTransformerMode", true, true, false, "Energy"},
          Case{"PersonInTransformerMode", true, false, false, nullptr}, Case{"Gun", false, false, false, "Bullets9"},
          Case{"RobotWithGunInCity", false, true, false, "Bullets9"}, Case{"Knife", false, false, true, nullptr}}) {
        DropYard y(c.transformerMode, c.robot);
        if (c.knife) {
            // The weapon in hand at the moment of death decides the drop, so the knife has to be
            // drawn before OnDie.
            ASSERT_TRUE(y.smart->WeaponController->ActivateWeaponByType(combat::WeaponArchetype::Melee));
        }
        // One unit to the left of the body, taken before the death so that nothing the death does
        // to the body can shift the expected place.
        const engine::Vector3 left = y.Position() - y.npc->GetTransform().Right();
        y.npc->StatusNpc->OnDie();
        const auto energy = y.Out("Energy");
        const auto bullets = y.Out("Bullets9");
        // Null is turned into an empty text first, because a std::string must not be built from a
        // null pointer.
        const std::string drop = c.drop == nullptr ? "" : c.drop;
        EXPECT_EQ(energy.size(), drop == "Energy" ? 1u : 0u) << c.name;
        EXPECT_EQ(bullets.size(), drop == "Bullets9" ? 1u : 0u) << c.name;
        // Without a drop this falls to the bullets list, which is expected to be empty, so the
        // loop then checks nothing.
        for (const auto* placed : drop == "Energy" ? energy : bullets) {
            EXPECT_LT(glm::distance(placed->GetTransform().Position(), left), 1e-3f) << c.name;
        }
    }
}

TEST(SmartHumanoidFight, ASmashOfTheBodyGoesThroughItsCombatAiAndSparesTheBody) {
    Yard y;
    y.world.prefabs.Register("Smash", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Smash");
        g.AddComponentWith<core::Explosion>([](core::Explosion& e) {
            e.MaxDamage = 50;
            // The neighbour stands 2 away, inside the range of 3. The body itself is closer still,
            // so its unchanged health has to come from being spared and not from distance.
            e.ExplosionRange = 3;
        });
        return g;
    });
    y.smart->AnimationController->SmashPrefab = engine::Prefab{"Smash"};
    HumanoidNPC* neighbour = y.Person(y.Position() + engine::Vector3{0, 0, 2});
    player::HitEntity& own = *y.npc->StatusNpc;
    player::HitEntity& other = *neighbour->StatusNpc;
    y.world.Step();
    // Both healths are noted after the step, so the comparisons start from values that are
    // settled.
    const float ownHealth = own.Health.Current;
    const float otherHealth = other.Health.Current;

    // Not fighting: no smash.
    y.npc->ChangeController(NPCControllerType::Pedestrian);
    y.npc->Smash();
    EXPECT_FLOAT_EQ(other.Health.Current, otherHealth);

    y.npc->ChangeController(NPCControllerType::Smart);
    // The controller is fetched anew after the two changes, since the earlier pointer need not be
    // the one now in charge.
    auto* fighting = dynamic_cast<SmartHumanoidController*>(y.npc->CurrentController());
    ASSERT_NE(fighting, nullptr);
    // The driver link is set again on this controller, because the smash template sits on the
    // driver and has to be reached through it.
    fighting->AnimationController.Reset(y.npc->GetGameObject().GetComponent<SmartHumanoidAnimationController>());
    y.npc->Smash();
    EXPECT_LT(other.Health.Current, otherHealth);
    EXPECT_FLOAT_EQ(own.Health.Current, ownHealth);
    // The damage must be credited to the smashing body itself, so that the neighbour knows who hit
    // it.
    EXPECT_EQ(other.LastHitOwner.Get(), &own);
}

}  // namespace
}  // namespace game::city
