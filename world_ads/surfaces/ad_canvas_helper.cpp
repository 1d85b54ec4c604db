/*
 * GenAd answers every request with null, while FreeAd passes surfaces to the pool manager.
 */
#include "world_ads/surfaces/ad_canvas_helper.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"

namespace game::world_ads {

engine::GameObject* AdCanvasHelper::GenAd(engine::Vector3, int, bool, engine::Vector3, engine::Transform*, int, bool) {
    return nullptr;
}

void AdCanvasHelper::FreeAd(engine::GameObject* surface) {
    // Lets callers pass a reference's Get() unchecked, as AdmixManager does.
    if (surface == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(surface);
}

}  // namespace game::world_ads
