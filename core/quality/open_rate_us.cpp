#include "core/quality/open_rate_us.h"

#include "engine/core/game_object.h"
#include "engine/settings/settings.h"

namespace game::core {

void OpenRateUs::Awake() {
    engine::Button* button = btnOpenRateUsPopup.Get();
    if (button == nullptr) return;
    engine::Ref<OpenRateUs> self(this);
    button->onClick.AddListener(*this, [self] {
        if (!self || engine::Settings::GetInt("is_show_rate", 0) != 0) return;
        if (engine::GameObject* p = self->popup.Get()) p->SetActive(true);
    });
}

}  // namespace game::core
