/*
 * Drives a fighting NPC's body from the input handed to Move. Move works on a copy of the body's
 * velocity, turns the input into forward, strafe and turn amounts, rotates and grounds the body,
 * feeds the animator and writes the velocity back. The animator callbacks use the ground state and
 * look point that Move left behind. Init must supply the references before Move has any effect,
 * and DeInit drops them; the get-out animation and the smash have fallbacks and work without them.
 */
#include "city/combat_ai/smart_humanoid_animation_controller.h"

#include <algorithm>
#include <cmath>

#include "city/npc/base_npc.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/world/target_manager.h"

namespace game::city {

namespace {
int32_t Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}

bool IsRobot(const engine::Transform& t) {
    return t.GetGameObject().CompareTag("Robot");
}
}  // namespace

// The parameter names are hashed once here, so the per-frame animator calls pass integers instead
// of strings.
SmartHumanoidAnimationController::SmartHumanoidAnimationController(engine::GameObject& owner)
    : Behaviour(owner),
      forwardHash(Hash("Forward")),
      turnHash(Hash("Turn")),
      onGroundHash(Hash("OnGround")),
      strafeHash(Hash("Strafe")),
      strafeDirHash(Hash("StrafeDir")),
      isMovingHash(Hash("IsMoving")),
      doMeleeHash(Hash("DoMelee")),
      meleeHash(Hash("Melee")),
      meleeWeaponTypeHash(Hash("MeleeWeaponType")),
      doSmashHash(Hash("DoSmash")),
      rangedWeaponTypeHash(Hash("RangedWeaponType")),
      rangedWeaponShootHash(Hash("RangedWeaponShoot")),
      rangedWeaponRechargeHash(Hash("RangedWeaponRecharge")),
      forceGetHash(Hash("ForceGet")),
      startInCarHash(Hash("StartInCar")),
      deadInCarHash(Hash("DeadInCar")),
      vehicleTypeHash(Hash("VehicleType")) {
    // Room for as many hits as one ground cast can return, so refilling the list does not
    // allocate.
    groundHits.reserve(currentHits.size());
    // The callbacks are private and bound by name, so these strings are the only tie to the
    // methods.
    SetMethod("OnAnimatorMove", [this] { OnAnimatorMove(); });
    SetMethod("OnAnimatorIK", [this] { OnAnimatorIK(); });
}

// ---- Life cycle ----

void SmartHumanoidAnimationController::Init(BaseNPC& controlledNPC) {
    controlledAnimator = controlledNPC.NPCAnimator;
    rbody = controlledNPC.NPCRigidbody;
    // Cleared first, so an NPC without a root model does not keep the collider of the one before
    // it.
    mainCollider.Reset();
    if (engine::Transform* model = controlledNPC.RootModel.Get()) {
        mainCollider.Reset(model->GetGameObject().GetComponent<engine::Collider>());
    }
    rootTransform.Reset(&controlledNPC.GetTransform());
}

void SmartHumanoidAnimationController::DeInit() {
    // The body's settings are restored before the links are reset, because the calls go through
    // those links. The default material replaces whichever friction SetFriction chose last.
    if (engine::Rigidbody* body = rbody.Get()) body->SetUseGravity(true);
    if (engine::Animator* animator = controlledAnimator.Get()) animator->applyRootMotion = true;
    if (engine::Collider* collider = mainCollider.Get()) collider->SetMaterial(engine::PhysicMaterial{});
    controlledAnimator.Reset();
    rbody.Reset();
    mainCollider.Reset();
    rootTransform.Reset();
}

// ---- Frame step ----

void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator || !rbody || !rootTransform) return;
    input = newInput;
    lookPos = input.LookPos;
    // The steps below change this copy, and the last line writes it back; a velocity set directly
    // on the body in between would be lost.
    velocity = rbody->Velocity();
    // The order matters: turning needs the converted amounts, friction and velocity need this
    // frame's ground state, and the animator needs the results of them all.
    ConvertInput();
    TurnTowardsLookPos();
    ApplyExtraTurnRotation();
    CheckGround();
    SetFriction();
    HandleVelocity();
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertInput() {
    const engine::Vector3 local = rootTransform->InverseTransformDirection(input.CamMove);
    // The angle to the wanted direction in radians, in the body's own space: straight ahead gives
    // 0, a local x of 1 with z of 0 gives about 1.57, and no input gives 0.
    turnAmount = std::atan2(local.x, local.z);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // While aiming, the raw input replaces the body-relative amounts, but the turn amount still
    // comes from CamMove.
    if (input.AttackState != nullptr && input.AttackState->Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

void SmartHumanoidAnimationController::TurnTowardsLookPos() {
    if (std::fabs(forwardAmount) >= 0.01f) return;
    const engine::Transform& t = *rootTransform;
    const engine::Vector3 local = t.InverseTransformDirection(input.LookPos - t.Position());
    const float angle = std::atan2(local.x, local.z) * 57.29578f;
    // With the default values, a look point 120 degrees to the side adds 120 * 2 * 0.001 = 0.24 to
    // the turn, while one at 90 degrees is under the threshold and adds nothing.
    if (std::fabs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * 0.001f;
}

void SmartHumanoidAnimationController::ApplyExtraTurnRotation() {
    // A forward amount of 0.5 gives 270 with the default speeds; the clamp makes a backward move
    // turn at the stationary speed.
    const float turnSpeed = engine::Lerp(StationaryTurnSpeed, MovingTurnSpeed, std::clamp(forwardAmount, 0.0f, 1.0f));
    rootTransform->Rotate({0, engine::Time::DeltaTime() * turnAmount * turnSpeed, 0});
    rbody->SetRotation(rootTransform->Rotation());
}

void SmartHumanoidAnimationController::CheckGround() {
    engine::Transform& t = *rootTransform;
    // Starting 0.1 above the position lets the ray meet ground that is level with it; of its 0.5
    // length, 0.4 reaches below.
    const engine::Vector3 origin = t.Position() + engine::Vector3(0, 0.1f, 0);
    const int count = engine::Physics::RaycastNonAlloc(origin, {0, -1, 0}, currentHits, 0.5f, GroundLayerMask,
                                                       engine::QueryTriggerInteraction::Collide);
    // Only the first count entries belong to this cast; the rest are left from earlier ones. The
    // hits come in no promised order, so they are sorted to let the nearest solid one win.
    groundHits.assign(currentHits.begin(), currentHits.begin() + count);
    std::sort(groundHits.begin(), groundHits.end(), rayHitComparer);

    const bool wasOnGround = onGround;
    // A body thrown upwards keeps what it knew until it falls back.
    if (velocity.y < 2.5f) {
        onGround = false;
        for (const engine::RaycastHit& hit : groundHits) {
            if (hit.collider == nullptr || hit.collider->IsTrigger()) continue;
            onGround = true;
            // The body is drawn to the ground only when it is not rising and nothing stands within
            // 0.4 ahead. One step covers at most dt * GroundStickyEffect, so 0.02 at a frame time
            // of 0.02 and the default effect.
            if (velocity.y <= 0 && !engine::Physics::Raycast(t.Position(), t.Forward(), 0.4f, GroundLayerMask)) {
                const float dt = engine::Time::DeltaTime();
                rbody->SetPosition(engine::MoveTowards(rbody->Position(), hit.point, dt * GroundStickyEffect));
                // Keeps the heading and drops any tilt the body picked up.
                rbody->SetRotation(engine::Euler(0, engine::EulerAngles(rbody->Rotation()).y, 0));
            }
            break;
        }
        // Set once: switching gravity rebuilds the body in the physics world, so switching it off
        // and on again every frame would rebuild every standing fighter each frame.
        rbody->SetUseGravity(!onGround);
    }
    // Raised only in the frame that goes from air to ground. The velocity copy still holds the
    // falling speed here, since HandleVelocity zeroes it later.
    if (!wasOnGround && onGround && !OnFallImpactCallback.Empty()) OnFallImpactCallback.Invoke(std::fabs(velocity.y));
}

void SmartHumanoidAnimationController::SetFriction() {
    engine::Collider* collider = mainCollider.Get();
    if (collider == nullptr) return;
    const bool moving = glm::length(input.CamMove) >= engine::Epsilon;
    // No friction in the air or on the move, so contacts do not brake the body; high friction at a
    // standstill keeps it from sliding.
    collider->SetMaterial(!onGround || moving ? ZeroFrictionMaterial : HighFrictionMaterial);
}

void SmartHumanoidAnimationController::HandleVelocity() {
    if (onGround) {
        velocity.y = 0;
        // Without input the body stops dead; with input the horizontal velocity is left as it is,
        // since OnAnimatorMove sets it from the root motion.
        if (glm::length(input.CamMove) < engine::Epsilon) {
            velocity.x = 0;
            velocity.z = 0;
        }
        return;
    }
    // With a frame time of 0.02 and AirControl 2 this is 0.04, so a frame closes 4 % of the gap to
    // the wanted air velocity. The clamp stops a long frame from overshooting it.
    const float t = std::clamp(engine::Time::DeltaTime() * AirControl, 0.0f, 1.0f);
    velocity.x = engine::Lerp(velocity.x, input.CamMove.x * AirSpeed, t);
    velocity.z = engine::Lerp(velocity.z, input.CamMove.z * AirSpeed, t);
    rbody->SetUseGravity(true);
    // The engine's own gravity counts as one, so only the remainder is added: a multiplier of 2
    // adds the gravity vector once more as a force.
    rbody->AddForce(engine::Physics::Gravity() * (GravityMultiplier - 1));
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    engine::Animator& animator = *controlledAnimator;
    // Default values for a frame without an attack state, so the code below needs no null checks.
    const player::AttackState none;
    const player::AttackState& attack = input.AttackState != nullptr ? *input.AttackState : none;
    const float dt = engine::Time::DeltaTime();

    // In the air root motion is off, and the velocity from HandleVelocity carries the body.
    animator.applyRootMotion = onGround;
    animator.SetBool(strafeHash, attack.Aim);
    animator.SetFloat(strafeDirHash, strafeAmount);
    animator.SetFloat(forwardHash, forwardAmount, 0.1f, dt);
    animator.SetBool(isMovingHash, std::fabs(strafeAmount) >= 0.1f || forwardAmount > 0.1f || forwardAmount < -0.1f);
    if (!attack.Aim) animator.SetFloat(turnHash, turnAmount, 0.1f, dt);
    animator.SetBool(onGroundHash, onGround);
    animator.speed = AnimSpeedMultiplier;

    const bool robot = IsRobot(*rootTransform);
    // The melee flags are lowered on each call and raised again below only while a melee attack is
    // wanted, so an ended attack does not linger.
    animator.SetBool(doMeleeHash, false);
    if (robot) animator.SetBool(doSmashHash, false);
    if (attack.MeleeAttackState == combat::MeleeAttackState::None) {
        animator.SetInteger(rangedWeaponTypeHash, static_cast<int>(attack.RangedWeaponType));
        animator.SetBool(rangedWeaponShootHash, attack.RangedAttackState == combat::RangedAttackState::Idle ||
                                                    attack.RangedAttackState == combat::RangedAttackState::Shoot);
        animator.SetBool(rangedWeaponRechargeHash, attack.RangedAttackState == combat::RangedAttackState::Recharge);
        return;
    }
    animator.SetBool(doMeleeHash, true);
    // The smash takes the place of the ordinary strike, and returning here leaves the melee
    // numbers at their earlier values.
    if (robot && SmashPrefab.IsSet() && !HasRobotInFront()) {
        animator.SetBool(doSmashHash, true);
        return;
    }
    animator.SetInteger(meleeHash, static_cast<int>(attack.MeleeAttackState));
    animator.SetInteger(meleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
}

// ---- Animator callbacks ----

void SmartHumanoidAnimationController::OnAnimatorMove() {
    engine::Animator* animator = controlledAnimator.Get();
    engine::Rigidbody* body = rbody.Get();
    if (animator == nullptr || body == nullptr) {
        // Not fighting: the body's own animator moves it as if nobody handled its root motion.
        engine::Animator* own = GetGameObject().GetComponent<engine::Animator>();
        if (own != nullptr && own->applyRootMotion) own->ApplyBuiltinRootMotion();
        return;
    }
    body->SetRotation(animator->RootRotation());
    const float dt = engine::Time::DeltaTime();
    // Root motion arrives as a distance per frame and is turned into a velocity: 0.1 in 0.02
    // seconds gives 5 at a multiplier of 1. A frame time of zero, as in a paused game, would
    // divide by zero. In the air the velocity is left alone.
    if (onGround && dt > 0) {
        const engine::Vector3 delta = animator->DeltaPosition();
        body->SetVelocity({delta.x * MoveSpeedMultiplier / dt, 0, delta.z * MoveSpeedMultiplier / dt});
    }
}

void SmartHumanoidAnimationController::OnAnimatorIK() {
    engine::Animator* animator = controlledAnimator.Get();
    if (animator == nullptr) return;
    const player::LookAtWeights& w = LookAtWeights;
    animator->SetLookAtWeight(w.weight, w.bodyWeight, w.headWeight, w.eyesWeight, w.clampWeight);
    // A look target overrides the point given to Move, and its position stays in lookPos until the
    // next Move.
    if (const engine::Transform* target = lookTarget.Get()) lookPos = target->Position();
    animator->SetLookAtPosition(lookPos);
}

// ---- Vehicles, smash ----

engine::Animator* SmartHumanoidAnimationController::AnyAnimator() const {
    // The animator taken in Init goes before the body's own; one that is not yet initialised
    // counts as none, so callers have a single null check.
    engine::Animator* animator = controlledAnimator ? controlledAnimator.Get() : NPCAnimator.Get();
    return animator != nullptr && animator->IsInitialized() ? animator : nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    const engine::Animator* animator = AnyAnimator();
    return animator != nullptr && animator->GetBool(forceGetHash);
}

void SmartHumanoidAnimationController::StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead) {
    engine::Animator* animator = AnyAnimator();
    if (animator == nullptr) return;
    animator->SetInteger(vehicleTypeHash, static_cast<int>(vehicleType));
    animator->SetBool(forceGetHash, force);
    animator->SetBool(deadInCarHash, driverDead);
    // The trigger comes last, so the transition it starts already sees the vehicle kind and both
    // flags.
    animator->SetTrigger(startInCarHash);
}

void SmartHumanoidAnimationController::Smash(player::HitEntity* owner,
                                             const std::vector<engine::GameObject*>& ignored) {
    if (!SmashPrefab.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error("SmartHumanoidAnimationController: no pool manager for the smash");
        return;
    }
    // Without an Init the component's own transform gives the place and heading.
    const engine::Transform& t = rootTransform ? *rootTransform : GetTransform();
    engine::GameObject& smash = pools->GetFromPool(SmashPrefab, t.Position() + t.Forward(), t.Rotation());
    auto* explosion = smash.GetComponent<core::Explosion>();
    if (explosion == nullptr) {
        engine::Log::Error("SmartHumanoidAnimationController: '" + SmashPrefab.name + "' has no explosion");
        return;
    }
    // The explosion's own damage and range are passed back to it, so only the owner and the
    // ignored objects come from the caller.
    explosion->Init(owner, explosion->MaxDamage, explosion->ExplosionRange, ignored);
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const player::TargetManager* targets = player::TargetManager::Instance();
    if (targets == nullptr) return false;
    const engine::Transform& t = rootTransform ? *rootTransform : GetTransform();
    engine::RaycastHit hit;
    // Only the nearest hit counts, so a wall on the mask hides a robot behind it.
    if (!engine::Physics::Raycast(t.Position() + engine::Vector3(0, 3, 0), t.Forward(), hit, 5,
                                  targets->ShootingLayerMask)) {
        return false;
    }
    if (hit.collider == nullptr) return false;
    const engine::GameObject& object = hit.collider->GetGameObject();
    return object.CompareTag("Player") || object.CompareTag("Robot");
}

}  // namespace game::city
