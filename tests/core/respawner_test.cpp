/*
 * Exercises objects that come back in the world: respawn points, a prop that is knocked loose, and
 * the collecting step that lists objects for sector switching. A corner fixture registers
 * templates and starts the managers; its points spawn as soon as they are created, and switching a
 * point off and on makes it decide again. What the point decides depends on how its last copy
 * left: put back in the pool, killed, taken or collected. A crash fixture drives a heavy body into
 * a prop with a chosen resistance.
 */
#include "core/world/object_respawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/base_npc.h"
#include "city/npc/simple_humanoid_controller.h"
#include "core/pools/pool_manager.h"
#include "core/world/controlable_object_respawner.h"
#include "core/world/pdo_configuration.h"
#include "core/world/pseudo_dynamic_object.h"
#include "core/world/sector_manager.h"
#include "core/world/stash_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "interface/collections/collection_pick_ups_manager.h"
#include "items_shop/pickups/collection_pickup.h"
#include "items_shop/pickups/pick_up.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/hit_entity.h"

namespace game::core {
namespace {

// A street corner with pools, a pickup manager, a collection manager and templates of an NPC
// (with simple and smart controllers), a pickup, a collection item and a car.
struct Corner {
    // Members are built in declaration order, so the world exists before the district initialiser
    // below creates an object in it.
    engine::World world;
    PoolManager* pools = nullptr;
    items_shop::PickUpManager* pickups = nullptr;
    interface::CollectionPickUpsManager* collections = nullptr;
    engine::GameObject& district = engine::GameObject::Create("District");

    Corner() {
        world.prefabs.Register("Npc", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Npc");
            g.AddComponent<player::HitEntity>();
            g.AddComponentWith<city::BaseNPC>([&](city::BaseNPC& npc) {
                npc.Controllers = {{city::NPCControllerType::Simple, {"Simple"}},
                                   {city::NPCControllerType::Smart, {"Smart"}}};
                // The quiet type is the simple controller, so an NPC that ends up with the smart
                // one was switched by its spawn point.
                npc.QuietControllerType = city::NPCControllerType::Simple;
            });
            return g;
        });
        world.prefabs.Register("Simple", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Simple");
            g.AddComponent<city::SimpleHumanoidController>();
            return g;
        });
        world.prefabs.Register("Smart", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Smart");
            g.AddComponent<city::SmartHumanoidController>();
            return g;
        });
        world.prefabs.Register("Cash", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Cash");
            g.AddComponent<items_shop::PickUp>();
            return g;
        });
        world.prefabs.Register("Badge", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Badge");
            g.AddComponent<items_shop::PickUp>();
            // This component is all that sets the badge template apart from the cash one.
            g.AddComponent<items_shop::CollectionPickup>();
            return g;
        });
        world.prefabs.Register("Car", []() -> engine::GameObject& { return engine::GameObject::Create("Car"); });
        pools = &engine::GameObject::Create("Pools").AddComponent<PoolManager>();
        pickups = &engine::GameObject::Create("Pickups").AddComponent<items_shop::PickUpManager>();
        collections = &engine::GameObject::Create("Collections").AddComponent<interface::CollectionPickUpsManager>();
        // The managers get a frame before any point is made, because a point already needs the
        // pool while it is being added.
        world.Step();
    }
    // Builds a point that has spawned by the time it is returned, which is why the tests look for
    // the copy without stepping the world. Position, parent and preview child must therefore be in
    // place before the component is added, and the template, type and guard flag are set in the
    // callback, ahead of the first spawn.
    template <class T = ObjectRespawner>
    T& Point(const char* prefab, RespawnedObjectType type, bool guard = false) {
        engine::GameObject& g = engine::GameObject::Create("Point");
        g.GetTransform().SetParent(&district.GetTransform(), false);
        g.GetTransform().SetPosition({3, 0, 4});
        engine::GameObject::Create("Preview").GetTransform().SetParent(&g.GetTransform(), false);
        return g.AddComponentWith<T>([&](T& r) {
            r.ObjectPrefab = {prefab};
            r.ObjectType = type;
            r.SpawnGuardNpc = guard;
        });
    }
    // Makes a point reconsider spawning, as happens when its sector is left and entered again. No
    // frame runs between the two calls, so the clock does not move.
    static void Cycle(ObjectRespawner& r) {
        r.GetGameObject().SetActive(false);
        r.GetGameObject().SetActive(true);
    }
    // Counts the active copies lying directly under the district, beside their points. Copies
    // carry the template name plus a suffix, so "Npc" matches "Npc(Clone)"; one that went back to
    // the pool is not counted.
    int Out(const char* name) const {
        int n = 0;
        for (int i = 0; i < district.GetTransform().ChildCount(); ++i) {
            engine::GameObject& g = district.GetTransform().GetChild(i)->GetGameObject();
            if (g.Name() == std::string(name) + "(Clone)" && g.ActiveSelf()) ++n;
        }
        return n;
    }
    // Uses the same match as the count above and gives null when no copy is out.
    engine::GameObject* First(const char* name) const {
        for (int i = 0; i < district.GetTransform().ChildCount(); ++i) {
            engine::GameObject& g = district.GetTransform().GetChild(i)->GetGameObject();
            if (g.Name() == std::string(name) + "(Clone)" && g.ActiveSelf()) return &g;
        }
        return nullptr;
    }
};

TEST(ObjectRespawnerTest, SpawnsOnceWhileItsNpcIsOutAndDropsThePreview) {
    Corner c;
    ObjectRespawner& point = c.Point("Npc", RespawnedObjectType::Entity);
    // The point was created with one preview child, so zero children shows that it was removed and
    // that the spawned copy is not parented to the point.
    EXPECT_EQ(point.GetTransform().ChildCount(), 0);
    ASSERT_EQ(c.Out("Npc"), 1);
    EXPECT_EQ(c.First("Npc")->GetTransform().Position(), engine::Vector3(3, 0, 4));
    // The first copy is still out, so switching on again must not add a second.
    Corner::Cycle(point);
    EXPECT_EQ(c.Out("Npc"), 1);
    auto* npc = c.First("Npc")->GetComponent<city::BaseNPC>();
    EXPECT_EQ(npc->QuietControllerType, city::NPCControllerType::Simple);
    EXPECT_EQ(npc->CurrentControllerType(), city::NPCControllerType::Simple);
    EXPECT_EQ(dynamic_cast<city::SmartHumanoidController*>(npc->CurrentController()), nullptr);
}

// The template's quiet controller is the simple one; asking for a guard has to override that with
// a smart controller set to fight.
TEST(ObjectRespawnerTest, AGuardFightsAsAManiac) {
    Corner c;
    c.Point("Npc", RespawnedObjectType::Entity, true);
    auto* npc = c.First("Npc")->GetComponent<city::BaseNPC>();
    auto* smart = dynamic_cast<city::SmartHumanoidController*>(npc->CurrentController());
    // The cast also gives null when there is no controller, so this covers both a missing and a
    // wrong one.
    ASSERT_NE(smart, nullptr);
    EXPECT_TRUE(smart->IsFCKingManiac);
    EXPECT_TRUE(smart->GetTransform().IsChildOf(npc->GetTransform()));
    EXPECT_EQ(npc->CurrentControllerType(), city::NPCControllerType::Smart);
}

// The wait after a death is bracketed from both sides: the point is still empty 59.5 s after the
// kill and filled at 60.5 s. A copy returned to the pool alive causes no wait.
TEST(ObjectRespawnerTest, AKilledNpcWaitsTheRespawnTimeAPutAwayOneDoesNot) {
    Corner c;
    ObjectRespawner& point = c.Point("Npc", RespawnedObjectType::Entity);
    // Put away (its sector left): back at the next switching on.
    c.pools->ReturnToPool(c.First("Npc"));
    EXPECT_EQ(c.Out("Npc"), 0);
    Corner::Cycle(point);
    ASSERT_EQ(c.Out("Npc"), 1);

    // Moves the clock away from zero, so a wait counted from the start of the world instead of
    // from the death would end 10 s early and fail the 59.5 s check.
    c.world.RunFor(10);
    engine::GameObject* npc = c.First("Npc");
    // The death comes before the return to the pool; without it this would be the put-away case
    // above, and the point would refill at once.
    npc->GetComponent<player::HitEntity>()->Die();
    const float killedAt = engine::Time::ScaledTime();
    c.pools->ReturnToPool(npc);
    Corner::Cycle(point);
    EXPECT_EQ(c.Out("Npc"), 0);
    // Time already passed since the kill is taken off, so the total comes to 59.5 s whatever ran
    // in between.
    c.world.RunFor(59.5 - (engine::Time::ScaledTime() - killedAt));
    Corner::Cycle(point);
    EXPECT_EQ(c.Out("Npc"), 0);
    c.world.RunFor(1);
    Corner::Cycle(point);
    EXPECT_EQ(c.Out("Npc"), 1);
}

TEST(ObjectRespawnerTest, ATakenPickupWaitsAndACollectedItemNeverReturns) {
    Corner c;
    ObjectRespawner& cash = c.Point("Cash", RespawnedObjectType::Pickup);
    engine::GameObject* note = c.First("Cash");
    // Reporting the pickup as taken is what makes the point wait; merely returned to the pool, it
    // would look put away.
    c.pickups->AddTaken(note->GetComponent<items_shop::PickUp>());
    c.pools->ReturnToPool(note);
    Corner::Cycle(cash);
    EXPECT_EQ(c.Out("Cash"), 0);

    // The template's collection mark makes the point a collection point.
    ObjectRespawner& badgePoint = c.Point("Badge", RespawnedObjectType::Pickup);
    EXPECT_EQ(badgePoint.ObjectType, RespawnedObjectType::CollectionItem);
    engine::GameObject* badge = c.First("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(c.collections->RespawnerOf(badge), &badgePoint);
    c.collections->OnPickupCollected(badge);
    c.pools->ReturnToPool(badge);
    // Longer than the roughly 60 s a killed NPC needs, so an empty point here means the item is
    // gone for good and not just waiting.
    c.world.RunFor(70);
    Corner::Cycle(badgePoint);
    EXPECT_EQ(c.Out("Badge"), 0);
    EXPECT_TRUE(badgePoint.IsTaken());
}

// Thirty copies use up what the pool gives out for this template. A point that gets nothing must
// stay usable: it warns, spawns nothing and tries again at its next switching on.
TEST(ObjectRespawnerTest, AFullPoolLeavesThePointEmptyUntilACopyComesBack) {
    Corner c;
    std::vector<engine::GameObject*> taken;
    for (int i = 0; i < 30; ++i) taken.push_back(&c.pools->GetFromPool(engine::Prefab{"Cash"}));
    // Capturing starts after the pool is drained, so the counts below cover only what the point
    // itself causes.
    engine::LogCapture log;
    ObjectRespawner& cash = c.Point("Cash", RespawnedObjectType::Pickup);
    EXPECT_EQ(c.Out("Cash"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // One returned copy is enough for the next attempt to succeed.
    c.pools->ReturnToPool(taken.back());
    Corner::Cycle(cash);
    EXPECT_EQ(c.Out("Cash"), 1);
}

TEST(ControlableObjectRespawnerTest, ANewTemplateReplacesTheObjectAtOnceOnlyWhenAsked) {
    Corner c;
    auto& garage = c.Point<ControlableObjectRespawner>("Car", RespawnedObjectType::Pickup);
    engine::GameObject* car = garage.GetControlledObject();
    ASSERT_NE(car, nullptr);
    // Without the immediate flag the current car stays out, and passing None as the type leaves
    // the point's own type as it was.
    garage.SetNewObject({"Cash"}, RespawnedObjectType::None, false);
    EXPECT_EQ(garage.GetControlledObject(), car);
    EXPECT_EQ(garage.ObjectType, RespawnedObjectType::Pickup);
    // With the flag set, the old object goes back to the pool and the new one is out before the
    // call returns, so no frame is needed before the checks.
    garage.SetNewObject({"Npc"}, RespawnedObjectType::Entity, true);
    ASSERT_NE(garage.GetControlledObject(), nullptr);
    EXPECT_EQ(garage.GetControlledObject()->Name(), "Npc(Clone)");
    EXPECT_FALSE(c.pools->IsTaken(car));
    // An empty template is ignored even with the flag set, so the NPC stays.
    garage.SetNewObject({}, RespawnedObjectType::Entity, true);
    EXPECT_EQ(garage.GetControlledObject()->Name(), "Npc(Clone)");
}

// A lamp post at the origin and a car driving into it along +x.
struct Crash {
    engine::World world;
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    PseudoDynamicObject* prop = nullptr;
    engine::Rigidbody* car = nullptr;
    PdoConfiguration config;

    // The argument is the resistance of the prop: a hit below it leaves the prop standing, a hit
    // above it sets the prop loose.
    explicit Crash(float stayImpulse) {
        // The configuration is a plain member here, so its enable step is called by hand before
        // the prop is given a pointer to it.
        config.OnEnable();
        lamp.GetTransform().SetPosition({0, 1, 0});
        lamp.AddComponent<engine::BoxCollider>().SetSize({0.4f, 2, 0.4f});
        // Neither body feels gravity, so the lamp keeps its height and the car runs straight along
        // x.
        lamp.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        prop = &lamp.AddComponentWith<PseudoDynamicObject>([&](PseudoDynamicObject& p) {
            p.StayImpulse = stayImpulse;
            p.bodyMass = 190;
            p.m_Config = &config;
        });
        engine::GameObject& carObject = engine::GameObject::Create("Car");
        carObject.GetTransform().SetPosition({-3, 1, 0});
        carObject.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        car = &carObject.AddComponent<engine::Rigidbody>();
        car->SetMass(1000);
        car->SetUseGravity(false);
        world.Step();
        // The car's front starts 2.3 m from the lamp's face (3 - 0.5 - 0.2), so at 20 m/s it
        // touches after about 0.115 s, well inside the half second the tests run.
        car->SetVelocity({20, 0, 0});
    }
};

TEST(PseudoDynamicObjectTest, AWeakHitIsStoppedAHardOneThrowsThePropAndGoesOn) {
    {
        // Stopping the car takes an impulse of about 1000 * 20 = 20,000, far below this threshold,
        // so the prop acts as a fixed obstacle.
        Crash weak(1e12f);
        weak.world.RunFor(0.5);
        EXPECT_FALSE(weak.prop->IsDynamic());
        EXPECT_LT(weak.car->Position().x, 0.0f);
    }
    {
        Crash hard(1);
        hard.world.RunFor(0.5);
        EXPECT_TRUE(hard.prop->IsDynamic());
        // Untouched, the car would reach x = 7 in half a second; passing 2 shows it went through
        // the lamp's place and kept a good part of its speed.
        EXPECT_GT(hard.car->Position().x, 2.0f);
    }
}

TEST(PseudoDynamicObjectTest, APutAwayPropStandsAtItsPoseAgain) {
    Crash c(1);
    c.world.RunFor(0.5);
    ASSERT_TRUE(c.prop->IsDynamic());
    ASSERT_NE(c.lamp.GetTransform().Position(), engine::Vector3(0, 1, 0));
    // Switching off and on stands for the sector being left and entered; the prop must drop its
    // dynamic state and return to its starting pose.
    c.lamp.SetActive(false);
    c.lamp.SetActive(true);
    EXPECT_FALSE(c.prop->IsDynamic());
    EXPECT_EQ(c.lamp.GetTransform().Position(), engine::Vector3(0, 1, 0));
}

TEST(StashManagerTest, AuthoringCollectsPropsAndRespawnPoints) {
    engine::LogCapture log;
    Corner c;
    engine::GameObject& city = engine::GameObject::Create("City");
    engine::GameObject& bench = engine::GameObject::Create("Bench");
    bench.GetTransform().SetParent(&city.GetTransform(), false);
    bench.AddComponent<engine::Rigidbody>();
    bench.AddComponent<PseudoDynamicObject>();
    ObjectRespawner& point = c.Point("Cash", RespawnedObjectType::Pickup);
    StashManager& stash = engine::GameObject::Create("Stash").AddComponent<StashManager>();
    stash.RootCity = &city;
    stash.ObjectsToManage = {&point.GetGameObject()};
    stash.UpdateObjects();
    EXPECT_EQ(stash.ObjectsToManage.size(), 2u);
    // One prop found and one added, next to the entry that was already listed, gives the total of
    // 2.
    EXPECT_TRUE(log.Contains("Added 1/1 Managing objects found. \nManaging objects: 2"));
}

}  // namespace
}  // namespace game::core
