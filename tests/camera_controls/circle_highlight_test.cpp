/*
 * Steps a highlighted ring with the time scale at zero and reads its property block, checking that
 * the pulse runs on unscaled time, wraps at one and carries the control's colour.
 */
#include <gtest/gtest.h>

#include "camera_controls/input/circle_highlight.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace game::camera_controls {
namespace {

TEST(CircleHighlight, PulsesOnUnscaledTimeAndTakesTheControlsColour) {
    engine::World world;
    engine::GameObject& ring = engine::GameObject::Create("Ring");
    engine::SpriteRenderer& ringRenderer = ring.AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer& control = engine::GameObject::Create("Control").AddComponent<engine::SpriteRenderer>();
    control.color = engine::Color{1, 0, 0, 1};
    ring.AddComponentWith<CircleHighlight>([&](CircleHighlight& c) {
        c.m_Renderer = &ringRenderer;
        c.m_ControlSpriteRender = &control;
        c.m_Speed = 2;
    });
    engine::Time::SetTimeScale(0);  // paused play: the ring still pulses
    auto progress = [&] { return ringRenderer.GetPropertyBlock().GetFloat("_Progress"); };
    world.Step(15);  // a quarter second: half a pulse at speed 2
    const float half = progress();
    // Fifteen frames of 1/60 s at speed 2 give 0.5. The tolerance of 1/30 is one frame's advance,
    // so it does not matter whether the first frame counts.
    EXPECT_NEAR(half, 0.5f, 1.0f / 30);
    world.Step(6);
    // Six frames add 6 × 2 / 60 = 0.2. Measuring from the value read above cancels that one-frame
    // doubt, so the tolerance can be tight.
    EXPECT_NEAR(progress(), half + 0.2f, 1e-4);
    world.Step(24);  // round the end of the pulse
    // Another 24 frames add 0.8, which carries 0.7 to 1.5; the whole pulse is dropped and 0.5
    // remains.
    EXPECT_NEAR(progress(), half + 0.2f + 0.8f - 1, 1e-4);
    EXPECT_EQ(ringRenderer.GetPropertyBlock().GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace game::camera_controls
