#pragma once

#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_collision_trigger.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/specific_npc_links.h"
#include "core/utilities/input_filter.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh.h"
#include "player/body/attack_state.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/combat/weapon_types.h"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace game::player {
class HitEntity;
}

namespace game::city {

class BaseStatusNPC;
class SmartHumanoidWeaponController;

enum class ActionState { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };

// The fighting NPC's brain: picks the nearest acceptable target twice a second (personal, then
// sighted, then secondary), fights or flees by temperament, runs over the navigation mesh,
// steps round obstacles its sensors report, and feeds its animation driver and weapon handler
// every frame. With nothing to fight for a while it hands the body back to its quiet controller.
class SmartHumanoidController : public BaseControllerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;
    static constexpr float LerpMult = 2;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float AimDelay = 2;
    static constexpr float StrafeTime = 1;
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;
    static constexpr float EvadeTime = 1;
    static constexpr int RunOutEvadeTime = 5;
    static constexpr int AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;

    explicit SmartHumanoidController(engine::GameObject& owner);

    // Takes the body, its status and temper, starts the animation driver and the weapons, and
    // takes the fire distance of the last ranged weapon carried.
    void Init(BaseNPC& controlledNPC) override;
    // Disarms the way back, forgets the sighted targets (the personal ones stay), stops the
    // animation driver and the weapons.
    void DeInit() override;

    // Once to the primary or secondary list; nothing before initialisation, for none, a friend,
    // itself or one of its own children.
    void AddTarget(player::HitEntity* newTarget, bool toSecondary);
    // Who hurt or alarmed the NPC, once, unless its faction is a friend of the NPC's; then
    // AddTarget. Nothing before initialisation or for none.
    void AddPersonalTarget(player::HitEntity* newTarget);
    // From both sighted lists; a player lost from sight stays, and a fleeing NPC keeps its
    // primary targets.
    void RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine);
    // Once per activation: every hit of the NPC restarts the search countdown, and the NPC goes
    // back to its quiet controller after searching in vain.
    void InitBackToDummyLogic();
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }
    // An obstacle sensor reports a blocked side.
    void UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType);

    // The target chosen now and its squared range (infinity without one).
    player::HitEntity* FindNearesEnemyTarget(float& range);
    // Whether nothing on the ground mask lies between the NPC and the target.
    bool TargetInSightLine(const player::HitEntity& target) const;
    // The decision step, run by the slow timer.
    void SlowUpdate();

    float FollowDistance() const { return attackDistance - 2; }
    BaseStatusNPC* CurrentStatus() const { return currentStatus.Get(); }
    player::HitEntity* EnemyTarget() const { return enemyTarget.Get(); }
    ActionState CurrentActionState() const { return currentActionState; }
    engine::Vector3 EnemyTargetPosition() const { return enemyTargetPosition; }
    bool MoveToDestination() const { return moveToDestination; }
    bool AttackEnemy() const { return attackEnemy; }
    float AttackDistance() const { return attackDistance; }
    float StrafeTimer() const { return strafeTimer; }
    const SmartHumanoidAnimationController::Input& LastInput() const { return input; }

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;
    float RangeAttackDistance = 15;
    float MeleeWeaponDistance = 2;
    float MeleeAttackDistance = 3.4f;
    bool IsFCKingManiac = false;
    bool VehiclesAsTargets = false;
    // The animation driver and the weapon handler the template wires.
    engine::Ref<SmartHumanoidAnimationController> AnimationController;
    engine::Ref<SmartHumanoidWeaponController> WeaponController;
    engine::Ref<engine::Collider> AutoAimTrigger;
    engine::Ref<engine::NavMeshAgent> NavigationAgent;

    ActionState currentActionState = ActionState::None;
    std::vector<engine::Ref<player::HitEntity>> personalTargets;
    std::vector<engine::Ref<player::HitEntity>> targetInSightSensor;
    std::vector<engine::Ref<player::HitEntity>> secondaryTargetInSightSensor;
    bool changeOnDummy = false;
    float BackToTargetSearching = 0;
    float SearchingStartTime = 0;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    using TargetList = std::vector<engine::Ref<player::HitEntity>>;

    Relations RelationTo(const player::HitEntity& target) const;
    bool PersonalFilter(const player::HitEntity* target) const;
    bool SightFilter(const player::HitEntity* target) const;
    // One list's pass of the target choice; playerAs says how a vanished player comes back.
    player::HitEntity* NearestOf(TargetList& candidates, float& range, int playerAs);
    void RemoveFromAll(const player::HitEntity* target);
    float RangeTo(const player::HitEntity& target) const;
    void UpdateEnemyState(float minRangeToTarget);
    void RunAwayFromTarget(player::HitEntity* target);
    void UpdateEnemyLostState();
    void SearchForTarget();
    void SwitchOnComfortWeapon(float range);
    bool ChangeWeaponType(combat::WeaponArchetype archetype);
    bool CurrentWeaponIs(combat::WeaponArchetype archetype) const;
    bool ComputePath(engine::Vector3 target);
    void SetNavMeshPath();
    void UpdateAttack(player::AttackState& attackState);
    void ProceedMove();
    engine::Vector3 SmoothVelocityVector(engine::Vector3 v);
    engine::Vector3 CalculateMoveVectorWithObstaclesAvoid(engine::Vector3 v, bool resetEvade, float evadeTime);
    void AggroOnHitEvent(player::HitEntity* disturber) { AddPersonalTarget(disturber); }
    // Beside the body at death: energy from a robot in the transformer mode, else ammunition
    // for the gun in hand.
    void DropGunOnDeath();

    TargetList personalTargetsToAttack;
    TargetList targetsToAttack;
    TargetList secondaryTargetsToAttack;
    engine::Ref<BaseStatusNPC> currentStatus;
    engine::Ref<engine::Transform> rootTransform;
    bool attackEnemy = false;
    bool moveToDestination = false;
    engine::Ref<player::HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;
    engine::Vector3 enemyTargetPosition{0, 0, 0};
    float attackDistance = 3.4f;
    camera_controls::InputFilter velocityFilter{10, 1};
    float moveSpeed = 1;
    float smoothedSpeed = 0;
    SmartHumanoidAnimationController::Input input;
    float startRunTime = 0;
    bool previousAim = false;
    float lastAimTime = 0;
    bool smoothAim = false;
    player::AttackState currentAttackState;
    float strafeTimer = 0;
    // The side of the running side-step: +1 right, -1 left.
    float strafeSide = 1;
    engine::Vector3 stashedMoveVector{0, 0, 0};
    float evadeTimer = 0;
    int32_t bigDynamicLM = 0;
    int32_t smallDynamicLM = 0;
    engine::NavMeshPath path;
    core::SlowUpdateProc slowUpdateProc;
    engine::Subscription resetSearchJoin_;
    engine::Subscription aggroJoin_;
    engine::Subscription diedJoin_;
};

}  // namespace game::city
