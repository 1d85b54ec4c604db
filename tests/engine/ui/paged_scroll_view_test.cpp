#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scripted_input.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

struct Shop {
    ScrollRect* scroll = nullptr;
    PagedScrollView* pages = nullptr;
    RectTransform* content = nullptr;
};

// A 400×200 view in the screen's centre over four 400-wide pages.
Shop MakeShop() {
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& view = UiFactory::CreateRect("view", hud.GetGameObject(), {0, 0}, {400, 200});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<RectMask>();
    Shop s;
    s.scroll = &view.GetGameObject().AddComponent<ScrollRect>();
    s.scroll->vertical = false;
    s.pages = &view.GetGameObject().AddComponent<PagedScrollView>();
    s.content = &UiFactory::CreateRect("content", view.GetGameObject(), {0, 0}, {1600, 200});
    s.content->SetAnchors({0, 0.5f}, {0, 0.5f});
    s.content->SetPivot({0, 0.5f});
    s.content->SetAnchoredPosition({0, 0});
    s.scroll->content = Ref<RectTransform>(s.content);
    for (int i = 0; i < 4; ++i) {
        RectTransform& page =
            UiFactory::CreateRect("page" + std::to_string(i), s.content->GetGameObject(), {0, 0}, {400, 200});
        page.SetAnchors({0, 0.5f}, {0, 0.5f});
        page.SetAnchoredPosition({200.0f + 400.0f * static_cast<float>(i), 0});
    }
    return s;
}

// A finger dragged in 10-pixel steps (the first step only starts the drag).
void Swipe(ScriptedInput& script, float dx) {
    const Vector2 start{960, 540};
    const int steps = static_cast<int>(std::abs(dx) / 10);
    script.Press(start);
    script.Drag(start, start + Vector2(dx, 0), steps, 0, 1);
    script.Release(0, steps + 1);
}

TEST(PagedScrollView, GoToPageSnapsAndNotifies) {
    World world;
    Shop shop = MakeShop();
    std::vector<int> heard;
    shop.pages->onPageChanged.AddListener([&](int p) { heard.push_back(p); });
    EXPECT_EQ(shop.pages->PageCount(), 4);
    shop.pages->GoToPage(2);
    EXPECT_NEAR(shop.content->AnchoredPosition().x, -800, 1e-3f);
    EXPECT_EQ(shop.pages->CurrentPage(), 2);
    shop.pages->GoToPage(9);
    EXPECT_EQ(shop.pages->CurrentPage(), 3);
    EXPECT_NEAR(shop.scroll->HorizontalNormalizedPosition(), 1, 1e-5f);
    shop.pages->GoToPage(0);  // a go-to always tells (the shop selects its first entry this way)
    shop.pages->GoToPage(0);
    EXPECT_EQ(heard, (std::vector<int>{2, 3, 0, 0}));
}

TEST(PagedScrollView, DragsEndOnTheNearestPageOrFlipOneOnASwipe) {
    World world;
    Shop shop = MakeShop();
    std::vector<int> heard;
    shop.pages->onPageChanged.AddListener([&](int p) { heard.push_back(p); });
    ScriptedInput& script = world.Module<ScriptedInput>();
    shop.pages->GoToPage(2);
    heard.clear();

    Swipe(script, -150);  // under half a page but past the swipe threshold: next page
    world.Step(20);
    EXPECT_EQ(shop.pages->CurrentPage(), 3);
    EXPECT_NEAR(shop.content->AnchoredPosition().x, -1200, 1e-3f);

    Swipe(script, 60);  // a nudge: back where it was, no notification
    world.Step(10);
    EXPECT_EQ(shop.pages->CurrentPage(), 3);
    EXPECT_NEAR(shop.content->AnchoredPosition().x, -1200, 1e-3f);

    Swipe(script, 250);  // content moves 240: nearest is page 2
    world.Step(30);
    EXPECT_EQ(shop.pages->CurrentPage(), 2);
    EXPECT_EQ(heard, (std::vector<int>{3, 2}));
    EXPECT_TRUE(script.Idle());
}

}  // namespace
}  // namespace engine
