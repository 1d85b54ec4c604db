/*
 * Enters the city by way of the menu and checks that the quest interface is present and wired:
 * countdown text, panels, arrow, helpful ads and spontaneous quests. City owns the world and the
 * log capture, and its Enter has to succeed before anything is looked up. Nothing is played here;
 * the checks read the state the city starts in.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/content.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/text.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/quests/direction_arrow.h"
#include "interface/quests/qwest_complete_view_controller.h"
#include "interface/quests/qwest_panel_manager.h"
#include "items_shop/items/game_item_vehicle.h"
#include "missions/quests/quest_timer.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "tests/support/menu_steps.h"

namespace content {
namespace {

using game::core::Constants;

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = DataDirectory();
    return options;
}

// The city entered from the menu, settled for a few seconds.
struct City {
    // Declared before the log, so the capture begins once the world is built and ends before the
    // world is destroyed.
    engine::World world{Options()};
    engine::LogCapture log;

    City() { Register(world); }

    // Goes through the menu's free play instead of loading the city scene directly. A false result
    // means the city was not reached; it is returned so that the test can stop on it with
    // ASSERT_TRUE. On success another 120 frames run first.
    bool Enter() {
        engine::SceneManager::LoadScene(Constants::SceneName(Constants::Scenes::Menu));
        if (!tests::PlayFreeFromMenu(world)) return false;
        world.Step(60 * 2);
        return true;
    }
};

TEST(QuestInterfaceContent, TheCityCarriesTheCountdownTextPanelsArrowAndSpontaneousQuests) {
    City city;
    ASSERT_TRUE(city.Enter());
    game::missions::QwestTimerManager* timer = game::missions::QwestTimerManager::Instance();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->TimerText);
    // The text has to be linked to the timer yet hidden while nothing is being counted down.
    EXPECT_FALSE(timer->TimerText->GetGameObject().ActiveSelf());

    // The argument true lets the search find inactive objects as well. It is needed here, since
    // the panel is expected to be switched off.
    auto* panel = engine::FindObjectOfType<game::interface::QwestPanelManager>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_NE(engine::FindObjectOfType<game::interface::QwestCompleteViewController>(true), nullptr);
    EXPECT_NE(engine::FindObjectOfType<game::interface::DirectionArrow>(true), nullptr);
    auto* helps = game::interface::HelpfullAdsManager::Instance();
    ASSERT_NE(helps, nullptr);
    EXPECT_NE(helps->GetAdsByType(game::interface::HelpfullAdsType::Time), nullptr);

    ASSERT_TRUE(game::missions::StartSpontaiousQuest::InstanceExists());
    game::missions::StartSpontaiousQuest& spontaneous = game::missions::StartSpontaiousQuest::Instance();
    ASSERT_EQ(spontaneous.spontaneousQuestBranches.size(), 2u);
    // The branches are told apart by position, so their order is part of the check: the car first,
    // the gun second.
    EXPECT_EQ(spontaneous.spontaneousQuestBranches[0]->Name(), "SpontaneousCar");
    EXPECT_EQ(spontaneous.spontaneousQuestBranches[1]->Name(), "SpontaneousGun");
    EXPECT_TRUE(spontaneous.spontaneousQuestBranche);
    // The car reward must be a vehicle item and not just any item; for the weapon it is enough
    // that one is set.
    EXPECT_NE(dynamic_cast<game::items_shop::GameItemVehicle*>(spontaneous.rewardItemCar.Get()), nullptr);
    EXPECT_TRUE(spontaneous.rewardItemWeapon);
    // Searched without the flag for inactive objects, so the quest timer has to be active in the
    // city.
    EXPECT_NE(engine::FindObjectOfType<game::missions::questTimer>(), nullptr);
}

}  // namespace
}  // namespace content
