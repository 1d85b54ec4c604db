/*
 * Stores a sprite's name, natural size and fill, marking the layout only when the size changes,
 * since the name does not affect measuring.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(std::string name, Vector2 size) {
    sprite_ = std::move(name);
    if (size == spriteSize_) return;
    spriteSize_ = size;
    MarkLayout();
}

void Image::SetNativeSize() {
    RectTransform& rect = GetRectTransform();
    // With both anchors at one point, the size delta is the rectangle's whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(spriteSize_);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
