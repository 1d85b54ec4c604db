/*
 * Creates the human bone tree and describes it for two uses, the ragdoll and the animator. All
 * three functions address the same tree by name, but each spells the paths out itself, so a
 * renamed or moved bone has to be changed in all of them. The tree has to be built under a
 * transform before MapHumanBones is called with that transform.
 */
#include "content/prefabs/humanoid_skeleton.h"

#include "content/prefabs/prefab_parts.h"

#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace content {

namespace {

engine::Transform& Bone(engine::Transform& parent, const std::string& name, engine::Vector3 local) {
    return Child(parent, name, local).GetTransform();
}

}  // namespace

// Each offset is relative to the parent bone. The head ends up at 1 + 0.15 + 0.2 + 0.2 + 0.1 =
// 1.65, the feet at 1 - 0.05 - 0.45 - 0.45 = 0.05 and the toes at 0, level with the model's
// origin.
void BuildHumanSkeleton(engine::Transform& model) {
    engine::Transform& metarig = Bone(model, "metarig", {0, 0, 0});
    engine::Transform& hips = Bone(metarig, "hips", {0, 1.0f, 0});
    engine::Transform& spine = Bone(hips, "spine", {0, 0.15f, 0});
    engine::Transform& chest = Bone(spine, "chest", {0, 0.2f, 0});
    engine::Transform& neck = Bone(chest, "neck", {0, 0.2f, 0});
    Bone(neck, "head", {0, 0.1f, 0});
    for (int side = 0; side < 2; ++side) {
        // Mirrors one set of offsets: ".L" bones go to negative x and ".R" bones to positive x.
        // The arms stretch straight out sideways.
        const float x = side == 0 ? -1.0f : 1.0f;
        const std::string s = side == 0 ? ".L" : ".R";
        engine::Transform& upper = Bone(chest, "upper_arm" + s, {0.2f * x, 0.15f, 0});
        engine::Transform& fore = Bone(upper, "forearm" + s, {0.28f * x, 0, 0});
        Bone(fore, "hand" + s, {0.25f * x, 0, 0});
        engine::Transform& thigh = Bone(hips, "thigh" + s, {0.1f * x, -0.05f, 0});
        engine::Transform& shin = Bone(thigh, "shin" + s, {0, -0.45f, 0});
        engine::Transform& foot = Bone(shin, "foot" + s, {0, -0.45f, 0});
        Bone(foot, "toe" + s, {0, -0.05f, 0.12f});
    }
}

engine::RagdollTemplate HumanRagdollBones(float totalMass) {
    using Shape = engine::RagdollBone::Shape;
    engine::RagdollTemplate t;
    t.totalMass = totalMass;
    // Returns the index of the new bone, which later calls pass as their parent, so a parent has
    // to be added before its children. The hips, with -1, have none.
    auto add = [&](std::string path, int parent, Shape shape, engine::Vector3 center, float radius, float height,
                   int direction, float share) {
        engine::RagdollBone b;
        b.path = std::move(path);
        b.parent = parent;
        b.shape = shape;
        b.center = center;
        b.radius = radius;
        b.height = height;
        b.direction = direction;
        b.size = {0.3f, 0.2f, 0.2f};
        b.massShare = share;
        t.bones.push_back(b);
        return static_cast<int>(t.bones.size()) - 1;
    };
    const std::string hips = "metarig/hips";
    const std::string chest = hips + "/spine/chest";
    const int h = add(hips, -1, Shape::Box, {0, 0, 0}, 0.15f, 0.3f, 1, 0.25f);
    // The chest hangs directly on the hips here, because the spine gets no ragdoll bone; neck,
    // hands, feet and toes get none either.
    const int c = add(chest, h, Shape::Capsule, {0, 0.1f, 0}, 0.15f, 0.45f, 1, 0.25f);
    add(chest + "/neck/head", c, Shape::Sphere, {0, 0.08f, 0}, 0.11f, 0, 1, 0.08f);
    for (const char* s : {".L", ".R"}) {
        const float x = std::string(s) == ".L" ? -1.0f : 1.0f;
        // Arm capsules lie along x (direction 0) and leg capsules along y (1), as the bones do.
        // The centre at 0.14 is half of the 0.28 to the forearm.
        const int upper = add(chest + "/upper_arm" + s, c, Shape::Capsule, {0.14f * x, 0, 0}, 0.05f, 0.3f, 0, 0.04f);
        add(chest + "/upper_arm" + s + "/forearm" + s, upper, Shape::Capsule, {0.12f * x, 0, 0}, 0.045f, 0.28f, 0,
            0.03f);
        const int thigh = add(hips + "/thigh" + s, h, Shape::Capsule, {0, -0.22f, 0}, 0.07f, 0.45f, 1, 0.08f);
        add(hips + "/thigh" + s + "/shin" + s, thigh, Shape::Capsule, {0, -0.22f, 0}, 0.05f, 0.45f, 1, 0.05f);
    }
    return t;
}

// Looks each bone up from the given root and passes on the result unchecked.
void MapHumanBones(engine::Animator& animator, engine::Transform& root) {
    animator.SetBone(engine::HumanBodyBones::Hips, root.Find("metarig/hips"));
    animator.SetBone(engine::HumanBodyBones::Head, root.Find("metarig/hips/spine/chest/neck/head"));
    animator.SetBone(engine::HumanBodyBones::LeftFoot, root.Find("metarig/hips/thigh.L/shin.L/foot.L"));
    animator.SetBone(engine::HumanBodyBones::RightFoot, root.Find("metarig/hips/thigh.R/shin.R/foot.R"));
    animator.SetBone(engine::HumanBodyBones::LeftToes, root.Find("metarig/hips/thigh.L/shin.L/foot.L/toe.L"));
    animator.SetBone(engine::HumanBodyBones::RightToes, root.Find("metarig/hips/thigh.R/shin.R/foot.R/toe.R"));
}

}  // namespace content
