/*
 * Tracks whether a pointer is pressing or over a widget, and decides whether the widget may react.
 * Derived widgets ask IsInteractable before acting on input.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Selectable::Selectable(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget locked during a press does not stay
    // pressed.
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

// Forgets the pointer, so a widget disabled under a finger does not come back pressed or hovered.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
}

}  // namespace engine
