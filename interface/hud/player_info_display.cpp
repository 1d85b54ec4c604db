/*
 * Shows wallet counters: the base class keeps InfoValue up to date and calls the virtual Display,
 * which each read-out implements. Values arrive by a read on enable and at start, then through the
 * wallet's change event.
 */
#include "interface/hud/player_info_display.h"

#include <string>

#include "core/utilities/strings_utility.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::interface {

void PlayerInfoDisplayBase::Read() {
    const player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    InfoValue = wallet != nullptr ? wallet->GetInfoValue(GetInfoType()) : 0;
    Display();
}

void PlayerInfoDisplayBase::OnEnable() {
    Read();
}

void PlayerInfoDisplayBase::Start() {
    if (player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance()) {
        // The lambda captures this, so the subscription is kept in a member tied to the display's
        // lifetime.
        changed = wallet->AddOnValueChangedEvent(GetInfoType(), [this](int value) {
            InfoValue = value;
            Display();
        });
    }
    // Catches a change made between OnEnable and the subscription.
    Read();
}

void PlayerIntInfoDisplay::Display() {
    const std::string number = core::StringsUtility::FormatNumber(InfoValue);
    engine::SetText(TextLink, m_Prefix.empty() ? number : m_Prefix + number);
    if (!OnMax) return;
    const player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    // Tested on every Display, so OnMax runs again whenever a full counter is re-enabled, not just
    // on first reaching the limit.
    if (wallet != nullptr && InfoValue == wallet->GetMaxValue(InfoType)) OnMax();
}

void PlayerExperienceDisplay::Display() {
    const player::LevelManager* levels = levelManager.Get();
    if (levels == nullptr) levels = player::LevelManager::Instance();
    const int needed = levels != nullptr ? levels->ExpForNextLevel() : 0;
    if (showPercent) {
        // The cast truncates: 150 of 400 gives 37.5 and shows 37%. A needed value of 0 shows 0%
        // instead of dividing by zero.
        const int percent = needed > 0 ? static_cast<int>(static_cast<float>(InfoValue) / needed * 100) : 0;
        engine::SetText(TextLink, "EXP: " + std::to_string(percent) + "%");
    } else {
        engine::SetText(TextLink, "Exp: " + core::StringsUtility::FormatNumber(InfoValue) + "/" +
                                      core::StringsUtility::FormatNumber(needed));
    }
    if (engine::Slider* slider = SliderLink.Get()) {
        // The range is set before the value, so the value is placed on the new level's scale.
        slider->SetMaxValue(static_cast<float>(needed));
        slider->SetValueWithoutNotify(static_cast<float>(InfoValue));
    }
}

}  // namespace game::interface
