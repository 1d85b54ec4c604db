/*
 * Checks the transform hierarchy and the component lookups that depend on it. Each test makes a
 * World first, because GameObject::Create takes no world argument and needs one to be in place.
 * The hierarchy tests set a pose or link on one object and read the result through another, so
 * they cover how parent and child combine and not only stored values.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, HierarchyComposesPoseAndReparentKeepsWorldOrLocal) {
    World world;
    Transform& parent = GameObject::Create("parent").GetTransform();
    Transform& child = GameObject::Create("child").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    // Local (0, 0, 1) is doubled to (0, 0, 2), turned 90 degrees about Y into (2, 0, 0), then
    // moved by the parent's 10, which gives x = 12.
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.Position(), {12, 0, 0});  // forward of a parent turned right is +X, scaled by 2
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
    // Keeping the world pose folds the parent's scale of 2 into the child's own local scale.
    // Attaching again with true has to undo this and give back local (0, 0, 1).
    child.SetParent(nullptr, true);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    child.SetParent(&parent, true);
    ExpectNear(child.LocalPosition(), {0, 0, 1});
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {2, 0, 0});  // moving the parent moves the cached child
}

TEST(Transform, FindByPathRootAndDescendants) {
    World world;
    GameObject& model = GameObject::Create("model");
    GameObject& rig = GameObject::Create("metarig");
    GameObject& hips = GameObject::Create("hips");
    rig.GetTransform().SetParent(&model.GetTransform());
    hips.GetTransform().SetParent(&rig.GetTransform());
    EXPECT_EQ(model.GetTransform().Find("metarig/hips"), &hips.GetTransform());
    EXPECT_EQ(model.GetTransform().Find("metarig/feet"), nullptr);
    EXPECT_EQ(&hips.GetTransform().Root(), &model.GetTransform());
    EXPECT_TRUE(hips.GetTransform().IsChildOf(model.GetTransform()));
    EXPECT_FALSE(model.GetTransform().IsChildOf(hips.GetTransform()));
    EXPECT_EQ(GameObject::Find("model/metarig/hips"), &hips);
    EXPECT_EQ(GameObject::Find("/metarig/hips"), nullptr);  // metarig is not a root
    model.GetTransform().SetParent(&hips.GetTransform());   // refused: a cycle
    EXPECT_EQ(model.GetTransform().Parent(), nullptr);
}

TEST(Transform, LookAtFacesTheTarget) {
    World world;
    Transform& t = GameObject::Create().GetTransform();
    t.SetPosition({1, 0, 1});
    t.LookAt(glm::vec3(1, 0, 5));
    ExpectNear(t.Forward(), {0, 0, 1});
    t.LookAt(glm::vec3(5, 0, 1));
    ExpectNear(t.Forward(), {1, 0, 0});
    EXPECT_NEAR(t.EulerAngles().y, 90, 1e-3);
}

struct Marker : Component {
    using Component::Component;
};

TEST(Components, LookupsInChildrenAndParentsFollowHierarchyAndActivity) {
    World world;
    GameObject& root = GameObject::Create("root");
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.GetTransform().SetParent(&root.GetTransform());
    b.GetTransform().SetParent(&root.GetTransform());
    Marker& ma = a.AddComponent<Marker>();
    Marker& mb = b.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &ma);
    // While both were active the first sibling's marker won. With a inactive the plain lookup
    // passes on to b, and the calls given true still count both.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &mb);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(b.GetComponentInParent<Marker>(), &mb);
    EXPECT_EQ(FindObjectOfType<Marker>(), &mb);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
    Ref<Marker> ref(ma);
    DestroyImmediate(&a);
    EXPECT_FALSE(ref);
    // Three objects, three transforms and two markers made eight handles. Destroying a takes its
    // object, transform and marker, so five stay.
    EXPECT_EQ(world.LiveHandleCount(), 5u);  // root, b and their transforms, b's marker
}

}  // namespace
}  // namespace engine
