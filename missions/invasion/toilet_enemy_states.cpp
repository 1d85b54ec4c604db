/*
 * Decides what an enemy does on each half-second step, with one state in charge at a time. Idle
 * lasts a single step and leads to the chase, or to patrol for plain enemies in Invasion mode.
 * Patrol gives way to the chase when the enemy is provoked, and chase and attack alternate with
 * the distance to the target. The states share the enemy's target, trigger flags and agent, so
 * each one that changes an agent or animator setting for itself has to undo it in OnExit.
 */
#include "missions/invasion/toilet_enemy_states.h"

#include <utility>

#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "city/traffic/traffic_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "missions/invasion/toilet_enemy.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {

namespace {

// A missing agent counts as an invalid path, so callers may use the agent freely once this has
// returned false.
bool PathInvalid(const engine::NavMeshAgent* agent) {
    return agent == nullptr || agent->PathStatus() == engine::NavMeshPathStatus::PathInvalid;
}

bool InvasionPatrols(const ToiletEnemyState& state) {
    return !state.isBoss && ToiletEnemy::SpawnType() == ToiletSpawnerManager::SpawnType::Invasion;
}

void SetWalk(engine::Animator* animator, bool walking) {
    if (animator != nullptr) animator->SetBool("Walk", walking);
}

}  // namespace

// isBoss is copied once, so a later change on the enemy goes unnoticed until its states are built
// again.
ToiletEnemyState::ToiletEnemyState(ToiletEnemy& owner) : isBoss(owner.isBoss), toiletEnemy(owner) {}

// ---- Idle ----

void ToiletEnemyIdleState::OnEnter() {
    ToiletEnemyState::OnEnter();
    toiletEnemy.SetStateType(ToiletEnemyStateType::Idle);
}

void ToiletEnemyIdleState::OnUpdate() {
    // Undoes the switch to physics made when an enemy dies as a body, so a reused one is moved by
    // its agent again.
    if (engine::Rigidbody* body = toiletEnemy.GetRigidbody()) body->SetIsKinematic(true);
    ToiletEnemyStates& states = *toiletEnemy.states();
    if (InvasionPatrols(*this)) {
        if (toiletEnemy.IsTriggeredAttack()) {
            toiletEnemy.SwitchState(states.chaseState);
        } else {
            // Measured before patrol begins, so a player already within range provokes the enemy
            // on patrol's very first step.
            toiletEnemy.SetTriggerAttackByDistance(toiletEnemy.CheckTriggerAttackByDistance());
            toiletEnemy.SwitchState(states.patrolState);
        }
        return;
    }
    toiletEnemy.SwitchState(states.chaseState);
}

// ---- Patrol ----

ToiletEnemyPatrolState::ToiletEnemyPatrolState(ToiletEnemy& owner)
    : ToiletEnemyState(owner), agent(owner.GetAgent()), animator(owner.GetAnimator()) {
    // Without a traffic manager the map stays empty, and the enemy then stands still instead of
    // patrolling.
    if (const city::TrafficManager* traffic = city::TrafficManager::Instance()) m_Map = traffic->m_RoadMapPedestrian;
}

void ToiletEnemyPatrolState::OnEnter() {
    ToiletEnemyState::OnEnter();
    toiletEnemy.SetStateType(ToiletEnemyStateType::Patrol);
    // Patrol has its own stopping distance. OnExit must restore the enemy's, because chase and
    // attack compare against the agent's current value.
    if (agent != nullptr) agent->stoppingDistance = kStoppingDistance;
    const city::TrafficManager* traffic = city::TrafficManager::Instance();
    currentFromPoint = traffic != nullptr && m_Map
                           ? traffic->FindClosestPedestrianPoint(toiletEnemy.GetTransform().Position(), true)
                           : nullptr;
    // A point that leads nowhere gives no route: the enemy stands until provoked.
    if (currentFromPoint != nullptr && currentFromPoint->LinkCount() == 0) currentFromPoint = nullptr;
    if (currentFromPoint != nullptr) {
        currentLine = 1;
        // Dereferencing the map is fine here, since a starting point is only looked up when there
        // is a map.
        currentToPoint = &city::TrafficManager::BestDestinationPoint(*m_Map, *currentFromPoint);
        RecalcMovePoint();
    }
    isMoving = true;
    stayingTimeCountdown = 0;
}

void ToiletEnemyPatrolState::RecalcMovePoint() {
    const city::TrafficManager* traffic = city::TrafficManager::Instance();
    if (traffic == nullptr || !m_Map || currentFromPoint == nullptr || currentToPoint == nullptr) return;
    engine::Vector3 start(0);
    engine::Vector3 end(0);
    traffic->CalcTargetSidewalkPoint(*m_Map, *currentFromPoint, *currentToPoint, currentLine, start, end);
    // Only the far end of the sidewalk stretch is used; the agent finds its own way there from
    // wherever it stands.
    TargetPoint = end;
    if (agent != nullptr) agent->SetDestination(TargetPoint);
    isMoving = true;
}

void ToiletEnemyPatrolState::OnUpdate() {
    const float step = ToiletEnemy::SlowUpdatePeriod;
    if (currentFromPoint == nullptr) {
        // No route: stand.
        isMoving = false;
        if (agent != nullptr) agent->speed = 0;
    } else if (!isMoving && stayingTimeCountdown > 0) {
        // The pause is counted in whole steps, so it rounds up: 1.6 s takes four steps, which is 2
        // s.
        stayingTimeCountdown -= step;
        if (stayingTimeCountdown <= 0) {
            // About three times in ten the enemy goes on to a new stretch; otherwise the ends are
            // swapped and it walks back.
            if (engine::World::Current().random.Value() > 0.7f)
                city::TrafficManager::GetNextRoute(*m_Map, currentFromPoint, currentToPoint, currentLine);
            else
                std::swap(currentFromPoint, currentToPoint);
            RecalcMovePoint();
        }
    } else {
        toiletEnemy.FaceTo(TargetPoint);
        if (agent != nullptr) {
            agent->speed = kSpeed;
            if (agent->RemainingDistance() <= agent->stoppingDistance) {
                isMoving = false;
                stayingTimeCountdown = engine::World::Current().random.Range(1.5f, 4.5f);
                agent->speed = 0;
            }
        }
    }
    SetWalk(animator, isMoving);
    // The flag is tested before it is refreshed, so a player who comes within range is noted on
    // this step and chased from the next.
    if (toiletEnemy.IsTriggeredAttack())
        toiletEnemy.SwitchState(toiletEnemy.states()->chaseState);
    else
        toiletEnemy.SetTriggerAttackByDistance(toiletEnemy.CheckTriggerAttackByDistance());
}

void ToiletEnemyPatrolState::OnExit() {
    ToiletEnemyState::OnExit();
    if (agent != nullptr) agent->stoppingDistance = toiletEnemy.GetStoppingDistance();
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
}

// ---- Chase ----

ToiletEnemyChaseState::ToiletEnemyChaseState(ToiletEnemy& owner)
    : ToiletEnemyState(owner), agent(owner.GetAgent()), animator(owner.GetAnimator()) {}

void ToiletEnemyChaseState::OnEnter() {
    ToiletEnemyState::OnEnter();
    toiletEnemy.SetStateType(ToiletEnemyStateType::Chase);
}

// A plain enemy gives up when its target is gone, when no path leads there, or when the target is
// the player and he is in a vehicle. An allied target does not end the chase this way.
bool ToiletEnemyChaseState::CanReturnToPatrol() const {
    if (isBoss) return false;
    const player::HitEntity* target = toiletEnemy.GetTarget();
    if (target == nullptr || PathInvalid(agent)) return true;
    const player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr || target != players->Player.Get()) return false;
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    return interactions != nullptr && interactions->inVehicle;
}

void ToiletEnemyChaseState::OnUpdate() {
    if (InvasionPatrols(*this)) {
        // Only a flag already set is measured again, so it drops once the player is out of range.
        // A chase begun by damage does not turn into one by distance here.
        if (toiletEnemy.IsTriggeredAttackByDistance())
            toiletEnemy.SetTriggerAttackByDistance(toiletEnemy.CheckTriggerAttackByDistance());
        if (toiletEnemy.triggerReceiveAttackedCountdown > 0) {
            // Five seconds last ten steps, and they run down only in this state, so time spent
            // attacking does not calm the enemy.
            toiletEnemy.triggerReceiveAttackedCountdown -= SlowUpdatePeriod;
            if (toiletEnemy.triggerReceiveAttackedCountdown <= 0) toiletEnemy.SetTriggerAttackByReceiveDamage(false);
        }
        if (!toiletEnemy.IsTriggeredAttack() || CanReturnToPatrol()) {
            toiletEnemy.SwitchState(toiletEnemy.states()->patrolState);
            return;
        }
    }
    // Plain Invasion enemies have already gone back to patrol on an invalid path, so this new
    // choice of target serves bosses and the other modes.
    if (PathInvalid(agent)) toiletEnemy.SetTarget(0);
    const player::HitEntity* target = toiletEnemy.GetTarget();
    if (target == nullptr || agent == nullptr) return;
    const engine::Vector3 at = target->GetTransform().Position();
    agent->SetDestination(at);
    toiletEnemy.FaceTo(at);
    // Until the new path has been worked out, the remaining distance says nothing about it and
    // could start an attack too early.
    if (agent->PathPending()) return;
    if (agent->RemainingDistance() <= agent->stoppingDistance) {
        toiletEnemy.SwitchState(toiletEnemy.states()->attackState);
        return;
    }
    SetWalk(animator, true);
    agent->speed = kSpeed;
    if (glm::distance(agent->GetTransform().Position(), at) <= ToiletEnemy::kTargetRange) toiletEnemy.PlaySound();
}

// ---- Attack ----

ToiletEnemyAttackState::ToiletEnemyAttackState(ToiletEnemy& owner)
    : ToiletEnemyState(owner), agent(owner.GetAgent()), animator(owner.GetAnimator()) {}

void ToiletEnemyAttackState::OnEnter() {
    ToiletEnemyState::OnEnter();
    toiletEnemy.SetStateType(ToiletEnemyStateType::Attack);
    if (animator != nullptr) animator->SetBool("Attack", true);
}

bool ToiletEnemyAttackState::MustReturnToChaseState() const {
    // The order matters: PathInvalid rules out a null agent before PathPending is called on it.
    if (toiletEnemy.GetTarget() == nullptr || PathInvalid(agent) || agent->PathPending()) return true;
    // An attack starts at the stopping distance but ends only kReachSlack beyond it. The gap keeps
    // a target at the edge from flipping the enemy between chase and attack on each step.
    return agent->RemainingDistance() >= agent->stoppingDistance + kReachSlack;
}

void ToiletEnemyAttackState::OnUpdate() {
    // The destination is renewed first, so the reach test below follows a moving target.
    if (const player::HitEntity* target = toiletEnemy.GetTarget(); target != nullptr && agent != nullptr)
        agent->SetDestination(target->GetTransform().Position());
    if (MustReturnToChaseState()) {
        toiletEnemy.SwitchState(toiletEnemy.states()->chaseState);
        return;
    }
    SetWalk(animator, false);
    // The target cannot be null here, because the check above has already sent that case back to
    // the chase.
    toiletEnemy.FaceTo(toiletEnemy.GetTarget()->GetTransform().Position());
    // The timer is not restarted on entering the state, so an interrupted attack resumes its
    // count. At zero the virtual ResetTimeAttack picks a new target; from 10 that takes 20 steps.
    toiletEnemy.SetTimeAttack(toiletEnemy.GetTimeAttack() - SlowUpdatePeriod);
    if (toiletEnemy.GetTimeAttack() <= 0) toiletEnemy.ResetTimeAttack();
    if (agent != nullptr) agent->speed = kSpeed;
}

void ToiletEnemyAttackState::OnExit() {
    ToiletEnemyState::OnExit();
    // SwitchState calls this on every way out, death included, so the attack animation flag does
    // not stay set.
    if (animator != nullptr) animator->SetBool("Attack", false);
}

}  // namespace game::missions
