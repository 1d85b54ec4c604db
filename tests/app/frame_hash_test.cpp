#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/frame_hash.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace app {
namespace {

constexpr int kFrames = 20;
constexpr int kDisturbedFrame = 8;

// A ball falling in a World of its own, hashed after every frame as the session does; before the
// disturbed frame is played, `disturb` may change something (a run that plays differently).
std::vector<FrameHashEntry> Play(const std::function<void(engine::World&, engine::Rigidbody&)>& disturb) {
    engine::World world(engine::WorldOptions{});
    engine::GameObject& ball = engine::GameObject::Create("ball");
    ball.GetTransform().SetPosition({1, 10, 1});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    engine::Rigidbody& body = ball.AddComponent<engine::Rigidbody>();
    FrameHash hash;
    std::vector<FrameHashEntry> entries;
    for (int frame = 1; frame <= kFrames; ++frame) {
        if (frame == kDisturbedFrame && disturb) disturb(world, body);
        world.Step();
        entries.push_back({world.time.frameCount, hash.Fold(world)});
    }
    return entries;
}

// Two runs that play the same give the same line for every frame; a run that plays differently
// parts from the other at the frame where it first did, however small the difference.
TEST(FrameHash, TwoRunsPartAtTheFirstFrameThatPlayedDifferently) {
    const std::vector<FrameHashEntry> same = Play(nullptr);
    struct Case {
        const char* name;
        std::function<void(engine::World&, engine::Rigidbody&)> disturb;
    };
    const Case cases[] = {
        {"the same run", nullptr},
        {"a body moved by its coordinate's last place",
         [](engine::World&, engine::Rigidbody& body) {
             engine::Transform& at = body.GetTransform();
             at.SetPosition({std::nextafter(at.Position().x, 2.0f), at.Position().y, at.Position().z});
         }},
        {"one random number more drawn", [](engine::World& world, engine::Rigidbody&) { world.random.NextUInt(); }},
        {"one object more", [](engine::World&, engine::Rigidbody&) { engine::GameObject::Create("litter"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FrameHashEntry> run = Play(c.disturb);
        ASSERT_EQ(run.size(), same.size());
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_EQ(run[i].frame, static_cast<int64_t>(i + 1));
            const bool parted = c.disturb && run[i].frame >= kDisturbedFrame;
            EXPECT_EQ(run[i].hash != same[i].hash, parted) << "frame " << run[i].frame;
        }
    }
}

TEST(FrameHash, AFileHoldsALinePerFrameWithItsHashInSixteenDigits) {
    EXPECT_EQ(FrameHashLines({{1, 0xABCull}, {2, 0x0123456789ABCDEFull}}), "1 0000000000000abc\n2 0123456789abcdef\n");
    EXPECT_EQ(FrameHashLines({}), "");
}

}  // namespace
}  // namespace app
