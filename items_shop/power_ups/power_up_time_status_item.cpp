/*
 * Shows one running power-up as an icon, a countdown and a ring. Init binds the tile to a
 * power-up, and Update then counts down by frame time, corrects itself against the power-up and
 * rewrites the label only when the shown number changes. Init must run again whenever a pooled
 * tile is given to another power-up.
 */
#include "items_shop/power_ups/power_up_time_status_item.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "interface/hud/ui_descriptor.h"
#include "items_shop/items/game_item_power_up.h"

namespace game::items_shop {

namespace {
// Two digits without a heap allocation (short texts stay in the string itself).
std::string TwoDigits(int value) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", value);
    return std::string(digits);
}
}  // namespace

void PowerUpTimeStatusItem::Init(GameItemPowerUp& powerUp) {
    CurrentPowerUp.Reset(&powerUp);
    if (engine::Image* icon = ShowedImage.Get()) icon->SetSprite(powerUp.ShopVariables.ItemIcon);
    remainingTime = static_cast<float>(powerUp.RemainingDuration);
    // No shown time is -1 here, so the first Update writes the label even if the reused tile last
    // showed the same number.
    lastRemMin = -1;
    lastRemSec = -1;
}

int PowerUpTimeStatusItem::GetRemainingMinutes() const {
    return static_cast<int>(std::floor(remainingTime / 60));
}

int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    // Just below zero the floor gives -1, which the clamp turns into 0. For 125.5 seconds the
    // result is 5, beside 2 minutes.
    return std::clamp(static_cast<int>(std::floor(std::fmod(remainingTime, 60.0f))), 0, 60);
}

void PowerUpTimeStatusItem::ShowDescription() {
    const GameItemPowerUp* powerUp = CurrentPowerUp.Get();
    interface::UIDescriptor* descriptor = interface::UIDescriptor::Instance();
    engine::RectTransform* rect = myRectTransform.Get();
    if (!ShowDescriptionOnClick || powerUp == nullptr || descriptor == nullptr || rect == nullptr) return;
    descriptor->ShowInfo(*rect,
                         powerUp->ShopVariables.Description + " (" + TwoDigits(GetRemainingMinutes()) + ":" +
                             TwoDigits(GetRemainingSeconds()) + ")",
                         DescriptionShowedTime);
}

void PowerUpTimeStatusItem::Update() {
    const GameItemPowerUp* powerUp = CurrentPowerUp.Get();
    if (powerUp == nullptr) return;
    remainingTime -= engine::Time::DeltaTime();
    const auto actual = static_cast<float>(powerUp->RemainingDuration);
    // Small differences are left alone, or the label would jump with the power-up's coarse steps.
    if (std::fabs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;
    const int minutes = GetRemainingMinutes();
    if (minutes >= 1) {
        if (minutes != lastRemMin) {
            lastRemMin = minutes;
            engine::SetText(TimerText, std::to_string(minutes) + "m");
        }
    } else {
        // Recording the minute here makes the label change back to minutes if the time is extended
        // past 60 seconds.
        lastRemMin = minutes;
        const int seconds = GetRemainingSeconds();
        if (seconds != lastRemSec) {
            lastRemSec = seconds;
            engine::SetText(TimerText, TwoDigits(seconds));
        }
    }
    // A duration of 0 would divide by zero. With 60 seconds in total and 45 left, the ring is
    // filled to 0.25.
    const float duration = static_cast<float>(std::max(powerUp->Duration, 1));
    if (engine::Image* filler = Filler.Get())
        filler->SetFillAmount(1 - std::clamp(remainingTime / duration, 0.0f, 1.0f));
}

}  // namespace game::items_shop
