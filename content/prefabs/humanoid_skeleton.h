#pragma once

#include "engine/physics/ragdoll_builder.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace content {

// A human skeleton of 1.8 m facing +Z under "metarig" below the model: hips, spine, chest,
// neck, head, arms (upper_arm, forearm, hand) and legs (thigh, shin, foot, toe) with ".L" and
// ".R"; the names every body, seated driver and ragdoll pose is matched by.
void BuildHumanSkeleton(engine::Transform& model);
// The bodies and joints of a ragdoll on that skeleton, of the given total mass.
engine::RagdollTemplate HumanRagdollBones(float totalMass);
// The bones the get-up blend looks up through the ragdoll's animator.
void MapHumanBones(engine::Animator& animator, engine::Transform& root);

}  // namespace content
