/*
 * Builds a small world with a camera, a mark prefab and the manager, and reads back what a player
 * would see: where a mark sits in the viewport, whether it is hidden, and what is left after
 * removal. The tests ask the manager for a mark of a named kind, step the world so the manager
 * updates it, then inspect the returned container and its view. Placement and hiding are judged
 * after that step, while the sprite and the logged error can be read at once.
 */
#include "interface/marks/ui_mark_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace game::interface {
namespace {

// A camera at the origin looking along +Z and the manager with a "Kill" kind hidden within 3 m.
struct MarksWorld {
    engine::World world;
    engine::Camera* camera = nullptr;
    UIMarkManager* marks = nullptr;

    MarksWorld() {
        // The manager below is given just the name "Mark", so the prefab must be registered under
        // that same name. The factory wires the image and canvas group into the view itself.
        world.prefabs.Register("Mark", []() -> engine::GameObject& {
            auto& g = engine::GameObject::Create("Mark");
            auto& view = g.AddComponent<UIMarkViewBase>();
            view.m_Image = &g.AddComponent<engine::Image>();
            view.m_CanvasGroup = &g.AddComponent<engine::CanvasGroup>();
            return g;
        });
        camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        marks = &engine::GameObject::Create("Marks").AddComponentWith<UIMarkManager>([this](UIMarkManager& m) {
            m.m_Camera = camera;
            m.m_UIMarkSimplePrefab = {"Mark"};
            MarkDetails kill;
            kill.markType = "Kill";
            kill.icon = "skull";
            kill.hideDistance = 3;
            m.m_MarksData.m_Details.push_back(kill);
        });
        world.Step();
    }
    engine::Transform& Target(engine::Vector3 position) {
        auto& target = engine::GameObject::Create("Target");
        target.GetTransform().SetPosition(position);
        return target.GetTransform();
    }
    // The mark's viewport point.
    engine::Vector3 Viewport(const MarkContainer& mark) const {
        // The mark's transform is read as a screen position; converting it to viewport units keeps
        // the expected values independent of the resolution.
        engine::Vector3 viewport = camera->ScreenToViewportPoint(mark.mark->GetTransform().Position());
        viewport.z = 0;
        return viewport;
    }
};

TEST(UIMarkManagerTest, MarkSitsOverItsTargetOrOnTheFrameBorderTowardsIt) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        engine::Vector3 expected;  // viewport
    };
    // The frame's side borders lie at 0.1 and 0.9 of the viewport. A target straight ahead lands
    // at 0.5 and one 40 to the right is held at 0.9. Behind the camera the side must be kept: x 5
    // gives 0.9 and x -5 gives 0.1, where a plain perspective projection would mirror the two.
    const std::vector<Case> cases = {
        {"ahead", {0, 0, 10}, {0.5f, 0.5f, 0}},
        {"on screen outside the frame", {40, 0, 10}, {0.9f, 0.5f, 0}},
        {"behind and to the right", {5, 0, -10}, {0.9f, 0.5f, 0}},
        {"behind and to the left", {-5, 0, -10}, {0.1f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        MarksWorld w;
        auto mark = w.marks->AddDinamicMark(&w.Target(c.target), "Kill");
        w.world.Step();
        EXPECT_FALSE(mark->mark->IsHidden()) << c.name;
        const engine::Vector3 at = w.Viewport(*mark);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.name;
    }
}

TEST(UIMarkManagerTest, MarkIsHiddenWithoutAVisibleTargetBeyondItsHideDistance) {
    struct Case {
        const char* name;
        bool hasTarget;
        bool targetActive;
        float distance;
        bool dialogOpen;
        bool hidden;
    };
    // Each later row changes one condition of the first, so a failure names its cause. Distance 2
    // lies inside the kind's hide distance of 3, distance 10 outside it.
    const std::vector<Case> cases = {
        {"shown", true, true, 10, false, false},           {"no target", false, true, 10, false, true},
        {"inactive target", true, false, 10, false, true}, {"within the hide distance", true, true, 2, false, true},
        {"dialog open", true, true, 10, true, true},
    };
    for (const Case& c : cases) {
        MarksWorld w;
        engine::Transform& target = w.Target({0, 0, c.distance});
        target.GetGameObject().SetActive(c.targetActive);
        auto& dialog = engine::GameObject::Create("Dialog");
        dialog.SetActive(c.dialogOpen);
        w.marks->m_DialogWindow = &dialog;
        auto mark = w.marks->AddDinamicMark(c.hasTarget ? &target : nullptr, "Kill");
        w.world.Step();
        EXPECT_EQ(mark->mark->IsHidden(), c.hidden) << c.name;
    }
}

TEST(UIMarkManagerTest, RemovedMarkLosesItsViewAndSlotOnce) {
    MarksWorld w;
    auto first = w.marks->AddDinamicMark(nullptr, "Kill");
    auto second = w.marks->AddDinamicMark(nullptr, "Kill");
    // Held as an engine reference because it turns empty once the view is destroyed, which the
    // check after the step relies on.
    engine::Ref<UIMarkViewBase> view = first->mark;
    EXPECT_EQ(view->m_Image->Sprite(), "skull");

    w.marks->RemoveDinamicMarks(first);
    // Repeating the removal must not take the slot of the other mark, which has the same kind and
    // no target either.
    w.marks->RemoveDinamicMarks(first);
    w.world.Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(w.marks->m_DinamicMarks, (std::vector<std::shared_ptr<MarkContainer>>{second}));
}

}  // namespace
}  // namespace game::interface

namespace game::interface {
namespace {

TEST(UIMarkManagerTest, AnUnknownKindIsSaidAndGetsNoMark) {
    MarksWorld w;
    engine::LogCapture log;
    auto mark = w.marks->AddDinamicMark(&w.Target({0, 0, 10}), "Treasure");
    EXPECT_EQ(mark, nullptr);
    EXPECT_TRUE(w.marks->m_DinamicMarks.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no mark kind \"Treasure\""));
    // Removing what was never made is nothing.
    w.marks->RemoveDinamicMarks(mark);
    w.world.Step();
}

}  // namespace
}  // namespace game::interface
