/*
 * Casts rays along the body's forward direction to tell a climbable wall from its top edge.
 * CheckWall remembers its last answer between calls to bridge short misses, and a jump off the
 * wall silences it until a delayed EnableSensors call.
 */
#include "player/movement/climbing_sensors.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace game::player {

ClimbingSensors::ClimbingSensors(engine::GameObject& owner) : Behaviour(owner) {
    // Registers the name that Invoke uses in DisableSensorsForJumpOffTheWall.
    SetMethod("EnableSensors", [this] { EnableSensors(); });
}

bool ClimbingSensors::Probe(const engine::Transform* from, float length) const {
    const engine::Transform* body = playerTransform.Get();
    if (from == nullptr || body == nullptr) return false;
    return engine::Physics::Raycast(from->Position(), body->Forward(), length, HookLayerMask,
                                    engine::QueryTriggerInteraction::Ignore);
}

void ClimbingSensors::CheckWall(bool& hasWall, bool& shouldClimbToTop) {
    const float now = engine::Time::ScaledTime();
    // After more than half a second without a check, the earlier wall no longer counts, so a miss
    // gets no grace.
    if (now - lastCheckTime > 0.5f) prevHasWall = false;
    if (disabled) {
        hasWall = false;
        shouldClimbToTop = false;
        prevHasWall = false;
        return;
    }
    const bool top = Probe(TopPoint.Get(), RaycastLength);
    const bool bottom = Probe(BottomPoint.Get(), RaycastLength);
    shouldClimbToTop = bottom && !top;
    hasWall = top && bottom;
    // This also applies at the top edge, so hasWall and shouldClimbToTop can both be true.
    if (!hasWall && prevHasWall) {
        // The count is reset only here, so the grace runs over the whole climb.
        if (timer < maxNoWallTick) {
            ++timer;
            hasWall = true;
        } else {
            hasWall = false;
            timer = 0;
        }
    }
    prevHasWall = hasWall;
    lastCheckTime = now;
}

bool ClimbingSensors::CheckNearWall(float length) const {
    return Probe(TopPoint.Get(), length);
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    Invoke("EnableSensors", disableTime);
}

}  // namespace game::player
