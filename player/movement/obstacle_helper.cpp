/*
 * Finds a ledge ahead and grades it by height, using physics queries and no stored state.
 * FindObstacle first looks for a steep face, then drops a ray just behind it to find the top, and
 * GetType checks the headroom and picks the kind. An empty Obstacle, of type None, means that one
 * of the two rays found nothing usable.
 */
#include "player/movement/obstacle_helper.h"

#include <array>

#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace game::player {

namespace {

// The nearest hit that is not a trigger and passes the test; null when none.
template <class Test>
const engine::RaycastHit* NearestSolid(const std::array<engine::RaycastHit, 16>& hits, int count, Test&& test) {
    // The hits are not assumed to come sorted, so the smallest distance is searched for. Only the
    // first count entries belong to the current cast.
    const engine::RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[static_cast<size_t>(i)];
        if (hit.collider == nullptr || hit.collider->IsTrigger() || !test(hit)) continue;
        if (nearest == nullptr || hit.distance < nearest->distance) nearest = &hit;
    }
    return nearest;
}

}  // namespace

Obstacle ObstacleHelper::FindObstacle(engine::Vector3 position, engine::Vector3 direction, float maxDistance,
                                      float maxHeight, int32_t layerMask) {
    const engine::Vector3 up{0, 1, 0};
    std::array<engine::RaycastHit, 16> hits{};
    // The ray starts 0.5 above the position, so with a level direction anything lower than that is
    // passed over.
    const int frontCount = engine::Physics::RaycastNonAlloc(position + up * 0.5f, direction, hits, maxDistance,
                                                            layerMask, engine::QueryTriggerInteraction::Collide);
    // A dot product below 0.2 keeps faces whose normal is more than about 78 degrees from straight
    // up, which rules out floors and gentle slopes.
    const engine::RaycastHit* front =
        NearestSolid(hits, frontCount, [&](const engine::RaycastHit& h) { return engine::Dot(h.normal, up) < 0.2f; });
    if (front == nullptr) return {};
    // Copied out because front points into hits, which the second cast overwrites.
    const engine::Vector3 frontPoint = front->point;
    const engine::Vector3 frontNormal = front->normal;
    const float frontDistance = front->distance;

    // Starting 0.25 past the face puts the downward ray over the top rather than along the face.
    // It ends level with the front hit, so a lower top is not found.
    const engine::Vector3 from = frontPoint + direction * 0.25f + up * maxHeight;
    const int topCount = engine::Physics::RaycastNonAlloc(
        from, -up, hits, maxHeight, engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Collide);
    const engine::RaycastHit* top = NearestSolid(hits, topCount, [](const engine::RaycastHit&) { return true; });
    if (top == nullptr) return {};
    // Height is measured down from the probe's start, so a larger value means a lower top. With
    // maxHeight 3 and a level direction, a Height of 2 puts the top 1.5 above the position, which
    // GetType grades as high.
    return {GetType(position, top->point), top->point, frontNormal, top->distance, frontDistance};
}

ObstacleType ObstacleHelper::GetType(engine::Vector3 groundPoint, engine::Vector3 topPoint) {
    const engine::Vector3 up{0, 1, 0};
    // The ray leaves a hair above the top, so the top's own face does not count as a ceiling.
    if (engine::Physics::Raycast(topPoint + up * 0.001f, up, HeightCharacter)) return ObstacleType::None;
    // Each limit belongs to the next kind up: exactly 1 is medium, exactly 1.5 is high and exactly
    // 3 is None.
    const float h = topPoint.y - groundPoint.y;
    if (h < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (h < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    if (h < HeightObstacleHigh) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

}  // namespace game::player
