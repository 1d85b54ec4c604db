// The get-in and get-out animations of vehicles and the hand-over back to the player body.
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

// The delay follows the clip layer 0 is playing at the moment of the call, scaled by
// ExitTimeMultipler: a 2 second clip with a multiplier of 0.5 gives 1 second. Without an animator,
// or with a clip length of 0, it falls back to the current frame's delta time.
float AnimationController::ExitDelay() const {
    const engine::Animator* animator = MainAnimator.Get();
    const float clip = animator != nullptr ? animator->GetCurrentClipLength(0) : 0.0f;
    return clip > 0 ? clip * ExitTimeMultipler : engine::Time::DeltaTime();
}

// Both directions set animator parameters, but only getting out is timed here: it raises
// isGetinOutState and schedules ExitAnimEnd, which hands control back to the body.
void AnimationController::GetInOutVehicle(vehicles::VehicleType vehicleType, bool getIn, bool force,
                                          bool fromLeftSide, bool jump, bool jumpInAir) {
    engine::Animator* animator = MainAnimator.Get();
    if (animator == nullptr) return;
    animator->SetInteger(hashVehicleType, static_cast<int>(vehicleType));
    animator->SetBool(hashCharacterLeftFromVehicle, fromLeftSide);
    animator->SetBool(hashJumpOut, jump);
    if (getIn) {
        animator->SetTrigger(hashGetIn);
        animator->SetBool(hashForceGet, force);
    } else {
        animator->SetTrigger(hashGetOut);
        // On a jump out, force is ignored and hashForceGet keeps its last value.
        if (!jump) animator->SetBool(hashForceGet, force);
        if (jump && jumpInAir) animator->SetBool(hashOnGround, false);
    }
    const float delay = ExitDelay();
    // The flag has to be up before ExitAnimEnd fires, since that method returns at once while it
    // is down. An inactive animator object schedules nothing.
    if (!getIn && animator->GetGameObject().ActiveInHierarchy()) {
        isGetinOutState = true;
        Invoke("ExitAnimEnd", delay);
    }
}

// Sets just the trigger and the vehicle type; the side, jump and force parameters keep their last
// values, and no hand-over is scheduled.
void AnimationController::SetGetInTrigger(const vehicles::DrivableVehicle& vehicle) {
    engine::Animator* animator = MainAnimator.Get();
    if (animator == nullptr) return;
    animator->SetTrigger(hashGetIn);
    animator->SetInteger(hashVehicleType, static_cast<int>(vehicle.GetVehicleType()));
}

void AnimationController::StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead) {
    engine::Animator* animator = MainAnimator.Get();
    if (animator == nullptr) return;
    animator->SetInteger(hashVehicleType, static_cast<int>(vehicleType));
    animator->SetBool(hashForceGet, force);
    animator->SetBool(hashDeadInCar, driverDead);
    animator->SetTrigger(hashStartInCar);
    isGetinOutState = true;
    Invoke("ExitAnimEnd", ExitDelay());
}

// Does nothing if an exit is already under way, so the body is not disabled a second time.
void AnimationController::ExitAnimStart() {
    if (isGetinOutState) return;
    if (Player* body = GetGameObject().GetComponent<Player>()) body->SetEnabled(false);
    isGetinOutState = true;
}

// The flag makes a repeated call harmless. Without a player it stays raised, so a later call can
// still finish the hand-over.
void AnimationController::ExitAnimEnd() {
    Player* body = player.Get();
    if (!isGetinOutState || body == nullptr) return;
    body->SetEnabled(true);
    if (engine::Collider* collider = body->collider.Get()) collider->SetEnabled(true);
    body->ShowWeapon();
    if (!body->IsTransformer) {
        engine::Transform& root = GetTransform().Root();
        engine::Transform& own = body->GetTransform();
        // When the body is itself the root of this hierarchy, null is passed, because a transform
        // cannot be its own parent.
        own.SetParent(&root == &own ? nullptr : &root, true);
    }
    body->ResetRotation();
    isGetinOutState = false;
}

// Raises no flag itself: the call takes effect only if isGetinOutState is set by the time it
// fires.
void AnimationController::ExitAnimEndDelay(float seconds) {
    Invoke("ExitAnimEnd", seconds);
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, engine::GameObject* objectToHide) {
    if (objectToHide != nullptr) objectToHide->SetActive(!on);
}

}  // namespace game::player
