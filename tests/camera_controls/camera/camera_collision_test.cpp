/*
 * Checks how far the camera may stand from its aim point when colliders are in the way. Each test
 * builds a rig, puts boxes around the aim point, and either runs one named algorithm or calls
 * ProcessCollision, which yields both the clear share of the way from the head and the allowed
 * distance. Other tests cover what feeds into that answer or follows from it: the preset, the
 * class of a collider, the near clip plane and the fading of see-through objects.
 */
#include "camera_controls/camera/camera_collision.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camera_controls/camera/ignore_collision.h"
#include "camera_controls/camera/transparency_manager.h"
#include "camera_controls/camera/transparent_collision.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "tests/camera_controls/camera/camera_rig.h"
#include "tests/camera_controls/camera/pose_mode.h"

namespace game::camera_controls {
namespace {

using testing::CameraRig;
using testing::PoseMode;

// The aim point at (0, 1, 0) with the camera looking north: the camera stands to the south.
constexpr engine::Vector3 kPoint{0, 1, 0};
constexpr engine::Vector3 kNorth{0, 0, 1};

// A wall across the view whose north face lies `behind` metres south of the aim point.
engine::GameObject& WallBehind(float behind, const std::string& tag = "Untagged") {
    // The box is 0.2 m deep, so its centre lies 0.1 m beyond the wanted face: for behind = 1 the
    // centre is at z = -1.1 and the north face at z = -1.
    engine::GameObject& wall = CameraRig::Box("Wall", {0, 1, -behind - 0.1f}, {6, 4, 0.2f});
    wall.SetTag(tag);
    return wall;
}

// A running rig with two modes, third person being the current one, so tests can switch to the
// vehicle mode where the mode matters.
struct Collision {
    CameraRig rig;
    PoseMode* third = nullptr;
    PoseMode* vehicle = nullptr;
    explicit Collision(const char* presetText = nullptr) {
        // The preset text has to be in the resources before Start ends the build; added later it
        // could come after the configuration was read.
        if (presetText != nullptr) rig.world.resources.AddText("Config/CollisionConfig", presetText);
        third = &rig.Child("ThirdPerson").AddComponent<PoseMode>();
        vehicle = &rig.Child("Vehicle").AddComponent<PoseMode>();
        vehicle->type = Modes2::Type::ThirdPersonVehicle;
        rig.Start(third);
        rig.world.Step();
    }
    float Run(const char* algorithm, float distance = 2) {
        // Calls the algorithm directly, past the preset's selection and the target test, so the
        // result is the distance alone.
        return rig.collision->GetCollisionAlgorithm(algorithm)->Process(kPoint, kNorth, distance);
    }
};

TEST(CameraCollision, TheCameraStaysTheToleranceClearOfTheNearestObstacle) {
    struct Case {
        const char* name;
        float behind;  // metres from the aim point to the wall; negative: no wall
        const char* tag;
        float simple;
        float spherical;  // the sphere sweeps the wanted distance only, without the tolerance
    };
    // With a wanted distance of 2 and a tolerance of 0.5 the single ray reaches 2.5 m. A wall at
    // 2.2 m is therefore hit and gives 2.2 - 0.5 = 1.7, while one at 3 m is out of reach. The
    // sphere stops at 2 m and misses both.
    const Case cases[] = {
        {"nothing behind", -1, "Untagged", 2, 2},
        {"a wall 1 m behind", 1, "Untagged", 0.5f, 0.5f},
        {"a wall at 2.2 m", 2.2f, "Untagged", 1.7f, 2},
        {"a wall beyond the ray", 3, "Untagged", 2, 2},
        {"a wall touching the aim point", 0, "Untagged", 0.5f, 0.5f},  // the minimum, never less
        {"the player", 1, "Player", 2, 2},
        {"see-through", 1, "CameraTransparent", 2, 2},
    };
    for (const Case& c : cases) {
        // A fresh rig for each case, so the wall of one case cannot stand in the way of the next.
        Collision t;
        if (c.behind >= 0) WallBehind(c.behind, c.tag);
        EXPECT_NEAR(t.Run("Simple"), c.simple, 1e-4f) << c.name;
        EXPECT_NEAR(t.Run("Spherical"), c.spherical, 1e-3f) << c.name;
    }
}

TEST(CameraCollision, APresetNamingNoAlgorithmStillKeepsTheCameraOutOfWalls) {
    // Three ways to select nothing: an index past the end of the list, an empty list, and a name
    // that matches no algorithm.
    for (const char* selection : {R"(["Selection", 7, "Simple", "Spherical", "Volumetric"])", R"(["Selection", 0])",
                                  R"(["Selection", 0, "Cone"])"}) {
        engine::LogCapture log;
        // The joined string is a temporary that lives until the end of this statement, which is
        // long enough for the constructor to use the pointer.
        Collision t((std::string(R"({"Default": {"CollisionAlgorithm": )") + selection + "}}").c_str());
        WallBehind(1);
        float clear = 0, allowed = 0;
        for (int i = 0; i < 10; ++i)
            t.rig.collision->ProcessCollision(clear, allowed, kPoint, kPoint + engine::Vector3(0, 0.6f, 0), kNorth, 2);
        // The wall is 1 m behind, less the 0.5 m tolerance. The "Default" preset is still in use;
        // only the choice of algorithm falls back.
        EXPECT_NEAR(allowed, 0.5f, 1e-4f) << selection;  // the simple algorithm's answer
        EXPECT_FLOAT_EQ(clear, 1) << selection;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << selection;  // told once, not every step
    }
}

TEST(CameraCollision, TheVolumetricConeCastsItsSegmentsAndNoRayWithoutDirection) {
    struct Case {
        float segments;
        int rays;
    };
    // A blend between counts leaves them between whole numbers: every whole i below casts.
    for (const Case c :
         {Case{3, 3}, Case{10, 10}, Case{12, 10}, Case{9.999999f, 10}, Case{3.4f, 4}, Case{10.000001f, 10}}) {
        // to_string writes six decimals, just enough to carry 9.999999 and 10.000001 into the
        // preset without rounding them to 10.
        const std::string text =
            R"({"Default": {"ConeSegments": ["Range", )" + std::to_string(c.segments) + ", 3, 10]}}";
        Collision t(text.c_str());
        EXPECT_FLOAT_EQ(t.Run("Volumetric"), 2) << c.segments;
        auto* cone = dynamic_cast<VolumetricCollision*>(t.rig.collision->GetCollisionAlgorithm("Volumetric"));
        ASSERT_NE(cone, nullptr);
        // A ray is cast for each whole i below the segment count: 3.4 gives i = 0, 1, 2, 3 and so
        // four rays. Counts above the range's upper end of 10, such as 12 or 10.000001, are held
        // to ten.
        EXPECT_EQ(cone->RayCount(), c.rays);
        for (int i = 0; i < cone->RayCount(); ++i) {
            // A slot that was counted but never filled would have a zero direction; 0.5 clearly
            // separates that from a real one.
            EXPECT_GT(engine::Magnitude(cone->Rays()[static_cast<size_t>(i)].direction), 0.5f) << i;
        }
    }
    // The cone keeps half a metre more clear than the single ray.
    Collision t(R"({"Default": {"ConeSegments": ["Range", 10, 3, 10]}})");
    WallBehind(1.6f);
    const float cone = t.Run("Volumetric");
    EXPECT_NEAR(t.Run("Simple"), 1.1f, 1e-4f);
    // 1.6 less the 0.5 tolerance and the extra half metre is about 0.6. Staying above 0.5 shows
    // the result is not merely the minimum distance.
    EXPECT_GT(cone, 0.5f);
    EXPECT_LT(cone, 0.75f);
}

TEST(CameraCollision, TheTargetTestGivesTheClearShareOfTheWayFromTheHead) {
    Collision t;
    float clear = 0, allowed = 0;
    t.rig.collision->ProcessCollision(clear, allowed, {0, 0, 0}, {0, 2, 0}, kNorth, 2);
    EXPECT_FLOAT_EQ(clear, 1);
    CameraRig::Box("Slab", {0, 0.9f, 0}, {2, 0.2f, 2});  // its top 1 m below the head
    t.rig.collision->ProcessCollision(clear, allowed, {0, 0, 0}, {0, 2, 0}, kNorth, 2);
    // The way from the head at y = 2 down to y = 0 is 2 m long. The slab's top at y = 1 is met
    // after 1 m, and taking off the 0.5 tolerance leaves 0.5 of 2, a share of 0.25.
    EXPECT_NEAR(clear, (1 - 0.5f) / 2, 1e-4f);
}

TEST(CameraCollision, TheNearClipPlaneFollowsTheAllowedDistanceAndIsSetOnlyOnAChange) {
    Collision t;
    engine::Camera& camera = *t.rig.camera;
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.01f);
    float clear = 0, allowed = 0;
    // Nothing stands in the way, so the allowed distance equals the wanted one; a little under 2 m
    // is enough to ask for the farther plane of 0.07.
    t.rig.collision->ProcessCollision(clear, allowed, kPoint, kPoint, kNorth, 1.9f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.07f);
    camera.nearClipPlane = 0.3f;  // someone else's value stays while the wanted plane holds
    // 1.5 wants the same 0.07 as 1.9 did, so nothing is written and the foreign 0.3 survives.
    t.rig.collision->ProcessCollision(clear, allowed, kPoint, kPoint, kNorth, 1.5f);
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.3f);
    // Back at 2 m the wanted plane changes to 0.01, and that change overwrites the 0.3.
    t.rig.collision->ProcessCollision(clear, allowed, kPoint, kPoint, kNorth, 2);
    EXPECT_FLOAT_EQ(camera.nearClipPlane, 0.01f);
}

TEST(CameraCollision, SwitchedOffItAllowsTheWholeDistance) {
    Collision t;
    WallBehind(1);
    // With collision on, the wall would cut the distance to 0.5 and this slab the clear share to
    // 0.25, so both outputs are put to the test.
    CameraRig::Box("Slab", {0, 0.9f, 0}, {2, 0.2f, 2});
    t.rig.collision->Enable(false);
    float clear = 0, allowed = 0;
    t.rig.collision->ProcessCollision(clear, allowed, {0, 0, 0}, {0, 2, 0}, kNorth, 2);
    EXPECT_FLOAT_EQ(clear, 1);
    EXPECT_FLOAT_EQ(allowed, 2);
}

TEST(CameraCollision, AMarkerWithAModeListIgnoresTheColliderForThoseModesOnly) {
    Collision t;
    IgnoreCollision& marker = WallBehind(1).AddComponent<IgnoreCollision>();
    marker.NeededCameraMods = {Modes2::Type::ThirdPersonVehicle};
    // The rig is in ThirdPerson, which the list does not name, so the wall still blocks.
    EXPECT_NEAR(t.Run("Simple"), 0.5f, 1e-4f);
    t.rig.manager->SetMode(Modes2::Type::ThirdPersonVehicle, true);
    EXPECT_FLOAT_EQ(t.Run("Simple"), 2);
    marker.NeededCameraMods.clear();  // an empty list: every mode
    t.rig.manager->SetMode(Modes2::Type::ThirdPerson, false);
    EXPECT_FLOAT_EQ(t.Run("Simple"), 2);
}

// Each step adds a property and removes none, so every new answer also proves which class wins:
// trigger over ignore, ignore over see-through, see-through over plain collision.
TEST(CameraCollision, ClassesOfCollidersComeInTheirOrder) {
    Collision t;
    engine::GameObject& g = CameraRig::Box("Thing", {10, 0, 0}, {1, 1, 1});
    engine::BoxCollider& box = *g.GetComponent<engine::BoxCollider>();
    using C = ViewCollision::CollisionClass;
    EXPECT_EQ(t.rig.collision->GetCollisionClass(box), C::Collision);
    g.AddComponent<TransparentCollision>();
    EXPECT_EQ(t.rig.collision->GetCollisionClass(box), C::IgnoreTransparent);
    g.SetTag("Player");  // ignoring wins over see-through
    EXPECT_EQ(t.rig.collision->GetCollisionClass(box), C::Ignore);
    box.SetIsTrigger(true);
    EXPECT_EQ(t.rig.collision->GetCollisionClass(box), C::Trigger);
}

TEST(CameraCollision, SeeThroughObjectsFadeWhileInTheWayAndComeBackTogether) {
    Collision t;
    auto glass = std::make_shared<engine::Material>();
    glass->SetMainColor({1, 1, 1, 0.9f});
    engine::GameObject& pane = WallBehind(1, "CameraTransparent");
    pane.AddComponent<engine::MeshRenderer>().SetSharedMaterial(glass);
    engine::GameObject& twin = CameraRig::Box("Twin", {30, 0, 0}, {1, 1, 1});
    // Pane and twin share one material, but only the pane stands in the view. Equal alphas later
    // on show that the fade reaches every object using that material.
    twin.AddComponent<engine::MeshRenderer>().SetSharedMaterial(glass);
    TransparencyManager& fader = TransparencyManager::Instance();
    EXPECT_EQ(fader.GetGameObject().GetTransform().Parent(), &t.rig.root->GetTransform());
    for (int i = 0; i < 60; ++i) {
        // The run is what reports the pane as being in the way, so it is repeated every frame to
        // keep the fade going.
        t.Run("Simple");
        t.rig.world.Step();
    }
    EXPECT_NEAR(TransparencyManager::GetAlpha(pane), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(twin), TransparencyManager::GetAlpha(pane));
    // Nothing reports the pane any more, but it holds its faded alpha for a short while, so one
    // missed moment does not make it flicker.
    t.rig.Seconds(0.1f);
    EXPECT_NEAR(TransparencyManager::GetAlpha(pane), 0.5f, 1e-2f);  // not yet coming back
    t.rig.Seconds(5);
    // The return ends at the material's own 0.9, not at full opacity, and the manager then stops
    // tracking the object.
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(pane), 0.9f);
    EXPECT_FALSE(fader.IsTracked(pane));
    EXPECT_FLOAT_EQ(TransparencyManager::GetAlpha(twin), 0.9f);
}

}  // namespace
}  // namespace game::camera_controls
