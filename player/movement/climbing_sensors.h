#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::player {

// The wall sensor below the hero's body: two rays ahead, from the head and from the hips. Both
// hitting is a wall to cling to; only the lower one hitting means the top edge is reached.
class ClimbingSensors : public engine::Behaviour {
public:
    explicit ClimbingSensors(engine::GameObject& owner);

    // Whether there is a wall, and whether the hero should climb over its top. A few missed
    // checks still count as a wall (10 in all over a climb, not per gap).
    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    // A wall within length ahead of the head.
    bool CheckNearWall(float length) const;
    // No wall for disableTime seconds, so the hero does not cling again at once.
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

    float RaycastLength = 1;
    // Carried; nothing reads it.
    float RaycastLengthCheckNear = 10;
    bool DrawDebug = false;
    engine::Ref<engine::Transform> TopPoint;
    engine::Ref<engine::Transform> BottomPoint;
    engine::Ref<engine::Transform> playerTransform;
    int32_t HookLayerMask = 0;
    bool prevHasWall = false;
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float disableTime = 1;
    float lastCheckTime = 0;

private:
    bool Probe(const engine::Transform* from, float length) const;
};

}  // namespace game::player
