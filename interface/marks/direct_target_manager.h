#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
}  // namespace engine

namespace game::interface {

// The guide line: a scrolling line on the ground along the navigation path from the player to
// the quest's target (the static screen mark's, else the first waiting quest's start). It runs
// only while the remote switch for it is on.
class DirectTargetManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The points the line was last given (none: cleared).
    const std::vector<engine::Vector3>& LinePoints() const { return points; }
    int32_t Updates() const { return updates; }

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::NavMeshAgent> playerAgent;
    float speedScroll = -2;

protected:
    void Start() override;
    void Update() override;

private:
    // Where the line leads, or false.
    bool Goal(engine::Vector3& goal) const;
    void SetLine();
    void ClearLine();

    engine::NavMeshPath path;
    std::vector<engine::Vector3> points;
    int32_t updates = 0;
};

}  // namespace game::interface
