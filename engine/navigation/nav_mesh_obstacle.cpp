/*
 * Cuts an obstacle's shape out of the tile cache and lifts it again as the object moves, stops or
 * goes away. Enabling registers the component with the navigation system, whose step calls
 * Refresh; that decides from position, yaw and standing time whether to carve. ref_ holds the
 * state: zero means no hole, anything else is the tile cache's handle. Carving and lifting are
 * queued requests, and the mesh changes when the system runs UpdateObstacles.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <cmath>

#include <DetourTileCache.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/navigation_system.h"

namespace engine {

namespace {

constexpr float kMovedEpsilon = 1e-4f;
constexpr float kTurnThreshold = 0.087f;  // radians (5 degrees) of turn that carve anew

float YawOf(const Transform& t) {
    Vector3 f = t.Forward();
    return std::atan2(f.x, f.z);
}

}  // namespace

NavMeshObstacle::NavMeshObstacle(GameObject& owner) : Component(owner) {}

NavMeshObstacle::~NavMeshObstacle() {
    // Disabling and destroying take this same path; repeats change nothing, as Uncarve returns at
    // once when ref_ is 0.
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveObstacle(*this);
}

void NavMeshObstacle::OnEnable() {
    system_ = &GetWorld().Module<NavigationSystem>();
    lastSeen_ = GetTransform().Position();
    stillFor_ = 0;
    system_->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveObstacle(*this);
}

void NavMeshObstacle::OnDestroy() {
    if (NavigationSystem* nav = GetWorld().FindModule<NavigationSystem>()) nav->RemoveObstacle(*this);
}

void NavMeshObstacle::Refresh(float dt) {
    if (!carving || system_->TileCache() == nullptr) {
        Uncarve();
        return;
    }
    const Transform& t = GetTransform();
    const Vector3 at = t.Position();
    if (glm::distance(at, lastSeen_) > kMovedEpsilon) {
        stillFor_ = 0;
    } else {
        stillFor_ += dt;
    }
    lastSeen_ = at;
    // The remainder folds the turn into -pi to pi: going from 179 to -179 degrees counts as 2
    // degrees, not 358, and does not carve anew.
    const bool movedFar = glm::distance(at, carvedAt_) > carvingMoveThreshold ||
                          std::abs(std::remainder(YawOf(t) - carvedYaw_, 2.0f * glm::pi<float>())) > kTurnThreshold;
    if (carveOnlyStationary) {
        // With the default 0.5 s and steps of 0.25 s, the second still step reaches 0.5 and
        // carves.
        if (stillFor_ < carvingTimeToStationary) {
            if (ref_ != 0 && stillFor_ == 0) Uncarve();  // a moving obstacle leaves no hole behind
            return;
        }
        if (ref_ == 0 || movedFar) Carve();
        return;
    }
    if (ref_ == 0 || movedFar) Carve();
}

bool NavMeshObstacle::Carve() {
    Uncarve();
    dtTileCache* cache = system_->TileCache();
    const Transform& t = GetTransform();
    const Vector3 scale = glm::abs(t.LossyScale());
    Vector3 c = t.TransformPoint(center);
    auto add = [&](dtObstacleRef* ref) {
        if (shape == NavMeshObstacleShape::Box) {
            Vector3 half = glm::abs(size) * scale * 0.5f;
            return cache->addBoxObstacle(&c.x, &half.x, YawOf(t), ref);
        }
        float h = height * scale.y;
        // The tile cache places a cylinder by the middle of its base, so a height of 2 centred at
        // y = 1 is passed with y = 0.
        Vector3 foot = c - Vector3(0, h * 0.5f, 0);
        return cache->addObstacle(&foot.x, radius * std::max(scale.x, scale.z), h, ref);
    };
    dtObstacleRef ref = 0;
    dtStatus status = add(&ref);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        system_->UpdateObstacles();  // the request queue was full: drain it and try again
        status = add(&ref);
    }
    if (dtStatusFailed(status)) {
        // ref_ stays 0 here, so a later Refresh tries again.
        Log::Warningf("navigation: obstacle on {} could not carve (too many obstacles?)", Name());
        return false;
    }
    ref_ = ref;
    carvedAt_ = t.Position();
    carvedYaw_ = YawOf(t);
    return true;
}

void NavMeshObstacle::Uncarve() {
    if (ref_ == 0) return;
    dtTileCache* cache = system_ != nullptr ? system_->TileCache() : nullptr;
    if (cache != nullptr) {
        dtStatus status = cache->removeObstacle(ref_);
        if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
            system_->UpdateObstacles();
            cache->removeObstacle(ref_);
        }
    }
    // Cleared even when there is no cache, since the handle means nothing without it.
    ref_ = 0;
}

}  // namespace engine
