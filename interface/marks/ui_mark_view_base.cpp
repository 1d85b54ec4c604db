/*
 * Passes icon, colour and visibility on to the image and canvas group the view refers to; each
 * call does without them when they are not set.
 */
#include "interface/marks/ui_mark_view_base.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game::interface {

engine::Color UIMarkViewBase::IconColor() const {
    engine::Image* image = m_Image.Get();
    return image != nullptr ? image->color : engine::Color{1, 1, 1, 1};
}

void UIMarkViewBase::SetIconColor(engine::Color color) {
    if (engine::Image* image = m_Image.Get()) image->color = color;
}

void UIMarkViewBase::SetIconSprite(const std::string& sprite) {
    if (engine::Image* image = m_Image.Get()) image->SetSprite(sprite);
}

void UIMarkViewBase::Hide(bool hide) {
    if (engine::CanvasGroup* group = m_CanvasGroup.Get()) group->alpha = hide ? 0.0f : 1.0f;
}

// Without a canvas group Hide changes nothing, so the view counts as shown.
bool UIMarkViewBase::IsHidden() const {
    engine::CanvasGroup* group = m_CanvasGroup.Get();
    return group != nullptr && group->alpha <= 0;
}

engine::RectTransform* UIMarkViewBase::Rect() {
    // Looked up on first use and kept; a failed lookup is tried again on the next call.
    if (!m_Rect) m_Rect = GetGameObject().GetComponent<engine::RectTransform>();
    return m_Rect.Get();
}

}  // namespace game::interface
