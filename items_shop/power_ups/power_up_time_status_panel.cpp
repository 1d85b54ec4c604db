/*
 * Keeps the strip's tiles in step with the running power-ups. A periodic check, also made on
 * enabling, first returns the tiles of finished power-ups, then adds missing ones through
 * FillContent, and last switches and sizes the layout by the number left. The tracked list and the
 * ID map change together: the list tells what is shown, the map finds the tile to give back.
 */
#include "items_shop/power_ups/power_up_time_status_panel.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "items_shop/items/game_item_power_up.h"
#include "items_shop/stuff/stuff_manager.h"

namespace game::items_shop {

PowerUpTimeStatusPanel::PowerUpTimeStatusPanel(engine::GameObject& owner)
    : Behaviour(owner), slowUpdateProc([this] { CheckActualPowerUp(); }, CheckActualPowerUpPeriod) {}

void PowerUpTimeStatusPanel::Awake() {
    image.Reset(GetGameObject().GetComponent<engine::Image>());
    // Starts from the fitter's own ratio, so the first check writes to it only if the ratio really
    // differs.
    if (engine::AspectRatioFitter* fitter = RatioFitter.Get()) lastAspectRatio = fitter->aspectRatio;
    trackedPowerUps.reserve(8);
}

void PowerUpTimeStatusPanel::CheckActualPowerUp() {
    const std::vector<engine::Ref<GameItemPowerUp>>& active = StuffManager::ActivePowerUps();
    core::PoolManager* pools = core::PoolManager::Instance();
    // Goes backward because entries are erased on the way; the indices still to visit stay valid.
    for (size_t i = trackedPowerUps.size(); i-- > 0;) {
        GameItemPowerUp* tracked = trackedPowerUps[i].Get();
        const bool running = tracked != nullptr && std::any_of(active.begin(), active.end(),
                                                               [&](const auto& p) { return p.Get() == tracked; });
        if (running) continue;
        for (auto it = powerUpToStatus.begin(); it != powerUpToStatus.end();) {
            PowerUpTimeStatusItem* tile = it->second.Get();
            // Tiles are matched by the power-up they show, since a destroyed power-up has no ID
            // left to look up. Entries whose tile is gone are dropped too.
            const bool mine = tile == nullptr || tile->CurrentPowerUp.Get() == tracked;
            if (!mine) {
                ++it;
                continue;
            }
            if (tile != nullptr && pools != nullptr) pools->ReturnToPool(tile);
            it = powerUpToStatus.erase(it);
        }
        trackedPowerUps.erase(trackedPowerUps.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Hidden power-ups keep the two sizes different, so they are tried again at each check and get
    // a tile once the limits allow it.
    if (active.size() != trackedPowerUps.size()) FillContent();
    const bool any = !trackedPowerUps.empty();
    if (engine::Image* strip = image.Get()) strip->SetEnabled(any);
    if (engine::GridLayoutGroup* grid = GridLayoutGroup.Get()) grid->SetEnabled(any);
    if (engine::AspectRatioFitter* fitter = RatioFitter.Get()) {
        fitter->SetEnabled(any);
        // One unit of width for each tile plus the extra: three tiles with 0.5 extra give 3.5.
        const float ratio = AdditionalAspectRatio + static_cast<float>(trackedPowerUps.size());
        if (any && ratio != lastAspectRatio) {
            fitter->aspectRatio = ratio;
            lastAspectRatio = ratio;
        }
    }
}

void PowerUpTimeStatusPanel::FillContent() {
    core::PoolManager* pools = core::PoolManager::Instance();
    engine::GameObject* content = ContentContainer.Get();
    if (pools == nullptr || content == nullptr || !StatusItemPrefab.IsSet()) return;
    for (const engine::Ref<GameItemPowerUp>& ref : StuffManager::ActivePowerUps()) {
        GameItemPowerUp* powerUp = ref.Get();
        if (powerUp == nullptr) continue;
        if (MaxShowedItemsCount > 0 && static_cast<int>(trackedPowerUps.size()) >= MaxShowedItemsCount) break;
        // The running list is walked from its start each time, so power-ups that already have a
        // tile must be skipped.
        if (std::any_of(trackedPowerUps.begin(), trackedPowerUps.end(),
                        [&](const auto& p) { return p.Get() == powerUp; }))
            continue;
        if (MinRemainingDurationToShow > 0 && powerUp->RemainingDuration > MinRemainingDurationToShow) continue;
        auto* tile = pools->GetFromPool<PowerUpTimeStatusItem>(StatusItemPrefab);
        // Without a tile the power-up stays untracked, and the next check tries it again.
        if (tile == nullptr) continue;
        engine::Transform& t = tile->GetTransform();
        t.SetParent(&content->GetTransform(), false);
        // The parent was set without keeping the world placement, and the scale is reset so that a
        // reused tile has its normal size in the grid.
        t.SetLocalScale({1, 1, 1});
        tile->Init(*powerUp);
        trackedPowerUps.emplace_back(powerUp);
        powerUpToStatus[powerUp->ID].Reset(tile);
    }
}

}  // namespace game::items_shop
