// The player body's side of getting into and out of vehicles: the animated, instant and forced
// entry and exit, the jump out of a moving vehicle, the walk to the door, the driver hit box and
// the vehicles the helper items summon.
#include "camera_controls/camera/camera_manager.h"
#include "city/npc/driver_status.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "items_shop/garage/garage_manager.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/character_sensor.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::player {

using vehicles::DrivableVehicle;

// Invoke and CancelInvoke find these methods by name, so the strings here must match the ones used
// further down in SpawnVehicle, RemoveVehicle and ProceedDriverStatus.
void Player::RegisterVehicleMethods() {
    SetMethod("JoinVehicle", [this] { JoinVehicle(); });
    SetMethod("RemoveVehicle", [this] { RemoveVehicle(); });
    SetMethod("DestroyVehicle", [this] { DestroyVehicle(); });
    SetMethod("DelayedDriverStatusActivator", [this] { DelayedDriverStatusActivator(); });
}

// isInOut true means getting in, false getting out. The first half switches the body's parts over;
// the second picks between an instant transfer and an animated one. crash skips the exit animation
// even where the vehicle has one.
void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle* vehicle, bool crash) {
    if (vehicle == nullptr) return;
    AnimationController* controller = animController.Get();
    if (controller != nullptr) controller->SetEnabled(!isInOut);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(!isInOut);
    // A transformer's rigidbody is left as it is, both on the way in and on the way out.
    if (!IsTransformer) {
        if (engine::Rigidbody* body = rigidbody.Get()) body->SetIsKinematic(isInOut);
    }
    combat::WeaponController* weapons = WeaponController();
    if (isInOut) {
        // Getting in turns this component off. The forced exit and the end of a jump turn it on
        // again; the animated exit below does not do so itself.
        SetEnabled(false);
        if (engine::ParticleSystem* splash = WaterEffect.Get()) splash->emission.enabled = false;
        if (weapons != nullptr) weapons->HideWeapon();
    } else {
        if (controller != nullptr) {
            if (engine::Animator* animator = controller->MainAnimator.Get()) animator->SetEnabled(true);
        }
        // With an exit animation still to play, the weapon stays hidden here. Without one, or in a
        // crash, nothing is left to wait for and it comes back at once.
        if (weapons != nullptr && (!vehicle->HasExitAnimation() || crash)) weapons->ShowWeapon();
    }

    // IsDoorBlockedOffset fills the offset on the way out; on the way in it stays zero, so the
    // side test further down then uses the body's plain position.
    engine::Vector3 offset{0, 0, 0};
    bool done = false;
    if (!isInOut) {
        const bool blocked = vehicle->IsDoorBlockedOffset(BlockedLayerMask, &GetTransform(), offset, false);
        // A blocked door, a crash or a vehicle without an exit animation puts the body out at
        // once. done then keeps the animated branch from running a second exit.
        if (blocked || crash || !vehicle->HasExitAnimation()) {
            ForcedOutOfTheVehicle(offset, vehicle);
            vehicle->ResetDriver();
            done = true;
        }
    } else if (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
        // Reached when the walk to the door ran out of time or the vehicle has no entry animation.
        // MoveToCarStep leaves its timer standing when it times out, and that is how the timeout
        // is seen here; clearing it afterwards keeps the next entry from counting as late.
        EnterToVehicleInstantly(vehicle);
        MoveToCarTimer = 0;
        done = true;
    }
    if (!done) {
        vehicle->AnimateGetInOut = true;
        // The side is taken before the body is moved, because moving it to the exit point would
        // change the answer. The same side then chooses both the exit point and the animation.
        const bool toLeft = vehicle->PointOnTheLeft(GetTransform().Position() + offset);
        if (!isInOut && !IsTransformer) GetTransform().SetPosition(vehicle->GetExitPosition(toLeft));
        if (controller != nullptr)
            controller->GetInOutVehicle(vehicle->GetVehicleType(), isInOut, force, toLeft, false, false);
        if (!isInOut) vehicle->ResetDriver();
    }

    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent.Invoke(isInOut);
    if (engine::GameObject* blob = shadow.Get()) blob->SetActive(!isInOut);
}

// Seats the body in one step instead of playing the entry. The hips of hero and driver must have
// been found beforehand, since the pose is copied from one skeleton to the other at the end;
// without either of them the body is placed but not posed.
void Player::EnterToVehicleInstantly(DrivableVehicle* vehicle) {
    if (vehicle == nullptr) return;
    vehicle->AnimateGetInOut = false;
    AnimationController* controller = animController.Get();
    engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr;
    if (animator != nullptr) animator->SetEnabled(false);
    if (!IsTransformer) {
        const auto& points = vehicle->VehiclePoints.EnterFromPositions;
        // The list may be empty or its first point gone; the body then stays where it stands.
        if (!points.empty() && points.front()) {
            GetTransform().SetPositionAndRotation(points.front()->Position(), engine::Quaternion(1, 0, 0, 0));
        }
    }
    // Such a vehicle poses the player itself, so neither the get-in trigger nor the seat pose is
    // applied.
    if (vehicle->IsControlsPlayerAnimations()) return;
    if (controller != nullptr) controller->SetGetInTrigger(*vehicle);
    // Off again after the trigger, because a running animator would write its own pose over the
    // bones set below.
    if (animator != nullptr) animator->SetEnabled(false);
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    if (interactions == nullptr) return;
    engine::Transform* hips = interactions->CharacterHips();
    engine::Transform* seat = interactions->DriverHips();
    if (hips == nullptr || seat == nullptr) return;
    // A factor of 1 copies the seat pose outright in a single call, where LateUpdate of the
    // interactions manager closes in on it over several frames with a smaller one.
    interactions->MoveCharacterToSitPosition(*hips, *seat, 1);
    interactions->TweakingSkeleton(*hips, *seat, 1);
}

void Player::ForcedOutOfTheVehicle(engine::Vector3 offset, DrivableVehicle* vehicle) {
    (void)offset;
    // Detaching keeps the world position, so the body comes out where it sat; the offset passed in
    // is not applied.
    GetTransform().SetParent(nullptr, true);
    AnimationController* controller = animController.Get();
    if (controller != nullptr) {
        if (engine::Animator* animator = controller->MainAnimator.Get()) animator->Rebind();
    }
    if (vehicle != nullptr) vehicle->AnimateGetInOut = false;
    SetEnabled(true);
    if (controller != nullptr) {
        // Start and end are called back to back, so the controller goes through both ends of an
        // exit although no animation plays between them.
        controller->ExitAnimStart();
        controller->ExitAnimEnd();
    }
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                bool lookOnVehicleFirst, bool jumpInAir, bool revertYRotateOnFinish,
                                DrivableVehicle* vehicle) {
    (void)lookOnVehicleFirst;
    // A transformer leaves before anything is touched, so the vehicle's driver is not reset here
    // either.
    if (IsTransformer) return;
    // This component is off while the body sits and the jump's first step switches it off
    // again, so the jump runs on the interactions manager, which stays on for its whole length.
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance()) {
        interactions->StartRoutine(
            JumpOutRoutine(canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish));
    }
    // The driver is cleared even when there is no interactions manager to run the jump on.
    if (vehicle != nullptr) vehicle->ResetDriver();
}

engine::Routine Player::JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll,
                                       bool jumpInAir, bool revertYRotateOnFinish) {
    // As the body's own routines would, the jump ends with the body gone, put out of the scene
    // (knocked down) or brought back to life since it began.
    engine::Ref<Player> self(this);
    // A body revived during the jump has another life number, so a jump begun in the earlier life
    // stops at its next check instead of moving the new one.
    const int32_t startedIn = life;
    auto goesOn = [&] { return self && GetGameObject().ActiveInHierarchy() && life == startedIn; };

    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    // The seat tweak must end before the animator is switched on: while it runs, the manager's
    // LateUpdate switches the animator off and pulls the bones back to the seat.
    if (interactions != nullptr) interactions->StopTweakingSkeleton();
    AnimationController* controller = animController.Get();
    if (controller != nullptr) {
        controller->SetEnabled(true);
        controller->ExitAnimStart();
        if (engine::Animator* animator = controller->MainAnimator.Get()) animator->SetEnabled(true);
    }
    // Held as a reference that empties when the vehicle is destroyed, because the routine waits
    // twice below and the vehicle may be gone by then. It is tested again after the waits.
    engine::Ref<DrivableVehicle> vehicle(interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr);
    if (controller != nullptr && vehicle) {
        controller->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, jumpInAir);
    }
    co_await engine::WaitForFixedUpdate{};
    if (!goesOn()) co_return;

    if (DrivableVehicle* v = vehicle.Get()) {
        // A hero who has died by now is not moved to the landing point and stays where he is.
        if (engine::Transform* landing = v->VehiclePoints.JumpOutPosition.Get(); landing != nullptr && !Dead) {
            GetTransform().SetPosition(landing->Position());
        }
    }
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        cameras->SetCameraTarget(&GetGameObject());
    }
    co_await engine::WaitForSeconds{animationTimeLength};
    if (!goesOn()) co_return;

    // From here the jump undoes what getting in did: the body is detached, collides again, is
    // moved by physics and has its component on. Only after that may it be replaced by a ragdoll.
    GetTransform().SetParent(nullptr, true);
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    if (engine::Rigidbody* body = rigidbody.Get()) body->SetIsKinematic(false);
    SetEnabled(true);
    // The search includes inactive children, as the sensor's object may be switched off at this
    // point.
    if (CharacterSensor* sensor = GetGameObject().GetComponentInChildren<CharacterSensor>(true))
        sensor->GetGameObject().SetActive(true);
    // Read afresh, since the controller fetched at the start may have gone during the waits.
    controller = animController.Get();
    if (controller != nullptr) controller->ExitAnimEnd();
    if (isReplaceOnRagdoll) {
        // Killed at the wheel of a fast car, the hero is in two jumps, his own and his corpse's:
        // whichever ends first leaves a corpse.
        ReplaceOnRagdoll(canWakeUp && !Dead);
        // The hips belong to the ragdoll, so they can be asked for only after the replacement. If
        // there are none, the camera keeps its target and no push is given.
        engine::Transform* hips = GetRagdollHips();
        if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance(); hips != nullptr) {
            if (cameras != nullptr) cameras->SetCameraTarget(&hips->GetGameObject());
            if (auto* hipsBody = hips->GetGameObject().GetComponent<engine::Rigidbody>()) {
                engine::Rigidbody* vehicleBody = vehicle ? vehicle->MainRigidbody() : nullptr;
                const engine::Vector3 carried = vehicleBody != nullptr ? vehicleBody->Velocity() : engine::Vector3(0);
                // The ragdoll leaves with three times the vehicle's velocity and a small lift: at
                // 10 m/s along z the hips gain (0, 0.2, 30). VelocityChange ignores mass. If the
                // vehicle has gone, just the lift of 0.2 remains.
                hipsBody->AddForce(carried * 3.0f + engine::Vector3(0, 1, 0) * 0.2f, engine::ForceMode::VelocityChange);
            }
        }
    }
    if (revertYRotateOnFinish) {
        engine::Transform& t = GetTransform();
        // Turns the body about to face the other way. The camera line after it reads Forward again
        // and so gets the new direction, which is why the order matters.
        t.SetRotation(engine::LookRotation(-t.Forward()));
        if (engine::Transform* camera = cam.Get()) camera->SetRotation(engine::LookRotation(t.Forward()));
    }
    ResetRotation();
}

// Getting in takes a driver hit box from the pools, hangs it on the vehicle and links its damage
// to it; getting out returns the box and uses neither the vehicle nor the delay.
void Player::ProceedDriverStatus(DrivableVehicle* vehicle, bool isGettingIn, float delayedActivateTime) {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (!isGettingIn) {
        if (engine::GameObject* box = initiatedDriverStatusGO.Get(); box != nullptr && pools != nullptr) {
            // The fields are not cleared here: the event added when the box was taken does that as
            // it goes back.
            pools->ReturnToPool(box);
        }
        return;
    }
    if (vehicle == nullptr || pools == nullptr || !DriverStatusPrefab.IsSet()) return;
    engine::GameObject& box = pools->GetFromPool(DriverStatusPrefab);
    engine::Ref<Player> self(this);
    // Runs whoever returns the box, so the player does not go on holding one that is back in the
    // pools. The reference to the player is checked because he may be destroyed before the box is.
    pools->AddBeforeReturnEvent(&box, core::PoolEvent([self](engine::GameObject&) {
        if (Player* body = self.Get()) {
            body->driverStatusDamageSubscription = engine::Subscription();
            body->InitiatedDriverStatus.Reset();
            body->initiatedDriverStatusGO.Reset();
            body->driverStatusToActivate.Reset();
        }
    }));
    // Parented without keeping the world pose, then given a local one, so the offsets from the
    // vehicle's data count from the vehicle. Without data the box sits unturned at its origin.
    box.GetTransform().SetParent(&vehicle->GetTransform(), false);
    if (const vehicles::VehicleSpecific* data = vehicle->VehicleSpecificData()) {
        box.GetTransform().SetLocalPosition(data->PlayerDriverStatusPosition);
        box.GetTransform().SetLocalEulerAngles(data->PlayerDriverStatusRotation);
    } else {
        box.GetTransform().SetLocalPosition({0, 0, 0});
        box.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    }
    initiatedDriverStatusGO.Reset(&box);
    city::DriverStatus* status = box.GetComponent<city::DriverStatus>();
    InitiatedDriverStatus.Reset(status);
    if (status == nullptr) return;
    engine::Ref<DrivableVehicle> owner(vehicle);
    // The handler holds a checked reference rather than the raw pointer, as damage may still
    // arrive after the vehicle is destroyed.
    driverStatusDamageSubscription = status->DamageEvent.Join([owner](float damage, HitEntity* attacker) {
        if (DrivableVehicle* v = owner.Get()) v->OnDriverStatusDamageEvent(damage, attacker);
    });
    status->Init(GetGameObject(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver.Reset(status);
    // With a delay the finished box is switched off and woken later by name.
    // InteractionWithVehicle asks for this on a motorcycle that has a dummy driver, for the length
    // of the get-in animation; the other entries pass 0 and the box works at once.
    if (delayedActivateTime > 0) {
        box.SetActive(false);
        driverStatusToActivate.Reset(&box);
        Invoke("DelayedDriverStatusActivator", delayedActivateTime);
    }
}

void Player::DelayedDriverStatusActivator() {
    // A box destroyed or back in the pools since is left alone.
    engine::GameObject* box = driverStatusToActivate.Get();
    driverStatusToActivate.Reset();
    if (box != nullptr && box == initiatedDriverStatusGO.Get()) box->SetActive(true);
}

// One step of the walk to the door. It fills move with a flat direction of length 1, or zero to
// stand still, and ends the walk on arrival, on timeout, on the player's own input or when the
// vehicle is too far off or gone.
void Player::MoveToCarStep(float dt) {
    PlayerInteractionsManager* interactions = playerInteractionsManager.Get();
    DrivableVehicle* vehicle = interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr;
    engine::NavMeshAgent* a = agent.Get();
    // Ending the walk leaves MoveToCarTimer alone, so GetInOutVehicle can still tell a timeout
    // from an arrival.
    auto stop = [&] {
        if (a != nullptr) a->SetEnabled(false);
        MoveToCar = false;
    };
    MoveToCarTimer += dt;
    move = {0, 0, 0};
    // A vehicle can be found only through the manager, so past this test interactions is not null
    // either.
    if (vehicle == nullptr) {
        stop();
        return;
    }
    engine::Rigidbody* vehicleBody = vehicle->MainRigidbody();
    const float vehicleSpeed = vehicleBody != nullptr ? engine::Magnitude(vehicleBody->Velocity()) : 0.0f;
    // While the vehicle moves faster than the limit the timer is held at zero, so the timeout
    // measures time spent near a slow or standing vehicle and nobody is put into one racing past.
    if (vehicleSpeed > BlocketMoveToCarSpeed) {
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && interactions->IsAbleToInteractWithVehicle()) {
        stop();
        interactions->InteractionWithVehicle();
        return;
    }
    const engine::Vector3 at = GetTransform().Position();
    if (engine::Distance(at, vehicle->GetTransform().Position()) > RangeToStop) {
        stop();
        return;
    }
    // The player's own steering breaks the walk off, and the obstacles placed for it are taken
    // away with it.
    if (inputs.moveInput.x != 0 || inputs.moveInput.y != 0) {
        stop();
        interactions->RemoveObstacles();
        return;
    }
    if (a == nullptr) return;
    engine::Transform* door = CarToMove.Get();
    if (door == nullptr) {
        stop();
        return;
    }
    if (!a->Enabled()) a->SetEnabled(true);
    // The door moves along with its vehicle. A new destination is set only once it has shifted by
    // more than 0.01, which spares a new path on the steps where it has not.
    if (engine::Distance(a->Destination(), door->Position()) > 0.01f) a->SetDestination(door->Position());
    engine::Vector3 unused{0, 0, 0};
    // DistanceForDoor is compared with a squared distance, so a value of 4 would mean two units
    // from the door.
    if (engine::SqrMagnitude(door->Position() - at) <= DistanceForDoor && interactions->IsAbleToInteractWithVehicle() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, &GetTransform(), unused, true)) {
        stop();
        interactions->InteractionWithVehicle();
        return;
    }
    // The steering target can coincide with the body, and normalizing a zero vector would divide
    // by zero, so tiny vectors count as no direction. Height is dropped: x and z go through the
    // filter as a pair. A filtered (0.3, 0.4) has length 0.5 and becomes a move of (0.6, 0, 0.8).
    engine::Vector3 toward = a->SteeringTarget() - at;
    toward = engine::SqrMagnitude(toward) > 1e-10f ? engine::Normalize(toward) : engine::Vector3(0);
    velocityFilter.AddSample({toward.x, toward.z});
    const engine::Vector2 smoothed = velocityFilter.GetValue();
    const engine::Vector3 steer{smoothed.x, 0, smoothed.y};
    move = engine::Magnitude(steer) > 0.00001f ? engine::Normalize(steer) : engine::Vector3(0);
}

// The shift is skipped altogether for an inactive body.
void Player::ApplyOffset(engine::Vector3 offset) {
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(ApplyOffsetAtEndOfFrame(offset));
}

engine::Routine Player::ApplyOffsetAtEndOfFrame(engine::Vector3 offset) {
    co_await engine::WaitForEndOfFrame{};
    // The position is read after the wait, so the offset is added to wherever the frame's own
    // movement left the body.
    GetTransform().SetPosition(GetTransform().Position() + offset);
}

// The index alone picks the vehicle. It is noted twice: as the one to enter next and as the
// summoned one, so that RemoveVehicle can later tell it from another the player has taken since.
void Player::SpawnVehicle(int i, vehicles::VehicleType vehicle) {
    (void)vehicle;
    items_shop::GarageManager* garage = items_shop::GarageManager::Instance();
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    engine::GameObject* spawned = garage != nullptr ? garage->SpawnVehicle(i) : nullptr;
    auto* drivable = spawned != nullptr ? spawned->GetComponent<DrivableVehicle>() : nullptr;
    if (drivable == nullptr || interactions == nullptr) return;
    interactions->LastDrivableVehicle.Reset(drivable);
    spawnedVehicle.Reset(drivable);
    drivable->GetTransform().SetPosition(GetTransform().Position() + drivable->GetTransform().Right() * 4.0f);
    Invoke("JoinVehicle", 0.05f);
    // The old countdown goes first. After a summon at 0 s and another at 50 s, the first one would
    // otherwise remove the second vehicle after 10 s instead of 60.
    CancelInvoke("RemoveVehicle");
    Invoke("RemoveVehicle", 60);
}

void Player::JoinVehicle() {
    if (PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance())
        interactions->GetIntoVehicle(true);
}

void Player::RemoveVehicle() {
    PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    DrivableVehicle* vehicle = spawnedVehicle.Get();
    if (vehicle == nullptr || interactions == nullptr) return;
    // Only out of the summoned vehicle, not out of another one taken since.
    if (interactions->LastDrivableVehicle.Get() == vehicle) interactions->GetOutFromVehicle(false);
    // A tank is destroyed after 1 s without DeInit; other vehicles are shut down first and
    // destroyed 5 s later.
    if (vehicle->GetVehicleType() == vehicles::VehicleType::Tank) {
        Invoke("DestroyVehicle", 1);
    } else {
        vehicle->DeInit();
        Invoke("DestroyVehicle", 5);
    }
}

void Player::DestroyVehicle() {
    if (DrivableVehicle* vehicle = spawnedVehicle.Get()) vehicle->DestroyVehicle();
    spawnedVehicle.Reset();
}

// Caps the height at 10 and leaves x and z alone: 35 becomes 10, while 7 stays 7.
void Player::SetPosOutCopter() {
    engine::Transform& t = GetTransform();
    const engine::Vector3 at = t.Position();
    if (at.y > 10) t.SetPosition({at.x, 10, at.z});
}

}  // namespace game::player
