#pragma once

#include "engine/core/ref.h"
#include "frontend/ui/popup_base.h"

namespace engine {
class Button;
}

namespace game::frontend {

// The settings popup of the main menu. (So far its close and rate buttons; the volume, quality,
// view distance and traffic controls come with the settings popup itself.)
class SettingPopup : public PopupBase {
public:
    using PopupBase::PopupBase;

    // Reads the stored "is_show_rate" (default 0) and opens nothing.
    void OpenRateUsPopup();

    // Scene data.
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnRateUs;

protected:
    // Binds the close button to Hide and the rate button to OpenRateUsPopup.
    void Awake() override;
};

}  // namespace game::frontend
