/*
 * Checks that traffic lights take their colour from the game time alone, so that lights created or
 * woken at different moments still agree. Post builds a lamp post with lamps and barriers, and
 * Expected gives the colour due at any time as an independent reference. The tests step a world in
 * frames of 0.02 s and compare the two, first for a fresh light, then for lights enabled late, and
 * last for lists with one entry or none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "city/traffic/traffic_light.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game::city {
namespace {

using C = TrafficLightColor;

// One frame per physics step, so a light switches in the frame its time is up.
engine::WorldOptions StepByStep() {
    engine::WorldOptions options;
    options.frameStep = 0.02;
    return options;
}

// A lamp post as authored: two lamps under the light model and the two barriers.
struct Post {
    engine::GameObject* root = nullptr;
    engine::GameObject *red = nullptr, *green = nullptr, *car = nullptr, *pedestrian = nullptr;
    TrafficLight* light = nullptr;

    explicit Post(bool redFirst, bool active = true) {
        root = &engine::GameObject::Create("TrafficLight");
        engine::GameObject& model = Under(*root, "trafficLight_01");
        red = &Under(model, "rLight");
        green = &Under(model, "gLight");
        car = &Under(*root, "CarCollider");
        pedestrian = &Under(*root, "PedestrianCollider");
        // The children exist and the active state is set before the light is added, so the
        // component starts on a finished post. SetDefaultLayout is handed no objects, so the lamps
        // and barriers must already hang under the root.
        root->SetActive(active);
        light = &root->AddComponentWith<TrafficLight>([&](TrafficLight& l) {
            l.RedFirst = redFirst;
            l.SetDefaultLayout();
        });
    }

    static engine::GameObject& Under(engine::GameObject& parent, const char* name) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&parent.GetTransform(), false);
        return g;
    }

    // Lamps and barriers must match the colour shown.
    void ExpectObjectsMatch(C color, double t) const {
        SCOPED_TRACE("t = " + std::to_string(t));
        EXPECT_EQ(red->ActiveSelf(), color == C::Red);
        EXPECT_EQ(green->ActiveSelf(), color == C::Green);
        // Each barrier stands in the way unless its own side may go: cars pass on green and
        // pedestrians on red, so during yellow both barriers are up.
        EXPECT_EQ(car->ActiveSelf(), color != C::Green);
        EXPECT_EQ(pedestrian->ActiveSelf(), color != C::Red);
    }
};

// The 24 s sequence of a light with RedFirst; its partner swaps red and green.
C Expected(double t, bool redFirst) {
    const double p = std::fmod(t, 24.0);
    const C first = redFirst ? C::Red : C::Green;
    const C second = redFirst ? C::Green : C::Red;
    if (p < 5) return first;
    if (p < 7) return C::Yellow;
    if (p < 17) return second;
    if (p < 19) return C::Yellow;
    return first;
}

// True within 0.03 s of a change, a little more than one frame, where rounding in the summed time
// may put the switch a frame early or late. Both 0 and 24 are listed because the remainder jumps
// from one to the other.
bool NearSwitch(double t) {
    const double p = std::fmod(t, 24.0);
    for (double edge : {0.0, 5.0, 7.0, 17.0, 19.0, 24.0})
        if (std::abs(p - edge) < 0.03) return true;
    return false;
}

// The layout's end entries come out at 5 s each because the walk there and back shows them twice;
// the yellow in the middle keeps its 2 s.
TEST(TrafficLight, CreationHalvesTheEndEntriesAndOnlyTheCurrentColourIsOn) {
    engine::World world(StepByStep());
    Post post(true);
    const auto& entries = post.light->LightAndObjects;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_FLOAT_EQ(entries[0].ActiveTime, 5);
    EXPECT_FLOAT_EQ(entries[1].ActiveTime, 2);
    EXPECT_FLOAT_EQ(entries[2].ActiveTime, 5);
    EXPECT_FLOAT_EQ(post.light->CycleTime(), 12);
    EXPECT_EQ(post.light->CurrentColor(), C::Red);
    EXPECT_EQ(post.light->CalculateNextLightIndex(), static_cast<int>(C::Yellow));
    post.ExpectObjectsMatch(C::Red, 0);
}

// Partners red against green with the yellows shared, and lights woken late (or woken again)
// falling straight into the same sequence.
TEST(TrafficLight, AllLightsFollowTheGameTimeWhenEverTheyAreEnabled) {
    engine::World world(StepByStep());
    Post redFirst(true);
    Post partner(false);
    struct Late {
        double at;
        bool redFirst;
        std::unique_ptr<Post> post;
    };
    // The times fall into different parts of the sequence: the first red, a yellow, the way back,
    // and the second round. The posts are made during the run, hence the pointers that start out
    // null.
    Late late[] = {{3, true, nullptr}, {6.1, false, nullptr}, {20, true, nullptr}, {31.5, false, nullptr}};
    Post rewoken(true);

    // 3000 frames of 0.02 s are 60 s, two and a half sequences, so both directions of the walk are
    // seen more than once.
    for (int frame = 1; frame <= 60 * 50; ++frame) {
        world.Step();
        const double t = engine::Time::ScaledTimeAsDouble();
        for (Late& l : late)
            if (!l.post && t >= l.at - 1e-6) l.post = std::make_unique<Post>(l.redFirst);
        // Switched off at 10 s while green and on again at 22 s, when red is due. A light that
        // resumed where it stopped would show green and fail.
        if (frame == 500) rewoken.root->SetActive(false);
        if (frame == 1100) rewoken.root->SetActive(true);
        if (NearSwitch(t)) continue;

        SCOPED_TRACE("t = " + std::to_string(t));
        EXPECT_EQ(redFirst.light->CurrentColor(), Expected(t, true));
        EXPECT_EQ(partner.light->CurrentColor(), Expected(t, false));
        redFirst.ExpectObjectsMatch(redFirst.light->CurrentColor(), t);
        partner.ExpectObjectsMatch(partner.light->CurrentColor(), t);
        for (Late& l : late) {
            if (l.post) {
                EXPECT_EQ(l.post->light->CurrentColor(), Expected(t, l.redFirst)) << "woken at " << l.at;
            }
        }
        if (rewoken.root->ActiveSelf()) {
            EXPECT_EQ(rewoken.light->CurrentColor(), Expected(t, true));
        }
    }
}

TEST(TrafficLight, ALightEnabledPartWayThroughAColourShowsItForTheRestOfItsTime) {
    struct Case {
        double at;
        bool redFirst;
        C color;
        float remaining;
    } cases[] = {
        {3, true, C::Red, 2},      // 3 s into the first half of red
        {6, true, C::Yellow, 1},   //
        {14, false, C::Red, 3},    // the partner, walking the entries backwards
        {20, true, C::Red, 4},     // the first half of the long red, walked backwards
        {26, false, C::Green, 3},  // the second half, walked forwards again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("enabled at " + std::to_string(c.at));
        // A new world per case starts the game time at 0 again, so each light is created exactly
        // at its own moment.
        engine::World world(StepByStep());
        while (engine::Time::ScaledTimeAsDouble() < c.at - 1e-6) world.Step();
        Post post(c.redFirst);
        EXPECT_EQ(post.light->CurrentColor(), c.color);
        // This is the rest of the current entry, not of the whole colour: at 20 s red has 4 s left
        // in this entry, although the next one is red as well.
        EXPECT_NEAR(post.light->CurrentSignalLength(), c.remaining, 1e-3);
        post.ExpectObjectsMatch(c.color, c.at);
        // Stops two frames before the entry runs out, where the colour must still hold, and the
        // four frames after that carry the light 0.04 s past the change.
        world.Step(static_cast<int>(c.remaining / 0.02f) - 2);
        EXPECT_EQ(post.light->CurrentColor(), c.color);
        world.Step(4);
        EXPECT_EQ(post.light->CurrentColor(), Expected(engine::Time::ScaledTimeAsDouble(), c.redFirst));
    }
}

// The only entry is both the first and the last, so each halving applies to it: 10 s become 5 and
// then 2.5.
TEST(TrafficLight, ASingleEntryIsHalvedTwiceAndStaysOnForEver) {
    engine::World world(StepByStep());
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    TrafficLight& light = engine::GameObject::Create("Light").AddComponentWith<TrafficLight>([&](TrafficLight& l) {
        l.LightAndObjects = {{C::Red, 10, {&lamp}}};
    });
    EXPECT_FLOAT_EQ(light.LightAndObjects[0].ActiveTime, 2.5f);
    EXPECT_FLOAT_EQ(light.CycleTime(), 2.5f);
    // 30 rounds of 50 frames make 30 s, twelve times the cycle of 2.5 s, so the light passes its
    // turning point again and again without the lamp being left off.
    for (int i = 0; i < 30; ++i) {
        world.Step(50);
        EXPECT_EQ(light.CurrentColor(), C::Red);
        EXPECT_TRUE(lamp.ActiveSelf());
        EXPECT_EQ(light.CalculateNextLightIndex(), static_cast<int>(C::Red));
    }
}

TEST(TrafficLight, ALightWithoutEntriesShowsNothing) {
    engine::World world(StepByStep());
    // No setup is given, so the list of entries stays empty, and 100 frames are run to show that
    // updating it changes nothing.
    TrafficLight& light = engine::GameObject::Create("Light").AddComponent<TrafficLight>();
    world.Step(100);
    EXPECT_EQ(light.CurrentColor(), C::None);
    EXPECT_FLOAT_EQ(light.CycleTime(), 0);
}

}  // namespace
}  // namespace game::city
