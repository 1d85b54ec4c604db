/*
 * Turns a ragdoll template into colliders, rigidbodies and character joints on an existing
 * skeleton. Build goes over the bones twice: the first pass finds their transforms and adds up the
 * mass shares, as a mass can't be set until that sum is known; the second adds the components. The
 * list it returns has one slot per template bone, null where none was found, and can be handed
 * straight to SetKinematic.
 */
#include "engine/physics/ragdoll_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine {

std::vector<Rigidbody*> RagdollBuilder::Build(GameObject& root, const RagdollTemplate& ragdoll) {
    std::vector<Rigidbody*> bodies(ragdoll.bones.size(), nullptr);
    std::vector<Transform*> found(ragdoll.bones.size(), nullptr);
    float shares = 0;
    for (size_t i = 0; i < ragdoll.bones.size(); ++i) {
        const RagdollBone& bone = ragdoll.bones[i];
        found[i] = bone.path.empty() ? &root.GetTransform() : root.GetTransform().Find(bone.path);
        if (found[i] == nullptr) {
            Log::Warningf("ragdoll: no bone at '{}' below {}", bone.path, root.Name());
            continue;
        }
        shares += std::max(bone.massShare, 0.0f);
    }
    // With no positive share among the bones found, this keeps the division below from being 0 /
    // 0; the masses then come out as 0 and SetMass lifts them to its minimum.
    if (shares <= 0) shares = 1;
    for (size_t i = 0; i < ragdoll.bones.size(); ++i) {
        const RagdollBone& bone = ragdoll.bones[i];
        Transform* t = found[i];
        if (t == nullptr) continue;
        GameObject& g = t->GetGameObject();
        switch (bone.shape) {
            case RagdollBone::Shape::Box: {
                auto& c = g.AddComponent<BoxCollider>();
                c.SetCenter(bone.center);
                c.SetSize(bone.size);
                break;
            }
            case RagdollBone::Shape::Sphere: {
                auto& c = g.AddComponent<SphereCollider>();
                c.SetCenter(bone.center);
                c.SetRadius(bone.radius);
                break;
            }
            case RagdollBone::Shape::Capsule: {
                auto& c = g.AddComponent<CapsuleCollider>();
                c.SetCenter(bone.center);
                c.SetRadius(bone.radius);
                c.SetHeight(bone.height);
                c.SetDirection(bone.direction);
                break;
            }
        }
        Rigidbody& body = g.AddComponent<Rigidbody>();
        // Missing bones are not in the sum, so those found carry the whole mass: a total of 70
        // with shares 1 and 3 gives 17.5 and 52.5.
        body.SetMass(ragdoll.totalMass * std::max(bone.massShare, 0.0f) / shares);
        bodies[i] = &body;

        int parent = bone.parent;
        // Climbs past missing bones. Bodies are made in list order, so a parent must come before
        // its child in the template; otherwise the bone gets a body but no joint.
        while (parent >= 0 && static_cast<size_t>(parent) < i && bodies[parent] == nullptr) {
            parent = ragdoll.bones[parent].parent;
        }
        if (parent < 0 || static_cast<size_t>(parent) >= i) continue;
        auto& joint = g.AddComponent<CharacterJoint>();
        joint.SetAxis(bone.axis);
        joint.SetSwingAxis(bone.swingAxis);
        joint.SetLowTwistLimit({bone.lowTwist, 0, 0});
        joint.SetHighTwistLimit({bone.highTwist, 0, 0});
        joint.SetSwing1Limit({bone.swing1, 0, 0});
        joint.SetSwing2Limit({bone.swing2, 0, 0});
        joint.SetConnectedBody(bodies[parent]);
    }
    return bodies;
}

void RagdollBuilder::SetKinematic(const std::vector<Rigidbody*>& bodies, bool kinematic) {
    for (Rigidbody* body : bodies) {
        if (body != nullptr) body->SetIsKinematic(kinematic);
    }
}

}  // namespace engine
