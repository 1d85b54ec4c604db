/*
 * Asks the physics queries about small scenes whose hits can be worked out by hand. MakeRow lays
 * out the common scene, and the tests vary the shape cast, the layer mask, the trigger option and
 * the size of the result buffer over it. Later tests edit colliders in place and try spheres,
 * capsules, turned boxes and meshes. Most of them never step the world, so queries must see newly
 * made colliders without a step.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

// A row of unit boxes along +Z at z = 5, 10, 15 …, the second a trigger, the third on layer 8.
struct Row {
    // These are plain pointers to objects the row does not own; they are good while those objects
    // exist.
    std::vector<GameObject*> boxes;
};

Row MakeRow(int count) {
    Row row;
    for (int i = 0; i < count; ++i) {
        // Box i has its centre at z = 5(i + 1) and its near face half a metre before that, so the
        // first is met at 4.5 and the second at 9.5.
        GameObject& g = Box("box" + std::to_string(i), {0, 0, 5.0f * static_cast<float>(i + 1)}, {1, 1, 1});
        if (i == 1) g.GetComponent<Collider>()->SetIsTrigger(true);
        if (i == 2) g.SetLayer(8);
        row.boxes.push_back(&g);
    }
    return row;
}

TEST(PhysicsQuery, RaycastFindsTheFirstHitWithPointNormalDistanceAndBody) {
    World world;
    Row row = MakeRow(4);
    Rigidbody& body = row.boxes[0]->AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 4.5 in world units: the length of the
    // direction does not scale the result.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.collider, row.boxes[0]->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, &body);
    EXPECT_EQ(hit.transform, &row.boxes[0]->GetTransform());
    // The range of 4 ends half a metre before the first box.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
    // A zero direction gives no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST(PhysicsQuery, MasksAndTriggerOptionsChooseWhatRaysSee) {
    World world;
    Row row = MakeRow(4);
    // With box0 disabled, the trigger box1 becomes the nearest candidate, so the name of the first
    // hit shows whether triggers counted.
    row.boxes[0]->GetComponent<Collider>()->SetEnabled(false);
    struct Case {
        int32_t mask;
        QueryTriggerInteraction triggers;
        // The global switch matters only under UseGlobal. Collide finds the trigger with the
        // switch off, and Ignore skips it with the switch on.
        bool globalHitsTriggers;
        const char* first;  // name of the first box hit
        size_t all;         // hits of RaycastAll
    };
    // For the row that hides layer 8 and ignores triggers, box0 is disabled, box1 is a trigger and
    // box2 is masked, which leaves box3 as the single hit.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, true, "box1", 3},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false, "box2", 2},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "box2", 2},
        {Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false, "box1", 3},
        {~(1 << 8), QueryTriggerInteraction::Ignore, true, "box3", 1},
        {1 << 8, QueryTriggerInteraction::Collide, true, "box2", 1},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, because the switch is global and would otherwise carry over
        // from the case before.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers));
        EXPECT_EQ(hit.collider->Name(), c.first);
        const auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
        EXPECT_EQ(all.size(), c.all);
        // A strict comparison: hits come back nearest first and no distance repeats.
        for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].distance, all[i].distance);
    }
}

TEST(PhysicsQuery, FixedBuffersTakeTheNearestThatFit) {
    World world;
    MakeRow(6);
    std::array<RaycastHit, 3> hits{};
    // Six boxes compete for three slots, and the nearest three must win, in order.
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, hits, 100, Physics::AllLayers), 3);
    EXPECT_EQ(hits[0].collider->Name(), "box0");
    EXPECT_EQ(hits[2].collider->Name(), "box2");
    std::array<RaycastHit, 10> roomy{};
    EXPECT_EQ(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, roomy, 100, Physics::AllLayers), 6);
    std::array<Collider*, 2> found{};
    // The sphere spans z = 3 to 27 and touches five boxes, but the buffer holds two. Which two is
    // left open; they just have to differ.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 15}, 12, found), 2);
    EXPECT_NE(found[0], found[1]);
    std::array<Collider*, 8> more{};
    // With room to spare the full five are found: box5 starts at z = 29.5, out of reach.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 15}, 12, more), 5);
    std::array<RaycastHit, 2> swept{};
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.3f, {0, 0, 1}, swept, 100, Physics::AllLayers), 2);
    EXPECT_EQ(swept[0].collider->Name(), "box0");
    // An empty buffer is allowed and gives a count of zero.
    EXPECT_TRUE(Physics::RaycastNonAlloc({0, 0, 0}, {0, 0, 1}, std::span<RaycastHit>(), 100) == 0);
}

// Every query kind against the row, with the trigger option and a mask that hides layer 8:
// each sees box0 first, then box1 only when triggers count, box2 only without the mask.
TEST(PhysicsQuery, EveryKindHonoursMasksAndTriggers) {
    World world;
    MakeRow(3);
    using Query = std::function<size_t(int32_t, QueryTriggerInteraction)>;
    const Vector3 o(0, 0, 0), fwd(0, 0, 1);
    // The first argument is w, so this is the identity rotation.
    const Quaternion id(1, 0, 0, 0);
    // Each entry wraps one query behind the same mask and trigger parameters, so a single loop can
    // hold them all to the same counts. The lambdas capture by reference and use the vectors and
    // rotation declared above.
    const std::vector<std::pair<const char*, Query>> queries = {
        {"RaycastAll",
         [&](int32_t m, QueryTriggerInteraction q) { return Physics::RaycastAll(o, fwd, 100, m, q).size(); }},
        {"SphereCastAll",
         [&](int32_t m, QueryTriggerInteraction q) { return Physics::SphereCastAll(o, 0.3f, fwd, 100, m, q).size(); }},
        {"CapsuleCastAll",
         [&](int32_t m, QueryTriggerInteraction q) {
             return Physics::CapsuleCastAll({0, -0.2f, 0}, {0, 0.2f, 0}, 0.2f, fwd, 100, m, q).size();
         }},
        {"BoxCastAll",
         [&](int32_t m, QueryTriggerInteraction q) {
             return Physics::BoxCastAll(o, Vector3(0.2f), fwd, id, 100, m, q).size();
         }},
        {"OverlapSphere",
         [&](int32_t m, QueryTriggerInteraction q) {
             // Reaches from z = 4.4 to 15.6, which takes in the boxes at 5, 10 and 15.
             return Physics::OverlapSphere({0, 0, 10}, 5.6f, m, q).size();
         }},
        {"OverlapBox",
         [&](int32_t m, QueryTriggerInteraction q) {
             return Physics::OverlapBox({0, 0, 10}, {0.3f, 0.3f, 5.6f}, id, m, q).size();
         }},
        {"OverlapCapsule",
         [&](int32_t m, QueryTriggerInteraction q) {
             return Physics::OverlapCapsule({0, 0, 4}, {0, 0, 16}, 0.3f, m, q).size();
         }},
    };
    for (const auto& [name, query] : queries) {
        // Three boxes in all. Ignoring triggers removes box1, hiding layer 8 removes box2, and
        // doing both leaves box0, hence the counts 3, 2, 2 and 1.
        EXPECT_EQ(query(Physics::AllLayers, QueryTriggerInteraction::Collide), 3u) << name;
        EXPECT_EQ(query(Physics::AllLayers, QueryTriggerInteraction::Ignore), 2u) << name;
        EXPECT_EQ(query(~(1 << 8), QueryTriggerInteraction::Collide), 2u) << name;
        EXPECT_EQ(query(~(1 << 8), QueryTriggerInteraction::Ignore), 1u) << name;
        // An empty mask matches no layer, whatever the trigger option says.
        EXPECT_EQ(query(0, QueryTriggerInteraction::Collide), 0u) << name;
    }
    RaycastHit hit;
    EXPECT_TRUE(Physics::CapsuleCast({0, -0.2f, 0}, {0, 0.2f, 0}, 0.2f, fwd, hit, 100, ~(1 << 8),
                                     QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->Name(), "box0");
    // The cast starts at z = 6, past box0, which ends at 5.5, and box1 is an ignored trigger, so
    // box2 is the only box it may report.
    EXPECT_FALSE(
        Physics::BoxCast({0, 0, 6}, Vector3(0.2f), fwd, hit, id, 100, 1 << 8 | 1, QueryTriggerInteraction::Ignore) &&
        hit.collider->Name() != "box2");
    // The sphere sits inside box1, so the trigger option alone decides the answer.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 10}, 0.2f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 10}, 0.2f, Physics::AllLayers, QueryTriggerInteraction::Collide));
}

TEST(PhysicsQuery, LinecastAndShapeCastsStopAtTheFirstCollider) {
    World world;
    MakeRow(2);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 6}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The segment ends at z = 4, before the box face at 4.5. A linecast looks no further than its
    // end point.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}));
    // A sphere of radius 0.5 touches the box face half a metre earlier than a ray.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit.normal.z, -1, 0.02f);
    // Passing beside the box only a wide enough shape touches it.
    EXPECT_FALSE(Physics::SphereCast({1.2f, 0, 0}, 0.5f, {0, 0, 1}, hit, 20, Physics::AllLayers,
                                     QueryTriggerInteraction::Ignore));
    // The box's side is at x = 0.5 and the path runs along x = 1.2, a gap of 0.7. A radius of 0.5
    // passes by and 0.8 touches.
    EXPECT_TRUE(Physics::SphereCast({1.2f, 0, 0}, 0.8f, {0, 0, 1}, hit, 20, Physics::AllLayers,
                                    QueryTriggerInteraction::Ignore));
    ASSERT_TRUE(Physics::CapsuleCast({0, -1, 0}, {0, 1, 0}, 0.25f, {0, 0, 1}, hit));
    // Cast distances measure how far the shape travels, not where it touches: 4.5 less the radius
    // of 0.25.
    EXPECT_NEAR(hit.distance, 4.25f, 0.02f);
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit));
    // The box arguments are half extents, so the leading face is 0.5 ahead of the centre and
    // contact comes after 4.5 - 0.5 = 4.
    EXPECT_NEAR(hit.distance, 4.0f, 0.05f);
    const auto all =
        Physics::SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
    EXPECT_EQ(Physics::CapsuleCastAll({0, -1, 0}, {0, 1, 0}, 0.2f, {0, 0, 1}, 100).size(), 2u);
    EXPECT_EQ(Physics::BoxCastAll({0, 0, 0}, {0.2f, 0.2f, 0.2f}, {0, 0, 1}).size(), 2u);
}

TEST(PhysicsQuery, OverlapsListEachTouchingColliderOnceWithMasksAndTriggers) {
    World world;
    Row row = MakeRow(3);
    // A body of two colliders: each one counts.
    GameObject& pair = GameObject::Create("pair");
    pair.GetTransform().SetPosition({10, 0, 0});
    pair.AddComponent<Rigidbody>().SetIsKinematic(true);
    GameObject& a = Box("a", {10, 0, -0.6f}, {1, 1, 1});
    GameObject& b = Box("b", {10, 0, 0.6f}, {1, 1, 1});
    // Both boxes were placed in world space first and keep that place when parented, so they stay
    // at x = 10 and become colliders of the pair's body.
    a.GetTransform().SetParent(&pair.GetTransform());
    b.GetTransform().SetParent(&pair.GetTransform());

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.6f).size(), 1u);
    // The sphere spans z = 5.6 to 9.4, a tenth short of the faces at 5.5 and 9.5. Widening it to
    // 2.6 reaches both.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f).size(), 0u);  // between two boxes
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 2.6f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 2.6f, Physics::AllLayers, QueryTriggerInteraction::Ignore).size(),
              1u);
    // A radius of 20 covers the whole scene, so the mask does the choosing and leaves the box on
    // layer 8.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 10}, 20, 1 << 8).size(), 1u);
    // The two colliders face each other across a gap from z = -0.1 to 0.1, and a radius of 0.2
    // reaches into both. Sharing one body does not merge them into one result.
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.2f).size(), 2u);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 5.6f}).size(), 3u);
    // With half length 4.4 the box spans 5.6 to 14.4 and misses the faces at 5.5 and 14.5, so only
    // the middle box is left.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 4.4f}).size(), 1u);
    // Turned a quarter about Y, the long box lies across the row.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 5.6f}, glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)))
                  .size(),
              1u);
    // The rounded end reaches z = 11.2, which takes in the boxes at 5 and 10 but not the one at
    // 15.
    EXPECT_EQ(Physics::OverlapCapsule({0, 0, 4}, {0, 0, 11}, 0.2f).size(), 2u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 5.4f}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5.4f}, 0.1f, 1 << 8));
    EXPECT_TRUE(Physics::CheckBox({0, 0, 5}, {0.1f, 0.1f, 0.1f}));
    EXPECT_TRUE(Physics::CheckCapsule({0, -3, 5}, {0, 3, 5}, 0.1f));
    // The same upright capsule, moved to x = 3, is well clear of the box side at 0.5.
    EXPECT_FALSE(Physics::CheckCapsule({3, -3, 5}, {3, 3, 5}, 0.1f));
}

TEST(PhysicsQuery, SizeAndCentreChangesTakeEffectAndBoundsFollow) {
    World world;
    GameObject& g = Box("box", {0, 0, 5}, {1, 1, 1});
    auto& box = *g.GetComponent<BoxCollider>();
    EXPECT_NEAR(box.GetBounds().extents.z, 0.5f, 1e-4f);
    // A length of 3 puts the near face at 5 - 1.5 = 3.5. The next query must see this without a
    // step or a sync.
    box.SetSize({1, 1, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    // The centre is an offset from the transform: the box now spans z = 2.5 to 5.5 around 4.
    box.SetCenter({0, 0, -1});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(box.GetBounds().center.z, 4, 1e-4f);
    EXPECT_NEAR(box.ClosestPoint({0, 0, 0}).z, 2.5f, 1e-4f);
    // A moved object counts after the next step (or an explicit sync).
    g.GetTransform().SetPosition({0, 0, 10});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Centre 10 - 1 = 9, less the half length of 1.5.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Scale counts too: the box (3 long, centre 1 back) doubled along Z.
    g.GetTransform().SetLocalScale({1, 1, 2});
    world.Step(2);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Scaling by 2 along Z doubles both the offset, from 1 to 2, and the half length, from 1.5 to
    // 3.
    EXPECT_NEAR(hit.distance, 10 - 2 - 3, 1e-3f);
    // An inactive object leaves the queries at once, with no step in between.
    g.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST(PhysicsQuery, RaysMeetSpheresCapsulesAndTurnedBoxesOnTheirSurface) {
    World world;
    GameObject& ball = GameObject::Create("ball");
    ball.GetTransform().SetPosition({0, 0, 10});
    ball.AddComponent<SphereCollider>().SetRadius(2);
    GameObject& pill = GameObject::Create("pill");
    pill.GetTransform().SetPosition({10, 0, 10});
    auto& capsule = pill.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.5f);
    // The height includes the round ends, so the pill spans z = 8 to 12 with its straight part
    // between 8.5 and 11.5.
    capsule.SetHeight(4);
    capsule.SetDirection(2);  // lying along Z
    GameObject& crate = Box("crate", {-10, 0, 10}, {2, 2, 2});
    crate.GetTransform().SetRotation(glm::angleAxis(glm::radians(45.0f), Vector3(0, 1, 0)));
    struct Case {
        Vector3 origin, direction;
        const char* name;
        float distance;
        Vector3 normal;
    };
    // Turned by 45 degrees, the crate with half side 1 points a corner at the ray, and that corner
    // lies the square root of 2 from its centre.
    const float diagonal = std::sqrt(2.0f);
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "ball", 8, {0, 0, -1}},
        {{0, 5, 10}, {0, -1, 0}, "ball", 3, {0, 1, 0}},
        {{10, 0, 0}, {0, 0, 1}, "pill", 8, {0, 0, -1}},                // the end cap
        {{10, 5, 10.5f}, {0, -1, 0}, "pill", 4.5f, {0, 1, 0}},         // the side
        {{-10, 0, 0}, {0, 0, 1}, "crate", 10 - diagonal, {0, 0, -1}},  // the corner
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(hit.collider->Name(), c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        // The crate is hit on an edge where two faces meet, so either face's normal would be
        // reasonable and none is checked.
        if (std::string(c.name) != "crate") {
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-3f) << c.name;
        }
    }
    // Rays that start inside a shape do not hit it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {1, 0, 0}, 5));
    // Starts on the pill's axis at z = 11, inside the straight part, so no surface is reported on
    // the way out.
    EXPECT_FALSE(Physics::Raycast({10, 0, 11}, {0, 1, 0}, 5));
    EXPECT_FALSE(Physics::Raycast({-10, 0, 10}, {0, 0, 1}, 5));
    // Just past the capsule's end the ray goes by.
    EXPECT_FALSE(Physics::Raycast({10.45f, 5, 12.45f}, {0, -1, 0}, 10));
}

TEST(PhysicsQuery, MeshCollidersAreHitFromAboveAndStopBodies) {
    World world;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // The winding decides which way the surface faces: for 0, 2, 1 the edges (20, 0, 20) and (20,
    // 0, 0) have the cross product (0, 400, 0), which points up. Index 99 lies beyond the four
    // vertices.
    mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 99};  // the last triangle is broken and skipped
    GameObject& road = GameObject::Create("road");
    // The vertices are local with y = 0, so the road's surface lies at y = 1 in the world.
    road.GetTransform().SetPosition({0, 1, 0});
    road.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 5, 2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // The sphere's lowest point is at 0.9, just through the surface; the one at y = 2 stops at 1.7
    // and stays clear.
    EXPECT_TRUE(Physics::CheckSphere({0, 1.2f, 0}, 0.3f));
    EXPECT_FALSE(Physics::CheckSphere({0, 2, 0}, 0.3f));
    Rigidbody& ball = Ball("ball", {0, 3, 0});
    world.RunFor(3);
    // The ball rests its radius of 0.5 above the road at y = 1.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.5f, 0.05f);
}

}  // namespace
}  // namespace physics_test
