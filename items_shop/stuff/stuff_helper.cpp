/*
 * Maps a skin slot to the part of a character rig that shows it: a mesh renderer for body slots,
 * an attachment transform for accessory slots. The two switches have no slot in common, so a slot
 * that one of them knows gives null in the other. Both only read the rig's references.
 */
#include "items_shop/stuff/stuff_helper.h"

#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"

namespace game::items_shop {

engine::SkinnedMeshRenderer* SlotRenderer::GetRenderer(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head:
            return HeadRenderer.Get();
        case SkinSlot::Face:
            return FaceRenderer.Get();
        case SkinSlot::Body:
            return BodyRenderer.Get();
        case SkinSlot::Arms:
            return ArmsRenderer.Get();
        case SkinSlot::Forearms:
            return ForearmsRenderer.Get();
        case SkinSlot::Hands:
            return HandsRenderer.Get();
        case SkinSlot::Thighs:
            return ThighsRenderer.Get();
        case SkinSlot::Shins:
            return ShinsRenderer.Get();
        case SkinSlot::Foots:
            return FootsRenderer.Get();
        case SkinSlot::ExternalBody:
            return ExternalBodyRenderer.Get();
        case SkinSlot::ExternalFoots:
            return ExternalFootsRenderer.Get();
        default:
            // Accessory slots end up here too, which lets HideFurther pass in whatever slots a
            // skin occupies and skip those without a renderer.
            return nullptr;
    }
}

engine::Transform* StuffAnchors::GetPlaceholder(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Hat:
            return HatPlaceholder.Get();
        case SkinSlot::Glass:
            return GlassPlaceholder.Get();
        case SkinSlot::Mask:
            return MaskPlaceholder.Get();
        case SkinSlot::LeftBracelet:
            return LeftBraceletPlaceholder.Get();
        case SkinSlot::RightBracelet:
            return RightBraceletPlaceholder.Get();
        case SkinSlot::LeftHuckle:
            return LeftHucklePlaceholder.Get();
        case SkinSlot::RightHuckle:
            return RightHucklePlaceholder.Get();
        case SkinSlot::LeftPalm:
            return LeftPalmPlaceholder.Get();
        case SkinSlot::RightPalm:
            return RightPalmPlaceholder.Get();
        case SkinSlot::LeftToe:
            return LeftToePlaceholder.Get();
        case SkinSlot::RightToe:
            return RightToePlaceholder.Get();
        default:
            // UpdateAllAccesories tests for null and leaves such a slot alone, so a new accessory
            // slot needs a case here as well as an entry in kAccessorySlots before it is drawn.
            return nullptr;
    }
}

}  // namespace game::items_shop
