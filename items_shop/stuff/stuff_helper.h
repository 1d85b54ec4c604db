#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item_skin.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game::items_shop {

// The mesh renderers of a rig's body slots.
struct SlotRenderer {
    engine::Ref<engine::SkinnedMeshRenderer> HeadRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> FaceRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> BodyRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ArmsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ForearmsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> HandsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ThighsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ShinsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> FootsRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ExternalBodyRenderer;
    engine::Ref<engine::SkinnedMeshRenderer> ExternalFootsRenderer;

    // The renderer of Head to ExternalFoots; null for any other slot (ExternalForearms has none).
    engine::SkinnedMeshRenderer* GetRenderer(SkinSlot slot) const;
};

// Where equipment sits on one character rig: the accessories' attachment points, the body
// slots' renderers and the arm and chest bones.
struct StuffAnchors {
    engine::Ref<engine::Transform> HatPlaceholder;
    engine::Ref<engine::Transform> GlassPlaceholder;
    engine::Ref<engine::Transform> MaskPlaceholder;
    engine::Ref<engine::Transform> LeftBraceletPlaceholder;
    engine::Ref<engine::Transform> RightBraceletPlaceholder;
    engine::Ref<engine::Transform> LeftHucklePlaceholder;
    engine::Ref<engine::Transform> RightHucklePlaceholder;
    engine::Ref<engine::Transform> LeftPalmPlaceholder;
    engine::Ref<engine::Transform> RightPalmPlaceholder;
    engine::Ref<engine::Transform> LeftToePlaceholder;
    engine::Ref<engine::Transform> RightToePlaceholder;
    SlotRenderer SlotRenderers;
    engine::Ref<engine::Transform> LeftUpperArm;
    engine::Ref<engine::Transform> LeftForeArm;
    engine::Ref<engine::Transform> RightUpperArm;
    engine::Ref<engine::Transform> RightForeArm;
    engine::Ref<engine::Transform> Spine;
    engine::Ref<engine::Transform> Chest;

    // The attachment point of Hat to RightToe; null for any other slot.
    engine::Transform* GetPlaceholder(SkinSlot slot) const;
};

// The equipment rig of a body or a ragdoll, with the clothes it wears where nothing covers
// their slots.
class StuffHelper : public engine::Behaviour, public StuffAnchors {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<GameItemClothes>> DefaultClotheses;
};

}  // namespace game::items_shop
