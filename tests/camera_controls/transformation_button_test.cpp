/*
 * Presses the robot's transformation button in a small city scene and checks when the press
 * reaches the Action slot. The press passes the transformation gate, which lets it through at once
 * or asks for an ad first. With an ad up, play stands still at time scale 0 until the scripted
 * network reports how the ad ended. A reward then holds Action briefly on the player's behalf, and
 * a failure leaves it alone. The tests also follow the play log, where a rewarded transformation
 * counts once.
 */
#include <gtest/gtest.h>

#include "ads/mediation/ads_helper.h"
#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/third_person_input.h"
#include "camera_controls/input/transformation_button.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/network_reachability.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scripted_input.h"
#include "frontend/transformer/transformer_transform_ads.h"
#include "missions/extra/transformer_log_helpler.h"
#include "services/analytics/fir_helper.h"
#include "tests/camera_controls/hud.h"
#include "tests/camera_controls/slot_driver.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::camera_controls {
namespace {

using ads::AD_State;
using frontend::TransformerTransformAds;

// The transformer-mode city: ads, analytics, the play log, the transformation gate, the input
// slots and the robot's transformation button.
struct TransformerScene {
    testing_support::ScriptedAdAdapter* network = nullptr;
    TransformerTransformAds* gate = nullptr;
    missions::TransformerLogHelpler* playLog = nullptr;
    InputManager* input = nullptr;
    TransformationButton* button = nullptr;
    engine::Image* badge = nullptr;

    // Needs a live World. The number of free uses is written to the settings first, so that it is
    // there when the gate is created further down.
    explicit TransformerScene(int freeTransforms) {
        engine::Settings::SetInt("start_free_transforms", freeTransforms);
        engine::GameObject& services = engine::GameObject::Create("Services");
        network = &services.AddComponent<testing_support::ScriptedAdAdapter>();
        services.AddComponentWith<ads::AdsHelper>([this](ads::AdsHelper& a) { a.adsApplovinMax = network; });
        services.AddComponent<services::FIRhelper>().InitializeFirebase();
        playLog = &services.AddComponent<missions::TransformerLogHelpler>();
        playLog->Initialize(missions::TransformerLogHelpler::GameMode::FreeMode);
        gate = &services.AddComponent<TransformerTransformAds>();

        engine::GameObject& camera = engine::GameObject::Create("CameraInput");
        camera.AddComponent<ThirdPersonInput>();
        input = &camera.AddComponent<InputManager>();
        camera.AddComponent<SlotDriver>();

        engine::GameObject& object =
            engine::UiFactory::CreateImage("ToCar", MakeHud(), {0, 0}, {160, 160}).GetGameObject();
        badge = &engine::UiFactory::CreateImage("AdBadge", object, {60, 60}, {40, 40});
        // The badge covers 40 to 80 px from the button's centre on both axes, which lies inside
        // the button's 80 px half size. Left as a raycast target, it would take presses meant for
        // the button in that corner.
        badge->raycastTarget = false;
        object.AddComponent<engine::EventTrigger>();
        object.AddComponent<ButtonHandler>();
        button = &object.AddComponentWith<TransformationButton>([this](TransformationButton& b) { b.imgAds = badge; });
        // Scenes start offline; a test that wants a connection sets it after building the scene.
        engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
    }

    bool ActionSlot() const { return input->GetInput(InputType::Action, false); }
};

// With one free use in stock, both passes transform in the frame of the press and show no ad. The
// difference is in the count: offline it drops from 1 to 0 and IsFree turns false, online it stays
// 1.
TEST(TransformationButton, OnlineAndFreePressesTransformAtOnce) {
    for (bool online : {true, false}) {
        engine::LogCapture log;
        engine::World world;
        TransformerScene scene(1);
        if (online)
            engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
        script.PressWidget("ToCar");
        world.Step();
        EXPECT_TRUE(scene.ActionSlot());
        EXPECT_TRUE(log.Contains("roraz: fir log1 event=click_transform_to_car"));
        // Offline the free use is counted and the ad mark comes up; online nothing is counted.
        EXPECT_EQ(scene.gate->freeTransforms, online ? 1 : 0);
        EXPECT_EQ(TransformerTransformAds::IsFree(), online);
        EXPECT_EQ(scene.badge->GetGameObject().ActiveSelf(), true);
        script.Release();
        world.Step();
        EXPECT_FALSE(scene.ActionSlot());
        EXPECT_EQ(scene.network->shows, 0);
    }
}

// Here the reward arrives while the request is still running, before any ad is up. A pause made
// after that would have nothing left to lift it, so the test runs on for 120 frames and checks
// that time still flows.
TEST(TransformationButton, ARewardInsideTheRequestLetsPlayGoOn) {
    engine::LogCapture log;
    engine::World world;
    TransformerScene scene(0);
    // IsFree returns a reference to shared state. It is written after the scene is built, so that
    // the set-up cannot overwrite it.
    TransformerTransformAds::IsFree() = false;
    engine::Settings::SetInt("key_mem_rm_ads", 2);  // ads removed: the reward comes at once
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.PressWidget("ToCar");
    world.Step();
    EXPECT_TRUE(scene.ActionSlot());
    EXPECT_TRUE(log.Contains("roraz: fir log1 event=click_ads_transform_to_car"));
    EXPECT_EQ(scene.playLog->log.transformation, 1);
    script.Release();
    world.Step(120);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);  // play was never stopped
    EXPECT_FALSE(scene.ActionSlot());
    EXPECT_GT(scene.gate->countdownTurnOnAds, 0.0f);  // the request opened the free window
}

// The tap lands on the button's centre and is over before the ad ends. The reward therefore cannot
// rely on a finger being down: the button has to press Action itself and also release it.
TEST(TransformationButton, AnAdPausesPlayAndItsRewardTransformsOnce) {
    engine::World world;
    TransformerScene scene(0);
    TransformerTransformAds::IsFree() = false;
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Tap(engine::Vector2{960, 540});
    world.Step();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(scene.ActionSlot());
    world.Step(3);  // the finger left while the ad was up

    scene.network->Report(AD_State::AD_SHOW);
    scene.network->Report(AD_State::AD_REWARD_OK);
    scene.network->Report(AD_State::AD_CLOSE);
    // Play resumes within the close report itself, with no step in between; the slot needs the
    // next step, because SlotDriver fills it in Update.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    world.Step();
    EXPECT_TRUE(scene.ActionSlot());
    EXPECT_EQ(scene.playLog->log.transformation, 1);
    world.Step(2);
    // Let go again, or the transformer would keep transforming while "Action" stayed held.
    EXPECT_FALSE(Controls::GetButton("Action"));
    EXPECT_FALSE(scene.ActionSlot());
}

TEST(TransformationButton, AnAdThatFailsTransformsNothingAndResumesPlay) {
    engine::World world;
    TransformerScene scene(0);
    TransformerTransformAds::IsFree() = false;
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    script.Tap(engine::Vector2{960, 540});
    world.Step(2);
    // Play must really be stopped at this point, or the check for a time scale of 1 after the
    // failure would pass without proving that anything resumed.
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);
    scene.network->Report(AD_State::AD_SHOW_FAIL);
    world.Step(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Controls::GetButton("Action"));
    EXPECT_EQ(scene.playLog->log.transformation, 0);
}

}  // namespace
}  // namespace game::camera_controls
