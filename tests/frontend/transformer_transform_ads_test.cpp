/*
 * Checks the gate that decides whether a transformation is free or needs an ad. The game reports
 * each use by invoking TurnOffAds, the gate raises TurnOnAds when the ad mark should appear, and
 * IsFree gives the current answer. After the free uses are spent, one more use opens a 15 second
 * window that counts down in game time.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "frontend/transformer/transformer_transform_ads.h"

namespace game::frontend {
namespace {

TEST(TransformerTransformAds, FreeUsesThenAnAdOpensAWindowThatIsNotExtended) {
    struct Case {
        int startFree;
        int freeBeforeAds;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.startFree);
        engine::World world;
        engine::Settings::SetInt("start_free_transforms", c.startFree);
        TransformerTransformAds& gate = engine::GameObject::Create("Gate").AddComponent<TransformerTransformAds>();
        int markShown = 0;
        engine::Subscription watch = TransformerTransformAds::TurnOnAds().Join([&] { ++markShown; });
        // The gate starts out free even with 0 free uses; in that case the first press goes
        // straight to opening the window.
        EXPECT_TRUE(TransformerTransformAds::IsFree());
        for (int i = 0; i < c.freeBeforeAds; ++i) {
            EXPECT_TRUE(TransformerTransformAds::IsFree());
            TransformerTransformAds::TurnOffAds().Invoke();
        }
        // With 3 free uses the third press turns the gate and raises the mark once. With 0 the
        // loop did not run, so the gate is still free and no mark was raised.
        EXPECT_EQ(TransformerTransformAds::IsFree(), c.startFree == 0);
        EXPECT_EQ(markShown, c.startFree > 0 ? 1 : 0);

        TransformerTransformAds::TurnOffAds().Invoke();  // the press that asked for an ad
        EXPECT_TRUE(TransformerTransformAds::IsFree());
        EXPECT_FLOAT_EQ(gate.countdownTurnOnAds, 15);
        world.RunFor(10);
        TransformerTransformAds::TurnOffAds().Invoke();  // free inside the window, not extended
        // 10 + 5.1 seconds is just past 15. Had the press at 10 seconds restarted the window, it
        // would last until 25 and the gate would still be free here.
        world.RunFor(5.1);
        EXPECT_FALSE(TransformerTransformAds::IsFree());
        EXPECT_EQ(markShown, c.startFree > 0 ? 2 : 1);
    }
}

TEST(TransformerTransformAds, TheWindowStandsStillWhilePlayIsPaused) {
    engine::World world;
    engine::Settings::SetInt("start_free_transforms", 0);
    TransformerTransformAds& gate = engine::GameObject::Create("Gate").AddComponent<TransformerTransformAds>();
    TransformerTransformAds::TurnOffAds().Invoke();
    engine::Time::SetTimeScale(0);
    world.RunFor(30);
    // At time scale 0 the 30 seconds, twice the length of the window, take nothing off the
    // countdown.
    EXPECT_FLOAT_EQ(gate.countdownTurnOnAds, 15);
    EXPECT_TRUE(TransformerTransformAds::IsFree());
}

}  // namespace
}  // namespace game::frontend
