#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class SceneManagerThing : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Awake() override { Instance<SceneManagerThing>::Claim(*this); }
};

class PersistentThing : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Awake() override {
        if (!Instance<PersistentThing>::ClaimFirst(*this)) {
            Destroy(&GetGameObject());
            return;
        }
        DontDestroyOnLoad(GetGameObject());
    }
};

TEST(Instance, ReadsNullOnceDestroyedAndRequireNamesTheType) {
    World world;
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), nullptr);
    try {
        Instance<SceneManagerThing>::Require();
        FAIL() << "Require with no instance must throw";
    } catch (const InstanceMissing& e) {
        EXPECT_NE(std::string(e.what()).find("SceneManagerThing is missing"), std::string::npos) << e.what();
    }
    auto& first = GameObject::Create("first").AddComponent<SceneManagerThing>();
    auto& second = GameObject::Create("second").AddComponent<SceneManagerThing>();
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), &second);  // the newest scene manager wins
    DestroyImmediate(&second.GetGameObject());
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), nullptr);  // not handed back to an older one
    Instance<SceneManagerThing>::Claim(first);
    EXPECT_EQ(&Instance<SceneManagerThing>::Require(), &first);
    Instance<SceneManagerThing>::Release(first);
    EXPECT_FALSE(Instance<SceneManagerThing>::Exists());
}

TEST(Instance, PersistentManagerKeepsTheFirstAndLaterCopiesGo) {
    World world;
    auto& first = GameObject::Create("first").AddComponent<PersistentThing>();
    GameObject& late = GameObject::Create("late");
    late.AddComponent<PersistentThing>();
    world.Step();
    EXPECT_EQ(Instance<PersistentThing>::Get(), &first);
    EXPECT_EQ(GameObject::Find("late"), nullptr);
}

TEST(Instance, RequireCarriesTheGivenText) {
    World world;
    try {
        Instance<SceneManagerThing>::Require("SceneManagerThing is not initialized");
        FAIL() << "Require with no instance must throw";
    } catch (const InstanceMissing& e) {
        EXPECT_STREQ(e.what(), "SceneManagerThing is not initialized");
    }
}

class Unclaimed : public Behaviour {
public:
    using Behaviour::Behaviour;
};

TEST(Instance, FindTakesTheFirstActiveOneAndKeepsIt) {
    {
        World empty;
        EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);
    }
    World world;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Unclaimed>();
    hidden.SetActive(false);
    auto& first = GameObject::Create("first").AddComponent<Unclaimed>();
    auto& second = GameObject::Create("second").AddComponent<Unclaimed>();
    EXPECT_EQ(Instance<Unclaimed>::Find(), &first);  // inactive objects are passed over
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(Instance<Unclaimed>::Find(), &first);  // found once, it is the instance
    DestroyImmediate(&first.GetGameObject());
    EXPECT_EQ(Instance<Unclaimed>::Find(), &second);
}

// A search that missed is not made again on every ask: the World remembers it until a T
// claims itself or the World gains a component, so asking every frame costs no walk while
// nothing is added.
TEST(Instance, FindWalksTheWorldOnceUntilAClaimOrANewComponent) {
    World world;
    EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);
    auto& late = GameObject::Create("late").AddComponent<Unclaimed>();
    {
        World other;  // the miss is the World's own
        auto& there = GameObject::Create("there").AddComponent<Unclaimed>();
        EXPECT_EQ(Instance<Unclaimed>::Find(), &there);
    }
    // A T made after the miss (one of a scene being built, before its Awake) is found.
    EXPECT_EQ(Instance<Unclaimed>::Find(), &late);
    DestroyImmediate(&late.GetGameObject());
    EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);
    // With nothing added since, the miss stands: a T that came back to life unseen, as an
    // inactive one switched on, is not walked for.
    auto& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    auto& sleeper = hidden.AddComponent<Unclaimed>();
    EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);  // inactive: passed over, and a miss
    hidden.SetActive(true);
    EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);  // no walk: nothing was added
    Instance<Unclaimed>::Claim(sleeper);
    EXPECT_EQ(Instance<Unclaimed>::Find(), &sleeper);
}

// A city built while the menu's recorders asked for its managers every frame: the manager's
// object is made in a loading scene, whose builders ask for it before its Awake claims it.
TEST(Instance, AManagerMadeAfterAMissInAnotherSceneIsFoundBeforeItsAwake) {
    World world;
    EXPECT_EQ(Instance<Unclaimed>::Find(), nullptr);  // the menu has none
    world.BeginBuild();
    auto& pools = GameObject::Create("pools").AddComponent<Unclaimed>();
    EXPECT_EQ(Instance<Unclaimed>::Find(), &pools);
    world.EndBuild();
}

TEST(Instance, EachWorldHasItsOwn) {
    auto outer = std::make_unique<World>();
    auto& mine = GameObject::Create().AddComponent<SceneManagerThing>();
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), &mine);
    {
        World inner;
        EXPECT_EQ(Instance<SceneManagerThing>::Get(), nullptr);
    }
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), &mine);
    outer.reset();
    EXPECT_EQ(Instance<SceneManagerThing>::Get(), nullptr);
}

struct PlainRegistry {
    int entries = 0;
};

TEST(Instance, PlainManagerIsMadeOnFirstUseAndGoesWithItsWorld) {
    {
        World world;
        EXPECT_FALSE(Instance<PlainRegistry>::Exists());
        EXPECT_EQ(Instance<PlainRegistry>::GetIfMade(), nullptr);
        EXPECT_FALSE(Instance<PlainRegistry>::Exists());  // asking did not make it
        Instance<PlainRegistry>::Require().entries = 3;
        EXPECT_TRUE(Instance<PlainRegistry>::Exists());
        EXPECT_EQ(Instance<PlainRegistry>::GetIfMade(), Instance<PlainRegistry>::Get());
        EXPECT_EQ(Instance<PlainRegistry>::Get()->entries, 3);
    }
    World fresh;
    EXPECT_EQ(Instance<PlainRegistry>::Get()->entries, 0);
}

struct HeldThing {
    void Init() {
        if (!claim) claim = HeldInstance<HeldThing>::ClaimFirst(*this);
    }
    HeldInstance<HeldThing>::Claim claim;
};

TEST(Instance, HeldManagerServesWhileItLives) {
    World world;
    EXPECT_EQ(HeldInstance<HeldThing>::Get(), nullptr);
    auto first = std::make_unique<HeldThing>();
    HeldThing second;
    first->Init();
    second.Init();  // the first keeps it
    EXPECT_EQ(HeldInstance<HeldThing>::Get(), first.get());
    EXPECT_FALSE(second.claim);
    first.reset();
    EXPECT_EQ(HeldInstance<HeldThing>::Get(), nullptr);
    second.Init();
    EXPECT_EQ(HeldInstance<HeldThing>::Get(), &second);
    {
        World inner;
        EXPECT_EQ(HeldInstance<HeldThing>::Get(), nullptr);
    }
}

}  // namespace
}  // namespace engine
