#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::world_ads {

// Requests and returns in-world ad surfaces through the scene's surface manager.
class AdCanvasHelper {
public:
    // A surface of the format at the point facing the target, or null when the scene has no
    // surface manager or no provider can place one (the in-world surfaces are not in yet).
    static engine::GameObject* GenAd(engine::Vector3 position, int format, bool hideBoard, engine::Vector3 forward,
                                     engine::Transform* target, int facingMode, bool followHeight);
    // Hands a surface back to its provider's pool.
    static void FreeAd(engine::GameObject* surface);
};

}  // namespace game::world_ads
