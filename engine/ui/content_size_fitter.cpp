/*
 * Replaces the rectangle's size on one axis per SetLayout() call with its content's minimum or
 * preferred size, leaving an unconstrained axis alone.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ContentSizeFitter::ContentSizeFitter(GameObject& owner) : LayoutSelfController(owner) {
    RectTransform::Of(owner);
}

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    // The cast relies on Axis numbering horizontal 0 and vertical 1, as the axis argument does.
    rect.SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

bool ContentSizeFitter::ValuesChanged() {
    return seen_.Changed(horizontalFit, verticalFit);
}

}  // namespace engine
