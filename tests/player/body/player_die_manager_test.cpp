/*
 * Plays the hero's death and resurrection through a simulated world and checks what the player
 * would notice at chosen moments. Each test builds a DeathWorld, kills the hero with one huge hit,
 * advances time with hero.Seconds or world.Step and then reads the hero, wallet, panel, black
 * screen and events. The routine runs in a fixed order: darken, resurrect under the dark screen,
 * type and erase the message, settle the cost, brighten, then raise the delayed death event. The
 * durations passed to Seconds are picked to land inside one of those phases, so changing a phase's
 * length in PlayerDieManager moves what these checks see.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/mediation/ads_helper.h"
#include "core/utilities/game_event.h"
#include "core/utilities/game_event_listener.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/math/mathf.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/transformer/transformer.h"
#include "interface/helpful_ads/helpful_ads.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_enemy.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "player/body/cheat_manager.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_killer.h"
#include "player/movement/character_sensor.h"
#include "player/progress/player_info_manager.h"
#include "tests/player/hero_world.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::player::testing {
namespace {

engine::Transform& Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetPosition(at);
    return g.GetTransform();
}

// The hero with its death screen, a hospital, a police station and two ports, a wallet, the
// helpful-ad offer with its yes-no panel and an ad network with a rewarded ad when asked.
struct DeathWorld {
    // Declared first, so it is constructed before the constructor body creates objects and
    // destroyed after the other members, dieSub included.
    HeroWorld hero;
    PlayerDieManager* deaths = nullptr;
    PlayerInfoManager* wallet = nullptr;
    interface::UniversalYesNoPanel* panel = nullptr;
    testing_support::ScriptedAdAdapter* network = nullptr;
    engine::Transform* hospital = nullptr;
    engine::Transform* police = nullptr;
    engine::Transform* farPort = nullptr;
    engine::Transform* nearPort = nullptr;
    engine::Text* message = nullptr;
    engine::Image* black = nullptr;
    // Counts OnPlayerDieEvent, which comes at the end of the routine. PlayerDiedEvent is a
    // different event, raised during the killing hit itself.
    int dieEvents = 0;

    // The lambdas for the ad helper, the listener and the subscription capture this, so a
    // DeathWorld has to stay at the address where it was built.
    DeathWorld() {
        wallet = &engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        engine::GameObject& ads = engine::GameObject::Create("Ads");
        network = &ads.AddComponent<testing_support::ScriptedAdAdapter>();
        ads.AddComponentWith<ads::AdsHelper>([this](ads::AdsHelper& a) { a.adsApplovinMax = network; });
        engine::GameObject& panelObject = engine::GameObject::Create("YesNo");
        engine::GameObject& content = engine::GameObject::Create("Content");
        content.SetActive(false);
        panel = &panelObject.AddComponentWith<interface::UniversalYesNoPanel>(
            [&](interface::UniversalYesNoPanel& p) { p.Content.Reset(&content); });
        engine::GameObject& helps = engine::GameObject::Create("Helps");
        engine::GameObject& offer = engine::GameObject::Create("Ressurect");
        // The offer is parented and given its RessurectAds before the manager is added to the
        // parent, so the manager finds the hierarchy complete from its first moment.
        offer.GetTransform().SetParent(&helps.GetTransform());
        offer.AddComponent<interface::RessurectAds>().Message = "Come back for free?";
        helps.AddComponent<interface::HelpfullAdsManager>();

        deaths = PlayerDieManager::Instance();
        hospital = &Point("Hospital", {-20, 0, 5});
        police = &Point("Police", {20, 0, -5});
        farPort = &Point("FarPort", {160, 0, 0});
        nearPort = &Point("NearPort", {100, 0, 0});
        deaths->HospitalRessurectPoint.Reset(hospital);
        deaths->PoliceRessurectPoint.Reset(police);
        // The farther port is listed first on purpose: code that simply took the first entry would
        // fail the drowning case. From x = 30 the distances are 130 and 70, so the second entry
        // must win.
        deaths->Ports = {engine::Ref<engine::Transform>(farPort), engine::Ref<engine::Transform>(nearPort)};
        message = &engine::GameObject::Create("Message").AddComponent<engine::Text>();
        black = &engine::GameObject::Create("Black").AddComponent<engine::Image>();
        // Alpha 0 is the undarkened screen. Tests read this value as the progress of the
        // darkening, with 1 meaning fully dark.
        black->color = {0, 0, 0, 0};
        deaths->Links.DeadMessageText.Reset(message);
        deaths->Links.BlackScreen.Reset(black);
        // The event has to exist before the listener below is configured, because the lambda
        // copies this pointer into the listener.
        deaths->OnPlayerDieEvent = std::make_shared<core::GameEvent>();
        engine::GameObject& listener = engine::GameObject::Create("Listener");
        auto& l = listener.AddComponentWith<core::GameEventListener>(
            [this](core::GameEventListener& e) { e.Event = deaths->OnPlayerDieEvent; });
        dieSub = l.Response.Join([this] { ++dieEvents; });
        // One frame lets the start-up of the new components run before a test acts on them.
        hero.world.Step();
    }

    // 100000 damage makes a single hit fatal for a mortal hero; an immortal one survives it. A
    // null owner stands for a death with nobody to blame. The hit itself advances no time, so
    // checks right after it see only the immediate effects.
    void Kill(DamageType type, HitEntity* owner) { hero.body->OnHit(type, owner, 100000, hero.Position(), {0, 0, 1}); }
    engine::Subscription dieSub;
};

// One row of the table: how the hero dies, then what should follow. The point is the name of a
// scene object looked up with Find, cost is the amount recorded while the debt is still open, and
// moneyAfter is the wallet once that debt is settled.
struct DeathCase {
    const char* name;
    DamageType type;
    bool byPolice;
    bool adReady;
    int money;
    const char* point;
    int cost;
    bool offered;
    int moneyAfter;
};

TEST(PlayerDeath, TheKillerChoosesThePointAndCostAndARichEnoughHeroWithAnAdReadyIsOfferedTheResurrection) {
    // The offer needs both a ready ad and at least half the cost in the wallet. With 600 and no ad
    // there is no offer, and 600 - 500 leaves 100. With 200 and an ad ready, 200 < 500 / 2, so the
    // 500 is charged without asking and the wallet stops at 0.
    const DeathCase cases[] = {
        // 600 >= 1000 / 2 with an ad ready: the offer; refusing it charges 1000, the wallet stops at 0.
        {"police", DamageType::Bullet, true, true, 600, "Police", 1000, true, 0},
        {"explosion without an owner", DamageType::Explosion, false, false, 600, "Hospital", 500, false, 100},
        {"drowning", DamageType::Water, false, false, 600, "NearPort", 500, false, 100},
        {"too poor for the offer", DamageType::Explosion, false, true, 200, "Hospital", 500, false, 0},
    };
    for (const DeathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so the wallet, the events and the objects found by name start
        // fresh.
        DeathWorld w;
        w.hero.body->GetTransform().SetPosition({30, 0, 0});  // the port at 100 is nearer than the one at 160
        w.wallet->SetInfoValue(PlayerInfoType::Money, c.money);
        w.network->isGiftLoaded = c.adReady;
        engine::GameObject& cop = engine::GameObject::Create("Cop");
        HitEntity& officer = cop.AddComponent<HitEntity>();
        // The faction of the hit's owner is what sends the hero to the police point at the higher
        // cost of 1000.
        officer.Faction = city::Faction::Police;
        int diedAt = 0, resurrected = 0;
        // Both subscriptions are declared after the counters they write to, so they are destroyed
        // before them.
        engine::Subscription died = w.deaths->PlayerDiedEvent.Join([&](float) { ++diedAt; });
        engine::Subscription back = w.deaths->PlayerResurrectEvent.Join([&](float) { ++resurrected; });

        w.Kill(c.type, c.byPolice ? &officer : nullptr);
        ASSERT_TRUE(w.hero.body->Dead);
        // No frame has run since the hit, so the event must be raised inside it.
        EXPECT_EQ(diedAt, 1);
        // This flag follows the ad alone, not the money: in the last row it is true although the
        // hero is too poor and the panel stays hidden.
        EXPECT_EQ(w.deaths->IsShowSecondChane, c.adReady);
        w.hero.Seconds(0.25f);  // darkened in 10 frames: the hero is back while the screen is dark
        EXPECT_FALSE(w.hero.body->Dead);
        EXPECT_EQ(resurrected, 1);
        EXPECT_FLOAT_EQ(w.black->color.a, 1);
        const engine::Transform* point =
            engine::GameObject::Find(c.point) ? &engine::GameObject::Find(c.point)->GetTransform() : nullptr;
        // Stops the case on a misspelt point name instead of dereferencing null below.
        ASSERT_NE(point, nullptr);
        EXPECT_NEAR(engine::Distance(w.hero.Position(), point->Position()), 0, 0.5f);
        EXPECT_EQ(w.deaths->currentRessurectInfo.RessurectCost, c.cost);
        EXPECT_EQ(w.wallet->GetInfoValue(PlayerInfoType::Money), c.money);  // nothing charged yet

        w.hero.Seconds(3);  // typed, held and erased
        EXPECT_EQ(w.panel->IsShown(), c.offered);
        // Where the panel is shown, the charge waits for the answer, and refusing makes the hero
        // pay. In the other rows the routine has already charged by now.
        if (c.offered) w.panel->NoClick();
        EXPECT_EQ(w.wallet->GetInfoValue(PlayerInfoType::Money), c.moneyAfter);
        // A settled debt is reset to zero however it was settled, so it cannot be charged again.
        EXPECT_EQ(w.deaths->currentRessurectInfo.RessurectCost, 0);
        EXPECT_FALSE(w.deaths->deadEventTriggered);
    }
}

// The hospital cost is 500, so an unwaived charge would leave 100 rather than 600. The adapter's
// default readiness is used here, and the panel check below depends on it.
TEST(PlayerDeath, AWatchedAdWaivesTheCost) {
    DeathWorld w;
    w.wallet->SetInfoValue(PlayerInfoType::Money, 600);
    w.Kill(DamageType::Explosion, nullptr);
    w.hero.Seconds(3.5f);
    ASSERT_TRUE(w.panel->IsShown());
    w.panel->YesClick();
    ASSERT_EQ(w.network->shows, 1);
    // The reward is reported before the close, and the wallet is read only after both.
    w.network->Report(ads::AD_State::AD_REWARD_OK);
    w.network->Report(ads::AD_State::AD_CLOSE);
    EXPECT_EQ(w.wallet->GetInfoValue(PlayerInfoType::Money), 600);
    EXPECT_EQ(w.deaths->currentRessurectInfo.RessurectCost, 0);
}

TEST(PlayerDeath, TheMessageIsTypedAndErasedInRealTimeWhilePlayIsPaused) {
    DeathWorld w;
    w.network->isGiftLoaded = false;
    w.deaths->DeadMessage = "ABCDEFGHIJ";
    w.Kill(DamageType::Explosion, nullptr);
    // Paused only after the kill, so the rest of the routine runs at time scale 0. A wait on
    // scaled time would never end here.
    engine::Time::SetTimeScale(0);
    w.hero.Seconds(0.2f);  // darkened (one step per frame)
    const std::string letters = "ABCDEFGHIJ";
    w.hero.Seconds(1.0f);
    // Ten letters in 2 s is 0.2 s per letter, so about 5 are visible after 1 s. The tolerance of
    // one letter absorbs rounding to frames.
    EXPECT_NEAR(static_cast<int>(w.message->GetText().size()), 5, 1);
    w.hero.Seconds(1.0f);  // 10 letters take 2 s
    EXPECT_EQ(w.message->GetText(), letters);
    w.hero.Seconds(1.0f);  // held for 1 s
    EXPECT_EQ(w.message->GetText(), letters);
    w.hero.Seconds(0.5f);
    // Erasing is twice as fast, 0.1 s per letter, so 0.5 s removes about 5 of the 10.
    EXPECT_NEAR(static_cast<int>(w.message->GetText().size()), 5, 1);
    w.hero.Seconds(0.8f);  // erased in 1 s (each wait ends on a frame)
    EXPECT_EQ(w.message->GetText(), "");
    EXPECT_EQ(w.deaths->currentRessurectInfo.RessurectCost, 0);
}

TEST(PlayerDeath, TheSpawnDirectorChoosesItsStateAtOnceAndClearsTheStreetsOnlyOnceTheScreenIsDark) {
    DeathWorld w;
    w.network->isGiftLoaded = false;
    engine::Settings::SetInt("use_old_enemy_spawn", 1);
    engine::GameObject& g = engine::GameObject::Create("ToiletSpawnerManager");
    auto& registry = g.AddComponent<missions::AIController>();
    auto& director = g.AddComponentWith<missions::ToiletSpawnerManager>([&](missions::ToiletSpawnerManager& m) {
        m.aiController.Reset(&registry);
        m.startInFreePlay = false;  // no updates of its own: only the death acts on it
    });
    auto& enemy = engine::GameObject::Create("Toilet1").AddComponent<missions::ToiletEnemy>();
    w.hero.world.Step();
    // Registered by hand after the step, so the list holds exactly the one entry that the size
    // check below expects.
    registry.listEnemies.emplace_back(&enemy);
    missions::AutoSpawnState& waves = director.autoSpawnState;
    waves.countEnemies = 4;
    waves.checkForSpawnBoss = true;
    director.currentSpawnState = &director.invasionSpawnState;  // left over from an earlier choice

    w.Kill(DamageType::Explosion, nullptr);
    EXPECT_EQ(director.CurrentState(), &waves);  // chosen at once
    w.hero.Seconds(0.05f);
    // Guards the timing: if the screen were already dark after 0.05 s, the two checks below would
    // prove nothing about the order.
    ASSERT_LT(w.black->color.a, 1);  // still darkening: the wave and the streets are untouched
    EXPECT_EQ(registry.listEnemies.size(), 1u);
    EXPECT_EQ(waves.countEnemies, 4);
    // 0.3 s after the hit in total, which is past the end of the darkening.
    w.hero.Seconds(0.25f);
    EXPECT_TRUE(registry.listEnemies.empty());
    EXPECT_EQ(waves.countEnemies, 0);  // the wave failed: it starts again
    EXPECT_FALSE(waves.checkForSpawnBoss);
}

TEST(PlayerDeath, ADeathDuringTheRoutineIsNotLostTheHeroStaysImmortalUntilTheDeathEvent) {
    DeathWorld w;
    w.network->isGiftLoaded = false;
    w.Kill(DamageType::Explosion, nullptr);
    w.hero.Seconds(0.5f);
    ASSERT_FALSE(w.hero.body->Dead);
    w.deaths->OnPlayerDie();  // a second call while one is in progress changes nothing
    w.Kill(DamageType::Explosion, nullptr);
    EXPECT_FALSE(w.hero.body->Dead);
    EXPECT_TRUE(w.deaths->RoutineRunning());
    w.hero.Seconds(3.0f);  // the cost step: no longer in progress, still immortal
    EXPECT_FALSE(w.deaths->deadEventTriggered);
    // deadEventTriggered is already clear here, so it is the immortality, not the in-progress
    // flag, that has to stop this hit.
    w.Kill(DamageType::Explosion, nullptr);
    EXPECT_FALSE(w.hero.body->Dead);
    // Still zero 3.5 s after the first death, although the hero came back long before.
    EXPECT_EQ(w.dieEvents, 0);
    w.hero.Seconds(2.5f);  // brightened, then 2 s of game time: the death event
    EXPECT_EQ(w.dieEvents, 1);
    EXPECT_FALSE(w.deaths->RoutineRunning());
    EXPECT_FALSE(w.hero.body->Immortal);
    w.Kill(DamageType::Explosion, nullptr);
    EXPECT_TRUE(w.hero.body->Dead);  // mortal again: the next death starts its own routine
    w.hero.Seconds(0.5f);
    EXPECT_FALSE(w.hero.body->Dead);
}

TEST(PlayerDeath, ATransformerHeroDiesOutOfItsTransformationAndComesBackAsARobotWithItsSensorOn) {
    DeathWorld w;
    w.network->isGiftLoaded = false;
    engine::GameObject& model = engine::GameObject::Create("CarModel");
    auto& t = w.hero.body->GetGameObject().AddComponent<frontend::Transformer>();
    t.transformationModel.Reset(&model);
    t.Init(frontend::TransformerForm::Car);
    // Puts the death in the middle of a transformation, so the checks below show that dying both
    // cancels it and hides the car model.
    t.transforming = true;
    w.hero.body->IsTransformer = true;
    w.hero.body->Transformer.Reset(&t);
    w.Kill(DamageType::Explosion, nullptr);
    ASSERT_TRUE(w.hero.body->Dead);
    EXPECT_FALSE(t.Initialized());
    EXPECT_FALSE(t.transforming);
    EXPECT_FALSE(model.ActiveSelf());
    // The link is cleared and the sensor switched off while the hero is dead, so finding both
    // restored later can only be the work of the resurrection.
    w.hero.body->Transformer.Reset();
    auto* sensor = w.hero.body->GetGameObject().GetComponentInChildren<CharacterSensor>(true);
    ASSERT_NE(sensor, nullptr);
    sensor->GetGameObject().SetActive(false);
    w.hero.Seconds(0.5f);
    EXPECT_TRUE(sensor->GetGameObject().ActiveSelf());  // the body's trigger sensor is back on
    ASSERT_FALSE(w.hero.body->Dead);
    EXPECT_TRUE(t.Initialized());
    EXPECT_EQ(t.currentForm, frontend::TransformerForm::Robot);
    EXPECT_EQ(w.hero.body->Transformer.Get(), &t);  // looked up on the body when missing
}

TEST(PlayerDeath, WithoutAHospitalPointTheStartUpSaysSoAndTheHeroComesBackWhereItLies) {
    DeathWorld w;
    // The same start-up with and without the point: the error must appear in the second pass only.
    // The log capture lives inside the loop, so each pass reads its own lines.
    for (bool withPoint : {true, false}) {
        engine::LogCapture log;
        engine::GameObject::Create("OtherDeaths").AddComponentWith<PlayerDieManager>([&](PlayerDieManager& m) {
            if (withPoint) m.HospitalRessurectPoint.Reset(w.hospital);
        });
        w.hero.world.Step();
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "no hospital resurrection point"), !withPoint);
    }
    // This manager was given neither ports nor screen links, so the routine also has to run
    // without them.
    w.deaths = PlayerDieManager::Instance();  // the last one made, without a hospital point
    ASSERT_FALSE(w.deaths->HospitalRessurectPoint);
    w.network->isGiftLoaded = false;
    // Far from the hospital at x = -20, so a hero sent there would miss the 0.5 tolerance by a
    // wide margin.
    w.hero.body->GetTransform().SetPosition({4, 0, 3});
    engine::LogCapture log;
    w.Kill(DamageType::Explosion, nullptr);
    w.hero.Seconds(0.5f);
    EXPECT_FALSE(w.hero.body->Dead);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Variable RessurectTransform is not assigned."));
    EXPECT_NEAR(w.hero.Position().x, 4, 0.5f);
    EXPECT_NEAR(w.hero.Position().z, 3, 0.5f);
}

TEST(PlayerDeath, DuringAnExtraMissionTheMissionsLosePopupTakesThePlaceOfTheDeathScreen) {
    DeathWorld w;
    auto& mission = engine::GameObject::Create("Mission").AddComponent<missions::ExtraMissionGamePlay>();
    mission.currentMission.missionType = missions::ExtraMissionType::KillEnemies;
    // With the second chance spent, the mission goes on to its lose popup.
    mission.isOnSecondChance = true;  // already used
    int died = 0;
    engine::Subscription sub = w.deaths->PlayerDiedEvent.Join([&](float) { ++died; });
    w.Kill(DamageType::Explosion, nullptr);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(w.deaths->RoutineRunning());
    // The popup is bracketed between 1.4 s and 1.6 s after the death.
    w.hero.Seconds(1.4f);
    EXPECT_FALSE(mission.IsLosePopupShown());
    w.hero.Seconds(0.2f);
    EXPECT_TRUE(mission.IsLosePopupShown());
    w.hero.Seconds(3);
    EXPECT_TRUE(w.hero.body->Dead);  // no resurrection
    EXPECT_EQ(w.black->color.a, 0);
}

TEST(PlayerDeath, TheKillKeyAndTheCheatsWorkOnlyInDevelopmentBuilds) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development ? "development" : "shipped");
        DeathWorld w;
        // Set before the two debug components are added, because they show or hide their button
        // and panel as soon as they are added: the checks below run without a step.
        w.hero.world.SetDevelopmentBuild(development);
        engine::GameObject& button = engine::GameObject::Create("KillButton");
        engine::GameObject& panel = engine::GameObject::Create("CheatPanel");
        engine::GameObject& debug = engine::GameObject::Create("Debug");
        debug.AddComponentWith<PlayerKiller>([&](PlayerKiller& k) { k.KillButton.Reset(&button); });
        auto& cheats = debug.AddComponentWith<CheatManager>([&](CheatManager& c) { c.cheatPanel.Reset(&panel); });
        EXPECT_EQ(button.ActiveSelf(), development);
        EXPECT_EQ(panel.ActiveSelf(), development);
        w.hero.world.Step();
        cheats.AddMoney();
        EXPECT_EQ(w.wallet->GetInfoValue(PlayerInfoType::Money), development ? cheats.moneyForAdd : 0);
        // The key press is only read during a frame, so the hero's state is checked after the next
        // step.
        engine::InputState::Current().KeyDown(engine::KeyCode::KeypadMinus);
        w.hero.world.Step();
        EXPECT_EQ(w.hero.body->Dead, development);
    }
}

}  // namespace
}  // namespace game::player::testing
