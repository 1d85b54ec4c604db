/*
 * Ties a self-sizing component to the event system: it is counted for its whole lifetime, but
 * watched for value changes only while enabled. Enabling and disabling both request a new layout.
 */
#include "engine/ui/layout_self_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

LayoutSelfController::LayoutSelfController(GameObject& owner) : Component(owner) {
    GetWorld().Module<EventSystem>().CountLayoutComponent(1);
}

LayoutSelfController::~LayoutSelfController() {
    // Looks the event system up without requiring it, as it may already be gone here.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->CountLayoutComponent(-1);
}

void LayoutSelfController::OnEnable() {
    EventSystem& events = GetWorld().Module<EventSystem>();
    events.WatchLayoutInput(*this, *this);
    // Of adds a rect transform when the object has none, so there is a rectangle to mark.
    events.MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}

void LayoutSelfController::OnDisable() {
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) {
        events->UnwatchLayoutInput(*this);
        events->MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
    }
}

}  // namespace engine
