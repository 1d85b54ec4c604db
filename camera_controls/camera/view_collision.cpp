/*
 * Sorts the colliders a camera query hits into obstacles, things to fade and things to pass over,
 * and turns the hits into one allowed distance. A derived class casts its rays in Process and
 * hands the hits to Evaluate, which classifies them through ClassOf; that takes the tags from the
 * preset and leaves the decision to GetCollisionClass.
 */
#include "camera_controls/camera/view_collision.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/camera/ignore_collision.h"
#include "camera_controls/camera/transparency_manager.h"
#include "camera_controls/camera/transparent_collision.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game::camera_controls {

ViewCollision::ViewCollision(Config& preset) : config(&preset) {}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const engine::Collider& collider,
                                                               std::string_view ignoreTag,
                                                               std::string_view transparentTag) {
    // The order of the tests decides when several apply: a trigger stays a trigger whatever it
    // carries, and the ignore tag beats a see-through marker.
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const engine::GameObject& object = collider.GetGameObject();
    if (const IgnoreCollision* marker = object.GetComponent<IgnoreCollision>()) {
        // A marker with a list needs a current mode; without one (a skill pause) it does not work.
        const CameraManager* cameras = CameraManager::Instance();
        const CameraMode* mode = cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr;
        // An empty list works in every mode. A marker that does not apply settles nothing: the
        // collider goes on to the tests below.
        if (marker->NeededCameraMods.empty() || (mode != nullptr && marker->WorksFor(mode->Type())))
            return CollisionClass::Ignore;
    }
    if (object.CompareTag(ignoreTag)) return CollisionClass::Ignore;
    if (object.GetComponent<TransparentCollision>() != nullptr || object.CompareTag(transparentTag))
        return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

void ViewCollision::UpdateTransparency(const engine::Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.GetGameObject());
}

ViewCollision::CollisionClass ViewCollision::ClassOf(const engine::Collider& collider) const {
    const Config* preset = config.Get();
    if (preset == nullptr) return GetCollisionClass(collider, "Player", "CameraTransparent");
    return GetCollisionClass(collider, preset->GetString("IgnoreCollisionTag"),
                             preset->GetString("TransparentCollisionTag"));
}

float ViewCollision::Evaluate(std::span<const engine::RaycastHit> hits, float distance, float cut) const {
    const Config* preset = config.Get();
    const float minimum = preset != nullptr ? preset->GetFloat("MinDistance") : 0;
    float result = distance;
    bool blocked = false;
    for (const engine::RaycastHit& hit : hits) {
        if (hit.collider == nullptr) continue;
        switch (ClassOf(*hit.collider)) {
            case CollisionClass::Collision:
                // Later obstacles are farther away and must not overwrite the first. The walk
                // still goes on, so see-through objects behind the obstacle are faded too.
                if (!blocked) result = hit.distance - cut;
                blocked = true;
                break;
            case CollisionClass::IgnoreTransparent:
                UpdateTransparency(*hit.collider);
                break;
            case CollisionClass::Trigger:
            case CollisionClass::Ignore:
                break;
        }
    }
    // For distance 5, minimum 1 and cut 0.7, a hit at 3 gives 2.3; a hit at 1.2 gives 0.5, raised
    // to 1. Tested first, the minimum also wins over a shorter wanted distance.
    if (result < minimum) return minimum;
    return std::min(result, distance);
}

}  // namespace game::camera_controls
