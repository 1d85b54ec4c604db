/*
 * Takes ad units shown on surfaces in the game through their whole life: session, activation,
 * content, visibility, impression and tap. A session must be started with Initialize and given
 * time before units are activated, and content needs more time after that. The network writes each
 * event to a history of text lines and also sends it to a listener, so the tests can compare exact
 * sequences. Scripts set per unit choose between no fill, a failed session, a house creative and a
 * fetched image.
 */
#include "engine/platform/surface_ad_networks.h"

#include <gtest/gtest.h>

#include "tests/engine/web/local_server.h"

namespace engine {
namespace {

TEST(SurfaceAdNetwork, AUnitActivatesLoadsTheHouseCreativeAndCountsOneImpressionAndTaps) {
    World world;
    SurfaceAdNetwork& service = world.Module<SurfaceAdNetworks>().Get("boards");
    std::vector<SurfaceAdEventKind> heard;
    service.SetListener([&](const SurfaceAdEvent& e) {
        heard.push_back(e.kind);
        if (e.kind == SurfaceAdEventKind::ContentLoaded) {
            // A failed ASSERT leaves only this lambda, not the test; it still protects the two
            // lines below from a null creative.
            ASSERT_NE(e.creative, nullptr);
            EXPECT_TRUE(e.creative->house);
            EXPECT_TRUE(e.creative->texture.has_value());
        }
    });
    service.Initialize("api-key-0123456789");
    world.RunFor(0.5);
    ASSERT_TRUE(service.SessionActive());
    service.ActivateUnit("board1");
    world.RunFor(1);
    ASSERT_TRUE(service.IsLoaded("board1"));
    service.SetVisible("board1", true);
    world.RunFor(0.5);
    // Half a second in view gives no impression, while the later stretch of 1.1 seconds does.
    service.SetVisible("board1", false);  // too short to count
    service.SetVisible("board1", true);
    world.RunFor(1.1);
    service.Interact("board1");
    // The unit stays visible for ten more seconds, long enough to complete, and must still count a
    // single impression.
    world.RunFor(10);
    EXPECT_EQ(service.Impressions("board1"), 1);
    EXPECT_EQ(service.Clicks("board1"), 1);
    EXPECT_EQ(service.OpenedLinks(), (std::vector<std::string>{SurfaceUnitScript{}.clickUrl}));
    EXPECT_EQ(service.History(),
              (std::vector<std::string>{"session_activated", "board1 unit_activated", "board1 content_loaded",
                                        "board1 render_changed true", "board1 enable_changed true",
                                        "board1 render_changed false", "board1 enable_changed false",
                                        "board1 render_changed true", "board1 enable_changed true", "board1 viewed",
                                        "board1 interacted", "board1 completed"}));
    // The listener heard as many events as the history holds, twelve here.
    EXPECT_EQ(heard.size(), service.History().size());
}

TEST(SurfaceAdNetwork, NoFillAndAFailedSessionAreReported) {
    World world;
    auto& services = world.Module<SurfaceAdNetworks>();
    // Two networks are scripted in one JSON object: "empty" has a unit that never fills, and
    // "down" cannot open its session.
    services.LoadScripts(
        ParseJson(R"({"empty": {"units": {"b": {"fillProbability": 0}}}, "down": {"sessionFails": true}})").value());
    SurfaceAdNetwork& empty = services.Get("empty");
    empty.Initialize("k");
    world.RunFor(0.5);
    empty.ActivateUnit("b");
    world.RunFor(2);
    EXPECT_FALSE(empty.IsLoaded("b"));
    EXPECT_EQ(empty.History().back(), "b content_failed");

    SurfaceAdNetwork& down = services.Get("down");
    down.Initialize("k");
    world.RunFor(0.5);
    // Activating a unit without a session is reported as a failure of that unit and not silently
    // ignored.
    down.ActivateUnit("b");
    world.RunFor(2);
    EXPECT_EQ(down.History(), (std::vector<std::string>{"session_activation_failed", "b unit_activation_failed"}));
}

TEST(SurfaceAdNetwork, AnImageCreativeIsFetchedAndDecoded) {
    testing_web::LocalServer server;
    World world;
    SurfaceAdNetwork& service = world.Module<SurfaceAdNetworks>().Get("boards");
    SurfaceUnitScript script;
    script.imageUrl = server.Url("/image.bmp");
    service.SetScript("img", script);
    // The same script object is changed and set again, so "img" must keep the address that was in
    // it at the first call.
    script.imageUrl = server.Url("/missing");
    service.SetScript("broken", script);
    service.Initialize("k");
    world.RunFor(0.5);
    service.ActivateUnit("img");
    service.ActivateUnit("broken");
    // Five lines are one for the session, two for the activations, and one result for each unit.
    // The two fetches may finish in either order.
    ASSERT_TRUE(testing_web::StepUntil(world, [&] { return service.History().size() >= 5; }));
    const SurfaceCreative* creative = service.Creative("img");
    ASSERT_NE(creative, nullptr);
    EXPECT_FALSE(creative->house);
    ASSERT_TRUE(creative->texture.has_value());
    // A width of 2 comes from the served picture, so the bytes were decoded and not merely
    // received.
    EXPECT_EQ(creative->texture->width, 2);
    EXPECT_FALSE(service.IsLoaded("broken"));
}

}  // namespace
}  // namespace engine
