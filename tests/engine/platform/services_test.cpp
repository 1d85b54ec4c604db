/*
 * Runs the analytics, remote config, push and attribution services against scripts, so that no
 * outside service is needed. Each test sets a script or source, starts a request, and advances the
 * world past the scripted delay before reading the result. Checks just before and just after that
 * delay show that callbacks come neither early nor late. The remote config tests share a fixture
 * that keeps the outcome of the latest fetch. Failures are scripted or provoked with bad input,
 * and must reach the callback as a false or an error text.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/files/data_files.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/attribution_service.h"
#include "engine/platform/push_service.h"
#include "engine/platform/remote_config_service.h"
#include "tests/engine/web/local_server.h"

namespace engine {
namespace {

TEST(AnalyticsService, RecordsEventsPropertiesAndConsentAndAppendsJsonLines) {
    World world;
    auto& analytics = world.Module<AnalyticsService>();
    analytics.SetConsent({{"analytics_storage", true}, {"ad_storage", false}});
    analytics.LogEvent("level_start", Json{{"level", 3}, {"mode", "city"}});
    analytics.SetUserProperty("hero", "ranger");
    analytics.LogEvent("bad \xff name");  // text that is not UTF-8 must not break the log
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("ignored");

    // The event logged after collection was switched off is dropped, which leaves level_start and
    // the one with the bad byte.
    ASSERT_EQ(analytics.Events().size(), 2u);
    EXPECT_EQ(analytics.EventsNamed("level_start")[0].parameters["level"], 3);
    EXPECT_EQ(analytics.UserProperties().at("hero"), "ranger");
    EXPECT_FALSE(analytics.Consent().at("ad_storage"));

    auto text = world.Module<DataFiles>().ReadText(analytics.LogFile());
    ASSERT_TRUE(text.has_value());
    std::vector<Json> lines;
    size_t start = 0;
    // Only text that ends in a newline counts as a line, so a last entry without one would be
    // missed and the size check would fail. Each piece must parse as JSON by itself.
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(Json::parse(text->substr(start, end - start)));
    }
    // Consent, level_start, the user property and the second event make four lines, in the order
    // of the calls.
    ASSERT_EQ(lines.size(), 4u);
    // Consent is given as a bool but written as a word: false becomes "denied".
    EXPECT_EQ(lines[0]["consent"]["ad_storage"], "denied");
    EXPECT_EQ(lines[1]["event"], "level_start");
    EXPECT_EQ(lines[1]["params"]["mode"], "city");
    EXPECT_EQ(lines[2]["user_property"], "hero");
}

class RemoteConfigTest : public ::testing::Test {
protected:
    // Empty means that no callback has come yet, which a plain bool could not tell from a failure.
    // It is declared before the world, so it is still alive while the world is destroyed with a
    // fetch pending.
    std::optional<bool> outcome;
    World world;
    RemoteConfigService& config = world.Module<RemoteConfigService>();

    RemoteConfigService::FetchCallback Keep() {
        return [this](bool ok, const std::string&) { outcome = ok; };
    }
};

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyAfterActivation) {
    config.SetDefaults(Json{{"cf_ads_enable", 0}, {"only_default", true}});
    config.SetSourceJson(Json{{"cf_ads_enable", 1}, {"list", "1,2,3"}});
    // Setting a source fetches nothing; the default stays in force.
    EXPECT_EQ(config.GetValue("cf_ads_enable").AsInt(), 0);
    EXPECT_EQ(config.GetValue("cf_ads_enable").source, ConfigSource::Default);
    config.FetchAsync(Keep());
    world.RunFor(0.3);
    EXPECT_FALSE(outcome.has_value()) << "the fetch takes its scripted time";
    // The answer is due somewhere between 0.3 and 0.6 seconds after the request.
    world.RunFor(0.3);
    ASSERT_EQ(outcome, true);
    // The fetch has succeeded, but its values are held back until Activate, so a running game does
    // not see them change midway.
    EXPECT_EQ(config.GetValue("cf_ads_enable").AsInt(), 0);
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetValue("cf_ads_enable").AsInt(), 1);
    EXPECT_EQ(config.GetValue("cf_ads_enable").source, ConfigSource::Remote);
    EXPECT_EQ(config.GetValue("list").AsString(), "1,2,3");
    EXPECT_TRUE(config.GetValue("only_default").AsBool());
    // A key found in neither place still gives a value, marked Static, so callers need no null
    // check.
    EXPECT_EQ(config.GetValue("absent").source, ConfigSource::Static);
    // The keys are the sorted union of fetched values and defaults; cf_ads_enable is in both and
    // is listed once.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"cf_ads_enable", "list", "only_default"}));
}

TEST_F(RemoteConfigTest, ScriptedFailuresAndBadFilesKeepTheOldValues) {
    config.SetDefaults(Json{{"x", "default"}});
    struct Case {
        const char* name;
        std::function<void()> setUp;
    };
    const std::vector<Case> cases = {
        {"scripted failure",
         [&] {
             config.SetScript({0.1, true, "offline"});
         }},
        {"missing file",
         [&] {
             // Clears the scripted failure from the case before; otherwise this and the later
             // cases would fail for that reason and the file would never matter.
             config.SetScript({});
             config.SetSourceFile("absent.json");
         }},
        {"malformed file",
         [&] {
             world.Module<DataFiles>().WriteText("config.json", "{oops");
             config.SetSourceFile("config.json");
         }},
        {"file nested 50000 levels deep",
         [&] {
             std::string deep;
             // Every round opens one more object, and the 50000 braces below close them, so the
             // text is well formed and only its depth is the problem. A reader that recurses per
             // level could run out of stack; a failed fetch is expected instead.
             for (int i = 0; i < 50000; ++i) deep += "{\"x\":";
             deep += "1" + std::string(50000, '}');
             world.Module<DataFiles>().WriteText("config.json", deep);
             config.SetSourceFile("config.json");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the false left by the previous case would satisfy the check even if
        // no callback came.
        outcome.reset();
        c.setUp();
        config.FetchAndActivate(Keep());
        world.RunFor(1);
        EXPECT_EQ(outcome, false);
        EXPECT_EQ(config.GetValue("x").AsString(), "default");
    }
    // The source still points at config.json from the last case, so rewriting the file is enough;
    // the next fetch reads it again and recovers.
    world.Module<DataFiles>().WriteText("config.json", R"({"x": "from file"})");
    outcome.reset();
    config.FetchAndActivate(Keep());
    world.RunFor(1);
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(config.GetValue("x").AsString(), "from file");
}

TEST(RemoteConfigValue, IntegersReadOnlyFromFiniteNumbersInRange) {
    struct Case {
        const char* text;
        int64_t expected;
        bool logged;
    };
    const Case cases[] = {
        {"42", 42, false},   {"-7", -7, false},   {"-9223372036854775808", INT64_MIN, false},
        {"2.5", 2, false},   {"-2.5", -2, false}, {"1e3", 1000, false},
        {"", -1, false},     {"nan", -1, true},   {"NaN", -1, true},
        {"inf", -1, true},   {"-inf", -1, true},  {"1e19", -1, true},
        {"-1e19", -1, true}, {"1e300", -1, true}, {"9223372036854775808", -1, true},
        {"many", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case keeps the warning count from adding up.
        LogCapture capture;
        EXPECT_EQ((RemoteConfigValue{c.text, ConfigSource::Remote}.AsInt(-1)), c.expected);
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.logged ? 1 : 0);
    }
}

TEST_F(RemoteConfigTest, FetchesFromALocalAddress) {
    testing_web::LocalServer server;
    config.SetSourceUrl(server.Url("/config.json"));
    config.FetchAndActivate(Keep());
    // This answer comes over a real local connection, so the test steps until the callback arrives
    // instead of running for a fixed scripted time.
    ASSERT_TRUE(testing_web::StepUntil(world, [&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(config.GetValue("welcome").AsString(), "hi");

    outcome.reset();
    config.SetSourceUrl(server.Url("/missing"));
    config.FetchAsync(Keep());
    ASSERT_TRUE(testing_web::StepUntil(world, [&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome, false);
}

TEST(PushService, DeliversItsTokenLaterWithoutLoggingItAndPassesMessagesOn) {
    LogCapture capture;
    World world;
    auto& push = world.Module<PushService>();
    std::string token;
    push.RequestToken([&](bool ok, const std::string& t) { token = ok ? t : "failed"; });
    world.RunFor(0.5);
    EXPECT_TRUE(token.empty());
    // The token is due between 0.5 and 1.1 seconds after the request.
    world.RunFor(0.6);
    EXPECT_EQ(token, PushScript{}.token);
    for (const auto& line : capture.Entries()) EXPECT_EQ(line.message.find(token), std::string::npos) << line.message;

    std::vector<Json> heard;
    auto sub = push.onMessageReceived.Join([&](const Json& data) { heard.push_back(data); });
    push.Deliver(Json{{"gift", "100"}});
    // Deliver only queues the message; listeners hear it on the next step.
    EXPECT_TRUE(heard.empty());
    world.Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["gift"], "100");

    PushScript failing;
    failing.tokenFails = true;
    // The new script applies to the next request, whose callback replaces the earlier token with
    // "failed".
    push.SetScript(failing);
    push.RequestToken([&](bool ok, const std::string& t) { token = ok ? t : "failed"; });
    world.RunFor(1.1);
    EXPECT_EQ(token, "failed");
}

TEST(AttributionService, DeliversConversionDataAfterItsDelayAndRecordsRevenue) {
    LogCapture capture;
    World world;
    auto& attribution = world.Module<AttributionService>();
    ConversionScript script;
    script.status = "Non-organic";
    script.mediaSource = "promo_network";
    script.campaign = "spring";
    attribution.SetScript(script);
    std::map<std::string, std::string> data;
    attribution.SetConversionListener([&](const auto& d) { data = d; }, nullptr);
    const std::string key = "dev-key-0123456789abcdef";
    attribution.Start(key, "app.id");
    world.RunFor(1.9);
    EXPECT_TRUE(data.empty());
    // 1.9 seconds was too early and 2.1 is enough, which brackets the delay.
    world.RunFor(0.2);
    EXPECT_EQ(data["media_source"], "promo_network");
    EXPECT_EQ(data["campaign"], "spring");
    EXPECT_EQ(data["status"], "Non-organic");
    // The key passed to Start must not show up in any captured log line.
    for (const auto& line : capture.Entries()) EXPECT_EQ(line.message.find(key), std::string::npos) << line.message;

    attribution.LogAdRevenue({"alpha", "USD", 0.0025, Json{{"ad_unit", "unit"}}});
    attribution.LogEvent("Retention");
    // Ad revenue and events are kept in separate lists, so the LogEvent call does not add to this
    // one.
    ASSERT_EQ(attribution.AdRevenue().size(), 1u);
    EXPECT_DOUBLE_EQ(attribution.AdRevenue()[0].revenue, 0.0025);
    EXPECT_EQ(attribution.Events()[0].first, "Retention");
}

TEST(AttributionService, AFailedConversionReachesTheFailureCallback) {
    World world;
    auto& attribution = world.Module<AttributionService>();
    ConversionScript script;
    script.fails = true;
    attribution.SetScript(script);
    std::string error;
    bool gotData = false;
    attribution.SetConversionListener([&](const auto&) { gotData = true; }, [&](const std::string& e) { error = e; });
    attribution.Start("k", "app");
    // Three seconds is well past the delay bracketed in the test above, so a missing call to the
    // data listener is not just a late one.
    world.RunFor(3);
    EXPECT_FALSE(gotData);
    EXPECT_EQ(error, script.failMessage);
}

}  // namespace
}  // namespace engine
