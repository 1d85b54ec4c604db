#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "engine/scenes/prefabs.h"
#include "player/movement/obstacle_helper.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::combat {
class PlayerSkillController;
class WeaponController;
}  // namespace game::combat

namespace game::player {

class ClimbingSensors;
class Player;
class Rope;
class SurfaceSensor;
struct AttackState;

// The hero's movement state.
enum class AnimState : int32_t {
    Move = 0,
    MoveAim = 1,
    Crouch = 2,
    Death = 3,
    Obstacle = 4,
    Jump = 5,
    WallClimb = 6,
    GetInOutVehicle = 7,
    Fly = 8,
    FlyAim = 9,
};

// The stage of a rope action; Default when none runs.
enum class RopeShootState : int32_t { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

// Weights of the look-at pass.
struct LookAtWeights {
    float weight = 1;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
};

// Tuning of the locomotion, in the order the scene lists it.
struct AdvancedSettings {
    float stationaryTurnSpeed = 180;
    float movingTurnSpeed = 360;
    float headLookResponseSpeed = 2;
    float crouchHeightFactor = 0.6f;
    float FlyHeightFactor = 1.2f;
    float crouchChangeSpeed = 4;
    float autoTurnThresholdAngle = 100;
    float autoTurnSpeed = 2;
    engine::PhysicMaterial zeroFrictionMaterial{0, 0, 0, engine::PhysicMaterialCombine::Minimum,
                                                engine::PhysicMaterialCombine::Average};
    engine::PhysicMaterial highFrictionMaterial{1, 1, 0, engine::PhysicMaterialCombine::Maximum,
                                                engine::PhysicMaterialCombine::Average};
    float jumpRepeatDelayTime = 0.25f;
    float runCycleLegOffset = 0.2f;
    int32_t GroundLayerMask = 1;
    float groundStickyEffect = 1;
    float climbVelocityLow = 1;
    float climbVelocityMedium = 1;
    float climbVelocityHigh = 1;
    float wallClimbDistanceLow = 0.7f;
    float wallClimbDistanceMedium = 0.7f;
    float wallClimbDistanceHigh = 0.7f;
    LookAtWeights IdlelookAtWeights;
    LookAtWeights AimlookAtWeights;
    LookAtWeights FlyAimlookAtWeights;
    float DefaultSpeedMult = 1;
    float UnderWaterSpeedMult = 0.5f;
};

// Drives the hero's body: turns the body's per-step input record into the rigid body's motion
// and the animator's parameters, picks the movement state, and takes the horizontal ground
// speed from the animation's root motion. The player body calls Move once per physics step.
// Vaulting and wall climbing, super flight and gliding, and the rope are steps of Move too
// (in their own source files).
class AnimationController : public engine::Behaviour {
public:
    // What the body asks for in one step.
    struct Input {
        engine::Vector3 camMove{0, 0, 0};
        engine::Vector3 inputMove{0, 0, 0};
        engine::Vector3 lookPos{0, 0, 0};
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        bool smoothAimRotation = false;
        bool aimTurn = false;
        bool sprint = false;
        bool shootRope = false;
        bool fly = false;
        player::AttackState* AttackState = nullptr;
    };

    explicit AnimationController(engine::GameObject& owner);

    // ---- Set-up ----
    // Component set-up, animator set-up, the camera and the layer numbers (the initialiser's step).
    void Initialization();
    // The references, the capsule and the animator parameter ids.
    void InicializeWithoutDestroyChildAnimator();
    // The body's own animator takes the avatar and controller of the first model animator below
    // it (which is then destroyed) and is rebound; the speeds follow the stats.
    void SetUpAnimator();
    void SetAnimator(engine::Animator* animator);

    // ---- The step ----
    // One step of the controller; nothing without an animator.
    void Move(const Input& move);
    // Back to the fallback state, standing, with no velocity, then one Move with the stored input.
    void Reset();

    // ---- Queries ----
    AnimState CurAnimState() const { return animState; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool CanStartSuperFly() const { return animState != AnimState::WallClimb && !ropeIsActive; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsAming() const { return isAiming; }
    bool IsGliding() const { return _gliding; }
    void SetIsGliding(bool value) { _gliding = value; }
    bool FlyNearWalls() const { return flyNearWalls; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    int32_t GetStrafeHash() const { return hashStrafe; }
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float value) { airSpeed = value; }
    // The ground speed and playback speed multipliers, as a pair.
    engine::Vector2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(float move, float anim) {
        moveSpeedMultiplier = move;
        animSpeedMultiplier = anim;
    }
    void SetMoveSpeedMultiplierValue(float value) { moveSpeedMultiplier = value; }
    void SetOriginHeight(float value) { originalHeight = value; }
    // The ranged state of the attack record is Shoot.
    bool GetAttackState() const;
    bool CanRotate() const;
    // Whether the fire slot may start an attack now.
    bool CanShootInCurrentState() const;
    // Whether the body's one-second speed check applies now.
    bool NeedSpeedCheckInCurrentState() const;
    // Whether collisions may hurt the body now.
    bool NeedCollisionCheckInCurrentState() const;
    static bool LayerInLayerMask(int layer, int32_t mask) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1); }
    // The player's swimming flag (false for a body without a player).
    bool IsSwimming() const;

    // ---- Locomotion ----
    // Crouches when the head would hit a ceiling standing up (for animation events).
    void PreventStandingInLowHeadroom();

    // ---- Vaulting and wall climbing ----
    static constexpr float MaxmaxHeightObstacle = 3;
    // The vault precondition alone.
    bool CanClimb() const;
    // A surface is climbable when it is steep enough.
    bool IsClimbAngle(engine::Vector3 normal) const;
    // The leap off the wall: the Fly state for one step, the sensors off for a while.
    void JumpOffTheWall();
    // Clinging to a wall; the camera takes the "WallClimb" configuration while it holds.
    void SetHasWall(bool value);
    // From a to b by speed (0..1) the short way round a circle in radians; not wrapped.
    static float LerpFloatRadial(float a, float b, float speed);
    // Animation events of the vault clips.
    void ClimbStart();
    void ClimbEnd();

    // ---- Flight and gliding ----
    // Flight speeds and melee speed from the player's stats.
    void UpdatePlayerStats();
    // The rigid body's drag back to its value at set-up.
    void ResetDrag();
    void ResetCollisionNormal();
    // Capsule upright (axis y, centre (0, 1, 0)) unless it is already.
    void SetCapsuleToVertical();
    // Capsule lying along z, centre (0, 0.55, 0).
    void SetCapsuleToHorizontal();
    // The flight movement of one root-motion pass (look direction in body space).
    void SuperFlyMovement(engine::Vector3 lookDirection);
    // Inverts every button once the cool-down has passed since lastSwap; returns the new time.
    static float SwitchButtonsState(const std::vector<engine::Ref<engine::GameObject>>& buttons, float lastSwap,
                                    float coolDown);
    // Shows all buttons again once the first is hidden and the cool-down has passed.
    static void AutoResetButtonsState(const std::vector<engine::Ref<engine::GameObject>>& buttons, float lastSwap,
                                      float coolDown);
    // What the fly ability item grants in flight.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void SetGliding(bool on);
    bool EnoughHeightForGlide();

    // ---- The rope ----
    // The yank's strength at distance d (never below 0).
    static float ForceScale(float d);
    // A new shot from the default stage.
    void RopeFlyReshoot();
    // Shoots the rope through the rope aim (also called by name after a leap off a wall).
    void ShootRope();
    engine::Vector3 TargetDirection() const;
    float TargetDistance() const;

    // ---- Animation events ----
    // The jump sound at take-off and landing.
    void JumpStart();
    void DownStart();

    // ---- Attack, skill and vehicle hooks ----
    static constexpr float ExitTimeMultipler = 0.7f;
    // A robot or a player-tagged collider stands within 4 m ahead.
    bool HasRobotInFront() const;
    // Clip events of the attack and skill animations.
    void Smash();
    void AttackStart();
    void AttackStartStepThree();
    void StartFastMotion1() {}
    // Camera events: a shake per skill clip (and a light one), the long third shake's stop and
    // the slow motion asked of the camera manager.
    void StartShakeCamSkill1();
    void StartShakeCamSkill2();
    void StartShakeCamSkill3();
    void StartShakeCamSkill4();
    void StartShakeCamSkill5();
    void StartShakeCamLight();
    void EndShakeCamSkill3();
    void StartSlowMotion();
    void VFXSwordHitGround();
    void EnableCollision() { SetSkillCollision(true); }
    void DisableCollision() { SetSkillCollision(false); }
    void StartTweak() { tweakStart = true; }
    // Vehicle seating, from the player body.
    void GetInOutVehicle(vehicles::VehicleType vehicleType, bool getIn, bool force, bool fromLeftSide, bool jump,
                         bool jumpInAir);
    void SetGetInTrigger(const vehicles::DrivableVehicle& vehicle);
    void StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead);
    // The player is taken off its controls for the get-in or get-out animation.
    void ExitAnimStart();
    // Control back to the player body after the animation.
    void ExitAnimEnd();
    void ExitAnimEndDelay(float seconds);
    // The object is shown when off and hidden when on.
    void NotAnimatedGetInOutVehicle(bool on, engine::GameObject* objectToHide);

    // ---- State ----
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;
    Input input;
    float forwardAmount = 0;
    float turnAmount = 0;
    float strafeAmount = 0;
    int turnAnimMult = 1;
    engine::Vector3 lookPos{0, 0, 0};
    engine::Vector3 velocity{0, 0, 0};
    bool AnimOnGround = true;
    bool isAiming = false;
    bool isGetinOutState = false;
    bool IsSuperFlying = false;
    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    bool isPlayer = false;
    bool useIKLook = true;
    engine::Ref<engine::Transform> lookTarget;
    float originalHeight = 0;
    int FUCounts = 0;
    bool tweakStart = false;
    // Clinging to a wall (set through SetHasWall).
    bool hasWall = false;
    bool DebugLog = false;

    // ---- Settings ----
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    AdvancedSettings advancedSettings;
    engine::Ref<engine::GameObject> CharacterModel;
    bool useRope = false;
    bool EnableClimbWalls = false;
    bool EnableClimbOverObstacles = false;
    bool UseSuperFly = false;
    bool UseRopeWhileFlying = false;
    bool useSuperheroLandings = false;

    // Ground locomotion.
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;
    float moveToSprintMultiplier = 0.8f;
    float gravityMultiplier = 1;
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    float lastAirTime = 0;
    engine::Vector3 prevFallVelocity{0, 0, 0};

    // Flight values the body reads.
    bool RDExpInvulOnFly = false;
    bool RDCollInvulOnFly = false;
    bool KeepFlyingAfterRagdoll = true;
    float MaxHigh = 100;
    float OverHighDamagePerTic = 25;
    float SuperFlyDefaultSpeed = 10;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySprintSpeed = 30;
    engine::Vector3 collisionNormal{0, 0, 0};
    bool flyNearWalls = false;
    bool resetNearWalls = false;
    bool _gliding = false;
    float meleeWeaponAttackSpeedMultipler = 1;

    // Flight and gliding.
    // The fly buttons swapped when flight begins and ends.
    std::vector<engine::Ref<engine::GameObject>> FlyInputs;
    float FlyInputsCD = 1;
    float FlyInputsCDstart = 0;
    float MaxAngleNearTheGround = 5;
    float FlyRotationLerpMult = 10;
    float superheroAirSpeed = 5;
    float superheroFastAirSpeed = 10;
    float fallToGlideSpeed = 10;
    float MinHeightForGlide = 5;
    // Carried; nothing reads it.
    float maxGlideAngle = 45;
    // The controller switched the camera to its fly mode.
    bool flyCameraEnabled = false;

    // Vaulting and wall climbing.
    int32_t ObstaclesLayerMask = 0;
    player::Obstacle obstacle;
    engine::Vector3 obstacleVelocity{0, 0, 0};
    bool climbTrigger = false;
    int32_t climbTriggerHash = 0;
    float climbVelocity = 0;
    bool startClimbEvent = false;
    engine::Vector3 WallNormal{0, 0, 0};
    bool tweening = false;
    bool reverseTurn = false;
    float currentWallDirection = 0;
    float ClimbingForwardSpeed = 3;
    float climbDotParameter = 0.5f;
    // Carried; nothing reads them.
    float ClimbingSpeed = 2;
    float JumpOffTheWallForce = 500;
    engine::Ref<player::ClimbingSensors> climbingSensors;

    // The rope.
    int32_t WallsLayerMask = 0;
    int32_t DragLayerMask = 0;
    int32_t DoNotShootThroughThisLayerMask = 0;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000;
    float ropeForce = 800;
    float flyStartDelay = 0.59f;
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;
    engine::Vector3 targetOffset{0, 1, 0};
    float cooldownTime = 1;
    float cooldownStartTime = 0;
    float cooldownclimbTime = 1.1f;
    float StaminaCost = 10;
    float startTime = 0;
    // The ray hit being pulled to or yanked.
    struct RopeTarget {
        engine::Vector3 point{0, 0, 0};
        engine::Vector3 normal{0, 0, 0};
        engine::Ref<engine::Collider> collider;
        engine::Ref<engine::Rigidbody> rigidbody;
    } target;
    engine::Vector3 movingTargetOffset{0, 0, 0};
    engine::Ref<player::Rope> rope;
    std::vector<engine::Ref<engine::GameObject>> ShootRopeButtons;
    engine::Ref<engine::GameObject> SprintButton;
    float activateTimer = 0;
    // Attack hooks.
    bool meleePerformed = false;
    float fistsAttackSpeedMultipler = 1;
    // Template of the ground-smash blast; when set, melee attacks become smashes unless a robot
    // stands in front.
    engine::Prefab SmashPrefab;
    engine::Vector3 SmashOffset{0, 0, 1};

    // ---- References (resolved at set-up) ----
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<combat::WeaponController> weaponController;
    engine::Ref<player::Player> player;
    engine::Ref<combat::PlayerSkillController> playerSkill;
    engine::Ref<player::SurfaceSensor> SurfaceSensor;
    engine::Ref<engine::Animator> MainAnimator;
    engine::Ref<engine::Transform> cameraTransform;
    int SimpleObjectsLH = -1;
    int ComplexObjectsLH = -1;
    int SmallDynamicLH = -1;
    float defaultDrag = 1;

    // ---- Events ----
    // A jump took off.
    engine::Event<> JumpEvent;
    // The landing, with the body-local velocity sampled before it; the body joins its normal or
    // its superhero landing.
    engine::Event<engine::Vector3> OnFallImpactCallback;
    engine::Event<> StartSuperFlyEvent;
    engine::Event<> StopSuperFlyEvent;

protected:
    // Applies the remote switch that takes the rope and climbing away.
    void Awake() override;
    // Counts physics steps for the fall-velocity sample; re-shows the fly buttons.
    void FixedUpdate() override;
    // Flight near walls and the rope's pull end on contacts.
    void OnCollisionEnter(const engine::Collision& collision) override;
    // Clinging: the body faces the wall it touches.
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void ResolveParameterIds();
    // The melee, smash and ranged parameters from the attack record (the last of the writes).
    void WriteAttackParameters(engine::Animator& animator);
    void SetSkillCollision(bool enabled);
    // The base layer's clip length times ExitTimeMultipler, or the frame time without a clip.
    float ExitDelay() const;
    void SelectState();
    void WriteAnimatorParameters();
    // The animator's root-motion and look-at passes.
    void OnAnimatorMove();
    void OnAnimatorIK();

    // Ground locomotion steps of Move.
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void AnimOnGroundCheck();
    bool ShouldStickToTheGround() const;
    void SetFriction();
    void SetMaterial(const engine::PhysicMaterial& material);
    void HandleGroundedVelocities();
    bool CanJump() const;
    void HandleAirborneVelocities();

    // Vaulting and climbing steps.
    void CheckForObstacles();
    void WallClimbCheck();
    void CheckClimbSensors();
    void FaceWall(const engine::Collision& collision);
    void ClimbingVelocity();
    void VaultMovement();

    // Flight steps.
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();

    // Rope steps.
    void HandleRopeStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyCancel();
    void RopeFlyFinish();
    void Drag();
    void Push(engine::Rigidbody& body, float directionMultiplier, float upMultiplier, engine::Vector3 offset);
    void BeginRopeFlyStage();
    void BeginDragStage();
    bool RopeAnimationsFinished() const;
    void HideShowButtons();
    void ActivateObjectWithDelay(engine::GameObject& object, float delay);
    // The target went back to its pool or was destroyed since the shot.
    bool RopeTargetGone() const;
    void ResetRopeStage();
    void RopeSound();

    // Animator parameter ids.
    int32_t hashForward = 0, hashTurn = 0, hashCrouch = 0, hashOnGround = 0, hashJump = 0, hashOnJump = 0,
            hashJumpLeg = 0, hashStrafe = 0, hashStrafeDir = 0, hashSprint = 0, hashReset = 0, hashDie = 0,
            hashClimbLow = 0, hashClimbMedium = 0, hashClimbHigh = 0, hashWallClimbVertical = 0,
            hashWallClimbHorizontal = 0, hashClimbSpeed = 0, hashStateNearWall = 0, hashNearWall = 0, hashDoMelee = 0,
            hashMelee = 0, hashMeleeWeaponType = 0, hashMeleeWeaponAttackSpeed = 0, hashDoSmash = 0,
            hashRangedWeaponType = 0, hashRangedWeaponShoot = 0, hashRangedWeaponRecharge = 0, hashGetIn = 0,
            hashGetOut = 0, hashStartInCar = 0, hashJumpOut = 0, hashForceGet = 0, hashDeadInCar = 0,
            hashCharacterLeftFromVehicle = 0, hashVehicleType = 0, hashIsMoving = 0, hashIsOnWater = 0,
            hashShootRope = 0, hashShootRopeFly = 0, hashShootRopeDrag = 0, hashRopeFail = 0, hashFlying = 0,
            hashUseSuperheroLandings = 0, hashGliding = 0, hashIsFlying = 0, hashIsOnSkill = 0,
            hashGroundedSpeedMultiplier = 0;
    int32_t groundedStateHash = 0;
    int32_t ropeDragStateHash = 0;
    int32_t failStateHash = 0;
    // What flight granted of the player's invulnerabilities, to take back at its end.
    bool flightCollInvulGranted = false;
    bool flightExpInvulGranted = false;
    // Rope hits of one shot, sorted nearest first (kept, so a shot does not allocate).
    std::vector<engine::RaycastHit> ropeHits;
};

}  // namespace game::player
