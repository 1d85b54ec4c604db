/*
 * Drives the navigation agent and turns the boss, with the animation controller deciding what is
 * allowed: its die and action states gate the turning and stopping here. In return, Update feeds
 * the agent's wanted speed back to the animation. A missing agent makes the movement calls do
 * nothing and the queries read 0 or false.
 */
#include "missions/bosses/boss_movment.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "missions/bosses/boss_animation_controller.h"

namespace game::missions {

namespace {

// Turns a direction toward another by at most maxRadians (lengths ignored).
engine::Vector3 TurnToward(engine::Vector3 current, engine::Vector3 target, float maxRadians) {
    const float currentLength = glm::length(current);
    const float targetLength = glm::length(target);
    // A zero-length target has no direction to turn to, and dividing by its length would give NaN.
    if (targetLength < 1e-6f) return current;
    const engine::Vector3 to = target / targetLength;
    if (currentLength < 1e-6f) return to;
    const engine::Vector3 from = current / currentLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float angle = std::acos(engine::Clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return to;
    // Slerp takes a fraction of the arc: 90 degrees apart with a limit of 30 gives 1/3, a turn of
    // 30 degrees.
    return glm::normalize(engine::Slerp(from, to, maxRadians / angle));
}

// Horizontal length: the mesh lies a little above or below the points asked for.
float Flat(engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

}  // namespace

bool BossMovment::Dead() const {
    const BossAnimationController* animation = m_BossAnimationController.Get();
    // Without an animation controller both this and Busy read false, so nothing holds the boss
    // back.
    return animation != nullptr && animation->IsDie();
}

bool BossMovment::Busy() const {
    const BossAnimationController* animation = m_BossAnimationController.Get();
    return animation != nullptr && animation->ActionIsPlaying();
}

void BossMovment::SetDestination(engine::Vector3 point) {
    if (Dead() && Busy()) return;
    engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (agent == nullptr || !agent->Enabled() || !agent->IsOnNavMesh()) return;
    // Asked every frame: asking again for the same point would keep the path pending forever.
    if ((agent->HasPath() || agent->PathPending()) && Flat(agent->Destination() - point) < 0.5f) return;
    // Reached without a path, or when the point moved at least 0.5 horizontally. A shift of (0.3,
    // 2, 0.3) measures about 0.42, so the old path is kept.
    agent->SetDestination(point);
}

void BossMovment::Stoping(bool stopMove) {
    // Worked out afresh on each call, so the agent stays stopped after an attack until this is
    // called again with false.
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.Get()) agent->isStopped = stopMove || Busy() || Dead();
}

void BossMovment::RotateToTarget(engine::Vector3 target, float speed, bool actionControl) {
    if (Dead() || (actionControl && Busy())) return;
    engine::Transform& t = GetTransform();
    // The speed limits this one call, not a second, so the turn rate depends on how often the
    // caller asks.
    const engine::Vector3 forward = TurnToward(t.Forward(), target - t.Position(), speed);
    t.SetRotation(engine::LookRotation(forward, engine::Vector3(0, 1, 0)));
}

void BossMovment::Rotate(engine::Vector3 angles, bool actionControl) {
    if (Dead() || (actionControl && Busy())) return;
    GetTransform().Rotate(angles);
}

void BossMovment::SetActiveAgent(bool active) {
    if (engine::NavMeshAgent* agent = m_NavMeshAgent.Get()) agent->SetEnabled(active);
}

float BossMovment::remainingDistance() const {
    const engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    return agent != nullptr ? agent->RemainingDistance() : 0;
}

float BossMovment::stoppingDistance() const {
    const engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    return agent != nullptr ? agent->stoppingDistance : 0;
}

bool BossMovment::pathPending() const {
    const engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    return agent != nullptr && agent->PathPending();
}

void BossMovment::Update() {
    BossAnimationController* animation = m_BossAnimationController.Get();
    const engine::NavMeshAgent* agent = m_NavMeshAgent.Get();
    if (animation != nullptr && agent != nullptr)
        animation->m_Speed = glm::length(agent->DesiredVelocity()) * m_SpeedModifier;
}

}  // namespace game::missions
