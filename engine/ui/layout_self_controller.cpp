#include "engine/ui/layout_self_controller.h"

#include "engine/core/world.h"
#include "engine/ui/event_system.h"

namespace engine {

LayoutSelfController::LayoutSelfController(GameObject& owner) : Component(owner) {
    GetWorld().Module<EventSystem>().CountLayoutComponent(1);
}

LayoutSelfController::~LayoutSelfController() {
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->CountLayoutComponent(-1);
}

}  // namespace engine
