/*
 * Wires two buttons when the popup awakes: one hides it, the other reads a stored setting and
 * discards the value.
 */
#include "frontend/settings/setting_popup.h"

#include "engine/settings/settings.h"
#include "engine/ui/button.h"

namespace game::frontend {

void SettingPopup::Awake() {
    engine::Ref<SettingPopup> self(this);
    if (engine::Button* close = btnClose.Get())
        close->onClick.AddListener([self] {
            // The Ref is tested at click time, so a popup already gone is left alone.
            if (self) self->Hide();
        });
    if (engine::Button* rate = btnRateUs.Get())
        rate->onClick.AddListener([self] {
            if (self) self->OpenRateUsPopup();
        });
}

void SettingPopup::OpenRateUsPopup() {
    (void)engine::Settings::GetInt("is_show_rate", 0);
}

}  // namespace game::frontend
