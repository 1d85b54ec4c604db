#pragma once

#include <cstdint>
#include <vector>

#include "core/utilities/input_filter.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "engine/tween/tween.h"
#include "player/body/human.h"
#include "player/progress/stats_manager.h"

namespace engine {
class AudioSource;
class Collider;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game::camera_controls {
class CameraManager;
class CameraMode;
class InputManager;
class SprintButton;
}  // namespace game::camera_controls

namespace game::combat {
class Weapon;
}

namespace game::city {
class DriverStatus;
}

namespace game::vehicles {
class DrivableVehicle;
enum class VehicleType;
}  // namespace game::vehicles

namespace game::player {

class PlayerInteractionsManager;

// The hero's body that the user drives. Each physics step it reads the input slots, keeps
// stamina, health regeneration and the water state up to date, works out the movement vector
// and the move state (on foot, aiming, crouching, sprinting, flying), records attacks, switches
// camera configurations and control panels, and hands one input record to the animation
// controller. While the hero drives, most bullet damage goes to the vehicle.
class Player : public Human {
public:
    static constexpr float FallVelocityTreshhold = 10;
    static constexpr float MoveToCarTimeout = 10;
    static constexpr float BlocketMoveToCarSpeed = 7;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;
    static constexpr float RangeToStop = 15;
    static constexpr float DistanceForDoor = 0.5f;

    enum class MoveState : int32_t { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    // The inputs read in one step.
    struct Inputs {
        bool crouch = false;
        engine::Vector2 moveInput{0, 0};
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    explicit Player(engine::GameObject& owner);
    ~Player() override;

    // ---- Set-up and stats ----
    // The initialiser's step: input, the human set-up, stats, look-ups, the fall callback.
    void Initialization(bool setUpHealth, bool reg) override;
    // The stats step of the set-up: stats, health, regeneration, armour; registers the body.
    void InitStats();
    // Maximum and current health both set to the Health stat plus the level bonus.
    void RestoreHP();
    // Health maximum, regeneration, flight stamina and defences from the stats.
    void UpdateStats(bool resetCurrent);
    // A transformer takes slot 7; otherwise the free weapons or the last weapon.
    void SetWeapon();

    // ---- Queries ----
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool ToHighToFly() const;
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    // The camera's forward, reflected on the body's forward when it points behind the body.
    engine::Vector3 LookVector() const;
    combat::WeaponController* WeaponController();

    // ---- Items ----
    void AddHealth(float amount);
    void WearArmor();
    void UseFirstAidKit();
    void UseEnergyDrink();
    void UseRepairKit();
    bool CheckIsPlayerWeapon(const combat::Weapon* weapon) const;
    void ShowWeapon();
    void LostCurrentWeapon();

    // ---- Movement ----
    // Back on foot; the air drag is reset.
    void ResetMoveState();
    // Keeps only the yaw of the body's rotation.
    void ResetRotation();
    // Copies the pose onto the body's model.
    void BakeRootModelOnPose(engine::GameObject& newPose);

    // ---- Damage ----
    // Bullets and instant hits while driving go mostly to the vehicle.
    void OnHit(DamageType damageType, HitEntity* owner, float damage, engine::Vector3 hitPos, engine::Vector3 hitVector,
               float defenceReduction = 0) override;
    // The damage left for the body of a hit taken in a vehicle of that kind.
    static float ReduceDamageBeVehicle(float damage, int32_t vehicleType);

    // ---- Stamina, falls, water ----
    void ProceedStamina();
    void ChangeStaminaForJump();
    void RefillStamina();
    // Installs the normal or the superhero landing in the animation controller.
    void UpdateOnFallImpact();
    void OnFallImpact(engine::Vector3 velocity);
    void OnFallImpactSuperhero(engine::Vector3 velocity);
    void LandingExplosion();
    bool CheckSwiming();
    bool CheckDrowning();
    void Swim() override;
    void Footsteps() override;
    bool CheckIsTransformerCanSwim() const { return IsTransformer; }

    // ---- Knock-downs and collisions ----
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, engine::GameObject*& initRagdoll, bool isDrowning) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionSpecific() override;
    void VelocityCheck() override;
    void DropPickup() override {}

    // ---- Vehicles ----
    // The body's switch into (isInOut) or out of a vehicle: animated, instant, or forced out
    // when the door is blocked, crash is set or the vehicle has no exit animation.
    void GetInOutVehicle(bool isInOut, bool force, vehicles::DrivableVehicle* vehicle, bool crash);
    // Seated at once in the seat pose.
    void EnterToVehicleInstantly(vehicles::DrivableVehicle* vehicle);
    // Out at once where the body is (the offset is not used).
    void ForcedOutOfTheVehicle(engine::Vector3 offset, vehicles::DrivableVehicle* vehicle);
    // The jump out of a moving vehicle, as a ragdoll afterwards when asked.
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool lookOnVehicleFirst,
                            bool jumpInAir, bool revertYRotateOnFinish, vehicles::DrivableVehicle* vehicle);
    // The driver hit box in the vehicle while the body sits in it (switched on after the delay).
    void ProceedDriverStatus(vehicles::DrivableVehicle* vehicle, bool isGettingIn, float delayedActivateTime);
    // Moves the body by offset at the end of the frame.
    void ApplyOffset(engine::Vector3 offset);
    // A summoned vehicle from the garage, entered at once and taken away 60 s later.
    void SpawnVehicle(int i, vehicles::VehicleType vehicle);
    void JoinVehicle();
    void RemoveVehicle();
    void DestroyVehicle();
    // Higher than 10 the body comes down to 10.
    void SetPosOutCopter();

    // ---- Death and resurrection ----
    void OnDie() override;
    void OnDieAction(bool notDie);
    void OnDieSpecific() override;
    // Takes the ragdoll down at once: as dead when the body is dead, else standing up.
    void ResetRagdoll();
    void Resurrect(bool reg) override;

    StatsManager stats;
    engine::Ref<engine::AudioSource> StaminaAduioSource;
    bool WalkByDefault = false;
    bool MoveToCar = false;
    engine::Ref<engine::Transform> CarToMove;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Rigidbody> rigidbody;
    int32_t BlockedLayerMask = 0;
    float StaminaPerSprint = 0.4f;
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5;
    float StaminaRefillDelay = 1.5f;
    bool UseSuperLandingExplosion = false;
    engine::Prefab LandingExplosionPrefab;
    engine::Vector3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;
    engine::Vector3 TriggerSpeedMults{0, 1, 0};
    engine::Prefab DriverStatusPrefab;
    engine::Ref<city::DriverStatus> InitiatedDriverStatus;
    engine::Ref<engine::GameObject> initiatedDriverStatusGO;
    std::vector<engine::AudioClip> FlySounds;
    engine::Event<> PlayerDisableEvent;
    engine::Event<> PlayerEnableEvent;
    engine::Event<bool> PlayerGetInOutVehicleEvent;
    engine::Vector3 lookPos{0, 0, 0};
    engine::Ref<engine::Transform> cam;
    engine::Vector3 camForward{0, 0, 0};
    engine::Vector3 move{0, 0, 0};
    engine::Ref<camera_controls::InputManager> inputManager;
    camera_controls::InputFilter velocityFilter{10, 1};
    MoveState state = MoveState::Default;
    float MoveToCarTimer = 0;
    Inputs inputs;
    engine::Ref<camera_controls::CameraMode> mode;
    engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    float prevSwitchWeapon = 0;
    float moveStateSwitchTime = 0;
    MoveState defMoveState = MoveState::Default;
    bool needToSwitchDefMoveState = false;
    bool nearWalls = false;
    bool FlyingSound = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<camera_controls::SprintButton> sprintButton;
    bool isMoveOther = false;
    engine::Tween tween;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    // The steps of the physics step, in their order.
    // Above the flight ceiling the body takes the controller's damage and the danger sign shows.
    void HurtWhenTooHighToFly(const AnimationController* controller, float dt);
    void ReadInputs(camera_controls::InputManager& slots);
    // The movement vector along the camera (or the walk to a vehicle door), at walking pace when
    // asked.
    void UpdateMoveVector(camera_controls::InputManager& slots, float dt);
    // Dead: the dead camera; the reset input resurrects.
    void FollowDeathAndReset(camera_controls::CameraManager* cameras);
    // The aim input with a ranged weapon in hand, on the ground or flying.
    bool AimsWithGun(camera_controls::InputManager& slots, const AnimationController& controller);
    // The attack record of this step; an attack fires the weapon and turns to the auto-aim target.
    AttackState& Attack(bool attack);
    // The control panel, the near-wall flight camera and the camera of a new move state.
    void FollowMoveState(MoveState previous, const AnimationController& controller);
    // Aims by the move state; walking to a car, in a vehicle or swimming, neither aim nor attack.
    void UpdateAim(AttackState& record);
    // The controller's step with this step's inputs; the blob shadow on the ground only.
    void DriveAnimation(AnimationController& controller, AttackState& record);
    // The move state of this step from the inputs and the standing mode.
    void UpdateMoveState(MoveState previous, bool aimWithGun);
    // The camera configuration and effects that follow a change of the move state.
    void FollowStateWithCamera(MoveState previous);
    void Flinch();
    void StopSprintShake();
    // The water splash at the surface while the body is in or flying over water.
    void UpdateWaterEffect();

    // The walk to a vehicle door in place of the free movement vector (Move input stops it).
    void MoveToCarStep(float dt);
    engine::Routine JumpOutRoutine(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                                   bool revertYRotateOnFinish);
    engine::Routine ApplyOffsetAtEndOfFrame(engine::Vector3 offset);
    void DelayedDriverStatusActivator();
    void RegisterVehicleMethods();

    // The vehicle's damage handler on the driver hit box, for as long as the box is out.
    engine::Subscription driverStatusDamageSubscription;
    // The hit box waiting for its delayed switch-on; cleared when it goes back to the pools.
    engine::Ref<engine::GameObject> driverStatusToActivate;
    // The vehicle the last SpawnVehicle summoned, until it is taken away.
    engine::Ref<vehicles::DrivableVehicle> spawnedVehicle;
    // Counts the resurrections: a jump out, which runs on the interactions manager, ends with
    // the life it began in.
    int32_t life = 0;

    // The layer number of "SmallDynamic", looked up at the first frame.
    int smallDynamicLayerNumber = -1;
    engine::Subscription jumpSubscription;
    // The one landing handler the body has joined (UpdateOnFallImpact replaces it).
    engine::Subscription fallImpactSubscription;
};

}  // namespace game::player
