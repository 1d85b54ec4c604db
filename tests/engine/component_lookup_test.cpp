#include <gtest/gtest.h>

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// An interface with state of its own, so that its part of a component lies away from the
// component's start: a lookup must hand out that part, as a cast would.
class Labelled {
public:
    virtual ~Labelled() = default;
    virtual std::string Label() const = 0;
    int tag = 7;
};

class Mover : public Behaviour {
public:
    using Behaviour::Behaviour;
    float speed = 1;
};

class Runner final : public Mover, public Labelled {
public:
    using Mover::Mover;
    std::string Label() const override { return "runner"; }
};

class Sign final : public Behaviour, public Labelled {
public:
    using Behaviour::Behaviour;
    std::string Label() const override { return "sign"; }
};

TEST(ComponentLookup, FindsByItsOwnTypeABaseOrAnInterfaceInComponentOrder) {
    World world;
    GameObject& g = GameObject::Create("g");
    Runner& runner = g.AddComponent<Runner>();
    Sign& sign = g.AddComponent<Sign>();
    for (int pass = 0; pass < 2; ++pass) {  // the second time from what the first learnt
        SCOPED_TRACE(pass);
        EXPECT_EQ(g.GetComponent<Runner>(), &runner);
        EXPECT_EQ(g.GetComponent<Mover>(), &runner);
        EXPECT_EQ(g.GetComponent<Behaviour>(), &runner);
        Labelled* labelled = g.GetComponent<Labelled>();
        ASSERT_EQ(labelled, static_cast<Labelled*>(&runner));
        EXPECT_EQ(labelled->Label(), "runner");
        EXPECT_EQ(labelled->tag, 7);
        const std::vector<Labelled*> all = g.GetComponents<Labelled>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1], static_cast<Labelled*>(&sign));
        EXPECT_EQ(all[1]->Label(), "sign");
        EXPECT_EQ(g.GetComponent<Sign>(), &sign);
        EXPECT_EQ(g.GetComponent<Rigidbody>(), nullptr);
        EXPECT_EQ(sign.As<Mover>(), nullptr);
    }
    // One that is going is passed over.
    Destroy(&runner);
    EXPECT_EQ(g.GetComponent<Labelled>(), static_cast<Labelled*>(&sign));
    EXPECT_EQ(g.GetComponent<Mover>(), nullptr);
    world.Step();
    EXPECT_EQ(g.GetComponents<Labelled>().size(), 1u);
}

TEST(ComponentLookup, EachWorldLearnsItsTypesForItself) {
    auto first = std::make_unique<World>();
    GameObject::Create("a").AddComponent<Runner>();
    EXPECT_NE(FindObjectOfType<Labelled>(), nullptr);
    first.reset();
    World second;
    GameObject& b = GameObject::Create("b");
    Sign& sign = b.AddComponent<Sign>();
    EXPECT_EQ(FindObjectOfType<Labelled>(), static_cast<Labelled*>(&sign));
    EXPECT_EQ(FindObjectOfType<Mover>(), nullptr);
}

}  // namespace
}  // namespace engine
