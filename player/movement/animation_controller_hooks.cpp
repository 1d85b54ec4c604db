// The attack, skill and vehicle halves of the animation controller: the attack record turned
// into melee, smash and ranged parameters, the clip events of attack and skill animations, and
// the get-in and get-out animations of vehicles.
#include <vector>

#include "camera_controls/camera/camera_manager.h"
#include "combat/skills/player_skill_controller.h"
#include "core/audio/audio_manager.h"
#include "core/pools/pool_manager.h"
#include "core/pools/pool_names.h"
#include "core/world/explosion.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/time/time.h"
#include "player/body/attack_state.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/world/target_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

namespace {
// Turns attacks, skills and vehicle use into animator parameters, and answers animation events
// with effects. The attack record from the input picks between melee, smash and the ranged states
// on each write, while the event methods play sounds, shake the camera, spawn effects and switch
// the weapon's collider. Leaving a vehicle or starting inside one raises a shared flag and
// schedules the end step, which hands control back to the player and lowers the flag again.
void SetCrosshairHidden(bool hidden) {
    if (TargetManager* targets = TargetManager::Instance()) targets->HideCrosshair = hidden;
}

}  // namespace

void AnimationController::WriteAttackParameters(engine::Animator& animator) {
    // Cleared on every call, even without an attack record, so a smash is requested only while the
    // branch below keeps setting it.
    animator.SetBool(hashDoSmash, false);
    useIKLook = true;
    const AttackState* attack = input.AttackState;
    if (attack == nullptr) return;
    if (attack->MeleeAttackState == combat::MeleeAttackState::None) {
        // The first call after a melee attack clears the animator flag, and the crosshair comes
        // back on the next call.
        if (meleePerformed) {
            animator.SetBool(hashDoMelee, false);
            meleePerformed = false;
        } else {
            SetCrosshairHidden(false);
        }
    } else {
        // The smash is for empty space: it needs a prefab and no target within reach. Without a
        // prefab the ray is not cast at all, as the first condition settles it.
        if (!SmashPrefab.IsSet() || HasRobotInFront()) {
            meleePerformed = true;
            animator.SetBool(hashDoMelee, true);
            animator.SetFloat(hashMeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
            animator.SetInteger(hashMelee, static_cast<int>(attack->MeleeAttackState));
            animator.SetInteger(hashMeleeWeaponType, static_cast<int>(attack->MeleeWeaponType));
        } else {
            // Turns the look IK off for the smash; the next call turns it on again at the top.
            useIKLook = false;
            animator.SetBool(hashDoMelee, false);
            animator.SetBool(hashDoSmash, true);
        }
        SetCrosshairHidden(true);
    }

    const int type = static_cast<int>(attack->RangedWeaponType);
    switch (attack->RangedAttackState) {
        // Idle leaves the shoot flag as the previous state set it, while the other cases write all
        // three values.
        case combat::RangedAttackState::Idle:
            animator.SetInteger(hashRangedWeaponType, type);
            animator.SetBool(hashRangedWeaponRecharge, false);
            break;
        case combat::RangedAttackState::Shoot:
            animator.SetBool(hashRangedWeaponShoot, true);
            animator.SetInteger(hashRangedWeaponType, type);
            animator.SetBool(hashRangedWeaponRecharge, false);
            break;
        case combat::RangedAttackState::Recharge:
            animator.SetBool(hashRangedWeaponShoot, false);
            animator.SetInteger(hashRangedWeaponType, type);
            animator.SetBool(hashRangedWeaponRecharge, true);
            break;
        case combat::RangedAttackState::None:
        // Aiming at a friend is shown like no attack at all, so no shooting animation plays.
        case combat::RangedAttackState::ShootInFriendly:
            animator.SetBool(hashRangedWeaponShoot, false);
            animator.SetInteger(hashRangedWeaponType, type);
            animator.SetBool(hashRangedWeaponRecharge, false);
            break;
    }
}

bool AnimationController::HasRobotInFront() const {
    const engine::Transform& t = GetTransform();
    const Player* body = player.Get();
    // Only the length of the offset is used, as a height: an offset of (3, 4, 0) raises the ray's
    // start by 5.
    const float raise = body != nullptr ? engine::Magnitude(body->NPCShootVectorOffset()) : 0.0f;
    const TargetManager* targets = TargetManager::Instance();
    const int32_t mask = targets != nullptr ? targets->ShootingLayerMask : engine::Physics::DefaultRaycastLayers;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(t.Position() + engine::Vector3(0, raise, 0), t.Forward(), hit, 4, mask)) return false;
    const engine::GameObject& struck = hit.collider->GetGameObject();
    // Only the nearest hit within 4 units counts, so a wall in front of a robot gives false. Other
    // players count as targets too.
    return struck.CompareTag("Player") || struck.CompareTag("Robot");
}

void AnimationController::Smash() {
    if (!SmashPrefab.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    const engine::Transform& t = GetTransform();
    // The offset runs along the character's own axes, so a z of 2 lands 2 units ahead whichever
    // way it faces.
    const engine::Vector3 at =
        t.Position() + t.Right() * SmashOffset.x + t.Up() * SmashOffset.y + t.Forward() * SmashOffset.z;
    engine::GameObject& blast = pools->GetFromPool(SmashPrefab, at, engine::Quaternion(1, 0, 0, 0));
    // A pooled object without an explosion component is still placed, just not initialised.
    if (auto* explosion = blast.GetComponent<core::Explosion>()) {
        explosion->Init(GetGameObject().GetComponent<Human>(), std::vector<engine::GameObject*>{&GetGameObject()});
    }
}

void AnimationController::AttackStart() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("AXE_Sound_Effect", 0.6f);
}

void AnimationController::AttackStartStepThree() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("SwordStepThree", 0.7f);
}

namespace {
// Shared by the shake events below, which differ only in their numbers. Without a camera manager
// the event passes silently.
void ShakeCamera(float duration, float strength, float fadeIn, float fadeOut, float speed) {
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance())
        cameras->ShakeCamera(duration, strength, fadeIn, fadeOut, speed);
}
}  // namespace

void AnimationController::StartShakeCamSkill1() {
    ShakeCamera(1, 7.5f, 0, 0.5f, 2);
}

void AnimationController::StartShakeCamSkill2() {
    ShakeCamera(1, 7.5f, 0, 0.5f, 3);
}

// By far the longest shake, at 8. EndShakeCamSkill3 exists to cut it short when the skill ends
// sooner.
void AnimationController::StartShakeCamSkill3() {
    ShakeCamera(8, 1, 0.5f, 0.5f, 5);
}

void AnimationController::StartShakeCamSkill4() {
    ShakeCamera(1.35f, 5, 0.25f, 0.5f, 3);
}

void AnimationController::StartShakeCamSkill5() {
    ShakeCamera(3, 2, 0.25f, 0.5f, 3);
}

void AnimationController::StartShakeCamLight() {
    ShakeCamera(0.2f, 1, 0, 0.5f, 1);
}

void AnimationController::EndShakeCamSkill3() {
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance())
        cameras->StopShakeCamera();
}

void AnimationController::StartSlowMotion() {
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance())
        cameras->DoSlowMotion(0.2f, 0.1f, 0.1f);
}

void AnimationController::VFXSwordHitGround() {
    const combat::PlayerSkillController* skills = playerSkill.Get();
    const engine::Transform* point = skills != nullptr ? skills->WeaponPos() : nullptr;
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kToiletNodePool);
    // Needs both the weapon point and the pool; if either is absent the hit simply shows no
    // effect.
    if (point == nullptr || pool == nullptr) return;
    pool->Spawn("Eff_Burst_3", point->Position() + engine::Vector3(0, 0.1f, 0), engine::Quaternion(1, 0, 0, 0));
}

// Switches the box collider on the weapon point's own object. The collider keeps its state between
// calls, so each enabling event needs a matching disabling one, or the weapon goes on colliding
// after the skill.
void AnimationController::SetSkillCollision(bool enabled) {
    const combat::PlayerSkillController* skills = playerSkill.Get();
    engine::Transform* point = skills != nullptr ? skills->WeaponPos() : nullptr;
    if (point == nullptr) return;
    if (auto* box = point->GetGameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

// ---- Vehicles ----

float AnimationController::ExitDelay() const {
    const engine::Animator* animator = MainAnimator.Get();
    const float clip = animator != nullptr ? animator->GetCurrentClipLength(0) : 0.0f;
    // Scales the length of the clip playing on layer 0 at the time of the call: 1.5 seconds with a
    // multiplier of 0.8 gives 1.2. With no animator or clip it falls back to one frame, so the end
    // step still follows.
    return clip > 0 ? clip * ExitTimeMultipler : engine::Time::DeltaTime();
}

void AnimationController::GetInOutVehicle(vehicles::VehicleType vehicleType, bool getIn, bool force, bool fromLeftSide,
                                          bool jump, bool jumpInAir) {
    engine::Animator* animator = MainAnimator.Get();
    if (animator == nullptr) return;
    // The parameters are written before the trigger, so that a transition fired by it can already
    // choose by vehicle, side and kind of exit.
    animator->SetInteger(hashVehicleType, static_cast<int>(vehicleType));
    animator->SetBool(hashCharacterLeftFromVehicle, fromLeftSide);
    animator->SetBool(hashJumpOut, jump);
    if (getIn) {
        animator->SetTrigger(hashGetIn);
        animator->SetBool(hashForceGet, force);
    } else {
        animator->SetTrigger(hashGetOut);
        // A jump out leaves the force flag at its earlier value. If the jump happens in the air,
        // the ground flag is cleared as well.
        if (!jump) animator->SetBool(hashForceGet, force);
        if (jump && jumpInAir) animator->SetBool(hashOnGround, false);
    }
    const float delay = ExitDelay();
    // Only getting out needs the end step. With an inactive animator object nothing is scheduled
    // and the flag is not raised, so ExitAnimEnd has nothing to finish.
    if (!getIn && animator->GetGameObject().ActiveInHierarchy()) {
        isGetinOutState = true;
        // The method is found by its name as a string, so renaming it means changing this and the
        // other Invoke calls too.
        Invoke("ExitAnimEnd", delay);
    }
}

// Sets only the vehicle type and the trigger; side, force and jump keep their earlier values, and
// no end step is scheduled.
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
    // Raised before scheduling, because ExitAnimEnd ignores any call made while the flag is down.
    isGetinOutState = true;
    Invoke("ExitAnimEnd", ExitDelay());
}

void AnimationController::ExitAnimStart() {
    // Does nothing when an exit is already running, including one begun by GetInOutVehicle or
    // StartInCar.
    if (isGetinOutState) return;
    if (Player* body = GetGameObject().GetComponent<Player>()) body->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    Player* body = player.Get();
    // Both a clip event and a delayed call may arrive for the same exit. The first one lowers the
    // flag, so a later one changes nothing.
    if (!isGetinOutState || body == nullptr) return;
    body->SetEnabled(true);
    if (engine::Collider* collider = body->collider.Get()) collider->SetEnabled(true);
    body->ShowWeapon();
    // Detaches the player from whatever it was seated under and puts it directly below the root,
    // keeping its place in the world. A transformer keeps its present parent.
    if (!body->IsTransformer) {
        engine::Transform& root = GetTransform().Root();
        engine::Transform& own = body->GetTransform();
        // A player that is itself the root gets no parent, since a transform cannot be its own
        // parent.
        own.SetParent(&root == &own ? nullptr : &root, true);
    }
    body->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::ExitAnimEndDelay(float seconds) {
    Invoke("ExitAnimEnd", seconds);
}

// The flag is inverted: true hides the object and false shows it again. A null object is allowed
// and ignored.
void AnimationController::NotAnimatedGetInOutVehicle(bool on, engine::GameObject* objectToHide) {
    if (objectToHide != nullptr) objectToHide->SetActive(!on);
}

}  // namespace game::player
