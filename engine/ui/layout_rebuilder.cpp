/*
 * Runs one complete layout pass over a branch, without waiting for the event system. For each
 * axis, Calculate walks up from the leaves so that a group can read sizes its children have
 * already worked out, and Apply walks down so that children are laid out inside rectangles already
 * set. Both walks visit only active children with a rect transform, and only enabled components.
 */
#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_self_controller.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// A child without a rect transform is skipped together with everything below it, since the
// recursion goes through this function. The child count is read again at each step because f may
// run component code.
template <typename F>
void ForEachChildRect(RectTransform& rect, F&& f) {
    Transform& t = rect.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GetGameObject();
        if (!child.ActiveInHierarchy() || child.IsDestroying()) continue;
        if (RectTransform* r = child.GetComponent<RectTransform>()) f(*r);
    }
}

// Each enabled component of the type on the object, in their order.
template <typename T, typename F>
void ForEachEnabled(GameObject& g, F&& f) {
    const auto& components = g.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.IsDestroying()) continue;
        if (T* t = c.As<T>(); t != nullptr && t->Enabled()) f(*t);
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) return;
    // The pass's own writes are no changes to lay out again.
    struct LayingOut {
        // A counter rather than a flag, so a pass started inside another does not end the outer
        // one's scope. The world may have no event system, hence the null checks.
        explicit LayingOut(EventSystem* events) : events(events) {
            if (events != nullptr) ++events->layingOut_;
        }
        ~LayingOut() {
            if (events != nullptr) --events->layingOut_;
        }
        LayingOut(const LayingOut&) = delete;
        LayingOut& operator=(const LayingOut&) = delete;
        EventSystem* events;
    } scope(root.GetWorld().FindModule<EventSystem>());
    // The horizontal axis is applied before the vertical one is calculated, so heights that depend
    // on widths see the new widths.
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
}

void LayoutRebuilder::Calculate(RectTransform& rect, int axis) {
    ForEachChildRect(rect, [&](RectTransform& child) { Calculate(child, axis); });
    ForEachEnabled<LayoutGroup>(rect.GetGameObject(), [&](LayoutGroup& group) { group.CalculateLayoutInput(axis); });
}

void LayoutRebuilder::Apply(RectTransform& rect, int axis) {
    GameObject& g = rect.GetGameObject();
    // Self controllers go before groups, so a group on the same object places its children in the
    // size just set.
    ForEachEnabled<LayoutSelfController>(g, [&](LayoutSelfController& self) { self.SetLayout(axis); });
    ForEachEnabled<LayoutGroup>(g, [&](LayoutGroup& group) { group.SetLayout(axis); });
    ForEachChildRect(rect, [&](RectTransform& child) { Apply(child, axis); });
}

}  // namespace engine
