#pragma once

#include <map>
#include <vector>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "items_shop/power_ups/power_up_time_status_item.h"

namespace engine {
class AspectRatioFitter;
class GameObject;
class GridLayoutGroup;
class Image;
}  // namespace engine

namespace game::items_shop {

class GameItemPowerUp;

// The HUD strip of running power-ups: one pooled tile each, checked against the equipment
// manager's running list every 2 seconds, the strip sized to its tiles.
class PowerUpTimeStatusPanel : public engine::Behaviour {
public:
    static constexpr float CheckActualPowerUpPeriod = 2;

    explicit PowerUpTimeStatusPanel(engine::GameObject& owner);

    // Tiles of power-ups no longer running go back to their pool; new ones get tiles; the strip
    // shows only with tiles.
    void CheckActualPowerUp();
    size_t TileCount() const { return trackedPowerUps.size(); }

    engine::Ref<engine::GameObject> ContentContainer;
    engine::Prefab StatusItemPrefab;
    engine::Ref<engine::AspectRatioFitter> RatioFitter;
    engine::Ref<engine::GridLayoutGroup> GridLayoutGroup;
    float AdditionalAspectRatio = 0.5f;
    // 0: no limit.
    int MaxShowedItemsCount = 0;
    // 0: show all.
    int MinRemainingDurationToShow = 0;

protected:
    void Awake() override;
    void OnEnable() override { CheckActualPowerUp(); }
    void FixedUpdate() override { slowUpdateProc.ProceedOnFixedUpdate(); }

private:
    void FillContent();

    std::vector<engine::Ref<GameItemPowerUp>> trackedPowerUps;
    // Power-up ID to its tile.
    std::map<int32_t, engine::Ref<PowerUpTimeStatusItem>> powerUpToStatus;
    core::SlowUpdateProc slowUpdateProc;
    engine::Ref<engine::Image> image;
    float lastAspectRatio = 0;
};

}  // namespace game::items_shop
