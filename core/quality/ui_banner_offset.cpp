/*
 * Raises the panel's lower edge by 50 pixels at 160 dpi, scaled with density, so 320 dpi gives
 * 100; without the full-width banner the offset is 0.
 */
#include "core/quality/ui_banner_offset.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::core {

void UIBannerOffset::SetupBanner() {
    if (!panel) panel.Reset(GetGameObject().GetComponent<engine::RectTransform>());
    engine::RectTransform* rect = panel.Get();
    if (rect == nullptr) return;
    const float height =
        items_shop::ABTestConfigure::IsEnableShowBannerFullWidth() ? 50 * (engine::Screen::Dpi() / 160) : 0;
    rect->SetOffsetMin({0, height});
}

}  // namespace game::core
