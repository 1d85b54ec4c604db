/*
 * Clears canShow at set-up, so Show ends in Hide unless something sets the flag in between.
 */
#include "frontend/daily_reward/daily_reward_popup.h"

namespace game::frontend {

void DailyRewardPopup::Initialize(PopupManager& manager) {
    PopupBase::Initialize(manager);
    canShow = false;
}

void DailyRewardPopup::Show(bool back) {
    PopupBase::Show(back);
    if (!canShow) Hide();
}

}  // namespace game::frontend
