/*
 * Plays single extra missions and checks how they end, which popup appears and what is paid. City
 * builds the ladder, the wallet, a scripted ad network, the result layer and the run, in that
 * order, and then initializes the run. Kills arrive through the static OnKillEnemy event, time
 * passes with RunFor, and the player's choices are made by invoking the popups' buttons. An ad
 * stays open until the test reports its outcome to the network, so the moment of the answer is
 * under the test's control.
 */
#include <gtest/gtest.h>

#include "ads/mediation/ads_helper.h"
#include "city/npc/ragdoll_status.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/boosters/booster_manager.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_mission_game_play_result_ui.h"
#include "missions/extra/extra_missions_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::missions {
namespace {

using Type = ExtraMissionType;
using ads::AD_State;

// A city with the ladder selected at one level, the run and its result layer with popups.
struct City {
    // Comes before the world, so messages logged while the city is being built are captured as
    // well.
    engine::LogCapture log;
    engine::World world;
    ExtraMissionsManager* ladder = nullptr;
    ExtraMissionGamePlay* run = nullptr;
    ExtraMissionGamePlayResultUI* result = nullptr;
    testing_support::ScriptedAdAdapter* network = nullptr;
    // Created by its initializer, which runs in declaration order, so it has to stay below the
    // world.
    engine::GameObject& layer = engine::GameObject::Create("Result");

    // A mission of kind None builds no ladder and leaves its pointer null, which is how free play
    // is set up.
    explicit City(ExtraMission mission, int level = 0) {
        if (mission.missionType != Type::None) {
            ladder = &engine::GameObject::Create("Ladder").AddComponentWith<ExtraMissionsManager>(
                [&](ExtraMissionsManager& m) {
                    // Fills the list with copies up to the chosen level: level 3 gives four
                    // entries. The selected level is therefore the last one, with nothing after it
                    // to unlock.
                    m.listExtraMission.data.assign(static_cast<size_t>(level + 1), mission);
                    m.SetSelectedLevel(level);
                });
        }
        engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
        engine::GameObject& ads = engine::GameObject::Create("Ads");
        network = &ads.AddComponent<testing_support::ScriptedAdAdapter>();
        // Ads go through the scripted network, which answers when a test calls Report.
        ads.AddComponentWith<ads::AdsHelper>([&](ads::AdsHelper& a) { a.adsApplovinMax = network; });
        engine::UiFactory::CreateCanvas("Canvas");
        result = &layer.AddComponentWith<ExtraMissionGamePlayResultUI>([&](ExtraMissionGamePlayResultUI& r) {
            // Popups are children of the result layer and start hidden, so a popup is seen only
            // while both it and the layer are active.
            auto popup = [&](const char* name) -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.GetTransform().SetParent(&layer.GetTransform(), false);
                g.SetActive(false);
                return g;
            };
            auto button = [](const char* name, engine::GameObject& parent) {
                return &engine::UiFactory::CreateButton(name, parent);
            };
            auto text = [](const char* name, engine::GameObject& parent) {
                return &engine::UiFactory::CreateText(name, parent, "");
            };
            engine::GameObject& win = popup("Win");
            // Filled by position, so the order must follow the fields of the struct. Swapping two
            // labels or two buttons would still compile and quietly connect the wrong ones.
            r.popupWin = {&win,
                          text("Gold", win),
                          text("Gems", win),
                          button("Home", win),
                          button("X2", win),
                          button("Next", win)};
            engine::GameObject& lose = popup("Lose");
            r.popupLose = {&lose, button("LoseHome", lose), button("Retry", lose)};
            engine::GameObject& chance = popup("Chance");
            r.popupSecondChance.root.Reset(&chance);
            r.popupSecondChance.txtCounter.Reset(text("ChanceCounter", chance));
            r.popupSecondChance.btnSkipCountdown.Reset(button("ChanceSkip", chance));
            r.popupSecondChance.btnSecondChance.Reset(button("ChanceTake", chance));
            engine::GameObject& more = popup("More");
            r.popupAddMoreTime.root.Reset(&more);
            r.popupAddMoreTime.txtTitle.Reset(text("MoreTitle", more));
            r.popupAddMoreTime.txtCounter.Reset(text("MoreCounter", more));
            r.popupAddMoreTime.btnSkipCountdown.Reset(button("MoreSkip", more));
            r.popupAddMoreTime.btnAddMoreTime.Reset(button("MoreTake", more));
        });
        // Hidden once the popups are in place; the run has to open it itself.
        layer.SetActive(false);
        run = &engine::GameObject::Create("Run").AddComponentWith<ExtraMissionGamePlay>(
            [&](ExtraMissionGamePlay& g) { g.resultUI.Reset(result); });
        // Called by hand with the ladder already set. Tests that change the selection or add
        // managers later call it again to make the run read them.
        run->Initialize();
        world.Step();
    }

    // Both flags are needed: closing the layer hides its popups, and this check doesn't rely on
    // their own flags being cleared.
    bool Showing(const engine::Ref<engine::GameObject>& popup) const {
        return layer.ActiveSelf() && popup.Get()->ActiveSelf();
    }
    std::string GoldText() const { return result->popupWin.txtGold.Get()->GetText(); }
    std::string GemsText() const { return result->popupWin.txtGems.Get()->GetText(); }
};

TEST(ExtraMissionRun, TheNumbersTheSpawnerAsksFor) {
    struct Case {
        ExtraMission mission;
        int enemies;
        float delay;
        int waves;
    } cases[] = {
        {{}, 0, 3, 0},
        {{0, Type::KillEnemies, 17, 0, 0}, 51, 3, 0},
        {{0, Type::KillEnemies, 17, 0, 60}, 51, 1, 0},
        {{0, Type::KillBosses, 2, 0, 0}, 20, 3, 0},
        {{0, Type::ClearWaves, 6, 3, 0}, 11, 3, 3},
        {{0, Type::Survival, 30, 0, 45}, 30, 1, 0},
    };
    for (const Case& c : cases) {
        City r(c.mission);
        EXPECT_EQ(r.run->GetRequireEnemies(), c.enemies) << c.mission.GetMissionName();
        EXPECT_EQ(r.run->GetDelaySpawn(), c.delay) << c.mission.GetMissionName();
        EXPECT_EQ(r.run->GetRequireWaves(), c.waves) << c.mission.GetMissionName();
    }
    City waves({0, Type::ClearWaves, 6, 3, 0});
    // Each cleared wave raises the request by 5: 11, then 16, then 21.
    waves.run->UpdateClearWavesMission();
    EXPECT_EQ(waves.run->GetRequireEnemies(), 16);
    waves.run->UpdateClearWavesMission();
    EXPECT_EQ(waves.run->GetRequireEnemies(), 21);
}

// A listener still joined when its World ends hears nothing of the next World's kills.
TEST(ExtraMissionRun, AKillIsHeardOnlyInItsOwnWorld) {
    int heard = 0;
    // Declared outside the inner scope, so the subscription is still held when the second world
    // runs.
    engine::Subscription kept;
    {
        engine::World first;
        kept = ExtraMissionGamePlay::OnKillEnemy().Join([&](bool) { ++heard; });
        ExtraMissionGamePlay::OnKillEnemy().Invoke(false);
    }
    engine::World second;
    ExtraMissionGamePlay::OnKillEnemy().Invoke(false);
    EXPECT_EQ(heard, 1);
}

TEST(ExtraMissionRun, KillsOfTheMissionsKindWinAtTheExactCount) {
    City r({0, Type::KillEnemies, 3, 0, 0});
    ExtraMissionGamePlay::OnKillEnemy().Invoke(true);  // a boss: not this mission's count
    EXPECT_EQ(r.run->killedEnemies, 0);
    // The win happens inside the third call: no frame is run before the checks.
    for (int i = 0; i < 3; ++i) ExtraMissionGamePlay::OnKillEnemy().Invoke(false);
    EXPECT_FALSE(r.run->isPlaying);
    EXPECT_TRUE(r.Showing(r.result->popupWin.root));
    EXPECT_EQ(r.run->WinPopups(), 1);
    ExtraMissionGamePlay::OnKillEnemy().Invoke(false);  // after the win: counted, no second popup
    EXPECT_EQ(r.run->killedEnemies, 4);
    EXPECT_EQ(r.run->WinPopups(), 1);
    // A disabled run hears no kills.
    r.run->SetEnabled(false);
    ExtraMissionGamePlay::OnKillEnemy().Invoke(false);
    EXPECT_EQ(r.run->killedEnemies, 4);
}

TEST(ExtraMissionRun, ATimedKillMissionOffersBonusTimeOnceAndIsLostAtZero) {
    City r({0, Type::KillEnemies, 20, 0, 45});
    // 45 - 40.2 leaves about 4.8 seconds, late enough for the offer to be open. Game time stands
    // still while it is up.
    r.world.RunFor(40.2);
    ASSERT_TRUE(r.Showing(r.result->popupAddMoreTime.root));
    EXPECT_EQ(r.result->popupAddMoreTime.txtTitle.Get()->GetText(), "Add 22.5 seconds");
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Skipped: play resumes and the popup does not come back.
    r.result->popupAddMoreTime.btnSkipCountdown.Get()->onClick.Invoke();
    EXPECT_FALSE(r.layer.ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Longer than the 4.8 seconds that were left, so the countdown reaches zero. A second offer
    // would have stopped it and kept the lose popup away.
    r.world.RunFor(5.5);
    EXPECT_TRUE(r.Showing(r.result->popupLose.root));
    EXPECT_TRUE(r.run->IsLosePopupShown());
}

TEST(ExtraMissionRun, TheBonusTimeAdAddsTheWholePartOfHalfTheLimit) {
    City r({0, Type::KillEnemies, 20, 0, 45});
    r.world.RunFor(40.2);
    // No frame runs between this reading and the comparison, so the difference is the bonus alone.
    const float before = r.run->countdownTimer;
    r.result->popupAddMoreTime.btnAddMoreTime.Get()->onClick.Invoke();
    EXPECT_TRUE(r.result->isAdShowing);
    r.network->Report(AD_State::AD_REWARD_OK);
    EXPECT_FALSE(r.result->isAdShowing);
    // Half of 45 is 22.5, as the popup's title says, but only the whole 22 is added.
    EXPECT_NEAR(r.run->countdownTimer, before + 22, 1e-3);
    EXPECT_FALSE(r.layer.ActiveSelf());
    EXPECT_TRUE(r.run->isPlaying);
    r.network->Report(AD_State::AD_CLOSE);  // late states after the reward change nothing
    EXPECT_FALSE(r.result->isAdShowing);
}

TEST(ExtraMissionRun, ASurvivalMissionWaitsTenSecondsThenWinsWhenTheTimeIsOut) {
    City r({0, Type::Survival, 30, 0, 45});
    // Still inside the ten-second wait, so the countdown hasn't moved from 45.
    r.world.RunFor(9.5);
    EXPECT_NEAR(r.run->countdownTimer, 45, 1e-3);
    // 54.5 seconds in total, half a second short of 10 + 45; the next second takes it past the
    // end. Running out of time is a win here, where it loses a timed kill mission.
    r.world.RunFor(45);
    EXPECT_TRUE(r.run->isPlaying);
    r.world.RunFor(1);
    EXPECT_FALSE(r.run->isPlaying);
    EXPECT_TRUE(r.Showing(r.result->popupWin.root));
    EXPECT_FALSE(r.result->popupAddMoreTime.IsShowing());
}

TEST(ExtraMissionRun, ALevelOutsideTheListRunsFreePlay) {
    City r({0, Type::KillBosses, 2, 0, 0});
    // The list holds one entry, so 7 is outside it. The run must fall back to free play and not
    // keep the boss mission it was first initialized with.
    r.ladder->SetSelectedLevel(7);
    r.run->Initialize();
    EXPECT_EQ(ExtraMissionGamePlay::MissionType(), Type::None);
    EXPECT_TRUE(r.log.Contains(engine::LogLevel::Warning, "not on the list"));
}

TEST(ExtraMissionRun, AMissionHidesTheBoosterBarAndFreePlayShowsItWithTheAlliesButton) {
    for (Type kind : {Type::None, Type::KillEnemies, Type::Survival}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // For kind None this builds a city without a ladder.
        City r({0, kind, 5, 0, 45});
        engine::GameObject& bar = engine::GameObject::Create("Boosters");
        auto& boosters = bar.AddComponent<items_shop::BoosterManager>();
        boosters.boostersHolder.Reset(&bar);
        auto& helpers = engine::GameObject::Create("Helpers").AddComponent<items_shop::HelperItemManager>();
        engine::Button& allies = engine::UiFactory::CreateButton("SuportBtn", r.layer);
        // Switched off beforehand, so finding it active later proves that Initialize turned it on.
        allies.GetGameObject().SetActive(false);
        helpers.suportBtn.Reset(&allies);
        r.run->boosterManager.Reset(&boosters);
        r.run->helperItemManager.Reset(&helpers);
        // The constructor's call came before these managers were connected, so the run has to be
        // initialized again.
        r.run->Initialize();
        EXPECT_EQ(bar.ActiveSelf(), kind == Type::None);
        EXPECT_EQ(allies.GetGameObject().ActiveSelf(), kind == Type::None);
    }
}

TEST(ExtraMissionRun, TheSecondChanceLeftAloneShowsSkipThenLetsThePlayerDie) {
    City r({0, Type::KillBosses, 2, 0, 0});
    int deaths = 0;
    // The callback is the death itself. It is held back while the offer is open and runs when the
    // countdown ends.
    r.run->CheckAndShowSecondChance([&] { ++deaths; });
    r.run->CheckAndShowSecondChance([&] { ++deaths; });  // a second hit while it waits
    ASSERT_TRUE(r.Showing(r.result->popupSecondChance.root));
    const engine::GameObject& skip = r.result->popupSecondChance.btnSkipCountdown.Get()->GetGameObject();
    EXPECT_FALSE(skip.ActiveSelf());
    // The skip button appears only after about three seconds, so the offer can't be dismissed by a
    // hasty tap.
    r.world.RunFor(3.1);
    EXPECT_TRUE(skip.ActiveSelf());
    EXPECT_EQ(deaths, 0);
    // 10.1 seconds in total, just past the ten-second countdown. One death, not two, shows that
    // the second request was dropped and not queued.
    r.world.RunFor(7);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(r.layer.ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Used up for the run: the next fatal hit kills at once and the lose popup follows.
    r.run->ResetSecondChance();
    // With the chance gone, the callback runs inside the call, without a popup or a frame in
    // between.
    r.run->CheckAndShowSecondChance([&] { ++deaths; });
    EXPECT_EQ(deaths, 2);
    r.run->OnDie([] {});
    // The lose popup is checked after a delay of 1.6 seconds, not directly after the death.
    r.world.RunFor(1.6);
    EXPECT_TRUE(r.Showing(r.result->popupLose.root));
}

TEST(ExtraMissionRun, AnAdOnScreenHoldsTheCountdownUntilItEnds) {
    struct Case {
        AD_State end;
        bool died;
    } cases[] = {{AD_State::AD_SHOW_FAIL, true}, {AD_State::AD_CLOSE, true}, {AD_State::AD_REWARD_OK, false}};
    for (const Case& c : cases) {
        City r({0, Type::KillBosses, 2, 0, 0});
        int deaths = 0;
        r.run->CheckAndShowSecondChance([&] { ++deaths; });
        r.result->popupSecondChance.btnSecondChance.Get()->onClick.Invoke();
        ASSERT_TRUE(r.result->isAdShowing);
        // Longer than the whole ten-second countdown, which must stand still while the ad is open.
        r.world.RunFor(12);
        EXPECT_EQ(deaths, 0);
        r.network->Report(c.end);
        EXPECT_FALSE(r.result->isAdShowing);
        // Enough for a full countdown, so the death would show however much of it was left.
        r.world.RunFor(10.5);
        EXPECT_EQ(deaths, c.died ? 1 : 0) << static_cast<int>(c.end);
        if (!c.died) {
            EXPECT_TRUE(r.run->isPlaying);
        }
    }
    // Nothing loaded: the request does not start an ad and the countdown runs on.
    City r({0, Type::KillBosses, 2, 0, 0});
    // Lets the network refuse the request, so the button press must not mark an ad as showing;
    // otherwise the countdown would be held with no answer to release it.
    r.network->isGiftLoaded = false;
    r.run->CheckAndShowSecondChance([] {});
    r.result->popupSecondChance.btnSecondChance.Get()->onClick.Invoke();
    EXPECT_FALSE(r.result->isAdShowing);
}

TEST(ExtraMissionRun, TheSecondChanceRefillsTheHerosOwnBodyAndGuardsItForFiveSeconds) {
    enum class Where { OnFoot, KnockedDown, InAVehicle };
    // The refill must reach the hero's own health in each situation, although the body on screen
    // may be a ragdoll or the hero may sit in a vehicle.
    for (Where where : {Where::OnFoot, Where::KnockedDown, Where::InAVehicle}) {
        SCOPED_TRACE(static_cast<int>(where));
        City r({0, Type::KillBosses, 2, 0, 0});
        auto& players = engine::GameObject::Create("Players").AddComponent<player::PlayerManager>();
        auto& hero = engine::GameObject::Create("Hero").AddComponent<player::Player>();
        players.Player.Reset(&hero);
        hero.Health.Setup(0, 1000);
        if (where == Where::KnockedDown) {
            engine::GameObject& ragdoll = engine::GameObject::Create("HeroRagdoll");
            // The ragdoll has health of its own at 0, so refilling that one instead would fail the
            // checks on the hero.
            ragdoll.AddComponent<city::RagdollStatus>().Health.Setup(0, 1000);
            hero.currentRagdoll.Reset(&ragdoll);
        }
        if (where == Where::InAVehicle)
            engine::GameObject::Create("Interactions").AddComponent<player::PlayerInteractionsManager>().inVehicle =
                true;
        r.run->CheckAndShowSecondChance([] {});
        r.result->popupSecondChance.btnSecondChance.Get()->onClick.Invoke();
        r.network->Report(AD_State::AD_REWARD_OK);
        // Checked first, because comparing current with maximum alone would also pass if both were
        // 0.
        EXPECT_GT(hero.Health.Current, 0);
        EXPECT_EQ(hero.Health.Current, hero.Health.Max);
        EXPECT_TRUE(hero.Immortal);
        // Just past the five seconds of protection, which must end by itself.
        r.world.RunFor(5.1);
        EXPECT_FALSE(hero.Immortal);
    }
}

TEST(ExtraMissionRun, AnAdAnswerAfterTheLayerIsGoneIsDropped) {
    City r({0, Type::KillBosses, 2, 0, 0});
    r.run->CheckAndShowSecondChance([] {});
    r.result->popupSecondChance.btnSecondChance.Get()->onClick.Invoke();
    // Removes the layer and its result component at once, while the ad is still waiting for an
    // answer.
    engine::DestroyImmediate(&r.layer);
    // Set to false so that a late reward would give itself away by turning play back on.
    r.run->isPlaying = false;
    r.network->Report(AD_State::AD_REWARD_OK);
    EXPECT_FALSE(r.run->isPlaying);
}

TEST(ExtraMissionRun, TheDoubledRewardCountsUpWithinASecondAndIsPaidAtHome) {
    City r({0, Type::KillBosses, 1, 0, 0});
    // Starts the stored amounts at zero, so the totals at the end are exactly what this run paid.
    player::PlayerInfoManager::SetMoney(0);
    player::PlayerInfoManager::SetGems(0);
    // One boss is the whole goal, so this kill wins at once.
    ExtraMissionGamePlay::OnKillEnemy().Invoke(true);
    ASSERT_TRUE(r.Showing(r.result->popupWin.root));
    EXPECT_EQ(r.GoldText(), "500");
    EXPECT_EQ(r.GemsText(), "1");
    EXPECT_EQ(ExtraMissionsManager::CurrentLevel(), 0);  // one level only: the last one stays
    r.result->popupWin.btnX2Reward.Get()->onClick.Invoke();
    r.network->Report(AD_State::AD_REWARD_OK);
    // The button is disabled after the reward, so the amounts can't be doubled a second time.
    EXPECT_FALSE(r.result->popupWin.btnX2Reward.Get()->Interactable());
    r.world.RunFor(0.5);
    // The label is read halfway through the count, where it must lie strictly between 500 and
    // 1000.
    const int halfway = std::stoi(r.GoldText());
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1000);
    // 1.1 seconds after the reward the count is over and the labels show 2 × 500 gold and 2 × 1
    // gems.
    r.world.RunFor(0.6);
    EXPECT_EQ(r.GoldText(), "1000");
    EXPECT_EQ(r.GemsText(), "2");
    EXPECT_FALSE(r.result->IsCountingUp());
    // Leaving the popup pays what it shows, the doubled amounts and not the original ones.
    r.result->OnNext();
    EXPECT_EQ(player::PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(player::PlayerInfoManager::Gems(), 2);
}

TEST(ExtraMissionRun, ALostRunPaysNothing) {
    City r({3, Type::KillEnemies, 20, 0, 10}, 3);
    player::PlayerInfoManager::SetMoney(10);
    // 10 - 5.5 leaves 4.5 seconds, so the bonus time offer is open and has to be ended before the
    // clock can go on.
    r.world.RunFor(5.5);
    r.result->popupAddMoreTime.End();
    // 5 seconds are more than the 4.5 left, so the run is lost.
    r.world.RunFor(5);
    ASSERT_TRUE(r.Showing(r.result->popupLose.root));
    r.result->OnReturnHome();
    EXPECT_EQ(player::PlayerInfoManager::Money(), 10);
    // The event names carry the level, here 3, so the city is built with that level both in the
    // mission and in the ladder.
    EXPECT_TRUE(r.log.Contains("level_extra_mission_3_lose"));
    EXPECT_TRUE(r.log.Contains("click_extra_mission_3_exit_to_menu"));
}

TEST(ExtraMissionRun, TheWinPopupKeyWorksOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        City r({0, Type::KillBosses, 2, 0, 0});
        r.world.SetDevelopmentBuild(development);
        // Pressed before the step, so the next frame sees it.
        engine::InputState::Current().KeyDown(engine::KeyCode::U);
        r.world.Step();
        EXPECT_EQ(r.Showing(r.result->popupWin.root), development);
        // The key only opens the popup; the run itself is not won and goes on.
        EXPECT_TRUE(r.run->isPlaying);
    }
}

TEST(ExtraMissionRun, TimeBucketEvents) {
    struct Case {
        int level;
        float minutes;
        const char* what;
        const char* event;
    } cases[] = {
        {12, 0.5f, "win", "level_extra_mission_<_20_win_in_01_mins"},
        {0, 1.0f, "lose", "level_extra_mission_<_10_lose_in_01_mins"},
        {35, 4, "second_chance", "level_extra_mission_<_40_second_chance_in_05_mins"},
        {40, 10.5f, "win", "level_extra_mission_>=_40_win_in_10+_mins"},
        {29, 7, "lose", "level_extra_mission_<_30_lose_in_10_mins"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtraMissionGamePlayResultUI::TimeBucketEvent(c.level, c.minutes, c.what), c.event);
}

}  // namespace
}  // namespace game::missions
