/*
 * Has the event system watch the element's plain size fields while it is enabled, and marks the
 * layout when its requests begin or cease to count.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool LayoutElement::ValuesChanged() {
    return seen_.Changed(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth,
                         flexibleHeight);
}

void LayoutElement::OnEnable() {
    EventSystem& events = GetWorld().Module<EventSystem>();
    // Passed twice, once as the owning component and once as the layout input.
    events.WatchLayoutInput(*this, *this);
    events.MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}

void LayoutElement::OnDisable() {
    // Without an event system there is nothing to unregister from.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) {
        events->UnwatchLayoutInput(*this);
        events->MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
    }
}

}  // namespace engine
