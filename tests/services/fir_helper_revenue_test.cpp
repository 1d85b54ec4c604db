/*
 * Logs paid adverts through FIRhelper's static methods and reads the outcome back from three
 * places: the attribution service's revenue records, the analytics service's events and the
 * running sums in Settings. The fixture builds a fresh world with the helper in it for each test,
 * so records and sums start anew. Tests that expect analytics events call InitializeFirebase
 * first; without that call the sums still grow but no event is recorded. Expected values are
 * worked from raw units, the stored percentage share and a divisor of 1e9.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/attribution_service.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_helper.h"

namespace game::services {
namespace {

using engine::Settings;

// A world with the analytics gateway, started or not.
struct Revenue : ::testing::Test {
    // The world must stay the first member: members are initialised in order, and the helper and
    // both service references below are obtained from a world that already exists.
    engine::World world;
    FIRhelper& fir = engine::GameObject::Create("Services").AddComponent<FIRhelper>();
    engine::AnalyticsService& analytics = world.Module<engine::AnalyticsService>();
    engine::AttributionService& attribution = world.Module<engine::AttributionService>();

    void SetUp() override { analytics.SetLogFile(""); }
};

TEST_F(Revenue, AdmobValueIsSharedInWholeUnitsReportedAndSummed) {
    fir.InitializeFirebase();
    // This is a percentage applied before anything is reported or summed, so the attribution
    // record, the event and the stored sum all start from the same 499.
    Settings::SetInt("mem_va_of_ad_postfir", 50);
    FIRhelper::logEventAdsPaidAdmob(1, "unit-full", 2, "EUR", 999);

    // 999 x 50 / 100 truncates to 499 undivided units.
    EXPECT_EQ(Settings::GetInt("mem_paid_admob_ltv", 0), 499);
    ASSERT_EQ(attribution.AdRevenue().size(), 1u);
    const engine::AdRevenueRecord& report = attribution.AdRevenue()[0];
    EXPECT_EQ(report.network, "googleadmob");
    EXPECT_EQ(report.currency, "EUR");
    EXPECT_DOUBLE_EQ(report.revenue, 499 / 1e9);
    EXPECT_EQ(report.parameters["ad_unit"], "unit-full");
    EXPECT_EQ(report.parameters["ad_type"], "interstitial");

    const auto events = analytics.EventsNamed("ad_impression");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["ad_format"], "interstitial");
    // The event states USD although the call passed EUR, while the attribution record above keeps
    // the caller's currency.
    EXPECT_EQ(events[0].parameters["currency"], "USD");
    EXPECT_DOUBLE_EQ(events[0].parameters["value"].get<double>(), 499 / 1e9);

    // The sum goes on from what is stored.
    FIRhelper::logEventAdsPaidAdmob(7, "unit-x", 2, "EUR", 2);
    // 2 x 50 / 100 gives 1, and 499 + 1 = 500.
    EXPECT_EQ(Settings::GetInt("mem_paid_admob_ltv", 0), 500);
    // The first argument picks the format name: 1 gave "interstitial", while 7 has no name and
    // yields empty text, yet the event is still logged.
    EXPECT_EQ(analytics.EventsNamed("ad_impression")[1].parameters["ad_format"], "");
}

TEST_F(Revenue, AdmobStaysOffTheAttributionServiceWhenItsSwitchIsOff) {
    Settings::SetInt("is_log_admob_va2af", 0);
    // No share is stored here, so the 1000 units count in full.
    FIRhelper::logEventAdsPaidAdmob(0, "unit-bn", 0, "USD", 1000);
    EXPECT_TRUE(attribution.AdRevenue().empty());
    // Still summed, though the analytics service has not started yet.
    EXPECT_EQ(Settings::GetInt("mem_paid_admob_ltv", 0), 1000);
    EXPECT_TRUE(analytics.Events().empty());
}

TEST_F(Revenue, MaxRevenueGoesOutUnderItsNetworkAndOnceMoreAsAdmobs) {
    fir.InitializeFirebase();
    // The network name is lower-cased for the first record. Because it names AdMob, a second
    // record follows under "googleadmob".
    FIRhelper::logEventAdsPaidMax("max-unit", "ident", "Google AdMob", "INTER", 0.0004, "VN", "place");
    ASSERT_EQ(attribution.AdRevenue().size(), 2u);
    EXPECT_EQ(attribution.AdRevenue()[0].network, "google admob");
    EXPECT_EQ(attribution.AdRevenue()[0].currency, "USD");
    EXPECT_EQ(attribution.AdRevenue()[0].parameters["country"], "VN");
    EXPECT_EQ(attribution.AdRevenue()[0].parameters["placement"], "place");
    EXPECT_EQ(attribution.AdRevenue()[1].network, "googleadmob");
    EXPECT_NEAR(Settings::GetFloat("mem_paid_max_ltv", 0), 0.0004, 1e-9);
    const auto events = analytics.EventsNamed("ad_impression");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["ad_platform"], "AppLovin");
    EXPECT_EQ(events[0].parameters["ad_unit_name"], "ident");

    // A network other than AdMob adds a single record, taking the total from 2 to 3.
    FIRhelper::logEventAdsPaidMax("max-unit", "ident", "Unity", "INTER", 0.0001, "VN", "place");
    EXPECT_EQ(attribution.AdRevenue().size(), 3u);
}

TEST_F(Revenue, SumsReachingTheThresholdStartAgainAndLogTheDailyEvent) {
    fir.InitializeFirebase();
    Settings::SetFloat("mem_paid_max_ltv", 0.001f);
    Settings::SetFloat("mem_paid_iron_ltv", 0.0015f);
    // 0.001 + 0.0006 + 0.0015 = 0.0031, the amount the daily event must carry.
    FIRhelper::logEventAdsPaidMax("u", "i", "Unity", "REWARDED", 0.0006, "US", "p");

    // The fallback of 1 differs from the expected 0, so a missing key could not pass for a sum
    // that was reset.
    EXPECT_EQ(Settings::GetFloat("mem_paid_max_ltv", 1), 0);
    EXPECT_EQ(Settings::GetFloat("mem_paid_iron_ltv", 1), 0);
    EXPECT_EQ(Settings::GetInt("mem_paid_admob_ltv", 1), 0);
    const auto daily = analytics.EventsNamed("Daily_Ads_Revenue");
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_NEAR(daily[0].parameters["value"].get<double>(), 0.0031, 1e-7);
}

TEST_F(Revenue, AStoredDivisorOfZeroFallsBackToTheDefault) {
    fir.InitializeFirebase();
    Settings::SetInt("ad_va_divide", 0);
    FIRhelper::logEventAdsPaidAdmob(2, "unit-gift", 0, "USD", 3000);
    EXPECT_DOUBLE_EQ(analytics.EventsNamed("ad_impression")[0].parameters["value"].get<double>(), 3000 / 1e9);
}

}  // namespace
}  // namespace game::services
