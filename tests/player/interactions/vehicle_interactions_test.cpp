/*
 * Plays entering, leaving and teleporting with the complete hero rig and city cars in the shared
 * test world. Cars reported as near become candidates, the nearest suitable one brings up the
 * get-in button, and entering hangs the hero under the car until he leaves it. Sitting in a car
 * also marks it for the camera and holds back teleports. Much of this takes effect over several
 * frames, so the tests step the world and look just before and just after a limit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "camera_controls/camera/ignore_collision.h"
#include "city/npc/driver_status.h"
#include "content/prefabs/city_car.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "player/interactions/player_interactions_manager.h"
#include "tests/player/hero_world.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player {
namespace {

using testing::HeroWorld;

// The hero at the origin with the interactions manager's get-in and get-out buttons.
struct VehicleWorld : HeroWorld {
    PlayerInteractionsManager* interactions = nullptr;
    engine::GameObject* getIn = nullptr;
    engine::GameObject* getOut = nullptr;

    VehicleWorld() {
        // The base constructor has already built the rig and run a step, so the manager can be
        // fetched here. Both buttons start hidden, which means that a visible one was switched on
        // by the manager.
        interactions = PlayerInteractionsManager::Instance();
        getIn = &engine::GameObject::Create("GetInButton");
        getOut = &engine::GameObject::Create("GetOutButton");
        getIn->SetActive(false);
        getOut->SetActive(false);
        interactions->GetInVehicleButton.Reset(getIn);
        interactions->GetOutVehicleButton.Reset(getOut);
    }

    vehicles::DrivableVehicle* Car(engine::Vector3 at) {
        return content::PlaceCityCar(at, 0).GetComponent<vehicles::DrivableVehicle>();
    }
};

TEST(VehicleInteractions, TheNearestEnterableCandidateIsOfferedWhicheverCameFirst) {
    // The hero stands at the origin, 3 m from one car and 4 m from the other. Trying both orders
    // shows that distance decides, not which car was reported first.
    for (bool nearFirst : {true, false}) {
        VehicleWorld w;
        vehicles::DrivableVehicle* near = w.Car({3, 0, 0});
        vehicles::DrivableVehicle* far = w.Car({-4, 0, 0});
        w.interactions->NewNearestVehicle(nearFirst ? near : far);
        w.interactions->NewNearestVehicle(nearFirst ? far : near);
        w.interactions->NewNearestVehicle(near);  // once only
        ASSERT_EQ(w.interactions->nearestVehicles.size(), 2u);
        w.interactions->ChooseNearestVehicle();
        EXPECT_EQ(w.interactions->LastDrivableVehicle.Get(), near) << nearFirst;
        EXPECT_TRUE(w.getIn->ActiveSelf()) << nearFirst;
    }
}

TEST(VehicleInteractions, ALoneCandidateIsDroppedAtSixMetres) {
    struct Case {
        float distance;
        bool offered;
    };
    // The limit itself is already too far: at 5.9 the car is offered, at 6.0 it is not and also
    // leaves the candidate list.
    for (const Case c : {Case{5.9f, true}, Case{6.0f, false}}) {
        VehicleWorld w;
        vehicles::DrivableVehicle* car = w.Car({c.distance, 0, 0});
        w.interactions->NewNearestVehicle(car);
        w.interactions->ChooseNearestVehicle();
        EXPECT_EQ(w.getIn->ActiveSelf(), c.offered) << c.distance;
        EXPECT_EQ(w.interactions->nearestVehicles.empty(), !c.offered) << c.distance;
    }
}

TEST(VehicleInteractions, ADelayedButtonChangeComesAfterFiveSecondsAndTheNewestWins) {
    VehicleWorld w;
    // The nearest-vehicle choice rests while the player sits in a vehicle, so only these calls
    // move the buttons.
    w.interactions->inVehicle = true;
    w.interactions->SwitchInOutVehicleButtons(true, false, true);
    // The checks at 4.9 and 5.1 seconds enclose the delay without depending on the exact frame.
    w.Seconds(4.9f);
    EXPECT_FALSE(w.getIn->ActiveSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.getIn->ActiveSelf());

    // A change still pending is replaced by the newer one: the get-in button never comes back on.
    w.interactions->SwitchInOutVehicleButtons(false, true, true);
    w.Seconds(2);
    w.interactions->SwitchInOutVehicleButtons(true, false, true);
    w.Seconds(1);
    // Counted from the first of these three requests, they would fall due at 5, 7 and 8 seconds.
    // At 7.9 the get-out button is still off, so the first was dropped, and the last hides both
    // buttons at 8.
    w.interactions->SwitchInOutVehicleButtons(false, false, true);
    w.Seconds(4.9f);
    EXPECT_TRUE(w.getIn->ActiveSelf());
    EXPECT_FALSE(w.getOut->ActiveSelf());
    w.Seconds(0.2f);
    EXPECT_FALSE(w.getIn->ActiveSelf());
    EXPECT_FALSE(w.getOut->ActiveSelf());
    // Longer than the delay, so a replaced request that was still waiting would show itself by
    // now.
    w.Seconds(6);
    EXPECT_FALSE(w.getIn->ActiveSelf());
}

TEST(VehicleInteractions, LeavingACarFromFifteenMetresASecondIsAJumpOut) {
    struct Case {
        float speed;
        bool jump;
    };
    // The threshold counts as a jump: 14.9 gives a plain exit and 15.0 a jump.
    for (const Case c : {Case{14.9f, false}, Case{15.0f, true}}) {
        VehicleWorld w;
        vehicles::DrivableVehicle* car = w.Car({3, 0, 0});
        // On its wheels: a car in the air throws its driver out where he sits.
        for (int i = 0; i < 30; ++i) w.world.Step();
        w.interactions->InstantEnterVehicle(*car, false);
        ASSERT_TRUE(w.interactions->inVehicle);
        EXPECT_EQ(w.body->GetTransform().Parent(), &car->GetTransform());
        // The speed is set right before leaving, with no step between, so physics cannot slow the
        // car below the tested value.
        car->MainRigidbody()->SetVelocity({0, 0, c.speed});
        w.interactions->GetOutFromVehicle(false);
        EXPECT_FALSE(w.interactions->inVehicle);
        w.world.Step();
        // A plain exit stands the hero at the driver's door; a jump lands it at the jump-out point.
        const float fromDoor = engine::Distance(w.Position(), car->VehiclePoints.EnterFromPositions[0]->Position());
        if (c.jump) {
            EXPECT_GT(fromDoor, 1.0f) << c.speed;
            const engine::Transform* landing = car->VehiclePoints.JumpOutPosition.Get();
            ASSERT_NE(landing, nullptr);
            EXPECT_LT(engine::Distance(w.Position(), landing->Position()), 0.1f) << c.speed;
        } else {
            EXPECT_LT(fromDoor, 0.3f) << c.speed;
        }
        if (!c.jump) continue;
        // The jump ends with the hero off the car and free, lying as a ragdoll that gets up again.
        w.Seconds(PlayerInteractionsManager::JumpOutFromCarAnimationLenght + 0.1f);
        EXPECT_EQ(w.body->GetTransform().Parent(), nullptr) << c.speed;
        EXPECT_TRUE(w.body->Enabled()) << c.speed;
        EXPECT_TRUE(w.body->collider->Enabled()) << c.speed;
        // An enabled collider and a body that is not kinematic mean that the hero is back under
        // physics, no longer carried by the car.
        EXPECT_FALSE(w.body->rigidbody->IsKinematic()) << c.speed;
        engine::GameObject* ragdoll = w.body->GetCurrentRagdoll();
        ASSERT_NE(ragdoll, nullptr) << c.speed;
        EXPECT_TRUE(ragdoll->ActiveSelf()) << c.speed;
        EXPECT_EQ(ragdoll->GetTransform().Parent(), nullptr) << c.speed;
        // Leaves the ragdoll time to get up; the hero must then be active and still without a
        // parent.
        w.Seconds(10);
        EXPECT_TRUE(w.body->GetGameObject().ActiveSelf()) << c.speed;
        EXPECT_EQ(w.body->GetTransform().Parent(), nullptr) << c.speed;
    }
}

TEST(VehicleInteractions, TheCameraPassesThroughTheCarOnlyWhileThePlayerDrivesIt) {
    VehicleWorld w;
    vehicles::DrivableVehicle* car = w.Car({3, 0, 0});
    engine::GameObject& status = car->GetVehicleStatus()->GetGameObject();
    // Looks the marker up anew at each call, since entering adds one and leaving takes it away; a
    // kept pointer would go stale.
    auto marked = [&] { return status.GetComponent<camera_controls::IgnoreCollision>() != nullptr; };
    EXPECT_FALSE(marked());
    w.interactions->InstantEnterVehicle(*car, false);
    EXPECT_TRUE(marked());
    EXPECT_EQ(car->GetVehicleStatus()->Faction, w.body->Faction);
    w.interactions->GetOutFromVehicle(false);
    // The removal is checked one step after the exit, not within the same frame.
    w.world.Step();
    EXPECT_FALSE(marked());
    // In and out again: one marker each time, none left behind.
    w.interactions->InstantEnterVehicle(*car, false);
    EXPECT_EQ(status.GetComponents<camera_controls::IgnoreCollision>().size(), 1u);
    w.interactions->GetOutFromVehicle(false);
    w.world.Step();
    EXPECT_FALSE(marked());
}

TEST(VehicleInteractions, TheDriverHitBoxIsArmouredInAnArmouredVehicleAndComesOnAfterItsDelay) {
    struct Case {
        bool armoured;
        bool outBeforeTheDelay;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        VehicleWorld w;
        // Chosen before the hero takes the driver's place, because the hit box is made from this
        // template.
        w.body->DriverStatusPrefab = engine::Prefab{content::kPlayerDriverBoxTemplate};
        vehicles::DrivableVehicle* car = w.Car({3, 0, 0});
        car->GetVehicleStatus()->IsArmored = c.armoured;
        // The last argument is the delay. The box becomes the car's driver at once but stays
        // inactive until the delay is over, which the 2.5 seconds below cover.
        w.body->ProceedDriverStatus(car, true, PlayerInteractionsManager::GetInMotorcycleAnimationLength);
        auto* box = w.body->InitiatedDriverStatus.Get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(car->CurrentDriver.Get(), box);
        EXPECT_EQ(box->InArmoredVehicle, c.armoured);
        EXPECT_FALSE(box->GetGameObject().ActiveSelf());
        // Back in its pool before its delay is over: the box stays put away.
        if (c.outBeforeTheDelay) w.body->ProceedDriverStatus(car, false, 0);
        w.Seconds(2.5f);
        EXPECT_EQ(box->GetGameObject().ActiveSelf(), !c.outBeforeTheDelay) << c.armoured;
    }
}

// The body hangs under a parent squashed to nothing, so no position set on it holds: the
// teleport gives up after its frames, says so and switches the body on where it is.
TEST(Teleports, ATeleportThatNeverSettlesStopsAndSwitchesTheBodyOn) {
    VehicleWorld w;
    // Starts listening before the teleport, so the single warning expected at the end is counted.
    engine::LogCapture log;
    engine::GameObject& squashed = engine::GameObject::Create("Squashed");
    squashed.GetTransform().SetLocalScale({0, 0, 0});
    w.body->GetTransform().SetParent(&squashed.GetTransform(), true);
    ASSERT_TRUE(w.interactions->TeleportPlayerToPosition(engine::Vector3{20, 0, 20}));
    // Half the allowed frames in, the body must still be switched off. The next wait brings the
    // total to one and a half times the allowance, past the point of giving up.
    w.world.Step(PlayerInteractionsManager::TeleportSettleFrames / 2);
    EXPECT_FALSE(w.body->GetGameObject().ActiveSelf());
    w.world.Step(PlayerInteractionsManager::TeleportSettleFrames);
    EXPECT_TRUE(w.body->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(Teleports, ASecondTeleportReplacesTheFirst) {
    VehicleWorld w;
    ASSERT_TRUE(w.interactions->TeleportPlayerToPosition(engine::Vector3{20, 0, 20}));
    // Asked for before the first teleport has had a frame to run. Both calls succeed, but the
    // targets lie 40 m apart, so ending within 1 m of the second rules out the first.
    ASSERT_TRUE(w.interactions->TeleportPlayerToPosition(engine::Vector3{-20, 0, 20}));
    w.Seconds(0.5f);
    EXPECT_TRUE(w.body->GetGameObject().ActiveSelf());
    EXPECT_LT(engine::Distance(w.Position(), {-20, 0, 20}), 1.0f);
}

TEST(Teleports, ATeleportAskedForWhileDrivingWaitsUntilThePlayerIsOut) {
    VehicleWorld w;
    vehicles::DrivableVehicle* car = w.Car({3, 0, 0});
    w.interactions->InstantEnterVehicle(*car, false);
    // True means that the request was accepted, not that the hero has moved: a second later he
    // still hangs under the car, well away from the target.
    ASSERT_TRUE(w.interactions->TeleportPlayerToPosition(engine::Vector3{20, 0, 20}));
    w.Seconds(1);
    EXPECT_GT(engine::Distance(w.Position(), {20, 0, 20}), 5.0f);
    EXPECT_EQ(w.body->GetTransform().Parent(), &car->GetTransform());
    // Leaving the car sets the waiting teleport free without a new request.
    w.interactions->GetOutFromVehicle(false);
    w.Seconds(1);
    EXPECT_TRUE(w.body->GetGameObject().ActiveSelf());
    EXPECT_LT(engine::Distance(w.Position(), {20, 0, 20}), 1.0f);
}

TEST(Teleports, ATeleportPutsTheBodyAtItsTarget) {
    VehicleWorld w;
    ASSERT_TRUE(w.interactions->TeleportPlayerToPosition(engine::Vector3{20, 0, 20}));
    w.Seconds(0.5f);
    // A teleport keeps the body switched off until it settles, so being active again is checked
    // along with the place.
    EXPECT_TRUE(w.body->GetGameObject().ActiveSelf());
    EXPECT_LT(engine::Distance(w.Position(), {20, 0, 20}), 1.0f);
}

}  // namespace
}  // namespace game::player
