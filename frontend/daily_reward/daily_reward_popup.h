#pragma once

#include "frontend/ui/popup_base.h"

namespace game::frontend {

// The daily reward calendar's popup, offered by the main menu once per run. It closes again at
// once when no day can be collected. (So far the popup's steps; the calendar's days, their
// tiles and the claims come with the calendar, and until then no day can be collected.)
class DailyRewardPopup : public PopupBase {
public:
    using PopupBase::PopupBase;

    // The base's set-up; canShow is cleared and set again by a collectable day.
    void Initialize(PopupManager& manager) override;
    // The base's show, and at once the hide when nothing can be collected.
    void Show(bool isBack) override;

    // Whether a day could be collected when the popup was set up.
    bool canShow = false;
};

}  // namespace game::frontend
