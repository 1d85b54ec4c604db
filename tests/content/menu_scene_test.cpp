#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/ads_helper.h"
#include "content/content.h"
#include "core/scenes/constants.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/daily_reward/daily_reward_popup.h"
#include "frontend/menu/data_manager.h"
#include "frontend/menu/main_menu_screen.h"
#include "frontend/shop/shop_screen.h"
#include "frontend/ui/popup_manager.h"
#include "frontend/ui/screen_manager.h"
#include "frontend/ui/ui_audio_manager.h"
#include "frontend/ui/ui_manager.h"
#include "missions/extra/extra_missions_manager.h"
#include "services/sdk/sdk_manager.h"
#include "tests/support/scripted_ad_adapter.h"

namespace content {
namespace {

using game::frontend::DailyRewardPopup;
using game::frontend::MainMenuScreen;
using game::frontend::UIManager;

struct Menu {
    engine::World world{Options()};
    engine::LogCapture log;

    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = DataDirectory();
        return options;
    }

    explicit Menu(bool firstRun) {
        Register(world);
        if (!firstRun) engine::Settings::SetInt("check_first_quest", 1);
        engine::SceneManager::LoadScene(game::core::Constants::SceneName(game::core::Constants::Scenes::Menu));
        world.Step(2);
    }

    MainMenuScreen* Screen() const {
        UIManager* ui = UIManager::InstanceOrNull();
        return ui != nullptr ? ui->GetCurrentScreen<MainMenuScreen>() : nullptr;
    }
    bool MenuUp() const { return Screen() != nullptr && Screen()->IsShowing(); }
};

// The menu's start: 60 frames a second, the bottom banner half a second in, and the main menu
// with its music and the daily reward popup once the splash has run its four seconds.
TEST(MenuScene, TheMainMenuComesUpWhenTheSplashEndsWithItsMusicAndTheDailyPopupOnce) {
    Menu m(false);
    UIManager* ui = UIManager::InstanceOrNull();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    auto* ads = game::ads::AdsHelper::InstanceOrNull();
    ASSERT_NE(ads, nullptr);
    auto& network = engine::GameObject::Create("Network").AddComponent<testing_support::ScriptedAdAdapter>();
    ads->listStepShowFullCircle.emplace_back(&network);
    m.world.RunFor(0.4);
    EXPECT_TRUE(network.banners.empty());
    m.world.RunFor(0.2);
    ASSERT_EQ(network.banners.size(), 1u);
    EXPECT_EQ(network.banners[0].pos, static_cast<int>(game::ads::AD_BANNER_POS::BOTTOM));
    EXPECT_EQ(network.banners[0].width, 320);

    m.world.RunFor(3);
    EXPECT_FALSE(m.MenuUp());
    m.world.RunFor(0.6);
    ASSERT_TRUE(m.MenuUp());
    const engine::AudioSource* music = ui->audioManager->musicAudioSource.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->name, "SavingTheWorld");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->loop);
    EXPECT_FLOAT_EQ(music->volume, 0.9f);
    // No day can be collected yet: the popup opened and closed again.
    DailyRewardPopup* daily = ui->GetPopup<DailyRewardPopup>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->IsInitialized());
    EXPECT_FALSE(daily->IsShowing());

    // Another end of loading shows the menu again but offers the popup no second time.
    game::services::SDKManager::CBFinishloadDing().Invoke();
    EXPECT_EQ(ui->popupManager->ShownCounts().at("DailyRewardPopup"), 1);
    EXPECT_EQ(ui->screenManager->ShownCounts().at("MainMenuScreen"), 2);
    EXPECT_EQ(m.log.Count(engine::LogLevel::Error), 0);
}

// The saved heroes live beside the persistent root, so the city finds what the menu loaded.
TEST(MenuScene, TheDataManagerSitsOnThePersistentRootWithBothCataloguesAndTheShop) {
    Menu m(false);
    game::frontend::DataManager* data = game::frontend::DataManager::InstanceOrNull();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(UIManager::InstanceOrNull(), nullptr);
    EXPECT_EQ(&data->GetGameObject(), &UIManager::InstanceOrNull()->GetGameObject());
    EXPECT_TRUE(game::frontend::DataManager::isInitialized());
    for (const auto& catalogue : data->dataSO) {
        bool hasHeroTwo = false;
        for (const auto& hero : catalogue.TransformerDatas) hasHeroTwo |= hero.Id == 2;
        EXPECT_TRUE(hasHeroTwo);
    }
    EXPECT_FALSE(data->GetListData_Transformer_Shop().empty());
    EXPECT_FALSE(m.log.Contains(engine::LogLevel::Warning, "Frontend/"));
}

// The menu asks for its ads through the one facade of the first scene, kept across loads, with
// its networks; the menu builds no facade of its own.
TEST(MenuScene, TheMenuHasOneAdFacadeTheKeptOneWithItsNetworks) {
    Menu m(false);
    const std::vector<game::ads::AdsHelper*> facades = engine::FindObjectsOfType<game::ads::AdsHelper>(true);
    ASSERT_EQ(facades.size(), 1u);
    EXPECT_EQ(game::ads::AdsHelper::InstanceOrNull(), facades[0]);
    EXPECT_TRUE(facades[0]->adsAdmobMy);
}

// A store-review build shows hero 2 whatever is saved, and its free-play button goes into the
// city at once, without the hero shop; elsewhere the hero in use shows.
TEST(MenuScene, AReviewBuildShowsHeroTwoAndFreePlayStartsAtOnce) {
    for (const bool review : {false, true}) {
        SCOPED_TRACE(review ? "review" : "shipped");
        Menu m(false);
        if (review) engine::Settings::SetInt("is_review", 0);
        m.world.RunFor(4.2);
        ASSERT_TRUE(m.MenuUp());
        EXPECT_EQ(m.Screen()->avatar->Sprite(), review ? "avatar_nightclaw" : "avatar_weaver");
        m.Screen()->buttons.btnFreeMode->Submit();
        UIManager* ui = UIManager::InstanceOrNull();
        EXPECT_EQ(ui->GetCurrentScreen<game::frontend::ShopScreen>()->IsShowing(), !review);
        const game::ads::AdsHelper* facade = game::ads::AdsHelper::InstanceOrNull();
        ASSERT_NE(facade, nullptr);
        EXPECT_EQ(facade->PlacementCounts().contains("full:start_game"), review);
        auto* extra = game::missions::ExtraMissionsManager::Instance();
        ASSERT_NE(extra, nullptr);
        if (review) {
            EXPECT_EQ(extra->GetSelectedLevel(), -1);
        }
    }
}

// A first run asks for a year: the splash waits while the popup is up, which closes by itself
// after 15 s; the menu follows once the rest of the splash has run.
TEST(MenuScene, OnAFirstRunTheSplashWaitsForTheYearPopup) {
    Menu m(true);
    m.world.RunFor(2);
    engine::GameObject* popup = engine::GameObject::Find("StartQuest");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine::Settings::GetInt("check_first_quest", 0), 1);
    m.world.RunFor(14);
    EXPECT_FALSE(m.MenuUp());
    EXPECT_TRUE(popup->ActiveSelf());
    m.world.RunFor(1);
    EXPECT_FALSE(popup->ActiveSelf());
    EXPECT_FALSE(m.MenuUp());
    m.world.RunFor(3);
    EXPECT_TRUE(m.MenuUp());
}

}  // namespace
}  // namespace content
