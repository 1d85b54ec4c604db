#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game::items_shop {

class GameItemPowerUp;

// One tile of the power-up strip: the icon, a smooth countdown (the power-up itself counts in
// 3-second steps and stands still in the shop, so the tile resynchronises when it drifts more
// than 4 seconds) and a ring that fills as the time goes.
class PowerUpTimeStatusItem : public engine::Behaviour {
public:
    static constexpr float MaxTimeDiff = 4;
    static constexpr float DescriptionShowedTime = 3;

    using Behaviour::Behaviour;

    void Init(GameItemPowerUp& powerUp);
    // A touch on the tile: the description with the time left, for 3 seconds.
    void ShowDescription();
    int GetRemainingMinutes() const;
    int GetRemainingSeconds() const;
    float RemainingTime() const { return remainingTime; }

    engine::Ref<GameItemPowerUp> CurrentPowerUp;
    engine::Ref<engine::Image> ShowedImage;
    engine::Ref<engine::Image> Filler;
    engine::Ref<engine::Text> TimerText;
    bool ShowDescriptionOnClick = false;
    engine::Ref<engine::RectTransform> myRectTransform;

protected:
    void Update() override;

private:
    float remainingTime = 0;
    int lastRemMin = -1;
    int lastRemSec = -1;
};

}  // namespace game::items_shop
