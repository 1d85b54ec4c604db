#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/virtual_axis.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/scripted_input.h"

namespace engine {
namespace {

// Writes what a game behaviour sees of one button in each Update: held, down, up.
class ButtonProbe : public Behaviour {
public:
    ButtonProbe(GameObject& owner, std::vector<std::string>* seen) : Behaviour(owner), seen_(seen) {}
    void Update() override {
        VirtualInput& v = VirtualInput::Current();
        std::string s;
        s += v.GetButton("Fire") ? 'H' : '-';
        s += v.GetButtonDown("Fire") ? 'D' : '-';
        s += v.GetButtonUp("Fire") ? 'U' : '-';
        seen_->push_back(s);
    }

private:
    std::vector<std::string>* seen_;
};

// Presses and releases inside one frame's Update, before the probe reads.
class TapperFirst : public Behaviour {
public:
    using Behaviour::Behaviour;
    int tapAtFrame = -1;
    void Update() override {
        if (World::Current().time.frameCount != tapAtFrame) return;
        VirtualInput::Current().SetButtonDown("Fire");
        VirtualInput::Current().SetButtonUp("Fire");
    }
};

TEST(VirtualInput, AxisRegistersOnceAndRefusesADuplicateName) {
    LogCapture log;
    World world;
    VirtualInput& v = world.Module<VirtualInput>();
    auto stick = std::make_unique<VirtualAxis>("Horizontal");
    EXPECT_TRUE(stick->Registered());
    stick->Update(0.75f);
    EXPECT_FLOAT_EQ(v.GetAxis("Horizontal"), 0.75f);

    auto second = std::make_unique<VirtualAxis>("Horizontal");
    EXPECT_FALSE(second->Registered());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is already a virtual axis named Horizontal registered."));
    second->Update(-1);
    EXPECT_FLOAT_EQ(v.GetAxis("Horizontal"), 0.75f);  // the refused axis writes only itself
    second.reset();                                   // and leaving does not take the name away
    EXPECT_TRUE(v.AxisExists("Horizontal"));
    EXPECT_FLOAT_EQ(v.GetAxis("Horizontal"), 0.75f);

    stick->Remove();
    EXPECT_FALSE(v.AxisExists("Horizontal"));
    VirtualAxis again("Horizontal");  // the name is free again
    EXPECT_TRUE(again.Registered());
}

TEST(VirtualInput, ReadingAnUnknownNameRegistersItAtRest) {
    LogCapture log;
    World world;
    VirtualInput& v = world.Module<VirtualInput>();
    EXPECT_FLOAT_EQ(v.GetAxis("Radio"), 0);
    EXPECT_TRUE(v.AxisExists("Radio"));
    EXPECT_FALSE(v.GetButton("Jump"));
    EXPECT_FALSE(v.GetButtonDown("Jump"));
    EXPECT_TRUE(v.ButtonExists("Jump"));
    // A read registered the name first: a widget enabled later takes it over.
    VirtualAxis late("Radio");
    EXPECT_TRUE(late.Registered());
    late.Update(1);
    EXPECT_FLOAT_EQ(v.GetAxis("Radio"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(VirtualInput, ButtonEdgesBelongToTheFrameOfThePress) {
    std::vector<std::string> seen;
    World world;
    VirtualInput& v = world.Module<VirtualInput>();
    GameObject::Create("probe").AddComponent<ButtonProbe>(&seen);
    world.Step();
    v.SetButtonDown("Fire");  // between frames: belongs to the next one
    EXPECT_FALSE(v.GetButtonDown("Fire"));
    world.Step();
    v.SetButtonDown("Fire");  // already held: no new press
    world.Step();
    v.SetButtonUp("Fire");
    world.Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "HD-", "H--", "--U", "---"}));
}

TEST(VirtualInput, PressAndReleaseInOneFrameShowBothEdgesWithoutHold) {
    std::vector<std::string> seen;
    World world;
    TapperFirst& tapper = GameObject::Create("tapper").AddComponent<TapperFirst>();
    GameObject::Create("probe").AddComponent<ButtonProbe>(&seen);
    tapper.tapAtFrame = 2;
    world.Step(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "-DU", "---"}));

    // The registry's first use inside a frame stamps that frame too.
    {
        std::vector<std::string> fresh;
        World other;
        GameObject::Create("tapper").AddComponent<TapperFirst>().tapAtFrame = 1;
        GameObject::Create("probe").AddComponent<ButtonProbe>(&fresh);
        other.Step();
        EXPECT_EQ(fresh, (std::vector<std::string>{"-DU"}));
    }
    world.MakeCurrent();

    // The same from outside a frame: both stamps go to the next frame.
    seen.clear();
    world.Module<VirtualInput>().SetButtonDown("Fire");
    world.Module<VirtualInput>().SetButtonUp("Fire");
    world.Step(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"-DU", "---"}));
}

TEST(VirtualInput, ScriptedButtonsAndAxesPlayOverFrames) {
    std::vector<std::string> seen;
    World world;
    GameObject::Create("probe").AddComponent<ButtonProbe>(&seen);
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.HoldButton("Fire", 2, 1);
    script.SetAxis("Vertical", 1, 2);
    std::vector<float> axis;
    for (int i = 0; i < 4; ++i) {
        world.Step();
        axis.push_back(VirtualInput::Current().GetAxis("Vertical"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "HD-", "H--", "--U"}));
    EXPECT_EQ(axis, (std::vector<float>{1, 1, 0, 0}));
    EXPECT_TRUE(script.Idle());
}

}  // namespace
}  // namespace engine
