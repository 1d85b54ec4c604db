/*
 * Plays raw touches, keys and mouse buttons into a World and reads back what a frame sees of them.
 * Events reported between frames take effect at the next Step, which also moves phases on and
 * drops finished touches, so nearly every check follows a Step. A press and a release that arrive
 * together are spread over two frames, so that neither is lost.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/input/network_reachability.h"

namespace engine {
namespace {

TEST(InputState, TouchGoesThroughItsPhasesWithDeltas) {
    World world;
    InputState& input = world.Module<InputState>();
    input.TouchDown(3, {100, 200});
    world.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    // GetTouch takes a position in the list, not a finger id: finger 3 is touch 0.
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.TouchMove(3, {130, 190});
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The change since the previous frame: 130 - 100 and 190 - 200.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(30, -10));
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
    input.TouchUp(3);
    world.Step();
    // An ended touch is still listed for one frame, so that readers can see it end, and is gone
    // after the next Step.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputState, AQuickTapStillShowsBeganThenEnded) {
    World world;
    InputState& input = world.Module<InputState>();
    input.TouchDown(0, {10, 10});
    input.TouchDown(1, {50, 50});
    input.TouchUp(0);
    world.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    ASSERT_EQ(input.Pointers().size(), 2u);
    EXPECT_TRUE(input.Pointers()[0].pressed);
    // Finger 0 has already lifted, but the release is held back to the next frame; this one shows
    // only the press.
    EXPECT_FALSE(input.Pointers()[0].released);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    world.Step();
    // Finger 1 is the one left, and it moves up to index 0.
    EXPECT_EQ(input.TouchCount(), 1);

    // Finger 1 lifts and lands again before the next frame: the old touch ends, a new one begins.
    input.TouchUp(1);
    input.TouchDown(1, {70, 70});
    input.TouchMove(1, {75, 70});
    world.Step();
    // Both entries belong to finger 1, so the id alone does not tell them apart for this frame.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    // The move arrived before the new touch was first shown, so it is folded into the starting
    // position and the phase stays Began.
    EXPECT_EQ(input.GetTouch(1).position, Vector2(75, 70));
}

TEST(InputState, BackKeyAndDebugKeys) {
    World world;
    InputState& input = world.Module<InputState>();
    input.KeyDown(KeyCode::Escape);
    input.KeyDown(KeyCode::Keypad0);
    world.Step();
    EXPECT_TRUE(input.BackKeyDown());
    // The static call reads the current World, which is the one made above.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetDebugKeyDown(KeyCode::Keypad0));  // shipped build: debug keys are dead
    // Works at once, without a Step: the key's edge was already there and only its visibility
    // changes.
    input.SetDevelopmentBuild(true);
    EXPECT_TRUE(input.GetDebugKeyDown(KeyCode::Keypad0));
    world.Step();
    EXPECT_FALSE(input.BackKeyDown());  // only in the frame it went down
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    input.KeyUp(KeyCode::Escape);
    world.Step();
    // The release is an edge of its own, while the held state is already false in that frame.
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

TEST(InputState, MouseButtonIsAPointer) {
    World world;
    InputState& input = world.Module<InputState>();
    input.SetMousePosition({5, 6});
    input.MouseButtonDown(0);
    world.Step();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    ASSERT_EQ(input.Pointers().size(), 1u);
    // A negative id keeps the mouse button apart from the fingers, which are numbered from 0 in
    // these tests.
    EXPECT_EQ(input.Pointers()[0].pointerId, -1);
    input.SetMousePosition({15, 6});
    input.MouseButtonUp(0);
    world.Step();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // The pointer stays listed in the frame of its release, with the last movement of 15 - 5 still
    // in its delta.
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_TRUE(input.Pointers()[0].released);
    EXPECT_EQ(input.Pointers()[0].delta, Vector2(10, 0));
}

TEST(Network, ReachabilityIsSettable) {
    World world;
    // A new World starts out connected, so code that never sets this sees a network.
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Network::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::NotReachable);
    Network::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The static setter and the module share one state: a value set through one is read through
    // the other.
    EXPECT_EQ(world.Module<Network>().Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
}  // namespace engine
