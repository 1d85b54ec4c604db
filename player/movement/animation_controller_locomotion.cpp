// Ground locomotion of the animation controller: turning the move input into amounts, turning
// the body, the capsule, the ground check, friction, the jump and the air motion.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/attack_state.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/surface_sensor.h"

namespace game::player {

namespace {

// Only the turn about the vertical axis.
engine::Quaternion YawOnly(engine::Quaternion rotation) {
    return engine::Euler(0, engine::EulerAngles(rotation).y, 0);
}

}  // namespace

// During a skill or melee hit the three amounts become 0, but input.camMove stays as it is, so
// SetFriction and HandleGroundedVelocities still see the stick as pushed.
void AnimationController::ConvertMoveInput() {
    engine::Animator* animator = MainAnimator.Get();
    if (animator->GetBool(hashIsOnSkill) || animator->GetBool(hashDoMelee)) {
        forwardAmount = 0;
        turnAmount = 0;
        strafeAmount = 0;
        return;
    }
    if (input.sprint) {
        // Sprint scales the input in place, so code that reads camMove later in the step gets the
        // larger value: a sprinting jump also goes further. A second call on the same input would
        // multiply it again.
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const engine::Vector3 local = GetTransform().InverseTransformDirection(input.camMove);
    const bool aim = input.AttackState != nullptr && input.AttackState->Aim;
    if (aim || (IsSuperFlying && !input.sprint)) {
        // Aiming, or super flying without sprint, takes the raw stick axes: the body strafes and
        // keeps its heading, so turnAmount must be 0 here.
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        turnAmount = 0;
    } else {
        forwardAmount = local.z;
        strafeAmount = local.x;
        // A signed angle in radians between the body's forward and the wanted direction: input
        // straight to the right (x 1, z 0) gives about 1.57, straight ahead gives 0, and no input
        // at all also gives 0.
        turnAmount = std::atan2(local.x, local.z);
    }
}

// Adds to turnAmount instead of setting it, so it has to run after ConvertMoveInput, which
// overwrites the value, and before ApplyExtraTurnRotation, which spends it.
void AnimationController::TurnTowardsCameraForward() {
    if (std::fabs(forwardAmount) >= 0.01f) return;
    const engine::Transform& t = GetTransform();
    const engine::Vector3 look = t.InverseTransformDirection(lookPos - t.Position());
    const float angle = std::atan2(look.x, look.z) * engine::Rad2Deg;
    if (std::fabs(angle) > advancedSettings.autoTurnThresholdAngle) {
        // The angle is in degrees here, hence the small factor: 90 degrees off with an
        // autoTurnSpeed of 2 adds 90 * 2 * 0.001 = 0.18. Below the threshold angle nothing is
        // added, so small camera moves do not turn a standing body.
        turnAmount += angle * advancedSettings.autoTurnSpeed * 0.001f;
    }
}

void AnimationController::ScaleCapsule() {
    engine::CapsuleCollider* c = capsule.Get();
    if (c == nullptr) return;
    float factor = 1;
    if (animState == AnimState::Crouch && AnimOnGround) {
        factor = advancedSettings.crouchHeightFactor;
    } else if (animState == AnimState::Fly || animState == AnimState::FlyAim) {
        factor = advancedSettings.FlyHeightFactor;
    }
    const float dt = engine::Time::FixedDeltaTime();
    const float target = factor * originalHeight;
    // The height moves at most 4 units a second and the centre below at most 2. With a step of
    // 0.02 s that is 0.08 and 0.04: the centre sinks by half of what the height loses, so the
    // lower end of the capsule stays at the feet. Changing one rate alone would lift or sink it
    // during the change.
    if (std::fabs(c->Height() - target) > 0.01f) c->SetHeight(engine::MoveTowards(c->Height(), target, 4 * dt));
    const engine::Vector3 centre{0, target / 2, 0};
    if (engine::Distance(c->Center(), centre) > 1e-5f) c->SetCenter(engine::MoveTowards(c->Center(), centre, 2 * dt));
}

void AnimationController::ApplyExtraTurnRotation() {
    if (animState != AnimState::Move && animState != AnimState::Crouch && animState != AnimState::Fly) return;
    const AdvancedSettings& s = advancedSettings;
    // Blends from the standing to the moving turn speed by forwardAmount. With 180 and 360, a
    // forwardAmount of 0.5 gives 270. The clamp holds walking backwards at the standing speed and
    // a sprint above 1 at the moving speed.
    const float speed =
        s.stationaryTurnSpeed + (s.movingTurnSpeed - s.stationaryTurnSpeed) * engine::Clamp01(forwardAmount);
    GetTransform().Rotate({0, turnAmount * speed * engine::Time::FixedDeltaTime(), 0});
}

// States in which the body has to leave the ground or hang free. Pulling it down to the surface in
// one of them would cancel the jump, the climb, the flight or the rope pull.
bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && animState != AnimState::WallClimb && animState != AnimState::Fly &&
           animState != AnimState::FlyAim && !ropeIsActive && !IsSwimming();
}

void AnimationController::AnimOnGroundCheck() {
    // While a rope stage runs, AnimOnGround, gravity and lastAirTime keep their values. The rope
    // code therefore sets the first two itself: BeginRopeFlyStage turns gravity off and
    // RopeFlyStart clears the ground flag.
    if (animState == AnimState::Obstacle || ropeState != RopeShootState::Default) return;
    engine::Rigidbody& body = *rbody;
    // The check turns gravity on and off on its way; the body takes only where it ends up, so
    // a standing body is not rebuilt every step.
    bool gravity = body.UseGravity();
    const bool swimming = IsSwimming();
    if (swimming && !ropeIsActive) {
        gravity = false;
        animState = AnimState::Move;
        SetGliding(false);
    }
    const bool wasOnGround = AnimOnGround;
    bool detect = false;
    if (velocity.y < jumpPower * 0.5f) {
        AnimOnGround = false;
        // A body on a wall keeps its gravity off: the climb would turn it off again in this step,
        // and the flip would rebuild the body every step.
        if (!IsSuperFlying && !swimming && animState != AnimState::WallClimb) gravity = true;
        detect = true;
    } else if (IsSuperFlying) {
        AnimOnGround = false;
        detect = true;
    }
    // A fresh jump keeps its flag through the first half of its rise, so it never lands on a
    // ledge it passes on the way up.
    if (detect) {
        const player::SurfaceSensor* sensor = SurfaceSensor.Get();
        // Without a sensor the body counts as airborne.
        AnimOnGround = sensor != nullptr && sensor->AboveGround();
        if (AnimOnGround) {
            if (ShouldStickToTheGround() && !IsSuperFlying) {
                engine::Transform& t = GetTransform();
                const float dt = engine::Time::FixedDeltaTime();
                const float sticky = advancedSettings.groundStickyEffect;
                // Ground ahead (a step, a rising slope) is left to the collider.
                if (velocity.y <= 0 &&
                    !engine::Physics::Raycast(t.Position(), t.Forward(), 0.7f, advancedSettings.GroundLayerMask)) {
                    const float groundHeight = sensor->CurrGroundSurfaceHeight();
                    // The pull follows the forward speed, with 0.1 as a floor so that a standing
                    // body still settles. More than 0.2 away from the surface it is at least
                    // groundStickyEffect.
                    float stick = std::max(engine::Dot(velocity, body.GetTransform().Forward()), 0.1f);
                    if (std::fabs(t.Position().y - groundHeight) > 0.2f) stick = std::max(stick, sticky);
                    const engine::Vector3 position = body.Position();
                    const engine::Vector3 target{position.x, groundHeight, position.z};
                    // With groundStickyEffect 5 and a step of 0.02 s, a forward speed of 3 allows
                    // 3 * 0.02 * 5 = 0.3 units this step, and a standing body 0.01. MoveTowards
                    // stops at the surface, so the body never passes it.
                    body.SetPosition(engine::MoveTowards(position, target, stick * dt * sticky));
                    // Drops any pitch or roll, such as the one RopeFlying leaves when it looks at
                    // a target above.
                    body.SetRotation(YawOnly(body.Rotation()));
                    if (isPlayer) t.SetRotation(YawOnly(t.Rotation()));
                }
                SetGliding(false);
                gravity = false;
            }
            // Stands outside the block above because ShouldStickToTheGround refuses the Jump
            // state: the step that lands only ends the jump, and the pull to the surface can start
            // with the next check.
            if (animState == AnimState::Jump) animState = defAnimState;
        }
    }
    if (gravity != body.UseGravity()) body.SetUseGravity(gravity);
    // Stamped on each airborne check, so after a landing it holds the last moment in the air.
    // CanJump counts its repeat delay from there.
    if (!AnimOnGround) lastAirTime = engine::Time::ScaledTime();
    // True only on the step in which the flag turns from air to ground. The callback gets the
    // sample saved below on an earlier check, in the body's local axes, since the current velocity
    // may already be changed by the landing.
    if (AnimOnGround && !wasOnGround && !IsSuperFlying && !OnFallImpactCallback.Empty()) {
        OnFallImpactCallback.Invoke(prevFallVelocity);
        velocity.x = 0;
        velocity.z = 0;
    }
    if (FUCounts >= 5) {
        prevFallVelocity = GetTransform().InverseTransformDirection(velocity);
        FUCounts = 0;
    }
}

// Materials are compared by their five values, not by identity, so SetFriction may call this on
// every step.
void AnimationController::SetMaterial(const engine::PhysicMaterial& material) {
    engine::Collider* c = coll.Get();
    if (c == nullptr) return;
    const engine::PhysicMaterial& now = c->Material();
    // The same material again would only cost a walk over the contacts.
    if (now.dynamicFriction == material.dynamicFriction && now.staticFriction == material.staticFriction &&
        now.bounciness == material.bounciness && now.frictionCombine == material.frictionCombine &&
        now.bounceCombine == material.bounceCombine) {
        return;
    }
    c->SetMaterial(material);
}

// Without friction a body in the air does not hang on a wall it touches, and a moving one is not
// braked; a standing one gets high friction so it does not slide down a slope. The constraints are
// written as a whole, which also releases any other axis that was frozen.
void AnimationController::SetFriction() {
    constexpr uint32_t freeze =
        engine::RigidbodyConstraints::FreezeRotationX | engine::RigidbodyConstraints::FreezeRotationZ;
    if (!AnimOnGround || IsSuperFlying) {
        SetMaterial(advancedSettings.zeroFrictionMaterial);
        if (rbody->Constraints() != freeze) rbody->SetConstraints(freeze);
    } else if (engine::Magnitude(input.camMove) < engine::Epsilon) {
        SetMaterial(advancedSettings.highFrictionMaterial);
    } else {
        SetMaterial(advancedSettings.zeroFrictionMaterial);
        if (rbody->Constraints() != freeze) rbody->SetConstraints(freeze);
    }
}

void AnimationController::HandleGroundedVelocities() {
    velocity.y = 0;
    if (engine::Magnitude(input.camMove) < engine::Epsilon) {
        velocity.x = 0;
        velocity.z = 0;
    }
    if (input.jump && CanJump()) {
        JumpEvent.Invoke();
        // Cleared by hand because AnimOnGroundCheck leaves the flag alone while the rise is faster
        // than half of jumpPower; otherwise the body would still count as grounded.
        AnimOnGround = false;
        animState = AnimState::Jump;
        // Replaces the whole velocity: camMove (1, 0, 0) with airSpeed 6 and jumpPower 8 gives (6,
        // 8, 0).
        velocity = {input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed};
    }
    if (engine::GameObject* model = CharacterModel.Get()) model->GetTransform().SetLocalRotation(engine::Identity());
}

bool AnimationController::CanJump() const {
    if (animState != AnimState::Move && animState != AnimState::Jump && animState != AnimState::WallClimb &&
        animState != AnimState::GetInOutVehicle) {
        return false;
    }
    engine::Animator* animator = MainAnimator.Get();
    if (animator->GetCurrentAnimatorStateInfo(0).shortNameHash != groundedStateHash) return false;
    if (engine::Time::ScaledTime() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    if (const engine::CapsuleCollider* c = capsule.Get()) {
        const engine::Vector3 up = GetTransform().Up();
        // For an upright body the ray starts 0.2 below the top and is 0.7 long, so a ceiling less
        // than 0.5 above the head refuses the jump.
        const engine::Vector3 top = c->GetBounds().Max() - up * 0.2f;
        if (engine::Physics::Raycast(top, up, 0.7f, advancedSettings.GroundLayerMask)) return false;
    }
    return true;
}

void AnimationController::HandleAirborneVelocities() {
    engine::Rigidbody& body = *rbody;
    if (!ropeIsActive && animState != AnimState::WallClimb) body.SetUseGravity(true);
    const float dt = engine::Time::FixedDeltaTime();
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else if (animState == AnimState::WallClimb) {
        ClimbingVelocity();
    } else {
        // The share of the gap to the wanted speed that is closed in this step. With a step of
        // 0.02 s and airControl 5 it is 0.1: from 0 towards 6 the speed gains 0.6, then 0.54. The
        // clamp prevents overshoot at large values.
        const float k = engine::Clamp01(dt * airControl);
        velocity.x += (input.camMove.x * airSpeed - velocity.x) * k;
        velocity.z += (input.camMove.z * airSpeed - velocity.z) * k;
        if (engine::GameObject* model = CharacterModel.Get()) {
            if (engine::Transform* parent = model->GetTransform().Parent())
                parent->SetLocalRotation(engine::Identity());
        }
    }
    if (body.UseGravity()) {
        const engine::Vector3 g = engine::Physics::Gravity();
        float mass = body.Mass();
        if (player::Player* p = player.Get()) {
            if (const engine::Rigidbody* main = p->MainRigidbody()) mass = main->Mass();
        }
        // The engine already applies gravity once, so only the difference is added. A multiplier
        // of 2 with mass 70 adds one more 70 * 9.81, about 687 N downwards; a multiplier of 1 adds
        // nothing.
        const engine::Vector3 extra = (g * gravityMultiplier - g) * mass;
        if (engine::SqrMagnitude(extra) > 0) body.AddForce(extra, engine::ForceMode::Force);
    }
    if (isPlayer) {
        velocity += body.GetTransform().Forward() * 0.1f;
        // The speed limits here are positive numbers, negated to compare with a fall. Past the
        // first one a jump becomes a plain fall, which also selects fallGravityMultiplier from the
        // next step on when useGravityMults is set.
        if (body.Velocity().y < -jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
        const bool fastFall = body.Velocity().y < -fallToGlideSpeed;
        SetGliding(fastFall && EnoughHeightForGlide());
        velocity.y = std::max(velocity.y, -MaxFallSpeed);
    }
}

void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch) return;
    const engine::CapsuleCollider* c = capsule.Get();
    const engine::Rigidbody* body = rbody.Get();
    if (c == nullptr || body == nullptr) return;
    const float h = c->Radius() * 0.5f;
    const engine::Vector3 up{0, 1, 0};
    // The sphere starts inside the body's own capsule and passes its sensors: only what is
    // not the body counts as a ceiling.
    const engine::Transform& self = GetTransform();
    // The cast uses originalHeight because the crouched capsule is shorter than the room needed to
    // stand. With radius 0.4 and height 1.8, h is 0.2: the sphere's centre travels 1.6, from 0.2
    // to 1.8.
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(body->Position() + up * h, h, up, originalHeight - h)) {
        if (hit.collider != nullptr && !hit.collider->GetTransform().IsChildOf(self)) {
            animState = AnimState::Crouch;
            return;
        }
    }
}

}  // namespace game::player
