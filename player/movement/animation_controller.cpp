/*
 * Drives a character body from one input snapshot per step: Move picks an animation state, adjusts
 * a working copy of the rigidbody velocity, writes the animator parameters and hands the velocity
 * back. The animator then answers through OnAnimatorMove, which turns root motion into body
 * rotation and velocity, and OnAnimatorIK, which aims the look-at. These callbacks share input,
 * lookPos, animState and the flight and rope flags with Move, so they act on what the last step
 * left there. Initialization has to come first: without an animator and a rigidbody Move does
 * nothing. Flight, wall climbing and the rope are reserved for bodies that have a Player.
 */
#include "player/movement/animation_controller.h"

#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "interface/metro/metro_manager.h"
#include "player/body/attack_state.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/climbing_sensors.h"
#include "player/movement/surface_sensor.h"
#include "world_ads/admix/admix_manager.h"

namespace game::player {

namespace {
int32_t Hash(const char* name) {
    return engine::Animator::StringToHash(name);
}
}  // namespace

// Binds each handler to a string name, so a caller that knows just the name can reach it. Renaming
// a method here is harmless, but changing the string cuts off whoever calls by it. The lambdas
// capture this and are valid only as long as the controller lives.
AnimationController::AnimationController(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("OnAnimatorMove", [this] { OnAnimatorMove(); });
    SetMethod("OnAnimatorIK", [this] { OnAnimatorIK(); });
    SetMethod("JumpStart", [this] { JumpStart(); });
    SetMethod("DownStart", [this] { DownStart(); });
    SetMethod("PreventStandingInLowHeadroom", [this] { PreventStandingInLowHeadroom(); });
    SetMethod("ClimbStart", [this] { ClimbStart(); });
    SetMethod("ClimbEnd", [this] { ClimbEnd(); });
    SetMethod("ShootRope", [this] { ShootRope(); });
    SetMethod("Smash", [this] { Smash(); });
    SetMethod("AttackStart", [this] { AttackStart(); });
    SetMethod("AttackStartStepThree", [this] { AttackStartStepThree(); });
    SetMethod("StartFastMotion1", [this] { StartFastMotion1(); });
    SetMethod("StartShakeCamSkill1", [this] { StartShakeCamSkill1(); });
    SetMethod("StartShakeCamSkill2", [this] { StartShakeCamSkill2(); });
    SetMethod("StartShakeCamSkill3", [this] { StartShakeCamSkill3(); });
    SetMethod("StartShakeCamSkill4", [this] { StartShakeCamSkill4(); });
    SetMethod("StartShakeCamSkill5", [this] { StartShakeCamSkill5(); });
    SetMethod("StartShakeCamLight", [this] { StartShakeCamLight(); });
    SetMethod("EndShakeCamSkill3", [this] { EndShakeCamSkill3(); });
    SetMethod("StartSlowMotion", [this] { StartSlowMotion(); });
    SetMethod("VFXSwordHitGround", [this] { VFXSwordHitGround(); });
    SetMethod("EnableCollision", [this] { EnableCollision(); });
    SetMethod("DisableCollision", [this] { DisableCollision(); });
    SetMethod("StartTweak", [this] { StartTweak(); });
    SetMethod("ExitAnimStart", [this] { ExitAnimStart(); });
    SetMethod("ExitAnimEnd", [this] { ExitAnimEnd(); });
}

void AnimationController::Awake() {
    // A remote switch may take the rope and climbing away (only the value 1 counts); the
    // ability items can give them back.
    if (engine::Settings::GetInt("disable_web_shooter", 0) == 1) {
        // Clearing useRope does not shut the rope off in flight: Move still runs HandleRopeStage
        // for a super-flying body while UseRopeWhileFlying is set. A missing setting reads as 0
        // and leaves the three flags as they were.
        useRope = false;
        EnableClimbWalls = false;
        EnableClimbOverObstacles = false;
    }
}

// ---- Set-up ----

void AnimationController::Initialization() {
    // The order matters: this call finds the Player that SetUpAnimator needs when it ends in
    // UpdatePlayerStats. Swapped, the first set-up would find no player and leave the flight
    // speeds unscaled.
    InicializeWithoutDestroyChildAnimator();
    SetUpAnimator();
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
        if (cameras->MainCamera) cameraTransform.Reset(&cameras->MainCamera->GetTransform());
    }
    SimpleObjectsLH = engine::LayerMask::NameToLayer("SimpleStaticObject");
    ComplexObjectsLH = engine::LayerMask::NameToLayer("ComplexStaticObject");
    SmallDynamicLH = engine::LayerMask::NameToLayer("SmallDynamic");
}

// Gathers the components the controller works with and resolves the animator ids, without merging
// or destroying child animators; that part is left to SetUpAnimator. Components the body lacks
// leave empty references, which the later methods test before use.
void AnimationController::InicializeWithoutDestroyChildAnimator() {
    engine::GameObject& body = GetGameObject();
    rbody.Reset(body.GetComponent<engine::Rigidbody>());
    coll.Reset(body.GetComponent<engine::Collider>());
    weaponController.Reset(body.GetComponent<combat::WeaponController>());
    player.Reset(body.GetComponentInParent<player::Player>(true));
    // Having a Player on the body or a parent, even an inactive one, is what makes this a player.
    // Move tests the flag before flight, wall climbing and the rope.
    isPlayer = static_cast<bool>(player);
    playerSkill.Reset(body.GetComponentInChildren<combat::PlayerSkillController>(true));
    // A sensor assigned beforehand is kept; the search only fills an empty reference. The animator
    // and the climbing sensors below follow the same rule.
    if (!SurfaceSensor) SurfaceSensor.Reset(body.GetComponentInChildren<player::SurfaceSensor>(true));
    if (!MainAnimator) MainAnimator.Reset(body.GetComponentInChildren<engine::Animator>(true));
    capsule.Reset(dynamic_cast<engine::CapsuleCollider*>(coll.Get()));
    if (engine::CapsuleCollider* c = capsule.Get()) {
        originalHeight = c->Height();
        // Half the height as centre puts the bottom of an upright capsule at the body's origin: a
        // height of 1.8 gives a centre at 0.9. The height is remembered first, as the unscaled
        // size.
        c->SetCenter({0, c->Height() / 2, 0});
    } else {
        // Set-up goes on after this error with capsule empty, so code that uses the capsule has to
        // cope with null, as SetCapsuleToVertical does.
        engine::Log::Error(body.Name() + " collider cannot be cast to CapsuleCollider");
    }
    // Remembered so that ResetDrag can restore it. Running the set-up again while the drag is
    // altered would store the altered value as the default.
    if (engine::Rigidbody* body = rbody.Get()) defaultDrag = body->Drag();
    ResolveParameterIds();
    if (!climbingSensors) climbingSensors.Reset(body.GetComponentInChildren<player::ClimbingSensors>(true));
}

// Turns names into ids once, so the per-step writes need no string lookups. The strings must match
// the parameters and states of the animator controller exactly.
void AnimationController::ResolveParameterIds() {
    hashForward = Hash("Forward");
    hashTurn = Hash("Turn");
    hashCrouch = Hash("Crouch");
    hashOnGround = Hash("OnGround");
    hashJump = Hash("Jump");
    hashOnJump = Hash("OnJump");
    hashJumpLeg = Hash("JumpLeg");
    hashStrafe = Hash("Strafe");
    hashStrafeDir = Hash("StrafeDir");
    hashSprint = Hash("Sprint");
    hashReset = Hash("Reset");
    hashDie = Hash("Die");
    hashClimbLow = Hash("ClimbLow");
    hashClimbMedium = Hash("ClimbMedium");
    // Resolved with the others but never written.
    hashClimbHigh = Hash("ClimbHigh");
    hashWallClimbVertical = Hash("WallClimbVertical");
    hashWallClimbHorizontal = Hash("WallClimbHorizontal");
    hashClimbSpeed = Hash("ClimbSpeed");
    hashStateNearWall = Hash("StateNearWall");
    hashNearWall = Hash("NearWall");
    hashDoMelee = Hash("DoMelee");
    hashMelee = Hash("Melee");
    hashMeleeWeaponType = Hash("MeleeWeaponType");
    hashMeleeWeaponAttackSpeed = Hash("MeleeWeaponAttackSpeed");
    hashDoSmash = Hash("DoSmash");
    hashRangedWeaponType = Hash("RangedWeaponType");
    hashRangedWeaponShoot = Hash("RangedWeaponShoot");
    hashRangedWeaponRecharge = Hash("RangedWeaponRecharge");
    hashGetIn = Hash("GetIn");
    hashGetOut = Hash("GetOut");
    hashStartInCar = Hash("StartInCar");
    hashJumpOut = Hash("JumpOut");
    hashForceGet = Hash("ForceGet");
    hashDeadInCar = Hash("DeadInCar");
    hashCharacterLeftFromVehicle = Hash("CharacterLeftFromVehicle");
    hashVehicleType = Hash("VehicleType");
    hashIsMoving = Hash("IsMoving");
    hashIsOnWater = Hash("IsOnWater");
    hashShootRope = Hash("ShootRope");
    hashShootRopeFly = Hash("ShootRopeFly");
    hashShootRopeDrag = Hash("ShootRopeDrag");
    hashRopeFail = Hash("RopeFail");
    hashFlying = Hash("Flying");
    hashUseSuperheroLandings = Hash("UseSuperheroLandings");
    hashGliding = Hash("Gliding");
    hashIsFlying = Hash("IsFlying");
    hashIsOnSkill = Hash("IsOnSkill");
    // Resolved with the others but never written.
    hashGroundedSpeedMultiplier = Hash("GroundedSpeedMultiplier");
    // This id and the two after it name animator states, not parameters, so they are for comparing
    // with state info and not for the Set calls.
    groundedStateHash = Hash("Grounded");
    ropeDragStateHash = Hash("RopeDrag");
    failStateHash = Hash("Fail");
}

// Makes the animator on the body itself the one in charge. It takes the avatar and controller from
// the first child animator that has an avatar and destroys that child component, so two animators
// do not drive the same bones.
void AnimationController::SetUpAnimator() {
    engine::GameObject& body = GetGameObject();
    MainAnimator.Reset(body.GetComponent<engine::Animator>());
    if (engine::Animator* main = MainAnimator.Get()) {
        for (engine::Animator* model : body.GetComponentsInChildren<engine::Animator>(true)) {
            // The search also returns the body's own animator, which must not be copied from and
            // destroyed. Children without an avatar are passed over and stay as they are.
            if (model == main || !model->HasAvatar()) continue;
            main->avatar = model->avatar;
            main->SetController(model->Controller());
            engine::Destroy(model);
            break;
        }
        // The avatar may have just changed, so the animator has to bind its bones again before it
        // can pose the new model.
        main->Rebind();
    }
    UpdatePlayerStats();
}

void AnimationController::SetAnimator(engine::Animator* animator) {
    MainAnimator.Reset(animator);
}

void AnimationController::FixedUpdate() {
    ++FUCounts;
    // The fly input state is aged here, apart from Move, so its cooldown keeps running on physics
    // steps in which Move is not called.
    if (UseSuperFly) AutoResetButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
}

// ---- Queries ----

bool AnimationController::IsSwimming() const {
    const player::Player* body = player.Get();
    return body != nullptr && body->IsSwimming;
}

bool AnimationController::GetAttackState() const {
    // True for the Shoot state alone; aiming, recharging or a missing attack state gives false.
    return input.AttackState != nullptr && input.AttackState->RangedAttackState == combat::RangedAttackState::Shoot;
}

bool AnimationController::CanRotate() const {
    // The aiming states are left out. In MoveAim, for one, OnAnimatorMove itself turns the body
    // toward lookPos.
    return animState == AnimState::Move || animState == AnimState::Fly || animState == AnimState::Crouch;
}

bool AnimationController::CanShootInCurrentState() const {
    // The rope and wall climbing veto shooting before anything else is looked at, so a flying body
    // with an active rope cannot shoot either.
    if (ropeIsActive || animState == AnimState::WallClimb) return false;
    return IsSuperFlying || IsSwimming() || AnimOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    if (ropeIsActive || _gliding) return false;
    // Flight alone does not switch the check off: a super-flying body skips it only when
    // RDCollInvulOnFly is set too.
    return !(IsSuperFlying && RDCollInvulOnFly);
}

// ---- The step ----

void AnimationController::Move(const Input& move) {
    // Returns before the input is stored, so the previous snapshot stays in force.
    if (!MainAnimator || !rbody) return;
    input = move;
    // Flight is settled before SelectState, which derives the default state from IsSuperFlying.
    // The other way round the state would lag one step behind.
    if (isPlayer) ManageSuperFlying();
    SelectState();
    if (!IsSuperFlying) CheckForObstacles();
    lookPos = input.lookPos;
    // From here to the end of the step the handlers work on this copy. A velocity set directly on
    // the rigidbody in between would be overwritten by the SetVelocity at the end.
    velocity = rbody->Velocity();

    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    SetFriction();

    const bool swimming = IsSwimming();
    const bool playerFlying = isPlayer && IsSuperFlying;
    // Swimming counts as supported, so a swimmer gets no airborne handling even when off the
    // ground. A super-flying player gets neither handler and keeps the velocity read above, unless
    // the rope stage changes it.
    if (AnimOnGround || swimming) {
        if (ShouldStickToTheGround() && !playerFlying) HandleGroundedVelocities();
    } else if (!playerFlying) {
        HandleAirborneVelocities();
    }

    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying) WallClimbCheck();
        const bool ropeAllowed = useRope || (IsSuperFlying && UseRopeWhileFlying);
        // Sprinting in the Fly state suspends the rope stage, whichever flag allowed it.
        if (ropeAllowed && !(animState == AnimState::Fly && input.sprint)) HandleRopeStage();
    }

    // Runs after the handlers because it reports the final vertical velocity and the wall and rope
    // state of this step.
    WriteAnimatorParameters();
    rbody->SetVelocity(velocity);
}

// Picks the next state from the current one and the input. Death beats crouch, crouch beats aim,
// and with none of them the body falls back to defAnimState. Example: in FlyAim with aim released
// and flight still on, the default is Fly, so the state becomes Fly.
void AnimationController::SelectState() {
    // Keeps the fallback in step with flight: Fly turns into Move when flight ends, and Move into
    // Fly when it starts. Any other default is left alone.
    if (defAnimState == AnimState::Fly && !IsSuperFlying) defAnimState = AnimState::Move;
    if (defAnimState == AnimState::Move && IsSuperFlying) defAnimState = AnimState::Fly;
    const bool aim = input.AttackState != nullptr && input.AttackState->Aim;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim: {
            const bool flying = animState == AnimState::Fly || animState == AnimState::FlyAim;
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !flying) {
                animState = AnimState::Crouch;
            } else if (aim) {
                animState = flying ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        }
        case AnimState::Death:
            // Death holds until a reset is requested; aim and crouch have no effect here.
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            // Taking off is the one way out of a jump in this method; landing has to be handled
            // elsewhere.
            if (IsSuperFlying) animState = AnimState::Fly;
            break;
        case AnimState::Obstacle:
        case AnimState::WallClimb:
        case AnimState::GetInOutVehicle:
            // These states are not left here. The code that runs the vault, the climb or the
            // vehicle entry has to set animState when it is done.
            break;
    }
}

void AnimationController::WriteAnimatorParameters() {
    engine::Animator* animator = MainAnimator.Get();
    // An animator that is not initialized skips the whole write, so a pending climbTrigger
    // survives until a later step.
    if (animator == nullptr || !animator->IsInitialized()) return;
    const float dt = engine::Time::FixedDeltaTime();
    const bool swimming = IsSwimming();
    const bool aim = input.AttackState != nullptr && input.AttackState->Aim;

    // This is rope flight. Super flight has its own parameter, hashIsFlying, written further down.
    animator->SetBool(hashFlying, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator->applyRootMotion = AnimOnGround || IsSuperFlying || swimming;
    animator->SetBool(hashNearWall, hasWall);
    animator->SetBool(hashGliding, _gliding);
    animator->SetBool(hashUseSuperheroLandings, useSuperheroLandings);
    animator->SetBool(hashStrafe, aim);
    animator->SetFloat(hashStrafeDir, strafeAmount, 0.1f, dt);
    // The last two arguments smooth the value over about 0.1 s, so the blend does not snap when
    // the input jumps.
    animator->SetFloat(hashForward, forwardAmount, 0.1f, dt);
    // Only a scene with a metro can have the hero inside it.
    bool inMetro = false;
    // The metro is asked about only while swimming, and only after InstanceExists, since Instance
    // is used here without a null test. Inside the metro the water animation stays off even though
    // the body counts as swimming.
    if (swimming && interface::MetroManager::InstanceExists()) inMetro = interface::MetroManager::Instance().InMetro;
    animator->SetBool(hashIsOnWater, swimming && !inMetro);
    animator->SetBool(hashSprint, input.sprint);
    animator->SetBool(hashIsFlying, IsSuperFlying);
    // Any strafe counts as movement, while forward has a dead zone: 0.05 is standing still, 0.2 or
    // -0.2 is moving.
    animator->SetBool(hashIsMoving, strafeAmount != 0 || forwardAmount < -0.1f || forwardAmount > 0.1f);
    // While aiming, turn and crouch are not written and keep their last values in the animator.
    if (!aim) {
        animator->SetFloat(hashTurn, turnAmount * static_cast<float>(turnAnimMult), 0.1f, dt);
        animator->SetBool(hashCrouch, animState == AnimState::Crouch);
    }
    // Each trigger clears the opposite one, so a stale request cannot fire later. If both inputs
    // are set, the death block runs second and wins.
    if (input.reset) {
        animator->SetTrigger(hashReset);
        animator->ResetTrigger(hashDie);
    }
    if (input.die) {
        animator->SetTrigger(hashDie);
        animator->ResetTrigger(hashReset);
    }
    animator->SetBool(hashOnGround, AnimOnGround);
    // On the ground or in water the parameter keeps the last airborne vertical speed, so a landing
    // can still be judged by how fast the fall was.
    if (!AnimOnGround && !swimming) animator->SetFloat(hashJump, velocity.y);
    // Fires once per request: the flag is lowered right after the trigger is set, otherwise the
    // climb would restart every step.
    if (climbTrigger) {
        animator->SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    if (AnimOnGround) {
        // The normalized time counts finished loops in its whole part, so floor is subtracted to
        // get the place within the cycle. With no leg offset, 2.3 gives 0.3, the first half, and
        // JumpLeg gets +forwardAmount; 2.7 gives 0.7 and the sign flips.
        const float normalized = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
        const float runCycle =
            engine::Clamp01(normalized - std::floor(normalized) + advancedSettings.runCycleLegOffset);
        animator->SetFloat(hashJumpLeg, forwardAmount * (runCycle < 0.5f ? 1.0f : -1.0f));
    }
    const bool moving = engine::SqrMagnitude(input.camMove) > 0;
    // The speed is written only while there is movement input and the multiplier is at least 1;
    // otherwise the animator keeps the speed set last. With 1.5, a moving body plays at 1.5 on the
    // ground and at 1 in the air or in super flight.
    if (animSpeedMultiplier >= 1 && moving) {
        animator->speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1.0f;
    }
    // Opens the look-at for OnAnimatorIK, which does nothing until a step has got this far.
    useIKLook = true;
    WriteAttackParameters(*animator);
}

// ---- Root motion and look-at ----

void AnimationController::OnAnimatorMove() {
    // During a vehicle entry or exit this callback must leave the body alone, or root motion would
    // compete with whatever places it then.
    if (isGetinOutState) return;
    engine::Animator* animator = MainAnimator.Get();
    engine::Rigidbody* body = rbody.Get();
    if (animator == nullptr || body == nullptr) return;
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::DeltaTime();
    // Taken into the body's own space, so x is sideways and z ahead, whichever way the body faces.
    const engine::Vector3 look = t.InverseTransformDirection(lookPos - t.Position());
    if (animState == AnimState::MoveAim) {
        // The yaw to the target: a local look of (1, 0, 1) gives 45 degrees, one straight ahead
        // gives 0. With smoothing on, a 0.02 s frame turns by a fifth of that, 9 degrees.
        float angle = std::atan2(look.x, look.z) * engine::Rad2Deg;
        if (input.smoothAimRotation) angle *= dt * 10;
        t.Rotate({0, angle, 0});
        body->SetRotation(t.Rotation());
    }
    if (animState == AnimState::Obstacle && startClimbEvent) VaultMovement();
    if (IsSuperFlying) {
        SuperFlyMovement(look);
    } else {
        body->SetRotation(animator->RootRotation());
        // The displacement of the frame divided by its time becomes a velocity, so a zero dt, as
        // in a paused game, must be kept out. A delta of 0.1 in 0.02 s at multiplier 1 gives 5
        // units per second. In the air the velocity from Move stands.
        if ((AnimOnGround || IsSwimming()) && dt > 0) {
            const engine::Vector3 delta = animator->DeltaPosition();
            body->SetVelocity({delta.x * moveSpeedMultiplier / dt, 0, delta.z * moveSpeedMultiplier / dt});
        }
    }
    // Recharging suspends aiming although the state is still an aim state. A missing attack state
    // does not count as recharging.
    isAiming =
        (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
        !(input.AttackState != nullptr && input.AttackState->RangedAttackState == combat::RangedAttackState::Recharge);
    if (world_ads::AdmixManager* admix = world_ads::AdmixManager::Instance()) admix->CheckGenAdmix();
}

void AnimationController::OnAnimatorIK() {
    engine::Animator* animator = MainAnimator.Get();
    const AttackState* attack = input.AttackState;
    if (animator == nullptr || !useIKLook || attack == nullptr) return;
    // The idle weights and a zero offset are the default; aiming or being able to attack swaps in
    // the ground or flight aim set and the current weapon's offset.
    const LookAtWeights* weights = &advancedSettings.IdlelookAtWeights;
    engine::Vector2 offset{0, 0};
    if (attack->Aim || attack->CanAttack) {
        weights = IsSuperFlying ? &advancedSettings.FlyAimlookAtWeights : &advancedSettings.AimlookAtWeights;
        if (PlayerManager* players = PlayerManager::Instance()) {
            if (combat::WeaponController* weapons = players->WeaponController.Get()) {
                if (combat::Weapon* weapon = weapons->CurrentWeapon()) offset = weapon->AimOffset;
            }
        }
    }
    animator->SetLookAtWeight(weights->weight, weights->bodyWeight, weights->headWeight, weights->eyesWeight,
                              weights->clampWeight);
    // A set target overrides the input's look point. The result is stored in lookPos, so
    // OnAnimatorMove turns toward the target too until the next Move overwrites it.
    if (engine::Transform* target = lookTarget.Get()) lookPos = target->Position();
    const engine::Transform& t = GetTransform();
    const float d = engine::Distance(t.Position(), lookPos);
    // The offset grows with distance, which keeps its angle the same: an offset of 0.1 shifts the
    // point by 1 at 10 units and by 2 at 20.
    animator->SetLookAtPosition(lookPos + t.Right() * (offset.x * d) + engine::Vector3(0, 1, 0) * (offset.y * d));
}

// ---- Reset ----

void AnimationController::Reset() {
    // AttackState is a pointer, so this clears Aim in the shared object, not just in this
    // controller's snapshot.
    if (input.AttackState != nullptr) input.AttackState->Aim = false;
    input.crouch = false;
    input.jump = false;
    input.die = false;
    input.shootRope = false;
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = 0;
    turnAmount = 0;
    strafeAmount = 0;
    velocity = {0, 0, 0};
    prevFallVelocity = {0, 0, 0};
    // The sensor is set to agree with AnimOnGround before Move runs the ground check again.
    if (player::SurfaceSensor* sensor = SurfaceSensor.Get()) sensor->SetAboveGround(true);
    IsSuperFlying = false;
    // Move assigns its argument to input, so it is given a separate copy. Running a full step at
    // once pushes the cleared values to the animator and the rigidbody; with flight off,
    // SelectState also turns a Fly default back into Move.
    const Input stored = input;
    Move(stored);
}

// ---- Flight values the body and its stats use ----

void AnimationController::UpdatePlayerStats() {
    // Without a player the speeds keep their current values. The results are cached, so this has
    // to run again after a stat changes.
    const player::Player* body = player.Get();
    if (body == nullptr) return;
    meleeWeaponAttackSpeedMultipler = body->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    const float m = body->stats.GetPlayerStat(StatsList::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * m;
    // Strafing and flying backwards get half the scaled speed: a default of 20 with a multiplier
    // of 1.5 gives 30 forward and 15 for these two. The sprint speed scales from its own default.
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlyDefaultSpeed * m * 0.5f;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * m;
}

void AnimationController::ResetDrag() {
    if (engine::Rigidbody* body = rbody.Get()) body->SetDrag(defaultDrag);
}

void AnimationController::ResetCollisionNormal() {
    collisionNormal = {0, 0, 0};
    resetNearWalls = true;
}

void AnimationController::SetCapsuleToVertical() {
    engine::CapsuleCollider* c = capsule.Get();
    // Direction 1 is the Y axis. A capsule that is already upright returns here and keeps its
    // current centre.
    if (c == nullptr || c->Direction() == 1) return;
    c->SetDirection(1);
    c->SetCenter({0, 1, 0});
}

// ---- Animation events ----

void AnimationController::JumpStart() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Jump", 3);
}

void AnimationController::DownStart() {
    // Plays the same sound as JumpStart; without an audio manager the event passes silently.
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Jump", 3);
}

}  // namespace game::player
