/*
 * Checks the mission windows against a mission that really runs. ViewWorld adds the windows to
 * MissionWorld, and the MissionViewTest cases call Mission, Start and Wire before they trigger an
 * offer. From there the manager raises its game events, the listeners made by Wire pass them to
 * the view controller, and the controller opens or closes windows; the player's answers go back
 * through the controller's own methods. Pausing is global state in GameplayUtils, so several cases
 * check it together with the windows. The reward case needs no windows and uses MissionWorld
 * alone.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/utilities/gameplay_utils.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "interface/log/in_game_log_manager.h"
#include "missions/bosses/boss_view.h"
#include "missions/bosses/defeat_mission_view.h"
#include "missions/bosses/mission_reward.h"
#include "missions/bosses/mission_view_controller.h"
#include "missions/bosses/reward_view.h"
#include "missions/bosses/start_mission_view.h"
#include "player/progress/player_info_manager.h"
#include "tests/missions/bosses/mission_world.h"

namespace game::missions::testing {
namespace {

using core::GameplayUtils;

// Passing false to SetParent keeps the local placement instead of the world one, so a child starts
// at its parent's origin.
engine::GameObject& Child(engine::GameObject& parent, const char* name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent.GetTransform(), false);
    return g;
}

// The mission world with the windows wired to its events as the city wires them.
struct ViewWorld : MissionWorld {
    MissionViewController* view = nullptr;
    StartMissionView* start = nullptr;
    DefeatMissionView* defeat = nullptr;
    BossView* bar = nullptr;
    engine::GameObject* wait = nullptr;
    engine::GameObject* done = nullptr;
    engine::GameObject* hudControls = nullptr;

    ViewWorld() {
        // The name has to match the one given to m_RewardViewObject below, since the controller
        // finds this factory by that string.
        world.prefabs.Register("RewardLine", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("RewardLine");
            auto& line = g.AddComponent<RewardView>();
            line.m_Icon.Reset(&Child(g, "Icon").AddComponent<engine::Image>());
            line.m_Label.Reset(&Child(g, "Label").AddComponent<engine::Text>());
            return g;
        });
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        start = &Child(canvas, "Start").AddComponent<StartMissionView>();
        start->m_TitleLabel.Reset(&Child(start->GetGameObject(), "Title").AddComponent<engine::Text>());
        start->m_RewardHolder.Reset(&Child(start->GetGameObject(), "Rewards").GetTransform());
        defeat = &Child(canvas, "Defeat").AddComponent<DefeatMissionView>();
        defeat->m_TitleLabel.Reset(&Child(defeat->GetGameObject(), "Title").AddComponent<engine::Text>());
        bar = &Child(canvas, "BossBar").AddComponent<BossView>();
        bar->m_Label.Reset(&Child(bar->GetGameObject(), "Label").AddComponent<engine::Text>());
        bar->m_Slider.Reset(&Child(bar->GetGameObject(), "Slider").AddComponent<engine::Slider>());
        bar->m_Holder.Reset(&Child(bar->GetGameObject(), "Holder").GetTransform());
        // Sideways shake over one second: 0 at the start, 10 at half a second, 0 again at the end.
        // The bar test reads the holder near the peak and after the last key.
        bar->m_OffsetX.keys = {{0, 0}, {0.5f, 10}, {1, 0}};
        wait = &Child(canvas, "Wait");
        done = &Child(canvas, "Done");
        hudControls = &Child(canvas, "Controls");
        // The windows start hidden, so finding one active later proves that a handler opened it.
        // The HUD controls are left out on purpose: they start visible and must go away during the
        // fight.
        for (engine::GameObject* g :
             {&start->GetGameObject(), &defeat->GetGameObject(), &bar->GetGameObject(), wait, done}) {
            g->SetActive(false);
        }
        // Comes last because the callback copies pointers that the lines above have just set.
        view = &canvas.AddComponentWith<MissionViewController>([this](MissionViewController& v) {
            v.m_Manager = variables;
            v.m_StartMissionView.Reset(start);
            v.m_DefeatMissionView.Reset(defeat);
            v.m_BossHpBar.Reset(bar);
            v.m_WaitPanel.Reset(wait);
            v.m_CompletePanel.Reset(done);
            v.m_RewardViewObject = {"RewardLine"};
            v.m_DisabledOnStart = {hudControls};
        });
    }

    // Adds one listener per event to the canvas and joins the matching handler to it. The
    // listeners use the same event objects that MissionWorld::Start gives to the manager, so a
    // raise reaches both the counters and the view.
    void Wire() {
        for (auto [count, handler] : {std::pair{&selected, &MissionViewController::MissionSelectedHandler},
                                      std::pair{&started, &MissionViewController::MissionStartHandler},
                                      std::pair{&complete, &MissionViewController::MissionCompleteHandler},
                                      std::pair{&ended, &MissionViewController::MissionEndHandler},
                                      std::pair{&defeated, &MissionViewController::MissionDefeatHandler}}) {
            auto& listener = view->GetGameObject().AddComponentWith<core::GameEventListener>(
                [count](core::GameEventListener& l) { l.Event = count->event; });
            // A Ref is captured instead of the raw pointer, so a raise that comes after the
            // controller is gone finds null and does nothing.
            engine::Ref<MissionViewController> ref(view);
            // The subscription is stored on the controller, which keeps it for as long as the
            // controller itself exists.
            view->m_SceneBindings.push_back(listener.Response.Join([ref, handler] {
                if (MissionViewController* v = ref.Get()) (v->*handler)();
            }));
        }
    }

    // Offered, accepted through the window and fought.
    void Fighting() {
        // Hides MissionWorld::Fighting, which confirms on the manager directly. Here the answer
        // passes through the controller, so the start window closes as it would for a player.
        manager->PlayerStartMissionTriggerHandler(0);
        view->Confirm();
        Seconds(4.2f);
    }

    int RewardLines() const { return start->GetRewardHolder()->ChildCount(); }
};

// Runs once without rewards and once with two, each time in a fresh world, so that lines from one
// pass can't add to the next.
TEST(MissionViewTest, OfferShowsTheMissionAndKeepsTheGamePausedUntilAnswered) {
    for (int rewards : {0, 2}) {
        SCOPED_TRACE(rewards);
        ViewWorld w;
        w.Mission("boss_1", rewards);
        w.Start();
        w.Wire();
        w.manager->PlayerStartMissionTriggerHandler(0);
        EXPECT_TRUE(w.start->GetGameObject().ActiveSelf());
        EXPECT_EQ(w.start->m_TitleLabel->GetText(), "Boss boss_1");
        w.world.Step();
        EXPECT_EQ(w.RewardLines(), rewards);
        EXPECT_TRUE(GameplayUtils::OnPause());

        GameplayUtils::ResumeGame();  // another window resumes play
        // A single frame is enough for the open offer to pause the game again.
        w.world.Step();
        EXPECT_TRUE(GameplayUtils::OnPause());

        w.view->Confirm();
        EXPECT_FALSE(GameplayUtils::OnPause());
        EXPECT_FALSE(w.start->GetGameObject().ActiveSelf());
        EXPECT_TRUE(w.wait->ActiveSelf());
        // Confirm only begins the start-up: the wait panel is up at once, while the bar and the
        // hidden HUD come after the 4.2 seconds below.
        EXPECT_EQ(w.manager->m_State, MissionState::StartUp);
        w.Seconds(4.2f);
        EXPECT_FALSE(w.wait->ActiveSelf());
        EXPECT_TRUE(w.bar->GetGameObject().ActiveSelf());
        EXPECT_FALSE(w.hudControls->ActiveSelf());
        // The bar shows the mission title in capitals, "Boss boss_1" becoming "BOSS BOSS_1", while
        // the start window keeps it as written.
        EXPECT_EQ(w.bar->m_Label->GetText(), "BOSS BOSS_1");
    }
}

TEST(MissionViewTest, DeclinedOfferResumesAndStartsNothing) {
    ViewWorld w;
    w.Mission("boss_1");
    w.Start();
    w.Wire();
    w.manager->PlayerStartMissionTriggerHandler(0);
    w.view->Reject();
    // A second of play goes by before the checks, so a mission that started with a delay would be
    // noticed.
    w.Seconds(1);
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FALSE(w.start->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.manager->MissionInactive());
}

TEST(MissionViewTest, BarShakesOnlyForHitsBelowFullHealth) {
    ViewWorld w;
    w.Mission("boss_1");
    w.Start();
    w.Wire();
    w.Fighting();
    BossHitEntity* health = w.Boss()->m_HitEntity.Get();
    w.Seconds(0.5f);
    EXPECT_FALSE(w.bar->Shaking());
    // A hit of 0 damage leaves the boss at 1000 of 1000, which must not shake the bar.
    health->OnHit(player::DamageType::Bullet, nullptr, 0, {}, {0, 0, 1}, 0);
    w.world.Step();
    EXPECT_FALSE(w.bar->Shaking());
    // 500 off 1000 leaves half, and the slider shows 0.5 before another frame has run.
    health->OnHit(player::DamageType::Bullet, nullptr, 500, {}, {0, 0, 1}, 0);
    EXPECT_FLOAT_EQ(w.bar->m_Slider->Value(), 0.5f);
    w.Seconds(0.5f);
    EXPECT_TRUE(w.bar->Shaking());
    EXPECT_GT(w.bar->m_Holder->LocalPosition().x, 5);
    // Now 1.1 seconds after the hit, past the curve's last key at 1, so the holder must be back at
    // exactly zero and not merely close to it.
    w.Seconds(0.6f);
    EXPECT_FALSE(w.bar->Shaking());
    EXPECT_EQ(w.bar->m_Holder->LocalPosition(), engine::Vector3(0, 0, 0));
}

TEST(MissionViewTest, WinShowsCompletionThenHidesTheBar) {
    ViewWorld w;
    w.Mission("boss_1");
    w.Start();
    w.Wire();
    w.Fighting();
    w.KillBoss();
    // The panel is looked for 3.2 seconds after the kill and must be gone 4.2 seconds later,
    // together with the bar.
    w.Seconds(3.2f);
    EXPECT_TRUE(w.done->ActiveSelf());
    w.Seconds(4.2f);
    EXPECT_FALSE(w.done->ActiveSelf());
    EXPECT_FALSE(w.bar->GetGameObject().ActiveSelf());
    EXPECT_TRUE(w.hudControls->ActiveSelf());
}

TEST(MissionViewTest, DefeatOffersARetryWhilePaused) {
    ViewWorld w;
    w.Mission("boss_1");
    w.Start();
    w.Wire();
    w.Fighting();
    w.manager->UserDieHadler();
    EXPECT_TRUE(w.defeat->GetGameObject().ActiveSelf());
    EXPECT_EQ(w.defeat->m_TitleLabel->GetText(), "Boss boss_1");
    EXPECT_TRUE(GameplayUtils::OnPause());
    // A retry leads back to the start window and not straight into the fight, so the player can
    // still refuse there.
    w.view->ConfirmRestartMission();
    EXPECT_TRUE(w.start->GetGameObject().ActiveSelf());
    // Refusing closes both windows and has to lift the pause too, or the game would stay frozen
    // with nothing left to click.
    w.view->RejectRestartMission();
    EXPECT_FALSE(w.start->GetGameObject().ActiveSelf());
    EXPECT_FALSE(w.defeat->GetGameObject().ActiveSelf());
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST(MissionRewardTest, SimpleRewardPaysThroughTheWalletAndTellsTheLog) {
    MissionWorld w;
    SimpleReward gems;
    gems.rewardType = player::PlayerInfoType::Gems;
    gems.amount = 5;
    {
        // Neither the wallet nor the message log exists yet: paying must end in a logged error
        // instead of a crash.
        engine::LogCapture log;
        gems.Award();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PlayerInfoManager.Instance - not init, can't gain Reward."));
    }
    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
    auto& messages = engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
    // The gems are compared with this reading, so the test doesn't depend on the balance a new
    // wallet starts with.
    const int before = wallet.GetInfoValue(player::PlayerInfoType::Gems);
    gems.Award();
    // The type is left at its default, which pays money, as the second message shows.
    SimpleReward money;
    money.amount = 300;
    money.Award();
    EXPECT_EQ(wallet.GetInfoValue(player::PlayerInfoType::Gems), before + 5);
    // Exactly two messages: the failed payment above left none. ASSERT stops the test here,
    // because the next lines index the queue.
    ASSERT_EQ(messages.Queued().size(), 2u);
    EXPECT_EQ(messages.Queued()[0], "+5 Gems");
    EXPECT_EQ(messages.Queued()[1], "+300 money");
}

}  // namespace
}  // namespace game::missions::testing
