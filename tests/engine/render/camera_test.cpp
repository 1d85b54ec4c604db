/*
 * Checks camera projection, frustum tests, visibility and sky range against values worked out by
 * hand. Each test builds its own World with a camera at the origin looking along +Z, and those
 * that depend on pixels or aspect set the screen size first. Projection results are compared at
 * once, while renderer visibility, culling events and the sky are read after the World has been
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "engine/render/day_night_sky.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Compares by component, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The tag is what lets Camera::Main() find this camera. The field of view is in degrees.
Camera& MainCamera(float fov = 90) {
    GameObject& g = GameObject::Create("Main Camera");
    g.SetTag("MainCamera");
    Camera& c = g.AddComponent<Camera>();
    c.fieldOfView = fov;
    return c;
}

TEST(Camera, PerspectiveProjectionMatchesWorkedValues) {
    World world;
    Screen::SetResolution(1000, 1000);
    Camera& cam = MainCamera(90);  // tan(45) = 1: at distance 10 the view is 20 wide
    EXPECT_EQ(Camera::Main(), &cam);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The last case: at distance 4 the view reaches 4 units to each side, so 500 pixels cover 4
    // units and one unit is 125. That puts x at 500 - 2 * 125 = 250 and y at 500 - 125 = 375. The
    // third screen component is the distance along the view, which makes the way back possible.
    const Case cases[] = {
        {{0, 0, 10}, {500, 500, 10}},
        {{10, 0, 10}, {1000, 500, 10}},
        {{5, 5, 10}, {750, 750, 10}},
        {{-2, -1, 4}, {250, 375, 4}},
    };
    for (const Case& c : cases) {
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    }
    ExpectNear(cam.WorldToViewportPoint({5, 5, 10}), {0.75f, 0.75f, 10});
    Ray center = cam.ScreenPointToRay({500, 500, 0});
    // Rays start on the near plane, at 0.3, and not at the camera itself.
    ExpectNear(center.origin, {0, 0, 0.3f});
    ExpectNear(center.direction, {0, 0, 1});
    ExpectNear(cam.ScreenPointToRay({1000, 1000, 0}).direction, Normalize(Vector3(1, 1, 1)));

    // Turned to look along +X, 2 up.
    cam.GetTransform().SetPositionAndRotation({0, 2, 0}, Euler(0, 90, 0));
    ExpectNear(cam.WorldToScreenPoint({10, 2, 0}), {500, 500, 10});
    ExpectNear(cam.WorldToScreenPoint({10, 2, -10}), {1000, 500, 10});  // right of +X is -Z
}

TEST(Camera, OrthographicProjectionAndSafeArea) {
    World world;
    Screen::SetResolution(2000, 1000);
    // Until one is set, the safe area is the whole screen.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 2000, 1000}));
    Screen::SetSafeArea({80, 0, 1840, 1000});
    EXPECT_FLOAT_EQ(Screen::SafeArea().x, 80);
    Camera& cam = MainCamera();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    EXPECT_FLOAT_EQ(cam.Aspect(), 2.0f);
    // The orthographic size is half the height: 5 up and, at aspect 2, 10 to the right. That makes
    // (10, 5) the top right corner at any depth.
    ExpectNear(cam.WorldToViewportPoint({10, 5, 3}), {1, 1, 3});
    ExpectNear(cam.ViewportToWorldPoint({0, 0.5f, 7}), {-10, 0, 7});
    Ray r = cam.ViewportPointToRay({1, 1, 0});
    // Without perspective, a corner ray moves its origin and keeps the forward direction.
    ExpectNear(r.origin, {10, 5, 0.3f});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST(Camera, FrustumPlanesTestBoxes) {
    World world;
    Screen::SetResolution(1000, 1000);
    Camera& cam = MainCamera(90);
    cam.farClipPlane = 100;
    auto planes = GeometryUtility::CalculateFrustumPlanes(cam);
    struct Case {
        Bounds box;
        bool inside;
    };
    // At distance 10 the right edge of the view is at x = 10, so the box around 10.5 straddles it
    // and the one around 13 is clear of it. Partly inside counts as inside.
    const Case cases[] = {
        {{{0, 0, 10}, {1, 1, 1}}, true},
        {{{0, 0, -10}, {1, 1, 1}}, false},            // behind
        {{{0, 0, 150}, {1, 1, 1}}, false},            // beyond the far plane
        {{{10.5f, 0, 10}, {1, 1, 1}}, true},          // across the right edge
        {{{13, 0, 10}, {1, 1, 1}}, false},            // right of it
        {{{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}}, false},  // before the near plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, c.box), c.inside) << c.box.center.x << "," << c.box.center.z;
    // The near plane faces forward through z = 0.3.
    EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 1.3f}), 1.0f, 1e-4f);
}

TEST(Camera, RenderersAreVisibleToTheMainCameraOnItsLayers) {
    World world;
    Camera& cam = MainCamera(60);
    GameObject& front = GameObject::Create("front");
    front.GetTransform().SetPosition({0, 0, 10});
    MeshRenderer& seen = front.AddComponent<MeshRenderer>();
    GameObject& back = GameObject::Create("back");
    back.GetTransform().SetPosition({0, 0, -10});
    MeshRenderer& behind = back.AddComponent<MeshRenderer>();
    world.Step();
    EXPECT_TRUE(seen.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    // All layers but 5, so front disappears by its layer while still standing in view.
    cam.cullingMask = ~(1 << 5);
    front.SetLayer(5);
    world.Step();
    EXPECT_FALSE(seen.IsVisible());
}

TEST(CullingGroup, ReportsVisibilityAndDistanceBandChanges) {
    World world;
    Camera& cam = MainCamera(60);
    // Declared outside the block so that it outlives the group whose callback fills it.
    std::vector<CullingGroupEvent> events;
    {
        CullingGroup group;
        group.targetCamera = &cam;
        group.SetBoundingSpheres({{{0, 0, 10}, 1}, {{0, 0, -30}, 1}});
        // Two distances make three bands: 0 up to 5, 1 up to 20 and 2 beyond. The spheres at 10
        // and 30 fall into bands 1 and 2.
        group.SetBoundingDistances({5, 20});
        group.SetDistanceReferencePoint(&cam.GetTransform());
        group.onStateChanged = [&](const CullingGroupEvent& e) { events.push_back(e); };
        world.Step();
        ASSERT_EQ(events.size(), 1u);  // the far one stays unseen in the last band
        EXPECT_EQ(events[0].index, 0);
        EXPECT_TRUE(events[0].HasBecomeVisible());
        EXPECT_EQ(events[0].currentDistance, 1);
        // Spheres start out unseen in the last band, so the first one reports a move from 2 to 1.
        EXPECT_EQ(events[0].previousDistance, 2);
        events.clear();
        world.Step();
        EXPECT_TRUE(events.empty());

        // From z = -20 and facing -Z, the first sphere is 30 behind the camera and the second 10
        // ahead, so they swap both visibility and band.
        cam.GetTransform().SetPositionAndRotation({0, 0, -20}, Euler(0, 180, 0));
        world.Step();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[0].HasBecomeInvisible());
        EXPECT_EQ(events[0].currentDistance, 2);
        EXPECT_TRUE(events[1].HasBecomeVisible());
        EXPECT_EQ(events[1].currentDistance, 1);
        EXPECT_TRUE(group.IsVisible(1));
        std::vector<int> visible;
        EXPECT_EQ(group.QueryIndices(true, visible), 1);
        EXPECT_EQ(visible, std::vector<int>{1});
    }
    events.clear();
    world.Step();  // the group is gone: nothing more
    EXPECT_TRUE(events.empty());
}

TEST(DayNightSky, FollowsTheMainCamerasFarClip) {
    World world;
    Camera& cam = MainCamera();
    DayNightSky& sky = GameObject::Create("Sky").AddComponent<DayNightSky>();
    EXPECT_EQ(DayNightSky::Instance(), &sky);
    cam.farClipPlane = 850;
    sky.dayLengthSeconds = 24;  // an hour a second
    sky.timeOfDay = 23.5f;
    // One second adds an hour to 23.5, and the clock wraps past 24 to 0.5. The tolerance of 0.05
    // hours leaves room for whole frames not adding up to exactly one second.
    world.RunFor(1);
    EXPECT_FLOAT_EQ(sky.VisibleDistance(), 850);
    EXPECT_NEAR(sky.timeOfDay, 0.5f, 0.05f);
    EXPECT_EQ(sky.SunIntensity(), 0.0f);
}

}  // namespace
}  // namespace engine
