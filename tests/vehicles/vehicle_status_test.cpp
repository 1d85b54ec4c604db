/*
 * Drives a car's VehicleStatus through damage, repair, destruction and pooling, and checks what
 * the car, its driver and the city managers show afterwards. StatusWorld supplies the car and the
 * managers; a test sets the health or seats someone, acts through OnHit, Repair,
 * TriggerUpdateSmokeState or ReturnToPool, and then may let simulated seconds pass. Health as a
 * fraction of its maximum picks the smoke, and a hit that leaves the car Critical also sets it on
 * fire. Smokes, brains, wrecks and cars come from shared pools, so several tests also check that
 * they go back.
 */
#include <gtest/gtest.h>

#include "city/factions/factions_manager.h"
#include "city/npc/driver_status.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "items_shop/achievements/achievement_manager.h"
#include "player/body/player_die_manager.h"
#include "tests/vehicles/car_world.h"
#include "vehicles/body/destroyed_car.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {
namespace {

using testing::CarWorld;
using State = VehicleStatus::SmokeState;

// A car in the hero's test ground with the factions and achievements of the city.
struct StatusWorld : CarWorld {
    DrivableCar* car = nullptr;
    // Belongs to the car. Tests go on reading it after the car has gone back to the pools, since
    // pooling keeps the object alive.
    VehicleStatus* status = nullptr;
    city::FactionsManager* factions = nullptr;
    items_shop::AchievementManager* achievements = nullptr;

    StatusWorld() {
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        factions = &managers.AddComponent<city::FactionsManager>();
        achievements = &managers.AddComponent<items_shop::AchievementManager>();
        car = Car({5, 0, 5});
        status = car->GetVehicleStatus();
        world.Step();
    }
    // Writes the health directly, with no hit processed, so the smoke is brought up to date by a
    // later TriggerUpdateSmokeState or OnHit.
    void SetFraction(float fraction) { status->Health.Current = status->Health.Max * fraction; }
    // The template the shown smoke was made from.
    std::string SmokeName() const {
        // With no smoke showing there is no instance to trace back to its prefab, hence the null
        // check before the pool is asked.
        engine::GameObject* smoke = status->CurrentSmoke();
        return smoke != nullptr ? core::PoolManager::Instance()->PrefabOf(smoke).name : "";
    }
    // A city driver's hit box in the seat.
    city::DriverStatus* SeatDriver(bool vulnerable, city::Faction faction) {
        // The person and the hit box are separate objects: the box rides on the car as its child
        // and carries the status, while Init ties that status to the NPC.
        engine::GameObject& npc = engine::GameObject::Create("DriverNpc");
        engine::GameObject& box = engine::GameObject::Create("DriverBox");
        box.GetTransform().SetParent(&car->GetTransform(), false);
        auto& driver = box.AddComponent<city::DriverStatus>();
        driver.Init(npc, vulnerable);
        driver.Faction = faction;
        car->CurrentDriver.Reset(&driver);
        return &driver;
    }
    float PoliceValue() { return factions->GetPlayerRelationsValue(city::Faction::Police); }
};

TEST(VehicleStatus, SmokeFollowsTheHealthFractionRoundedToOneDecimalHalvesToEven) {
    struct Case {
        float fraction;
        State state;
        const char* smoke;
    };
    // 0.76 rounds to 0.8 and gives no smoke, 0.74 to 0.7 gives Low, 0.26 to 0.3 gives Medium. 0.25
    // is an exact tie that goes to the even 0.2, so it is Critical; rounding halves up would make
    // it 0.3 and Medium.
    for (const Case c : {Case{0.76f, State::None, ""}, Case{0.74f, State::Low, "CarSmokeLow"},
                         Case{0.26f, State::Medium, "CarSmokeMedium"}, Case{0.25f, State::Critical, "CarFire"},
                         Case{0.05f, State::Critical, "CarFire"}}) {
        // A fresh world for each case, because the state can depend on the smoke that was there
        // before.
        StatusWorld w;
        w.SetFraction(c.fraction);
        w.status->TriggerUpdateSmokeState();
        EXPECT_EQ(w.status->CurrentSmokeState(), c.state) << c.fraction;
        EXPECT_EQ(w.SmokeName(), c.smoke) << c.fraction;
    }
    // A fraction that rounds to 0.0 keeps the smoke there was.
    for (const float before : {0.6f, 0.3f}) {
        StatusWorld w;
        w.SetFraction(before);
        w.status->TriggerUpdateSmokeState();
        const State kept = w.status->CurrentSmokeState();
        w.SetFraction(0.04f);
        w.status->TriggerUpdateSmokeState();
        EXPECT_EQ(w.status->CurrentSmokeState(), kept) << before;
    }
}

TEST(VehicleStatus, TheOldSmokeClearsTwoSecondsAfterTheNewOneShows) {
    StatusWorld w;
    w.SetFraction(0.6f);
    w.status->TriggerUpdateSmokeState();
    // Kept now, because after the next update CurrentSmoke returns the replacement.
    engine::GameObject* low = w.status->CurrentSmoke();
    w.SetFraction(0.4f);
    w.status->TriggerUpdateSmokeState();
    EXPECT_EQ(w.SmokeName(), "CarSmokeMedium");
    w.Seconds(1.9f);
    // Pooled is true while an object is out in use and false once it is back. The checks fall at
    // 1.9 and 2.1 seconds, either side of the two-second fade.
    EXPECT_TRUE(CarWorld::Pooled(low));
    w.Seconds(0.2f);
    EXPECT_FALSE(CarWorld::Pooled(low));
}

// Nothing the car took out of the pools stays out when the car goes back or heals: a smoke still
// fading, the smoke a repair replaced, the brain still closing the doors after the driver left.
TEST(VehicleStatus, ACarGoingBackOrRepairedLeavesNoSmokeOrBrainOutOfThePools) {
    enum class Way { Removed, Repaired, RemovedWhileTheDoorsClose };
    for (const Way way : {Way::Removed, Way::Repaired, Way::RemovedWhileTheDoorsClose}) {
        StatusWorld w;
        CarController* brain = nullptr;
        if (way == Way::RemovedWhileTheDoorsClose) {
            brain = w.Enter(*w.car);
            ASSERT_NE(brain, nullptr);
            // No time passes between getting out and the car's return, so the brain is still at
            // work on the doors when the car is pooled.
            w.car->GetOut();
        }
        w.SetFraction(0.6f);
        w.status->TriggerUpdateSmokeState();
        engine::GameObject* smoke = w.status->CurrentSmoke();
        ASSERT_NE(smoke, nullptr);
        if (way == Way::Repaired) {
            w.status->Repair(w.status->Health.Max);
            EXPECT_EQ(w.status->CurrentSmokeState(), State::None);
        } else {
            core::PoolManager::Instance()->ReturnToPool(&w.car->GetGameObject());
        }
        // Longer than the two-second fade, so a smoke still out by now would stay out.
        w.Seconds(3);
        EXPECT_FALSE(CarWorld::Pooled(smoke)) << static_cast<int>(way);
        if (brain != nullptr) {
            EXPECT_FALSE(CarWorld::Pooled(brain));
        }
    }
}

TEST(VehicleStatus, AtCriticalTheCarBurnsTenASecondAndAnyRepairPutsItOut) {
    StatusWorld w;
    CarController* brain = w.Enter(*w.car);
    const float max = w.status->Health.Max;
    w.status->Health.Current = max * 0.3f;
    // 0.30 less 0.06 leaves 0.24 of the maximum, which rounds to 0.2 and so reaches Critical.
    w.status->OnHit(player::DamageType::Bullet, nullptr, max * 0.06f, {}, {});
    ASSERT_EQ(w.status->CurrentSmokeState(), State::Critical);
    EXPECT_TRUE(w.status->IsBurned());
    EXPECT_FALSE(brain->engineEnabled);
    const float lit = max * 0.24f - 10;  // the first burn comes at once
    EXPECT_FLOAT_EQ(w.status->Health.Current, lit);
    // Two more burns of 10 fall due at one and two seconds; the extra 0.05 keeps the check clear
    // of the second one.
    w.Seconds(2.05f);
    EXPECT_FLOAT_EQ(w.status->Health.Current, lit - 20);

    // One point leaves the smoke at Critical, yet the fire stops and the engine runs again:
    // burning is a state apart from the smoke level.
    w.status->Repair(1);
    EXPECT_FALSE(w.status->IsBurned());
    EXPECT_TRUE(brain->engineEnabled);
    EXPECT_EQ(w.status->CurrentSmokeState(), State::Critical);
    w.Seconds(3);
    // The 20 burned less the 1 repaired, unchanged after three more seconds, so the burn timer has
    // really stopped.
    EXPECT_FLOAT_EQ(w.status->Health.Current, lit - 19);
    // The next hit at Critical lights it again.
    w.status->OnHit(player::DamageType::Bullet, nullptr, 1, {}, {});
    EXPECT_TRUE(w.status->IsBurned());
}

TEST(VehicleStatus, ThePlayerInTransformerFormMakesNoSmokeOrFireThroughHits) {
    StatusWorld w;
    w.Enter(*w.car);
    w.body->IsTransformer = true;
    // Leaves a tenth of the health, which would otherwise mean Critical smoke and a fire.
    w.status->OnHit(player::DamageType::Bullet, nullptr, w.status->Health.Max * 0.9f, {}, {});
    EXPECT_EQ(w.status->CurrentSmokeState(), State::None);
    EXPECT_FALSE(w.status->IsBurned());
}

TEST(VehicleStatus, ShotsAtAnOccupiedCarMakeThePlayerAnAttackerOfItsDriver) {
    for (const bool occupied : {false, true}) {
        StatusWorld w;
        // Makes Police a friend of the driver's faction, so the cost of shooting him shows in the
        // player's standing with Police.
        w.factions->m_RelationManager->m_NPCRelationsListVariable.Add(
            {city::Faction::Civilian, city::Faction::Police, city::Relations::Friendly});
        if (occupied) w.SeatDriver(true, city::Faction::Civilian);
        w.status->OnHit(player::DamageType::Bullet, w.body, 5, {}, {});
        w.status->OnHit(player::DamageType::Bullet, w.body, 5, {}, {});
        EXPECT_FLOAT_EQ(w.PoliceValue(), occupied ? -0.5f : 0.0f) << occupied;
    }
}

TEST(VehicleStatus, DestroyedByThePlayerTheCarKillsItsArmouredDriverExplodesAndLeavesAWreck) {
    for (const bool occupied : {true, false}) {
        StatusWorld w;
        city::DriverStatus* driver = nullptr;
        if (occupied) {
            w.status->IsArmored = true;
            // This driver is not vulnerable, wears full armour and has an Instant defence of 1;
            // the car's destruction must kill him all the same.
            driver = w.SeatDriver(false, city::Faction::NoneFaction);
            driver->Armor().Setup(100, 100);
            driver->Defence.SetValue(player::DamageType::Instant, 1);
        }
        // Taken before the hit, which sends the car back to the pools.
        const engine::Vector3 at = w.car->GetTransform().Position();
        w.status->OnHit(player::DamageType::Bullet, w.body, w.status->Health.Max * 2, {}, {0, 0, 1});
        SCOPED_TRACE(occupied);
        // Back in the pools, whole again for its next use.
        EXPECT_FALSE(CarWorld::Pooled(w.car));
        EXPECT_FLOAT_EQ(w.status->Health.Current, w.status->Health.Max);
        if (occupied) {
            EXPECT_TRUE(driver->Dead);
        }
        EXPECT_FLOAT_EQ(w.PoliceValue(), occupied ? -0.5f : 0.0f);
        // The achievement and the loss of Police standing both need someone in the seat; wrecking
        // an empty car changes neither.
        EXPECT_EQ(w.achievements->GetAchievementProgress(items_shop::EAchievement::DestroyCar), occupied ? 1 : 0);

        engine::GameObject* wreckObject = w.status->DestroyedObject();
        ASSERT_NE(wreckObject, nullptr);
        auto* wreck = wreckObject->GetComponent<DestroyedCar>();
        EXPECT_LT(engine::Distance(wreckObject->GetTransform().Position(), at), 0.5f);
        w.Seconds(1);
        // The wheels came off and flew sideways.
        for (const auto& wheel : wreck->LeftWheels) {
            EXPECT_NE(wheel->GetTransform().Parent(), &wreckObject->GetTransform());
            // Measured in the wreck's own space, where negative x is its left side, so the way the
            // wreck faces does not matter.
            EXPECT_LT(wreckObject->GetTransform().InverseTransformPoint(wheel->GetTransform().Position()).x, -0.8f);
        }
        // About 5.1 seconds after the explosion the wreck is pooled, and its wheels must be its
        // children again or its next use would start without them.
        w.Seconds(4.1f);
        EXPECT_FALSE(CarWorld::Pooled(wreck));
        for (const auto& wheel : wreck->LeftWheels) {
            EXPECT_EQ(wheel->GetTransform().Parent(), &wreckObject->GetTransform());
        }
    }
}

TEST(VehicleStatus, ThePlayerDiesWithTheCarAndLandsBesideIt) {
    StatusWorld w;
    w.Enter(*w.car);
    // One unit to the left of the car's middle, worked out before the hit can move or pool the
    // car.
    const engine::Vector3 left = w.car->GetTransform().Position() - w.car->GetTransform().Right();
    player::PlayerDieManager* deaths = player::PlayerDieManager::Instance();
    ASSERT_NE(deaths, nullptr);
    w.status->OnHit(player::DamageType::Explosion, nullptr, w.status->Health.Max * 2, {}, {});
    // The death in the car (the test city brings the hero back at once).
    EXPECT_TRUE(deaths->dieInCar);
    // A hero still parented to the car would be carried along with its object.
    EXPECT_NE(w.body->GetTransform().Parent(), &w.car->GetTransform());
    EXPECT_LT(engine::Distance(w.body->GetTransform().Position(), left), 1.5f);
    EXPECT_FALSE(w.interactions->inVehicle);
}

TEST(VehicleStatus, BackFromThePoolsTheCarIsWholeAgain) {
    StatusWorld w;
    w.SetFraction(0.2f);
    // At a fifth of its health the car catches fire from even a one-point hit, so it goes back to
    // the pools burning.
    w.status->OnHit(player::DamageType::Bullet, nullptr, 1, {}, {});
    ASSERT_TRUE(w.status->IsBurned());
    core::PoolManager::Instance()->ReturnToPool(w.car);
    EXPECT_FALSE(w.status->IsBurned());
    EXPECT_FALSE(w.status->Dead);
    EXPECT_FLOAT_EQ(w.status->Health.Current, w.status->Health.Max);
}

}  // namespace
}  // namespace game::vehicles
