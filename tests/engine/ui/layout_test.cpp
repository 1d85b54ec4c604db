/*
 * Checks where layout groups and fitters put their children, and that only the groups touched by a
 * change are laid out again. Rects are compared in screen pixels on a 1920 by 1080 screen with y
 * growing upwards, so a list filled from the top has falling y values. Some tests force a rebuild
 * to read results at once; others step the World, which runs the layout as part of the frame. The
 * pass-counting tests must use the second way, since a forced rebuild would hide whether the
 * change was noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/screen_state.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// Makes plain rects that report a preferred size along one axis, 0 for width and 1 for height.
// Their other sizes keep the defaults. The pointers stay usable only as long as the parent's World
// keeps the objects.
std::vector<RectTransform*> Children(RectTransform& parent, int count, float preferred, int axis) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i) {
        RectTransform& c = UiFactory::CreateRect("c" + std::to_string(i), parent.GetGameObject());
        LayoutElement& e = c.GetGameObject().AddComponent<LayoutElement>();
        (axis == 0 ? e.preferredWidth : e.preferredHeight) = preferred;
        out.push_back(&c);
    }
    return out;
}

TEST(Layout, HorizontalGroupGivesSpareSpaceToFlexibleChildren) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& row = UiFactory::CreateRect("row", hud.GetGameObject(), {0, 0}, {500, 100});
    HorizontalLayoutGroup& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = RectOffset{10, 10, 5, 5};
    group.spacing = 10;
    group.childForceExpandWidth = false;
    std::vector<RectTransform*> c = Children(row, 3, 100, 0);
    // The row has 500 - 20 padding - 20 spacing = 460 for its children, which want 300. The spare
    // 160 goes to the one flexible child, making it 260 wide and moving the third to 830 + 260 +
    // 10 = 1100.
    c[1]->GetGameObject().GetComponent<LayoutElement>()->flexibleWidth = 1;
    world.Step();  // layout runs after LateUpdate
    ExpectRect(c[0]->ScreenRect(), 720, 495, 100, 90);
    ExpectRect(c[1]->ScreenRect(), 830, 495, 260, 90);
    ExpectRect(c[2]->ScreenRect(), 1100, 495, 100, 90);

    // Too little room: sizes go from preferred towards minimum (0 here) together. The totals
    // are 40 (padding and spacing) and 340, so 170 is 130/300 of the way.
    row.SetSizeDelta({170, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    const float width = 100.0f * 130.0f / 300.0f;
    EXPECT_NEAR(c[0]->GetRect().width, width, 1e-3f);
    EXPECT_NEAR(c[2]->ScreenRect().x, 960 - 85 + 10 + 2 * (width + 10), 1e-3f);
}

TEST(Layout, VerticalGroupWithFitterSizesTheContentToItsRows) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& list = UiFactory::CreateRect("list", hud.GetGameObject(), {0, 0}, {300, 10});
    // Anchored and pivoted at its top edge, the list grows downwards from y = 1080 when the fitter
    // changes its height. With a centred pivot each new height would shift the rows.
    list.SetAnchors({0.5f, 1}, {0.5f, 1});
    list.SetPivot({0.5f, 1});
    VerticalLayoutGroup& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 5;
    group.childForceExpandHeight = false;
    list.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows = Children(list, 3, 0, 1);
    const float heights[] = {40, 60, 30};
    for (int i = 0; i < 3; ++i)
        rows[static_cast<size_t>(i)]->GetGameObject().GetComponent<LayoutElement>()->preferredHeight = heights[i];
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(hud.GetGameObject()));
    // Rows of 40, 60 and 30 with two gaps of 5 give 140, so the last row's lower edge is at 1080 -
    // 140 = 940. Rebuilding from the canvas also shows that a group further down is reached.
    EXPECT_NEAR(list.SizeDelta().y, 140, 1e-3f);
    ExpectRect(rows[0]->ScreenRect(), 810, 1040, 300, 40);
    ExpectRect(rows[2]->ScreenRect(), 810, 940, 300, 30);

    // A row switched off leaves the layout.
    rows[1]->GetGameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // Only one gap is left as well: 40 + 30 + 5 = 75.
    EXPECT_NEAR(list.SizeDelta().y, 75, 1e-3f);
    ExpectRect(rows[2]->ScreenRect(), 810, 1080 - 75, 300, 30);
}

TEST(Layout, GridFillsRowsFromTheCorner) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        TextAnchor alignment;
        Rect lastCell;
    };
    // The grid's inner area is 320 by 280 with its top left corner at (800, 680). Flexible fits
    // three columns (3 * 100 + 2 * 10 = 320), so the fifth cell is second in row two, at x = 910.
    // The other case sets no column count and its result is that of two columns: a 210 by 170
    // block, centred from x = 855, with the fifth cell alone in row three.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, TextAnchor::UpperLeft, Rect{910, 570, 100, 50}},
        {GridLayoutGroup::Constraint::FixedColumnCount, TextAnchor::MiddleCenter, Rect{855, 455, 100, 50}},
    };
    for (const Case& c : cases) {
        // A new World for each case keeps the first grid and its canvas out of the second layout.
        World world;
        Canvas& hud = UiFactory::CreateCanvas("HUD");
        RectTransform& grid = UiFactory::CreateRect("grid", hud.GetGameObject(), {0, 0}, {340, 300});
        GridLayoutGroup& g = grid.GetGameObject().AddComponent<GridLayoutGroup>();
        g.padding = RectOffset{10, 10, 10, 10};
        g.cellSize = {100, 50};
        g.spacing = {10, 10};
        g.constraint = c.constraint;
        g.childAlignment = c.alignment;
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(&UiFactory::CreateRect("cell", grid.GetGameObject()));
        LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        ExpectRect(cells[4]->ScreenRect(), c.lastCell.x, c.lastCell.y, c.lastCell.width, c.lastCell.height);
    }
}

TEST(Layout, AspectFitterKeepsTheRatio) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& frame = UiFactory::CreateRect("frame", hud.GetGameObject(), {0, 0}, {400, 100});
    RectTransform& banner = UiFactory::CreateRect("banner", frame.GetGameObject(), {0, 0}, {300, 10});
    AspectRatioFitter& fitter = banner.GetGameObject().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
    fitter.aspectRatio = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    // Width stays 300 and the ratio is width over height, so the height becomes 300 / 2 = 150.
    EXPECT_NEAR(banner.GetRect().height, 150, 1e-3f);
    fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fitter.aspectRatio = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    // In a frame of 400 by 100 the largest square that fits is 100 wide, and the smallest that
    // covers the frame, checked next, is 400. Both are centred on the frame, so the second sticks
    // out above and below.
    ExpectRect(banner.ScreenRect(), 910, 490, 100, 100);
    fitter.aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
    LayoutRebuilder::ForceRebuildLayoutImmediate(frame);
    ExpectRect(banner.ScreenRect(), 760, 340, 400, 400);
}

// A column that counts the layout passes that reach it (one per pass: the horizontal one).
class CountingColumn : public HorizontalOrVerticalLayoutGroup {
public:
    explicit CountingColumn(GameObject& owner) : HorizontalOrVerticalLayoutGroup(owner, true) {}
    void CalculateLayoutInput(int axis) override {
        // A pass asks for input once per axis, so counting both axes would double the number. The
        // base call below must stay, or the column would have no sizes to lay out.
        if (axis == 0) ++passes;
        HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(axis);
    }
    int passes = 0;
};

// A HUD with two columns of rows side by side (the right column's rows are sized by their
// texts) and a label on no layout.
struct TwoColumns {
    CountingColumn* left = nullptr;
    CountingColumn* right = nullptr;
    std::vector<RectTransform*> leftRows, rightRows;
    std::vector<Text*> rightTexts;
    Text* label = nullptr;

    TwoColumns() {
        Canvas& hud = UiFactory::CreateCanvas("HUD");
        left = &Column(hud, "left", {-300, 0});
        right = &Column(hud, "right", {300, 0});
        for (int i = 0; i < 3; ++i) {
            RectTransform& row = UiFactory::CreateRect("row", left->GetGameObject());
            row.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 40;
            leftRows.push_back(&row);
            Text& text = UiFactory::CreateText("line", right->GetGameObject(), "line " + std::to_string(i));
            // With wrapping off a longer text stays on one line, yet the table below still expects
            // a new pass when the text changes.
            text.wrap = false;
            rightTexts.push_back(&text);
            rightRows.push_back(&text.GetRectTransform());
        }
        label = &UiFactory::CreateText("label", hud.GetGameObject(), "score");
    }
    static CountingColumn& Column(Canvas& hud, const char* name, Vector2 at) {
        RectTransform& rect = UiFactory::CreateRect(name, hud.GetGameObject(), at, {200, 400});
        auto& column = rect.GetGameObject().AddComponent<CountingColumn>();
        // Three rows of 40 fill only 120 of the column's 400. With this off they keep their
        // preferred heights and the rest stays empty.
        column.childForceExpandHeight = false;
        return column;
    }
};

TEST(Layout, OnlyTheColumnWhereSomethingChangedIsLaidOutAgain) {
    struct Case {
        const char* name;
        std::function<void(TwoColumns&)> change;
        int left, right;  // passes that frame
    };
    // The table is built before any World exists, so each change gets the objects as an argument
    // and the screen case asks for the current World when it runs. No case requests a rebuild: the
    // system has to notice the change by itself. A row that changes column costs a pass in both,
    // and setting the text a row already has costs none.
    const Case cases[] = {
        {"nothing changed", [](TwoColumns&) {}, 0, 0},
        {"a height written into a row's element",
         [](TwoColumns& h) { h.leftRows[1]->GetGameObject().GetComponent<LayoutElement>()->preferredHeight = 60; }, 1,
         0},
        {"the column's spacing", [](TwoColumns& h) { h.left->spacing = 8; }, 1, 0},
        {"a row resized by hand",
         [](TwoColumns& h) {
             h.leftRows[0]->SetSizeDelta({10, 10});
         },
         1, 0},
        {"a row added", [](TwoColumns& h) { UiFactory::CreateRect("new", h.left->GetGameObject()); }, 1, 0},
        {"a row switched off", [](TwoColumns& h) { h.rightRows[2]->GetGameObject().SetActive(false); }, 0, 1},
        {"a row's text", [](TwoColumns& h) { h.rightTexts[0]->SetText("a longer line"); }, 0, 1},
        {"the same text again", [](TwoColumns& h) { h.rightTexts[0]->SetText("line 0"); }, 0, 0},
        {"a row's font size", [](TwoColumns& h) { h.rightTexts[1]->fontSize = 30; }, 0, 1},
        {"a row moved to the other column",
         [](TwoColumns& h) { h.leftRows[2]->SetParent(&RectTransform::Of(h.right->GetGameObject()), false); }, 1, 1},
        {"a row put first", [](TwoColumns& h) { h.rightRows[2]->GetTransform().SetAsFirstSibling(); }, 0, 1},
        {"the column switched off and on",
         [](TwoColumns& h) {
             h.left->SetEnabled(false);
             h.left->SetEnabled(true);
         },
         1, 0},
        {"the label on no layout", [](TwoColumns& h) { h.label->SetText("score 10"); }, 0, 0},
        {"a new screen size", [](TwoColumns&) { World::Current().Module<ScreenState>().SetResolution(1440, 1080); }, 1,
         1},
    };
    for (const Case& c : cases) {
        // Adds the case name to each failure below, which would otherwise show only the line and
        // the numbers.
        SCOPED_TRACE(c.name);
        World world;
        TwoColumns hud;
        // Two frames but one expected pass: the second frame shows that an unchanged layout is
        // left alone.
        world.Step(2);
        EXPECT_EQ(hud.left->passes, 1);  // the first frame lays both out
        EXPECT_EQ(hud.right->passes, 1);
        // Cleared before the change, so the checks below count that one frame and not the initial
        // layout.
        hud.left->passes = hud.right->passes = 0;
        c.change(hud);
        world.Step();
        EXPECT_EQ(hud.left->passes, c.left);
        EXPECT_EQ(hud.right->passes, c.right);
    }
}

TEST(Layout, AHeightWrittenIntoALayoutElementIsLaidOutThatFrame) {
    World world;
    TwoColumns hud;
    world.Step();
    // The column's top is at 540 + 200 = 740, and three rows of 40 put the third row's lower edge
    // 120 below it. Raising the first row to 100 makes this 180, so the third row drops by 60 in
    // the same frame.
    EXPECT_NEAR(hud.leftRows[2]->ScreenRect().y, 540 + 200 - 120, 1e-3f);
    hud.leftRows[0]->GetGameObject().GetComponent<LayoutElement>()->preferredHeight = 100;
    world.Step();
    EXPECT_NEAR(hud.leftRows[0]->GetRect().height, 100, 1e-3f);
    EXPECT_NEAR(hud.leftRows[2]->ScreenRect().y, 540 + 200 - 180, 1e-3f);
}

}  // namespace
}  // namespace engine
