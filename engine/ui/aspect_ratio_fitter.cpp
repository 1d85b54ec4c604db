/*
 * Writes the missing side of its rectangle from aspectRatio, using either the other side or the
 * parent's size; a ratio of zero or less leaves the rectangle alone, which also keeps the
 * divisions below defined.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

AspectRatioFitter::AspectRatioFitter(GameObject& owner) : LayoutSelfController(owner) {
    RectTransform::Of(owner);
}

void AspectRatioFitter::SetLayout(int) {
    if (aspectRatio <= 0) return;
    RectTransform& rect = RectTransform::Of(GetGameObject());
    const Rect r = rect.GetRect();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rect.ParentRect();
            if (parent == nullptr) return;
            const Rect p = parent->GetRect();
            Vector2 size(p.width, p.height);
            // For a 200 by 100 parent and a ratio of 1, the height allows a width of only 100, so
            // tooWide is true: fitting gives 100 by 100, enveloping gives 200 by 200.
            const bool tooWide = p.height * aspectRatio < p.width;
            // Fit shrinks the long side; envelope grows the short one.
            if ((aspectMode == AspectMode::FitInParent) == tooWide) {
                size.x = p.height * aspectRatio;
            } else {
                size.y = p.width / aspectRatio;
            }
            // With the anchors on the parent's corners, sizeDelta is the difference from the
            // parent's size: (-100, 0) or (0, 100) in that example.
            rect.SetAnchors(Vector2(0, 0), Vector2(1, 1));
            rect.SetAnchoredPosition(Vector2(0, 0));
            rect.SetSizeDelta(size - Vector2(p.width, p.height));
            return;
        }
    }
}

bool AspectRatioFitter::ValuesChanged() {
    return seen_.Changed(aspectMode, aspectRatio);
}

}  // namespace engine
