#pragma once

#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {

class GameObject;
class Rigidbody;

// One bone of a ragdoll template: where it is below the root, what it hangs from, its
// collider, its share of the mass and its joint limits (degrees).
struct RagdollBone {
    enum class Shape { Capsule, Box, Sphere };

    std::string path;  // below the root, "a/b"; empty for the root itself
    int parent = -1;   // the bone this one hangs from (-1: none)
    Shape shape = Shape::Capsule;
    Vector3 center{0, 0, 0};
    Vector3 size{0.2f, 0.2f, 0.2f};  // boxes
    float radius = 0.1f;             // capsules and spheres
    float height = 0.4f;             // capsules
    int direction = 1;               // capsule axis
    float massShare = 1;
    Vector3 axis{1, 0, 0};  // twist axis of the joint to the parent
    Vector3 swingAxis{0, 0, 1};
    float lowTwist = -20;
    float highTwist = 20;
    float swing1 = 30;
    float swing2 = 30;
};

struct RagdollTemplate {
    std::vector<RagdollBone> bones;
    float totalMass = 70;
};

// Puts bodies, colliders and character joints on the bones of a skeleton.
class RagdollBuilder {
public:
    // Returns the bodies in bone order; a bone whose path is missing is logged and gets none
    // (its children then hang from the nearest bone that exists).
    static std::vector<Rigidbody*> Build(GameObject& root, const RagdollTemplate& ragdoll);
    // Kinematic ragdolls follow their animation; others fall.
    static void SetKinematic(const std::vector<Rigidbody*>& bodies, bool kinematic);
};

}  // namespace engine
