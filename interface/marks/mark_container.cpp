/*
 * Dresses a mark's view from one row of the mark list, and later drops its target and destroys the
 * view's whole game object.
 */
#include "interface/marks/mark_container.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::interface {

MarkContainer::MarkContainer(UIMarkViewBase* view, engine::Transform* target, const MarkDetails& details)
    : mark(view), target(target) {
    if (view != nullptr) {
        view->SetIconSprite(details.icon);
        view->SetIconColor(details.color);
        view->GetTransform().SetLocalScale(details.scale);
    }
    // Taken even without a view; the row's offset has no depth, so z is 0.
    MinDistanceView = details.hideDistance;
    offset = {details.offset.x, details.offset.y, 0};
}

void MarkContainer::FreeResources() {
    target = nullptr;
    if (UIMarkViewBase* view = mark.Get()) engine::Destroy(&view->GetGameObject());
}

}  // namespace game::interface
