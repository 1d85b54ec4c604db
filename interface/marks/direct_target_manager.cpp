/*
 * Rebuilds a guide line every frame: Update picks a goal, asks the navigation mesh for a path from
 * the player's agent and passes the corners to the line renderer. A missing agent, goal or
 * complete path clears the line, so an old route does not linger. The path member carries the
 * result from Update to SetLine, which must therefore run only after a successful calculation.
 */
#include "interface/marks/direct_target_manager.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/time/time.h"
#include "interface/marks/ui_mark_manager.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"

namespace game::interface {

void DirectTargetManager::Start() {
    // Deactivating its own object stops Update, so no path is computed while the switch is off.
    if (!items_shop::ABTestConfigure::IsEnableLineToQuest()) GetGameObject().SetActive(false);
}

// A mark with a target wins over the quests. Among those only the first entry is considered, and
// goal is left untouched when the result is false.
bool DirectTargetManager::Goal(engine::Vector3& goal) const {
    if (const UIMarkManager* marks = UIMarkManager::InstanceOrNull()) {
        if (const engine::Transform* target = marks->TargetStaticMark.target.Get()) {
            goal = target->Position();
            return true;
        }
    }
    const missions::GameEventManager* quests = missions::GameEventManager::InstanceOrNull();
    if (quests != nullptr && !quests->availableQwests.empty() && quests->availableQwests.front() != nullptr) {
        goal = quests->availableQwests.front()->StartPosition;
        return true;
    }
    return false;
}

void DirectTargetManager::Update() {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr) return;
    // The offset follows from the clock and not from a running sum: at 3 s with speed -2 it is -6.
    // It moves even when there is no goal.
    if (auto material = line->SharedMaterial())
        material->SetTextureOffset("_MainTex", {engine::Time::ScaledTime() * speedScroll, 0});
    engine::Vector3 goal;
    const engine::NavMeshAgent* agent = playerAgent.Get();
    if (agent == nullptr || !Goal(goal)) {
        ClearLine();
        return;
    }
    // A partial path, which ends short of the goal, counts as no path.
    if (!engine::NavMesh::CalculatePath(agent->GetTransform().Position(), goal, engine::NavMesh::AllAreas, path) ||
        path.status != engine::NavMeshPathStatus::PathComplete) {
        ClearLine();
        return;
    }
    SetLine();
}

void DirectTargetManager::ClearLine() {
    points.clear();
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetPositionCount(0);
}

void DirectTargetManager::SetLine() {
    points.assign(path.corners.begin(), path.corners.end());
    // Lifts the copied corners 0.2 above the path so the line does not sink into the ground; the
    // path itself stays unchanged.
    for (engine::Vector3& corner : points) corner.y += 0.2f;
    // Two corners mean one straight stretch, which can cut through terrain between its ends. Both
    // ends were lifted equally, so the 0.5 threshold compares their real height difference.
    if (points.size() == 2 && std::abs(points[0].y - points[1].y) > 0.5f) {
        // A straight climb: a middle point at the higher end's height, short of the slope.
        const bool firstLower = points[0].y < points[1].y;
        // The ray runs from the lower end upwards whichever end the player is at, while points
        // keeps its order from player to goal.
        const engine::Vector3 lower = firstLower ? points[0] : points[1];
        const engine::Vector3 higher = firstLower ? points[1] : points[0];
        const engine::Vector3 direction = glm::normalize(higher - lower);
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(lower, direction, hit, glm::length(higher - lower),
                                     engine::LayerMask::GetMask({"Terrain"}))) {
            engine::Vector3 flat{direction.x, 0, direction.z};
            const float rise = higher.y - hit.point.y;
            engine::Vector3 middle = hit.point + flat * (5.5f * rise);
            middle.y = higher.y;
            points.insert(points.begin() + 1, middle);
        }
    }
    // Used without a null check because Update has already returned when there is no renderer.
    engine::LineRenderer* line = _lineRenderer.Get();
    // The count is set first, since SetPosition needs its index to exist.
    line->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
    ++updates;
}

}  // namespace game::interface
