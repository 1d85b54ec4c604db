/*
 * Joins the button's click at Awake and reads is_show_rate anew on each click, so the popup stops
 * opening once that setting is nonzero.
 */
#include "core/quality/open_rate_us.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings.h"

namespace game::core {

void OpenRateUs::Awake() {
    engine::Button* button = btnOpenRateUsPopup.Get();
    if (button == nullptr) return;
    clickJoin_ = button->onClick.Join([this] {
        if (engine::Settings::GetInt("is_show_rate", 0) != 0) return;
        if (engine::GameObject* p = popup.Get()) p->SetActive(true);
    });
}

}  // namespace game::core
