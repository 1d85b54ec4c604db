/*
 * Checks the offers of help that are paid for by watching an ad, from the question to the single
 * answer the asker gets. A test asks the manager, answers on the yes-no panel, and then plays the
 * ad network by reporting its states by hand. Along the way it reads the pause, the wallet and the
 * recorded answers. The manager shares the panel, the ads helper and the time scale with the rest
 * of the game, so their order of release matters as much as the answer.
 */
#include "interface/helpful_ads/helpfull_ads_manager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "interface/helpful_ads/helpful_ads.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "player/progress/player_info_manager.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::interface {
namespace {

// A wallet, a rewarded network with an ad loaded, the yes-no panel and the manager with the
// resurrection and free-money offers.
struct OffersWorld {
    engine::World world;
    testing_support::ScriptedAdAdapter* network = nullptr;
    ads::AdsHelper* ads = nullptr;
    UniversalYesNoPanel* panel = nullptr;
    HelpfullAdsManager* helps = nullptr;
    player::PlayerInfoManager* wallet = nullptr;
    // One entry for each callback, in order, so an offer that answers twice shows up as an extra
    // entry.
    std::vector<bool> answers;

    OffersWorld() {
        wallet = &engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
        engine::GameObject& adsObject = engine::GameObject::Create("Ads");
        network = &adsObject.AddComponent<testing_support::ScriptedAdAdapter>();
        ads = &adsObject.AddComponentWith<ads::AdsHelper>([this](ads::AdsHelper& a) { a.adsApplovinMax = network; });
        engine::GameObject& content = engine::GameObject::Create("Content");
        // The content starts hidden, so the panel counts as shown only once an offer opens it.
        content.SetActive(false);
        panel = &engine::GameObject::Create("YesNo").AddComponentWith<UniversalYesNoPanel>(
            [&](UniversalYesNoPanel& p) { p.Content.Reset(&content); });
        engine::GameObject& helpsObject = engine::GameObject::Create("Helps");
        Offer(helpsObject, "Ressurect").AddComponent<RessurectAds>().Message = "Come back for free?";
        Offer(helpsObject, "FreeMoney").AddComponentWith<MoneyAds>([](MoneyAds& m) {
            m.Message = "300 money?";
            m.AdsType = HelpfullAdsType::FreeMoney;
        });
        // The manager is added when both offers are already children of its object.
        helps = &helpsObject.AddComponent<HelpfullAdsManager>();
        world.Step();
    }
    static engine::GameObject& Offer(engine::GameObject& under, const char* name) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&under.GetTransform());
        return g;
    }
    // The callback holds this OffersWorld by pointer, so the world must outlive any offer still
    // open.
    void Ask(HelpfullAdsType type) {
        helps->OfferAssistance(type, [this](bool answer) { answers.push_back(answer); });
    }
    // Placements are counted under the kind and the place, as in "full:helpfull". One that was
    // never asked for has no entry and counts as 0.
    int Interstitials(const std::string& where) const {
        auto it = ads->PlacementCounts().find("full:" + where);
        return it != ads->PlacementCounts().end() ? it->second.requests : 0;
    }
};

TEST(HelpfullAdsManagerTest, TheCoolDownRunsFromTheAnswerWhetherYesOrNo) {
    struct Case {
        const char* name;
        bool yes;
    };
    for (const Case c : {Case{"yes", true}, Case{"no", false}}) {
        OffersWorld w;
        w.Ask(HelpfullAdsType::FreeMoney);
        ASSERT_TRUE(w.panel->IsShown()) << c.name;
        if (c.yes) {
            w.panel->YesClick();
            // The ad closes without a reward: the cool-down has to start from any finished offer,
            // not just a paid one.
            w.network->Report(ads::AD_State::AD_CLOSE);
        } else {
            w.panel->NoClick();
        }
        // Makes sure an ad is ready again, so that the refusal below can only come from the
        // cool-down.
        w.network->isGiftLoaded = true;
        // The two checks lie on either side of a minute: 59 s after the answer the offer is
        // refused, and at 59 + 2 = 61 s it opens again.
        w.world.RunFor(59);
        w.Ask(HelpfullAdsType::FreeMoney);
        EXPECT_FALSE(w.panel->IsShown()) << c.name;
        // A refused offer still answers, with no and without opening the panel, so the asker isn't
        // left waiting.
        EXPECT_EQ(w.answers.back(), false) << c.name;
        w.world.RunFor(2);
        w.Ask(HelpfullAdsType::FreeMoney);
        EXPECT_TRUE(w.panel->IsShown()) << c.name;
    }
}

TEST(HelpfullAdsManagerTest, PlayStaysPausedWhileTheOffersAdShowsAndTheRewardIsPaidOnce) {
    OffersWorld w;
    // The null callback is part of the test: an asker may not care about the answer, and the
    // reward must still be paid.
    w.helps->OfferAssistance(HelpfullAdsType::FreeMoney, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    w.panel->YesClick();
    ASSERT_EQ(w.network->shows, 1);
    EXPECT_FALSE(w.panel->IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the panel gave play back while the ad is on screen";
    w.network->Report(ads::AD_State::AD_REWARD_OK);
    // Reward and close arrive as two reports. Play resumes after the close, and the 300 money must
    // have been paid once, not once per report.
    w.network->Report(ads::AD_State::AD_CLOSE);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(player::PlayerInfoManager::Money(), 300);
    EXPECT_EQ(w.helps->HelpsGiven(), 1);
}

TEST(HelpfullAdsManagerTest, AnAdThatEndsWithoutARewardStateAnswersNoOnce) {
    struct Case {
        const char* name;
        std::vector<ads::AD_State> states;
        bool answer;
    };
    // The third case sends two reports that each could mean no, and must still give one answer.
    // The last is the contrast: a reward followed by the close answers yes, and the close must not
    // turn it into a no.
    const std::vector<Case> cases = {
        {"closed without a reward", {ads::AD_State::AD_CLOSE}, false},
        {"failed to show", {ads::AD_State::AD_SHOW_FAIL}, false},
        {"reward refused, then closed", {ads::AD_State::AD_REWARD_FAIL, ads::AD_State::AD_CLOSE}, false},
        {"rewarded, then closed", {ads::AD_State::AD_REWARD_OK, ads::AD_State::AD_CLOSE}, true},
    };
    for (const Case& c : cases) {
        OffersWorld w;
        w.Ask(HelpfullAdsType::Ressurect);
        w.panel->YesClick();
        for (ads::AD_State state : c.states) w.network->Report(state);
        ASSERT_EQ(w.answers.size(), 1u) << c.name;
        EXPECT_EQ(w.answers[0], c.answer) << c.name;
        EXPECT_EQ(engine::Time::TimeScale(), 1) << c.name;
    }
}

TEST(HelpfullAdsManagerTest, AnOfferKindNobodyAnswersIsSaidOnceAndAnswersNo) {
    OffersWorld w;
    // Heal has no offer in this world. Both requests get their no, but the message is logged for
    // the first alone.
    engine::LogCapture log;
    EXPECT_NO_THROW(w.Ask(HelpfullAdsType::Heal));
    EXPECT_NO_THROW(w.Ask(HelpfullAdsType::Heal));
    EXPECT_EQ(w.answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(w.panel->IsShown());
    int said = 0;
    for (const engine::LogEntry& e : log.Entries()) said += e.message == "HelpfullAds for Heal type not found!";
    EXPECT_EQ(said, 1);
}

TEST(HelpfullAdsManagerTest, OnlyADeclinedResurrectionAsksTheHelpfullInterstitial) {
    struct Case {
        const char* name;
        HelpfullAdsType type;
        int interstitials;
    };
    for (const Case& c :
         {Case{"resurrection", HelpfullAdsType::Ressurect, 1}, Case{"free money", HelpfullAdsType::FreeMoney, 0}}) {
        OffersWorld w;
        w.Ask(c.type);
        // Declining is the path under test: a refused resurrection requests the interstitial,
        // while refused money must not.
        w.panel->NoClick();
        EXPECT_EQ(w.answers, (std::vector<bool>{false})) << c.name;
        EXPECT_EQ(w.Interstitials("helpfull"), c.interstitials) << c.name;
    }
}

}  // namespace
}  // namespace game::interface
