/*
 * Checks how the game moves between scenes: the loading bar that holds back a ready scene, the
 * start button that may wait for an advertisement, the developer scene keys, the stored player
 * position and the black cover after a teleport. The menu fixture keeps its loading canvas alive
 * across scenes, and the start fixture adds an advertisement network under the test's control.
 * Time passes only when a test steps the world, so the bounds on seconds and frames are
 * repeatable.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/mediation/ads_base.h"
#include "ads/mediation/ads_helper.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/black_screen_show.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/ui/image.h"
#include "items_shop/interactive/interactive_panel_container.h"

namespace game::core {
namespace {

// An interstitial network the test plays: loaded when told, the test reports its states.
class FullAdapter : public ads::AdsBase {
public:
    explicit FullAdapter(engine::GameObject& owner) : AdsBase(owner) { adsType = 6; }
    std::string getname() const override { return "full"; }
    void loadGift(ads::AdCallBack) override {}
    void loadFull(ads::AdCallBack) override {}
    bool showGift(ads::AdCallBack) override { return false; }
    // Refuses unless the test has marked an advertisement as loaded, and uses that mark up, so
    // each show needs a new one. The callback is kept for the test to drive.
    bool showFull(ads::AdCallBack cb) override {
        if (!isFullLoaded) return false;
        isFullLoaded = false;
        shown = std::move(cb);
        return true;
    }
    // Does nothing before a show. The callback is not cleared, so one show can report several
    // states in turn.
    void Report(ads::AD_State state) {
        if (shown) shown(state);
    }
    ads::AdCallBack shown;

protected:
    void AdsAwake() override { isEnable = true; }
};

// A menu with a persistent loading panel and a city scene to go to.
struct Menu {
    engine::World world;
    AsyncSceneLoader* loader = nullptr;
    engine::Image* bar = nullptr;
    engine::GameObject* panel = nullptr;

    Menu() {
        world.scenes.Register("Menu", [](engine::Scene&) { engine::GameObject::Create("MenuRoot"); });
        world.scenes.Register("Game", [](engine::Scene&) { engine::GameObject::Create("CityRoot"); });
        engine::SceneManager::LoadScene("Menu");
        // The menu has to be the active scene before the canvas is created and made persistent.
        world.Step();
        engine::GameObject& canvas = engine::GameObject::Create("LoadingCanvas");
        // The loader runs on this canvas and must outlive the menu scene to finish the bar and
        // hide the panel in the city.
        engine::DontDestroyOnLoad(canvas);
        panel = &engine::GameObject::Create("Panel");
        panel->GetTransform().SetParent(&canvas.GetTransform(), false);
        panel->SetActive(false);
        bar = &engine::GameObject::Create("Bar").AddComponent<engine::Image>();
        bar->GetTransform().SetParent(&panel->GetTransform(), false);
        loader = &canvas.AddComponent<AsyncSceneLoader>();
        loader->bar = bar;
        loader->m_Panel = panel;
    }
    std::string Active() const { return world.scenes.GetActiveScene()->Name(); }
};

TEST(AsyncSceneLoaderTest, AReadySceneWaitsForTheBarToPassTheMark) {
    Menu m;
    // The scene is ready almost at once, so the remaining wait comes from the bar alone.
    m.world.scenes.loadFrames = 1;
    m.loader->LoadScene("Game");
    EXPECT_TRUE(m.panel->ActiveSelf());
    EXPECT_TRUE(m.loader->loading);
    int frames = 0;
    // The limit of 600 frames, 10 s, ends the loop if the scene never becomes active.
    while (m.Active() != "Game" && frames < 600) {
        m.world.Step();
        ++frames;
    }
    ASSERT_EQ(m.Active(), "Game");
    // 0.1 to 0.5 at 1 per second, then about 0.225 per second to past 0.85: about 2 s.
    EXPECT_GT(frames, 100);
    // At 60 frames a second the first part takes 24 frames and the second 0.35 / 0.225 s, about
    // 93, so some 117 in all.
    EXPECT_LT(frames, 140);
    EXPECT_GT(m.bar->FillAmount(), 0.85f);
    // The switch happens before the bar is full; the loader fills it and hides the panel shortly
    // afterwards.
    m.world.RunFor(0.3);
    EXPECT_EQ(m.bar->FillAmount(), 1.0f);
    EXPECT_FALSE(m.panel->ActiveSelf());
    EXPECT_FALSE(m.loader->loading);
}

TEST(AsyncSceneLoaderTest, ASlowLoadHoldsTheBarAtTheTop) {
    Menu m;
    m.world.scenes.loadFrames = 900;  // 15 s
    m.loader->LoadScene("Game");
    m.world.RunFor(10);
    EXPECT_EQ(m.Active(), "Menu");
    // After 10 of the 15 s the bar has long passed the mark, but it must stop near 0.9 and not
    // look finished.
    EXPECT_GE(m.bar->FillAmount(), 0.9f);
    EXPECT_LT(m.bar->FillAmount(), 0.92f);
    EXPECT_TRUE(m.panel->ActiveSelf());
    m.world.RunFor(6);
    EXPECT_EQ(m.Active(), "Game");
}

TEST(AsyncSceneLoaderTest, PretendLoadCallsBackOnceAfterThreeSeconds) {
    Menu m;
    int calls = 0;
    m.loader->FakeLoad([&] { ++calls; });
    m.world.RunFor(2.9);
    EXPECT_EQ(calls, 0);
    // The fill follows elapsed time over three seconds, here about 0.967; the tolerance allows for
    // a few frames.
    EXPECT_NEAR(m.bar->FillAmount(), 2.9f / 3, 0.02f);
    m.world.RunFor(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(m.panel->ActiveSelf());
    EXPECT_FALSE(m.loader->loading);
    // Another full period shows that the callback is not repeated.
    m.world.RunFor(3);
    EXPECT_EQ(calls, 1);
}

// The menu's start button with an ad facade holding one interstitial network.
struct StartGame : Menu {
    ads::AdsHelper* ads = nullptr;
    FullAdapter* network = nullptr;
    LoadSceneController* controller = nullptr;

    StartGame() {
        engine::GameObject& services = engine::GameObject::Create("Ads");
        engine::DontDestroyOnLoad(services);
        network = &services.AddComponent<FullAdapter>();
        ads = &services.AddComponentWith<ads::AdsHelper>([this](ads::AdsHelper& a) { a.adsApplovinMax = network; });
        ads->currConfig.fullSessionStart = 0;  // no services layer counts the launches here
        controller = &engine::GameObject::Create("Start").AddComponent<LoadSceneController>();
        controller->Loader = loader;
        // The tests look just before and just after this delay, at 0.4 s and 0.6 s.
        controller->Delay = 0.5f;
        world.scenes.loadFrames = 1;
    }
};

TEST(LoadSceneControllerTest, WithoutAnInterstitialTheCityLoadsAfterTheDelay) {
    StartGame g;
    g.controller->Load();
    g.world.RunFor(0.4);
    EXPECT_FALSE(g.loader->loading);
    g.world.RunFor(0.2);
    EXPECT_TRUE(g.loader->loading);
    // Enough for the loader's bar, which needs about 2 s before it lets the scene in.
    g.world.RunFor(3);
    EXPECT_EQ(g.Active(), "Game");
}

TEST(LoadSceneControllerTest, AShownInterstitialHoldsTheLoadUntilItCloses) {
    StartGame g;
    g.network->isFullLoaded = true;
    g.controller->Load();
    // A stored callback proves that the controller asked for the advertisement and that it was
    // accepted.
    ASSERT_TRUE(g.network->shown);
    g.network->Report(ads::AD_State::AD_SHOW);
    // Ten times the controller's delay, so only the open advertisement can be holding the load
    // back.
    g.world.RunFor(5);  // the missed-callback report along the way starts nothing
    EXPECT_FALSE(g.loader->loading);
    EXPECT_EQ(g.Active(), "Menu");
    g.network->Report(ads::AD_State::AD_CLOSE);
    // The delay starts at the close, so 0.6 s is enough to see loading begin.
    g.world.RunFor(0.6);
    EXPECT_TRUE(g.loader->loading);
    g.world.RunFor(3);
    EXPECT_EQ(g.Active(), "Game");
}

TEST(LoadSceneControllerTest, WithoutALoaderTheSceneLoadsInTheForeground) {
    StartGame g;
    g.controller->Loader = nullptr;
    g.controller->Delay = 0;
    g.controller->Load();
    // Two frames are far too few for the bar, so the scene was loaded directly.
    g.world.Step(2);
    EXPECT_EQ(g.Active(), "Game");
}

TEST(SwitchSceneManagerTest, SceneKeysAnswerOnlyInDevelopmentBuilds) {
    Menu m;
    m.world.scenes.loadFrames = 1;
    m.world.scenes.Register("VuvuzoRazuder", [](engine::Scene&) {});
    SwitchSceneManager& switcher = engine::GameObject::Create("Switch").AddComponent<SwitchSceneManager>();
    switcher.loader = m.loader;
    engine::InputState& input = engine::InputState::Current();
    input.KeyDown(engine::KeyCode::F3);
    m.world.Step(2);
    input.KeyUp(engine::KeyCode::F3);
    // Long enough for a load to finish, so still being in the menu means the key was ignored.
    m.world.RunFor(3);
    EXPECT_EQ(m.Active(), "Menu");

    input.SetDevelopmentBuild(true);
    input.KeyDown(engine::KeyCode::F3);
    m.world.Step(2);
    // The key is released after each try, which makes the next key down a new press.
    input.KeyUp(engine::KeyCode::F3);
    m.world.RunFor(3);
    EXPECT_EQ(m.Active(), "Game");
}

TEST(SwitchSceneManagerTest, KeepsAndForgetsAPlayerPosition) {
    engine::World world;
    SwitchSceneManager& switcher = engine::GameObject::Create("Switch").AddComponent<SwitchSceneManager>();
    SwitchSceneManager::SavePlayerPosition({1, 2, 3});
    EXPECT_TRUE(switcher.isSave);
    EXPECT_EQ(switcher.playerPosition, engine::Vector3(1, 2, 3));
    // Forgetting also resets the position to zero, not just the flag.
    SwitchSceneManager::RemovePlayerPosition();
    EXPECT_FALSE(switcher.isSave);
    EXPECT_EQ(switcher.playerPosition, engine::Vector3(0));
}

TEST(BlackScreenShowTest, CoversATeleportAndFadesOut) {
    engine::World world;
    engine::Image& black = engine::GameObject::Create("Black").AddComponent<engine::Image>();
    black.GetGameObject().SetActive(false);
    BlackScreenShow& cover = engine::GameObject::Create("Cover").AddComponent<BlackScreenShow>();
    cover.BlackScreen = &black;
    // This flag is shared state outside the world; the cover must clear it on taking it up, or the
    // same teleport would be covered again.
    items_shop::InteractivePanelContainer::TeleportState() = true;
    world.Step();
    EXPECT_FALSE(items_shop::InteractivePanelContainer::TeleportState());
    EXPECT_TRUE(black.GetGameObject().ActiveSelf());
    // The fade is under way here but not finished, so the image must still be active.
    world.RunFor(2.5);
    EXPECT_LT(black.color.a, 1.0f);
    EXPECT_TRUE(black.GetGameObject().ActiveSelf());
    world.RunFor(3);  // 1 / 0.006 frames of fading, about 2.8 s
    EXPECT_FALSE(black.GetGameObject().ActiveSelf());
    // The opacity is restored once the image is hidden, so the next teleport starts fully black.
    EXPECT_EQ(black.color.a, 1.0f);
}

}  // namespace
}  // namespace game::core
