#pragma once

namespace engine {
class Transform;
}
namespace game::items_shop {
struct StuffAnchors;
}

namespace content {

// The equipment rig of a model with the human skeleton (content/prefabs/humanoid_skeleton.h): the accessories'
// attachment points on its bones and one skinned renderer per body slot under meshes (drawn bare until clothes go on).
// The hero models and the player's ragdoll share it, so clothes fit both.
void BuildStuffRig(engine::Transform& skeleton, engine::Transform& meshes, game::items_shop::StuffAnchors& anchors);

}  // namespace content
