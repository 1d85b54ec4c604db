/*
 * Offers the two handles by which a clone is driven from outside: the material to fade, and the
 * change of animation to the aiming pose.
 */
#include "combat/skills/weaver_clone.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace game::combat {

std::shared_ptr<engine::Material> WeaverClone::GetMaterial() {
    engine::SkinnedMeshRenderer* renderer = skinMesh.Get();
    // Null without a renderer, so callers test the result.
    return renderer != nullptr ? renderer->GetMaterial() : nullptr;
}

void WeaverClone::UseAim() {
    if (auto* animator = GetGameObject().GetComponentInChildren<engine::Animator>(true))
        animator->CrossFadeInFixedTime("_skill2_Weaver", 0.1f);
}

}  // namespace game::combat
