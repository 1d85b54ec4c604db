#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/line_renderer.h"
#include "player/movement/animation_controller.h"
#include "player/movement/rope.h"
#include "player/movement/rope_points_maker.h"

namespace game::player {
namespace {

TEST(RopePull, TheYankGrowsThenFadesAndNeverPushesAway) {
    struct Case {
        float distance;
        float force;
    };
    // d - 0.01 d^2 - 1, and nothing where that turns negative (past about 99 m, while targets
    // are found to 500 m).
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{20, 15}, Case{50, 24}, Case{98, 0.96f}, Case{99.5f, 0},
                         Case{200, 0}, Case{500, 0}}) {
        EXPECT_NEAR(AnimationController::ForceScale(c.distance), c.force, 1e-3f) << c.distance;
    }
    // A person yanked from 20 m: six times the scale toward the hero, six times the vertical
    // component (5) upward.
    EXPECT_NEAR(AnimationController::ForceScale(20) * 6, 90, 1e-3f);
}

TEST(RopeLine, TheSpiralNarrowsToTheRopesAxisAndStraightens) {
    RopePointsMaker maker(0.5f, 1, 20, 0.1f);
    for (float length : {30.0f, 5.0f}) {
        const auto& points = maker.CreateCurve(length);
        const float spiral = std::min(20.0f, length);
        ASSERT_EQ(points.size(), static_cast<size_t>(std::lround(spiral / 0.1f)) + 2) << length;
        EXPECT_EQ(points.front(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(points.back(), engine::Vector3(0, 0, length));
        float last = 1e9f;
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const float r = std::hypot(points[i].x, points[i].y);
            EXPECT_LE(r, last + 1e-5f) << i;
            last = r;
        }
        for (const engine::Vector3& p : maker.straighteningPoints(1)) {
            EXPECT_NEAR(p.x, 0, 1e-5f);
            EXPECT_NEAR(p.y, 0, 1e-5f);
        }
    }
}

struct RopeWorld {
    engine::World world;
    Rope* rope = nullptr;
    engine::LineRenderer* line = nullptr;
    RopeWorld() {
        engine::GameObject& hand = engine::GameObject::Create("Hand");
        hand.GetTransform().SetPosition({0, 1, 0});
        engine::GameObject& g = engine::GameObject::Create("Rope");
        line = &g.AddComponent<engine::LineRenderer>();
        rope = &g.AddComponentWith<Rope>([&](Rope& r) { r.HookPlaceholder.Reset(&hand.GetTransform()); });
    }
    void Seconds(float s) { world.Step(static_cast<int>(s / world.time.frameStep + 0.5)); }
};

TEST(RopeLine, AShotUncoilsStraightensAndStaysOnItsTarget) {
    RopeWorld w;
    w.rope->ShootTarget({0, 1, 0.9f}, 0.2f, 0.2f, false);
    EXPECT_FALSE(w.rope->RopeEnabled());  // within 1 m of the hand: ignored

    w.rope->ShootTarget({0, 1, 10}, 0.2f, 0.2f, false);
    EXPECT_TRUE(w.rope->RopeEnabled());
    EXPECT_GT(w.line->PositionCount(), 2);
    w.Seconds(0.5f);
    EXPECT_EQ(w.rope->state, Rope::State::decreasing);
    ASSERT_EQ(w.line->PositionCount(), 2);
    EXPECT_NEAR(engine::Distance(w.rope->GetTransform().TransformPoint(w.line->GetPosition(1)), {0, 1, 10}), 0, 1e-3f);
}

TEST(RopeLine, AMissFadesAtOnceOnceStraightened) {
    RopeWorld w;
    w.rope->ShootFail({0, 0, 1}, 30, 0.2f, 0.2f, false);
    EXPECT_TRUE(w.rope->RopeEnabled());
    w.Seconds(0.3f);
    EXPECT_TRUE(w.rope->RopeEnabled());
    // The fade's clock runs from the shot: straightened, the line is gone the next frame.
    w.Seconds(0.2f);
    EXPECT_FALSE(w.rope->RopeEnabled());
}

}  // namespace
}  // namespace game::player
