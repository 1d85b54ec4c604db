/*
 * Checks two frame-driven helpers: a manager that switches renderers by camera visibility, and a
 * component that keeps a loose child body near its parent. The LOD tests list an entity in the
 * helper, step the world and read the renderers' enabled state. The tether tests disturb the
 * child's position or velocity, step once and read what was corrected. Both scenes own their World
 * and hold plain pointers to the objects in it.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "camera_controls/camera/camera_manager.h"
#include "city/activities/custom_lod_helper.h"
#include "city/activities/custom_lod_manager.h"
#include "city/activities/double_render_lod.h"
#include "city/activities/rigid_body_slow_down.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace game::city {
namespace {

// A camera at the origin looking down +z, and objects with a near and a far renderer each.
struct LodScene {
    // Declared first, so it exists before an Add method creates objects and goes last. The
    // pointers below do not own what they point to.
    engine::World world;
    CustomLodHelper* helper = nullptr;
    CustomLodManager* manager = nullptr;

    void AddCamera() {
        engine::GameObject& cam = engine::GameObject::Create("Main Camera");
        cam.SetTag("MainCamera");
        auto& camera = cam.AddComponent<engine::Camera>();
        camera.fieldOfView = 60;
        engine::GameObject::Create("GameCamera").AddComponent<camera_controls::CameraManager>().MainCamera = &camera;
    }
    // The two renderers sit on objects of their own and start enabled. The entity is not known to
    // the manager until a test adds it to the helper's Entities.
    DoubleRenderLod& AddLod(engine::Vector3 at, bool nearInstanced = false) {
        engine::GameObject& g = engine::GameObject::Create("lod");
        g.GetTransform().SetPosition(at);
        auto& lod = g.AddComponent<DoubleRenderLod>();
        lod.cullingRadius = 1;
        lod.nearLod = &engine::GameObject::Create("near").AddComponent<engine::MeshRenderer>();
        lod.farLod = &engine::GameObject::Create("far").AddComponent<engine::MeshRenderer>();
        lod.nearLodInstancing = nearInstanced;
        return lod;
    }
    // Without a helper, lodHelper stays null, which the manager has to accept. Entities may still
    // be listed after this call, as long as that happens before the first step.
    void AddManager(bool withHelper) {
        auto& g = engine::GameObject::Create("Lods");
        if (withHelper) helper = &g.AddComponent<CustomLodHelper>();
        manager = &g.AddComponent<CustomLodManager>();
        manager->lodHelper = helper;
    }
};

// Being in view is not enough: an entity with near instancing keeps its near renderer off even in
// front of the camera. No culling group is made for the far side, so the far renderer is off in
// all three cases.
TEST(CustomLodManager, NearRendererFollowsCameraVisibilityAndFarStaysOff) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool nearInstanced;
        bool nearShown;
    };
    const Case cases[] = {
        {"in front", {0, 0, 10}, false, true},
        {"behind", {0, 0, -10}, false, false},
        {"in front, instanced", {0, 0, 10}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LodScene s;
        s.AddCamera();
        s.AddManager(true);
        DoubleRenderLod& lod = s.AddLod(c.at, c.nearInstanced);
        s.helper->Entities.push_back(&lod);
        s.world.Step();
        s.world.Step();
        ASSERT_NE(s.manager->NearCullingGroup(), nullptr);
        EXPECT_EQ(s.manager->FarCullingGroup(), nullptr);
        EXPECT_EQ(lod.nearLod->Enabled(), c.nearShown);
        EXPECT_FALSE(lod.farLod->Enabled());
        EXPECT_FALSE(lod.FarActive);
    }
}

TEST(CustomLodManager, TurningAwayHidesAgainAndDestroyStopsEvents) {
    LodScene s;
    s.AddCamera();
    s.AddManager(true);
    DoubleRenderLod& lod = s.AddLod({0, 0, 10});
    s.helper->Entities.push_back(&lod);
    s.world.Step();
    s.world.Step();
    ASSERT_TRUE(lod.nearLod->Enabled());
    engine::Camera::Main()->GetTransform().SetRotation(engine::Euler(0, 180, 0));
    s.world.Step();
    EXPECT_FALSE(lod.nearLod->Enabled());
    // The near renderer is off at this point, so a leftover visibility event would show itself by
    // switching it on when the camera turns back. The helper is on the same object, so neither
    // s.manager nor s.helper may be used after the next step.
    engine::Destroy(&s.manager->GetGameObject());
    s.world.Step();
    engine::Camera::Main()->GetTransform().SetRotation(engine::Euler(0, 0, 0));
    s.world.Step();
    EXPECT_FALSE(lod.nearLod->Enabled());
}

// Each case takes away one thing the manager needs. Without a camera the listed entity must still
// be switched off, even though there is no group to report on it. An entity that is not listed is
// left unchecked, as the manager does not know it.
TEST(CustomLodManager, WithoutHelperEntitiesOrCameraMakesNoGroupAndHidesAll) {
    struct Case {
        const char* name;
        bool camera, helper, entity;
    };
    const Case cases[] = {
        {"no helper", true, false, true},
        {"no entities", true, true, false},
        {"no camera", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LodScene s;
        if (c.camera) s.AddCamera();
        s.AddManager(c.helper);
        DoubleRenderLod& lod = s.AddLod({0, 0, 10});
        if (c.helper && c.entity) s.helper->Entities.push_back(&lod);
        // The renderers start on; a manager that runs must switch its entities off.
        s.world.Step();
        s.world.Step();
        EXPECT_EQ(s.manager->NearCullingGroup(), nullptr);
        if (c.helper && c.entity) {
            EXPECT_FALSE(lod.nearLod->Enabled());
            EXPECT_FALSE(lod.farLod->Enabled());
        }
    }
}

// The offset is added in world axes, giving z 3 + 1 = 4 despite the 90 degree turn and the z scale
// of 5. The radius is 1.5 * 2 = 3; taking the largest scale would give 7.5.
TEST(CustomLod, SphereOffsetIsUnrotatedAndRadiusScalesWithX) {
    engine::World world;
    auto& g = engine::GameObject::Create("lod");
    g.GetTransform().SetPositionAndRotation({1, 2, 3}, engine::Euler(0, 90, 0));
    g.GetTransform().SetLocalScale({2, 5, 5});
    auto& lod = g.AddComponent<DoubleRenderLod>();
    lod.cullingOffset = {0, 0, 1};
    lod.cullingRadius = 1.5f;
    EXPECT_NEAR(glm::distance(lod.Position(), engine::Vector3{1, 2, 4}), 0, 1e-5f);
    EXPECT_FLOAT_EQ(lod.Radius(), 3);
}

// A parent with a loose child body 2 m to its right.
struct Tether {
    engine::World world;
    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    engine::Rigidbody* main = nullptr;
    engine::Rigidbody* body = nullptr;
    RigidBodySlowDown* slow = nullptr;
    Tether() {
        parent = &engine::GameObject::Create("parent");
        main = &parent->AddComponent<engine::Rigidbody>();
        main->SetUseGravity(false);
        child = &engine::GameObject::Create("child");
        child->GetTransform().SetParent(&parent->GetTransform());
        child->GetTransform().SetPosition({2, 0, 0});
        body = &child->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        slow = &child->AddComponent<RigidBodySlowDown>();
        slow->MainRigidbody = main;
        // This step lets the component record its rest distance of 2 m before a test moves the
        // child. Gravity is off on both bodies, so it does not disturb the positions and
        // velocities compared later.
        world.Step();
    }
};

// The limit is 1.5 * 2 = 3 m. A child at 4 m goes back to 2 m along its current direction, not to
// its first position, so one pulled to (0, -6, 0) ends at (0, -2, 0). At 2.9 m nothing moves.
TEST(RigidBodySlowDown, PulledPastRestDistanceIsPutBackOnTheSameSide) {
    struct Case {
        engine::Vector3 pulledTo;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {{4, 0, 0}, {2, 0, 0}},        // twice the rest distance
        {{0, -6, 0}, {0, -2, 0}},      // the other side
        {{2.9f, 0, 0}, {2.9f, 0, 0}},  // within 1.5 times: left alone
    };
    for (const Case& c : cases) {
        Tether t;
        EXPECT_FLOAT_EQ(t.slow->StartDistanceToParant, 2);
        t.child->GetTransform().SetPosition(c.pulledTo);
        t.world.Step();
        EXPECT_NEAR(glm::distance(t.child->GetTransform().Position(), c.expected), 0, 1e-3f);
        EXPECT_FALSE(t.body->IsSleeping());
    }
}

// What counts is the difference from the main body's velocity, not the child's own speed: 10 - 1 =
// 9 is too much and 3 - 1 = 2 is not. The two cases place the maximum between 2 and 9 m/s without
// fixing it exactly.
TEST(RigidBodySlowDown, RelativeSpeedAboveMaxTakesTheMainBodysVelocity) {
    struct Case {
        engine::Vector3 own;
        engine::Vector3 expected;
    };
    const Case cases[] = {
        {{0, 0, 10}, {0, 0, 1}},  // 9 m/s apart: matched
        {{0, 0, 3}, {0, 0, 3}},   // 2 m/s apart: kept
    };
    for (const Case& c : cases) {
        Tether t;
        t.main->SetVelocity({0, 0, 1});
        t.body->SetVelocity(c.own);
        t.world.Step();
        EXPECT_NEAR(glm::distance(t.body->Velocity(), c.expected), 0, 0.05f);
    }
}

}  // namespace
}  // namespace game::city
