/*
 * Runs the hero through vaulting, wall climbing, super flight and gliding in a full hero world,
 * using stick and button input. The vault and climb tests share RunAndJump, which records the
 * greatest height and whether a given animation state ever appeared, because both are over by the
 * time the run ends. The flight and glide tests step the world themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/layers.h"
#include "player/movement/animation_controller.h"
#include "tests/player/hero_world.h"

namespace game::player {
namespace {

using testing::HeroWorld;

// The stick held forward; a short press of the jump button at frame jumpAt.
struct RunResult {
    float highest = 0;
    bool sawState = false;
};
// The watched state is sampled after each step, so even a state that lasts one frame is caught.
// The stick is left forward on return.
RunResult RunAndJump(HeroWorld& w, int frames, int jumpAt, AnimState watched) {
    RunResult run;
    w.Stick(0, 1);
    for (int i = 0; i < frames; ++i) {
        if (i == jumpAt) w.Press("Jump");
        if (i == jumpAt + 2) w.Release("Jump");
        w.world.Step();
        run.highest = std::max(run.highest, w.Position().y);
        run.sawState = run.sawState || w.controller->CurAnimState() == watched;
    }
    return run;
}

TEST(Vaulting, AJumpInFrontOfALowWallVaultsIt) {
    HeroWorld w;
    HeroWorld::Box("LowWall", {0, 0.5f, 3}, {3, 1, 0.4f}, engine::LayerMask::NameToLayer("SimpleStaticObject"));
    w.controller->EnableClimbOverObstacles = true;
    const RunResult run = RunAndJump(w, 240, 40, AnimState::Obstacle);
    EXPECT_TRUE(run.sawState);
    // The wall is 1 high and spans z 2.8 to 3.2, so the hero has to rise above it and end up
    // beyond it.
    EXPECT_GT(run.highest, 1.0f);
    EXPECT_GT(w.Position().z, 4);
    EXPECT_EQ(w.controller->CurAnimState(), AnimState::Move);
}

TEST(Vaulting, WithoutTheAbilityTheJumpIsAPlainJump) {
    HeroWorld w;
    HeroWorld::Box("LowWall", {0, 0.5f, 3}, {3, 1, 0.4f}, engine::LayerMask::NameToLayer("SimpleStaticObject"));
    w.controller->EnableClimbOverObstacles = false;  // the rig's hero vaults
    const RunResult run = RunAndJump(w, 120, 40, AnimState::Obstacle);
    EXPECT_FALSE(run.sawState);
}

TEST(WallClimbing, TheHeroClingsClimbsAndGoesOverTheTop) {
    HeroWorld w;
    // The tower reaches from z = 2 to 8 and is 8 high, so the climb starts at the near face.
    HeroWorld::Box("Tower", {0, 4, 5}, {6, 8, 6}, engine::LayerMask::NameToLayer("ComplexStaticObject"));
    w.controller->EnableClimbWalls = true;
    const RunResult run = RunAndJump(w, 300, 60, AnimState::WallClimb);
    EXPECT_TRUE(run.sawState);
    EXPECT_GT(run.highest, 8);     // above the top edge
    EXPECT_GT(w.Position().z, 5);  // and over it
}

TEST(SuperFlight, TheFlyInputTogglesFlightWhichCarriesTheHero) {
    HeroWorld w;
    w.controller->UseSuperFly = true;
    w.Seconds(0.5f);
    w.Press("Fly");
    w.world.Step(3);
    w.Release("Fly");
    EXPECT_TRUE(w.controller->IsSuperFlying);
    w.Stick(0, 1);
    w.Seconds(2);
    EXPECT_TRUE(w.controller->IsSuperFlying);
    EXPECT_GT(w.Position().z, 15);
    w.Press("Fly");
    // The button is held for three frames and then released, making the second press a separate
    // toggle.
    w.world.Step(3);
    w.Release("Fly");
    w.world.Step();
    EXPECT_FALSE(w.controller->IsSuperFlying);
}

TEST(Gliding, AFastFallWithRoomBelowBecomesAGlide) {
    HeroWorld w({0, 40, 0});
    bool glided = false;
    // Stops at the first gliding frame, so the height check below looks at the moment the glide
    // began.
    for (int i = 0; i < 180 && !glided; ++i) {
        w.world.Step();
        glided = w.controller->IsGliding();
    }
    EXPECT_TRUE(glided);
    EXPECT_GT(w.Position().y, 5);
}

}  // namespace
}  // namespace game::player
