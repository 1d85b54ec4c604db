#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/screen_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(RectTransform, AnchorsPivotAndOffsetsGiveScreenRects) {
    World world;
    Canvas& canvas = UiFactory::CreateCanvas("HUD");
    RectTransform& corner = UiFactory::CreateRect("corner", canvas.GetGameObject());
    corner.SetAnchors({0, 0}, {0, 0});
    corner.SetPivot({0, 0});
    corner.SetAnchoredPosition({10, 20});
    corner.SetSizeDelta({100, 50});
    ExpectRect(corner.ScreenRect(), 10, 20, 100, 50);
    EXPECT_TRUE(corner.ContainsScreenPoint({10, 20}));
    EXPECT_FALSE(corner.ContainsScreenPoint({110, 40}));  // the far edge belongs to the neighbour

    RectTransform& stretched = UiFactory::CreateRect("panel", canvas.GetGameObject());
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetOffsetMin({10, 10});
    stretched.SetOffsetMax({-10, -10});
    ExpectRect(stretched.GetRect(), -950, -530, 1900, 1060);
    ExpectRect(stretched.ScreenRect(), 10, 10, 1900, 1060);
    EXPECT_EQ(stretched.SizeDelta(), Vector2(-20, -20));

    // A child of the stretched panel, at its top-right corner.
    RectTransform& badge = UiFactory::CreateRect("badge", stretched.GetGameObject());
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-5, -5});
    badge.SetSizeDelta({40, 40});
    ExpectRect(badge.ScreenRect(), 1865, 1025, 40, 40);
    auto corners = badge.WorldCorners();
    EXPECT_NEAR(corners[0].x, 1865, 1e-3f);  // bottom-left
    EXPECT_NEAR(corners[2].y, 1065, 1e-3f);  // top-right
    Vector2 local;
    ASSERT_TRUE(badge.ScreenPointToLocalPoint({1885, 1045}, local));
    EXPECT_NEAR(local.x, -20, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
}

TEST(RectTransform, ScalerFollowsTheScreenAndAnchoredLayoutFollows) {
    struct Case {
        int width, height;
        float match;
        float scale;
        float canvasWidth;
    };
    const Case cases[] = {
        {1920, 1080, 0, 1, 1920},
        {960, 540, 0, 0.5f, 1920},
        {2400, 1080, 1, 1, 2400},
        {2400, 1080, 0, 1.25f, 1920},
        {2400, 1080, 0.5f, 1.118034f, 2146.625f},
    };
    for (const Case& c : cases) {
        World world;
        world.Module<ScreenState>().SetResolution(c.width, c.height);
        Canvas& canvas = UiFactory::CreateCanvas("HUD", 0, c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        EXPECT_NEAR(RectTransform::Of(canvas.GetGameObject()).GetRect().width, c.canvasWidth, 1e-2f);
        // A button kept 20 units from the right edge stays there on every screen.
        RectTransform& right = UiFactory::CreateRect("right", canvas.GetGameObject());
        right.SetAnchors({1, 0.5f}, {1, 0.5f});
        right.SetPivot({1, 0.5f});
        right.SetAnchoredPosition({-20, 0});
        EXPECT_NEAR(right.ScreenRect().xMax(), static_cast<float>(c.width) - 20 * c.scale, 1e-2f);
    }
}

TEST(RectTransform, ResizingTheScreenMovesAnchoredChildren) {
    World world;
    Canvas& canvas = UiFactory::CreateCanvas("HUD", 0, 1);
    RectTransform& right = UiFactory::CreateRect("right", canvas.GetGameObject(), {0, 0}, {100, 100});
    right.SetAnchors({1, 0.5f}, {1, 0.5f});
    right.SetPivot({1, 0.5f});
    right.SetAnchoredPosition({-20, 0});
    EXPECT_NEAR(right.ScreenRect().x, 1800, 1e-3f);
    world.Module<ScreenState>().SetResolution(2400, 1080);
    EXPECT_NEAR(right.ScreenRect().x, 2280, 1e-3f);
}

TEST(RectTransform, DirectTransformWritesComeBackAsAnchoredPosition) {
    World world;
    Canvas& canvas = UiFactory::CreateCanvas("HUD");
    RectTransform& thumb = UiFactory::CreateRect("thumb", canvas.GetGameObject(), {0, 0}, {50, 50});
    thumb.GetTransform().SetPosition({500, 300, 0});  // a stick puts its thumb under the finger
    EXPECT_EQ(thumb.AnchoredPosition(), Vector2(-460, -240));
    thumb.SetAnchoredPosition({0, 0});
    EXPECT_EQ(thumb.GetTransform().Position(), Vector3(960, 540, 0));
}

TEST(RectTransform, ReparentingKeepsScreenPlaceOrLayoutValues) {
    World world;
    Canvas& canvas = UiFactory::CreateCanvas("HUD");
    RectTransform& left = UiFactory::CreateRect("left", canvas.GetGameObject(), {-400, 0}, {400, 400});
    RectTransform& right = UiFactory::CreateRect("right", canvas.GetGameObject(), {400, 0}, {200, 200});
    right.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& item = UiFactory::CreateRect("item", left.GetGameObject(), {50, 0}, {100, 40});
    const Rect before = item.ScreenRect();

    item.SetParent(&right, true);
    ExpectRect(item.ScreenRect(), before.x, before.y, before.width, before.height);
    // The transform keeps the world scale (0.5 under a parent scaled twice), so the size stays.
    EXPECT_NEAR(item.GetTransform().LocalScale().x, 0.5f, 1e-6f);
    EXPECT_NEAR(item.SizeDelta().x, 100, 1e-3f);

    item.GetTransform().SetLocalScale({1, 1, 1});
    item.SetParent(&left, false);
    item.SetSizeDelta({100, 40});
    item.SetAnchoredPosition({50, 0});
    item.SetParent(&right, false);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(50, 0));
    EXPECT_EQ(item.SizeDelta(), Vector2(100, 40));
    ExpectRect(item.ScreenRect(), 1360, 500, 200, 80);  // drawn twice as large by the new parent
}

}  // namespace
}  // namespace engine
