/*
 * Measures the rectangle banner in Awake and reuses the results for each banner request. The flag
 * is read again at each request; while r is below 1, its sign sends the banner and the content to
 * opposite sides.
 */
#include "frontend/showcase/show_rect_ctrl.h"

#include <cmath>

#include "ads/mediation/ads_helper.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::frontend {

void ShowRectCtrl::Awake() {
    const float density = engine::Screen::Dpi() / 160.0f;
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    px = density * 250;
    r = width > 0 ? px / width : 0;
    // At 320 dpi on a screen 1080 pixels high, px is 500 here, so dy is 0.5 - 250 / 1080, about
    // 0.27.
    dy = height > 0 ? 0.5f - px * 0.5f / height : 0.5f;
    // The banner then stands clear of the safe area's left edge; dy keeps the first measure.
    px = (engine::Screen::SafeArea().x + 300) * density;
    r = width > 0 ? px / width : 0;
}

void ShowRectCtrl::ShowRectBanner(const std::string& placement, engine::RectTransform* content) {
    const float side = items_shop::ABTestConfigure::CfAdsRect() ? 1.0f : -1.0f;
    // With r at 0.4 the shift is -0.3 for side 1 and 0.3 for side -1.
    if (ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull())
        ads->showBannerRect(placement, ads::AD_BANNER_POS::BOTTOM, 1, side * (r * 0.5f - 0.5f), dy, 1);
    if (content == nullptr) return;
    engine::Vector2 at = content->AnchoredPosition();
    // Dropping the old sign first makes repeated calls settle on one side instead of flipping.
    at.x = side * std::fabs(at.x);
    content->SetAnchoredPosition(at);
}

}  // namespace game::frontend
