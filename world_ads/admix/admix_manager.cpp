/*
 * Matches the standing ad surfaces to the player's position. CheckGenAdmix walks the fixed spots,
 * requests a surface for a near spot without one and frees those of far spots. The map listAd
 * records what stands, and OnDestroy frees whatever is left in it.
 */
#include "world_ads/admix/admix_manager.h"

#include <cmath>

#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "world_ads/surfaces/ad_canvas_helper.h"

namespace game::world_ads {

AdmixManager* AdmixManager::Instance() {
    return engine::Instance<AdmixManager>::Get();
}

AdmixManager* AdmixManager::InstanceOrNull() {
    return engine::Instance<AdmixManager>::Get();
}

bool AdmixManager::InstanceExists() {
    return engine::Instance<AdmixManager>::Exists();
}

void AdmixManager::Awake() {
    engine::Instance<AdmixManager>::Claim(*this);
}

void AdmixManager::OnDestroy() {
    for (auto& [key, surface] : listAd) AdCanvasHelper::FreeAd(surface.Get());
}

void AdmixManager::CheckGenAdmix() {
    const float now = engine::Time::ScaledTime();
    if (now - lastCheck < 1) return;
    // Leaves before the time is stamped, so once quality rises above 0 the next call makes a pass
    // at once.
    if (core::QualityManager::QualityLvl() == 0) return;
    lastCheck = now;
    engine::GameObject* target = player.Get();
    if (target == nullptr) return;
    const engine::Vector3 at = target->GetTransform().Position();
    for (size_t i = 0; i < adMixTrans.size(); ++i) {
        // The spot's index is its key, so adMixTrans must keep its order while surfaces stand.
        const int key = static_cast<int>(i);
        const engine::Vector3 spot = adMixTrans[i].position;
        // Height is ignored. A spot 60 away in x and 45 in z is exactly 75 off, which already
        // counts as far.
        const float distance = std::hypot(spot.x - at.x, spot.z - at.z);
        auto entry = listAd.find(key);
        if (distance < SpotRange) {
            if (entry != listAd.end() || adCanvasSizes.empty()) continue;
            const int format = adCanvasSizes[static_cast<size_t>(
                engine::World::Current().random.Range(0, static_cast<int>(adCanvasSizes.size())))];
            // A null result is not recorded, so the spot is tried again on the next pass.
            if (engine::GameObject* surface =
                    AdCanvasHelper::GenAd(spot, format, false, engine::Vector3(0), &target->GetTransform(), 1, false)) {
                listAd[key] = engine::Ref<engine::GameObject>(surface);
            }
        } else if (entry != listAd.end()) {
            AdCanvasHelper::FreeAd(entry->second.Get());
            listAd.erase(entry);
        }
    }
}

}  // namespace game::world_ads
