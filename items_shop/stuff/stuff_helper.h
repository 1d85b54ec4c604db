#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine

namespace game::items_shop {

// Where clothes and accessories sit on a body: its anchor bones and slot renderers.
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
    std::vector<engine::Ref<engine::Renderer>> SlotRenderers;
    engine::Ref<engine::Transform> LeftUpperArm;
    engine::Ref<engine::Transform> LeftForeArm;
    engine::Ref<engine::Transform> RightUpperArm;
    engine::Ref<engine::Transform> RightForeArm;
    engine::Ref<engine::Transform> Spine;
    engine::Ref<engine::Transform> Chest;
};

// The clothing anchor points of a body or a ragdoll, and the clothes it wears by default.
// (The clothing items that use the anchors come with the items.)
class StuffHelper : public engine::Behaviour, public StuffAnchors {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<engine::GameObject>> DefaultClotheses;
};

}  // namespace game::items_shop
