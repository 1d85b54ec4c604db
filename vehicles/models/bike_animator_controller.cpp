/*
 * Seats the rider on the bike in timed steps and then feeds the animator from the riding model.
 * Init blocks the bike's inputs through crashed, and Update starts SitDown once the player is in
 * the vehicle. LateUpdate blends the skeletons while isTweaking is set and switches them over;
 * SitDown waits that out, sets the seating flags and frees the inputs. DeInit clears sit so that
 * the sequence can run again.
 */
#include "vehicles/models/bike_animator_controller.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/models/bike_controller.h"

namespace game::vehicles {

void BikeAnimatorController::Awake() {
    bikeController.Reset(GetGameObject().GetComponent<BikeController>());
}

void BikeAnimatorController::Init(engine::Animator* bikeAnimator) {
    animator.Reset(bikeAnimator);
    tweakingTimer = 0;
    playerInteractionsManager.Reset(player::PlayerInteractionsManager::Instance());
    // While crashed is set BikeController::Update zeroes pedalling and steering; SitDown clears it
    // at its end.
    if (BikeController* bike = bikeController.Get()) bike->crashed = true;
    if (bikeAnimator != nullptr) bikeAnimator->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    if (engine::Animator* a = animator.Get()) {
        a->Rebind();
        a->SetEnabled(false);
    }
    sit = false;
}

void BikeAnimatorController::Update() {
    BikeController* bike = bikeController.Get();
    if (bike == nullptr || !bike->IsInitialized) return;
    const player::PlayerInteractionsManager* interactions = playerInteractionsManager.Get();
    // Without sit a new SitDown would start every frame of the ride.
    if (interactions != nullptr && interactions->inVehicle && !sit) {
        StartRoutine(SitDown());
        sit = true;
    }
    engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    // Maps steering from -1..1 to 0..1, so straight ahead is 0.5.
    a->SetFloat("Steer", (bike->steerInput + 1) / 2);
    // The cast drops the fraction: 0.7 gives 0, and only a full push gives 1 or -1.
    a->SetInteger("Direction", static_cast<int>(bike->MotorInput));
    // Scaled to the animator's range: 90 of 180 km/h gives 2.
    a->SetFloat("Speed", bike->maxSpeed != 0 ? bike->Speed * maxAnimatorSpid / bike->maxSpeed : 0.0f);
    a->SetBool("Revers", bike->reversing);
}

engine::Routine BikeAnimatorController::SitDown() {
    isTweaking = true;
    // Two frames longer than the blend, so that LateUpdate has switched the skeletons before
    // "Enter" is set.
    co_await engine::WaitForSeconds{tweakingTimeout + 2 * engine::Time::DeltaTime()};
    if (engine::Animator* a = animator.Get()) a->SetBool("Enter", true);
    co_await engine::WaitForSeconds{TimeToSit};
    if (engine::Animator* a = animator.Get()) a->SetBool("Sit", true);
    if (BikeController* bike = bikeController.Get()) bike->crashed = false;
}

void BikeAnimatorController::LateUpdate() {
    if (!isTweaking) return;
    player::PlayerInteractionsManager* interactions = playerInteractionsManager.Get();
    if (interactions == nullptr) return;
    tweakingTimer += engine::Time::DeltaTime();
    engine::Transform* hips = interactions->CharacterHips();
    engine::Transform* seat = interactions->DriverHips();
    if (hips != nullptr && seat != nullptr) interactions->TweakingSkeleton(*hips, *seat, tweakingTimer);
    if (tweakingTimer >= tweakingTimeout) {
        interactions->SwitchSkeletons(true, true);
        // Back to zero so that the next ride's blend starts from the beginning.
        tweakingTimer = 0;
        isTweaking = false;
    }
}

}  // namespace game::vehicles
