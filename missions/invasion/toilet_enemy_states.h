#pragma once

#include <memory>

#include "engine/math/types.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game::city {
class RoadMap;
class RoadMapPoint;
}  // namespace game::city

namespace game::missions {

class ToiletEnemy;

// One state of a toilet enemy; its step runs every 0.5 s from the enemy's UpdateAction.
class ToiletEnemyState {
public:
    explicit ToiletEnemyState(ToiletEnemy& owner);
    virtual ~ToiletEnemyState() = default;

    virtual void OnEnter() { isCurrentState = true; }
    virtual void OnUpdate() {}
    virtual void OnExit() { isCurrentState = false; }

    bool isCurrentState = false;
    bool isBoss = false;
    ToiletEnemy& toiletEnemy;
};

// Lasts one step: then chase, or in the invasion patrol unless already provoked.
class ToiletEnemyIdleState : public ToiletEnemyState {
public:
    using ToiletEnemyState::ToiletEnemyState;
    void OnEnter() override;
    void OnUpdate() override;
};

// Walks the sidewalk graph from the nearest point, pausing at each end.
class ToiletEnemyPatrolState : public ToiletEnemyState {
public:
    static constexpr float kStoppingDistance = 0.5f;
    static constexpr float kSpeed = 3;

    explicit ToiletEnemyPatrolState(ToiletEnemy& owner);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void RecalcMovePoint();

    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
    engine::Vector3 TargetPoint{0};
    bool isMoving = false;
    std::shared_ptr<const city::RoadMap> m_Map;
    const city::RoadMapPoint* currentFromPoint = nullptr;
    const city::RoadMapPoint* currentToPoint = nullptr;
    int currentLine = 0;
    float stayingTimeCountdown = 0;
};

// Walks to the target until in reach.
class ToiletEnemyChaseState : public ToiletEnemyState {
public:
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float kSpeed = 3;

    explicit ToiletEnemyChaseState(ToiletEnemy& owner);
    void OnEnter() override;
    void OnUpdate() override;
    bool CanReturnToPatrol() const;

    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

// Strikes while the target stays within reach (7 m of slack before chasing again).
class ToiletEnemyAttackState : public ToiletEnemyState {
public:
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float kSpeed = 3;
    static constexpr float kReachSlack = 7;

    explicit ToiletEnemyAttackState(ToiletEnemy& owner);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    bool MustReturnToChaseState() const;

    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* animator = nullptr;
};

class ToiletEnemyDieState : public ToiletEnemyState {
public:
    using ToiletEnemyState::ToiletEnemyState;
};

// The states of one spawn.
struct ToiletEnemyStates {
    explicit ToiletEnemyStates(ToiletEnemy& owner)
        : idleState(owner), patrolState(owner), chaseState(owner), attackState(owner), dieState(owner) {}

    ToiletEnemyIdleState idleState;
    ToiletEnemyPatrolState patrolState;
    ToiletEnemyChaseState chaseState;
    ToiletEnemyAttackState attackState;
    ToiletEnemyDieState dieState;
};

}  // namespace game::missions
