/*
 * Runs small interface components in a live world: the back key, the banner margin, the rate-us
 * opener and the ad request made when a panel is enabled. The tests act through key presses,
 * button clicks and SetActive, then read click counters, rectangle offsets or the show count of a
 * fake ad network. The list of back buttons belongs to the class and follows the order of
 * enabling, so the order of SetActive calls decides which popup answers a press.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/mediation/ads_base.h"
#include "ads/mediation/ads_helper.h"
#include "core/quality/back_button.h"
#include "core/quality/open_rate_us.h"
#include "core/quality/show_ads_on_enable.h"
#include "core/quality/ui_banner_offset.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace game::core {
namespace {

// Counts the clicks on its own button. The listener captures this, so a Popup must stay at one
// address while its button can still be clicked.
struct Popup {
    engine::GameObject& object;
    int clicks = 0;
    explicit Popup(const char* name) : object(engine::GameObject::Create(name)) {
        object.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        object.AddComponent<BackButton>();
    }
};

// Steps once with Escape down and once with it up. Without the release, a second call would find
// the key already held and bring no new press.
void PressBack(engine::World& world) {
    engine::InputState::Current().KeyDown(engine::KeyCode::Escape);
    world.Step();
    engine::InputState::Current().KeyUp(engine::KeyCode::Escape);
    world.Step();
}

TEST(BackButtonTest, TheBackKeyClicksOnlyTheLatestEnabledButton) {
    engine::World world;
    Popup a("A");
    Popup b("B");
    EXPECT_EQ(BackButton::Buttons().size(), 2u);
    PressBack(world);
    EXPECT_EQ(a.clicks, 0);
    EXPECT_EQ(b.clicks, 1);
    b.object.SetActive(false);
    PressBack(world);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 1);
    // Enabling twice lists a button once.
    a.object.GetComponent<BackButton>()->SetEnabled(true);
    a.object.SetActive(true);
    // The button of b is still off the list, so the one entry left is a's.
    EXPECT_EQ(BackButton::Buttons().size(), 1u);
}

TEST(BackButtonTest, OnePressClosesOnlyTheTopPopupWhateverTheirCreationOrder) {
    engine::World world;
    Popup first("First");  // created first, opened last: on top
    Popup second("Second");
    for (Popup* p : {&first, &second}) {
        // The click closes its popup while the press is still being handled, which takes its
        // button off the list. The popup beneath, now the latest one, must not answer that same
        // press.
        p->object.GetComponent<engine::Button>()->onClick.AddListener([p] { p->object.SetActive(false); });
        p->object.SetActive(false);
    }
    // Opening in the reverse of the creation order tells the two orders apart: a list sorted by
    // creation would click second first.
    second.object.SetActive(true);
    first.object.SetActive(true);
    PressBack(world);
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 0);
    EXPECT_TRUE(second.object.ActiveSelf());
    PressBack(world);
    EXPECT_EQ(second.clicks, 1);
}

TEST(UIBannerOffsetTest, KeepsFiftyDensityPixelsForAFullWidthBanner) {
    struct Case {
        int flag;
        float dpi;
        float offset;
    };
    // The margin is 50 x dpi / 160, so 480 dpi gives 150 pixels and 160 dpi gives 50. With the
    // flag at 0 it stays 0 even at 480 dpi.
    const Case cases[] = {{1, 480, 150}, {1, 160, 50}, {0, 480, 0}};
    for (const Case& c : cases) {
        engine::World world;
        engine::Settings::SetInt("cf_banner_full", c.flag);
        engine::Screen::SetDpi(c.dpi);
        engine::GameObject& panel = engine::GameObject::Create("Panel");
        engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();
        panel.AddComponent<UIBannerOffset>();
        world.Step();
        EXPECT_FLOAT_EQ(rect.OffsetMin().y, c.offset) << c.dpi;
        EXPECT_FLOAT_EQ(rect.OffsetMin().x, 0);
    }
}

TEST(OpenRateUsTest, OpensThePopupUntilThePlayerHasRated) {
    engine::World world;
    engine::GameObject& popup = engine::GameObject::Create("Rate");
    popup.SetActive(false);
    engine::Button& button = engine::GameObject::Create("RateUs").AddComponent<engine::Button>();
    engine::GameObject::Create("Opener").AddComponentWith<OpenRateUs>([&](OpenRateUs& o) {
        o.btnOpenRateUsPopup = &button;
        o.popup = &popup;
    });
    // A stored 1 keeps the popup shut. The value is read at each click and not once at start-up,
    // since writing 0 below is enough for the next click to open it.
    engine::Settings::SetInt("is_show_rate", 1);
    button.onClick.Invoke();
    EXPECT_FALSE(popup.ActiveSelf());
    engine::Settings::SetInt("is_show_rate", 0);
    button.onClick.Invoke();
    EXPECT_TRUE(popup.ActiveSelf());
}

// A fake network that counts each full-screen show and reports it as successful. Its load calls do
// nothing, so the test sets isFullLoaded itself.
class Interstitials : public ads::AdsBase {
public:
    explicit Interstitials(engine::GameObject& owner) : AdsBase(owner) { adsType = 6; }
    std::string getname() const override { return "full"; }
    void loadGift(ads::AdCallBack) override {}
    void loadFull(ads::AdCallBack) override {}
    bool showGift(ads::AdCallBack) override { return false; }
    bool showFull(ads::AdCallBack) override {
        ++shows;
        return true;
    }
    int shows = 0;

protected:
    void AdsAwake() override { isEnable = true; }
};

TEST(ShowAdsOnEnableTest, EachOpeningAsksTheFacade) {
    engine::World world;
    engine::GameObject& services = engine::GameObject::Create("Ads");
    Interstitials& network = services.AddComponent<Interstitials>();
    ads::AdsHelper& ads =
        services.AddComponentWith<ads::AdsHelper>([&](ads::AdsHelper& a) { a.adsApplovinMax = &network; });
    network.isFullLoaded = true;
    ads.currConfig.fullSessionStart = 0;  // no services layer counts the launches here
    // Both openings below happen without game time passing, so no minimum gap between two ads may
    // apply.
    ads.fullDeltalTimeCurr = 0;
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    panel.AddComponent<ShowAdsOnEnable>();
    EXPECT_EQ(network.shows, 1);
    // The fake network never calls back to say that the ad was closed, so the flag is cleared by
    // hand before the next opening.
    ads.isAdsShowing = false;
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(network.shows, 2);
}

}  // namespace
}  // namespace game::core
