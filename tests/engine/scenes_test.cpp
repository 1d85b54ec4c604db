/*
 * Checks loading and unloading of scenes through the static SceneManager and the World's scene
 * system. The fixture registers two scenes, Menu and Game, whose builders create one root object
 * each, and collects load and unload events in order. The tests ask for a change, Step the World
 * so that it is carried out, then look at the objects, the active scene and the events.
 */
#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "tests/support/recorder.h"

namespace engine {
namespace {

class ScenesTest : public ::testing::Test {
protected:
    ScenesTest() {
        for (const char* name : {"Menu", "Game"}) {
            // The builder runs when the scene is loaded, long after this loop. It captures the
            // pointer by value, and the pointer refers to a string literal, so it stays valid.
            world.scenes.Register(name, [this, name](Scene&) {
                GameObject::Create(std::string(name) + "Root").AddComponent<testing_support::Recorder>(&journal);
            });
        }
        loadedJoin =
            world.scenes.sceneLoaded.Join([this](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.Name()); });
        unloadedJoin = world.scenes.sceneUnloaded.Join([this](Scene& s) { events.push_back("unloaded " + s.Name()); });
    }
    // The order of the members matters: they are destroyed from the last to the first, so the
    // subscriptions go before the World, and the World with its recorders before the lists they
    // write into.
    std::vector<std::string> journal;
    std::vector<std::string> events;
    World world;
    Subscription loadedJoin;
    Subscription unloadedJoin;
};

TEST_F(ScenesTest, SingleLoadUnloadsFirstThenLoadsKeepingPersistentObjects) {
    GameObject& keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Menu");
    world.Step();
    ASSERT_EQ(SceneManager::GetActiveScene()->Name(), "Menu");
    // Drops the events of the first load, so that only the change from Menu to Game is compared.
    events.clear();
    SceneManager::LoadScene("Game");
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Menu", "loaded Game"}));
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("GameRoot")->GetScene()->Name(), "Game");
}

TEST_F(ScenesTest, AdditiveLoadKeepsTheActiveScene) {
    SceneManager::LoadScene("Menu");
    world.Step();
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    world.Step();
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // Naming a scene that is loaded gives an operation to follow, which is done after the next
    // step.
    auto op = SceneManager::UnloadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    world.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
    // Unloading the active scene hands activity on, and says so.
    std::string changed;
    Subscription changedJoin = world.scenes.activeSceneChanged.Join(
        [&](Scene* from, Scene* to) { changed = from->Name() + ">" + (to ? to->Name() : "none"); });
    // Game is loaded again beside Menu, so that there is a scene to take over when the active one
    // goes.
    SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    world.Step();
    SceneManager::UnloadSceneAsync("Menu");
    world.Step();
    EXPECT_EQ(changed, "Menu>Game");
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Game");
}

TEST_F(ScenesTest, AsyncLoadHoldsActivationUntilAllowed) {
    world.scenes.loadFrames = 5;
    auto op = SceneManager::LoadSceneAsync("Game");
    op->SetAllowSceneActivation(false);
    // Ten frames are more than the five the load takes, so it is only the withheld permission that
    // holds progress at 0.9 and keeps the scene's objects from being made.
    world.Step(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
    op->SetAllowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    // The root exists right after activation, but its Start is looked for only after one more
    // step.
    world.Step();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "GameRoot:Start"), journal.end());
}

TEST_F(ScenesTest, UnknownSceneIsRefused) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    world.Step();
    // The World's first scene stays active: a refused load must not unload anything.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled");
}

TEST_F(ScenesTest, TimeSinceLevelLoadRestartsOnSingleLoad) {
    world.RunFor(1);
    SceneManager::LoadScene("Menu");
    world.Step();
    world.RunFor(0.5);
    // The second before the load must not count, or the result would be about 1.5. The tolerance
    // leaves room for the frame in which the load happened.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.5, 0.02);
}

}  // namespace
}  // namespace engine
