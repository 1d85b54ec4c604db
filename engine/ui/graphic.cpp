/*
 * Ties a visible element to its rectangle and marks the surrounding layout when the element starts
 * or stops counting in it.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::Graphic(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
}

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    // Looked up on each call and not cached, so a reparented graphic finds its new canvas.
    return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

void Graphic::OnEnable() {
    MarkLayout();
}

void Graphic::OnDisable() {
    MarkLayout();
}

void Graphic::MarkLayout() {
    // With no event system in the world there is nothing to mark.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace engine
