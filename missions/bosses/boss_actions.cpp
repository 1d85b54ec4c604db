/*
 * Carries out what a boss does in a state: each action reads the way points, target and parts from
 * the controller and gives orders to the movement or the weapon. The actions hold just their
 * settings, filled by Visit, because bosses that load the same graph share these objects. Progress
 * such as nextWayPoint stays in the controller.
 */
#include "missions/bosses/boss_actions.h"

#include "engine/core/transform.h"
#include "engine/json/fields.h"
#include "engine/time/time.h"
#include "missions/bosses/boss_movment.h"
#include "missions/bosses/boss_shooting.h"
#include "missions/bosses/boss_state_controller.h"

namespace game::missions {

void PatrolAction::Act(StateController& controller) {
    BossMovment* movement = controller.m_Movment.Get();
    if (movement == nullptr || controller.m_WayPoints.empty()) return;
    const int32_t count = static_cast<int32_t>(controller.m_WayPoints.size());
    // An index outside the list starts the round again at the first point instead of being used as
    // a subscript.
    if (controller.nextWayPoint < 0 || controller.nextWayPoint >= count) controller.nextWayPoint = 0;
    movement->SetDestination(controller.m_WayPoints[static_cast<size_t>(controller.nextWayPoint)].position);
    movement->Stoping(false);
    // While a path is pending the remaining distance says nothing about the new point, so the test
    // keeps points from being skipped. With three points the index runs 0, 1, 2, 0.
    if (movement->remainingDistance() < movement->stoppingDistance() && !movement->pathPending())
        controller.nextWayPoint = (controller.nextWayPoint + 1) % count;
}

void WalkToPoint::Act(StateController& controller) {
    BossMovment* movement = controller.m_Movment.Get();
    if (movement == nullptr) return;
    // An index this boss has no way point for leaves its present orders as they are.
    if (indexLevelPoint < 0 || indexLevelPoint >= static_cast<int32_t>(controller.m_WayPoints.size())) return;
    // PatrolAction reads the same index, so a patrol that follows carries on from this point.
    controller.nextWayPoint = indexLevelPoint;
    movement->SetDestination(controller.m_WayPoints[static_cast<size_t>(indexLevelPoint)].position);
    movement->Stoping(false);
}

void ChaseAction::Act(StateController& controller) {
    BossMovment* movement = controller.m_Movment.Get();
    const engine::Transform* target = controller.chaseTarget.Get();
    if (movement == nullptr || target == nullptr) return;
    // Sent again at each Act, so the boss follows a target that moves.
    movement->SetDestination(target->Position());
    movement->Stoping(false);
}

void RotateToChaserAction::Act(StateController& controller) {
    BossMovment* movement = controller.m_Movment.Get();
    if (movement == nullptr) return;
    // The boss halts even when there is no target to turn to.
    movement->Stoping(true);
    if (const engine::Transform* target = controller.chaseTarget.Get())
        movement->RotateToTarget(target->Position(), turnSpeed * engine::Time::DeltaTime(), true);
}

void AttackAction::Act(StateController& controller) {
    BossMovment* movement = controller.m_Movment.Get();
    if (movement != nullptr) {
        // Called for both values: with stopMove off, a boss halted by RotateToChaserAction may
        // walk again.
        movement->Stoping(stopMove);
        const engine::Transform* target = controller.chaseTarget.Get();
        if (rotateToTarget && target != nullptr)
            movement->RotateToTarget(target->Position(),
                                     controller.m_EnemyStats.searchingTurnSpeed * 2 * engine::Time::DeltaTime(), false);
    }
    // The weapon is asked at each Act, even without movement or a target; this action does no
    // pacing of its own.
    if (BossShooting* shooting = controller.m_Shooting.Get()) shooting->Atack(indexWeapon);
}

// The strings in these Visit methods are the keys of the graph's json and have to match it.
void WalkToPoint::Visit(engine::Fields& f) {
    f("indexLevelPoint", indexLevelPoint);
}

void RotateToChaserAction::Visit(engine::Fields& f) {
    f("turnSpeed", turnSpeed);
}

void AttackAction::Visit(engine::Fields& f) {
    f("indexWeapon", indexWeapon);
    f("stopMove", stopMove);
    f("rotateToTarget", rotateToTarget);
}

}  // namespace game::missions
