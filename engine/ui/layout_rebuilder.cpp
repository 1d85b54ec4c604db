#include "engine/ui/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_self_controller.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
template <typename F>
void ForEachChildRect(RectTransform& rect, F&& f) {
    Transform& t = rect.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GetGameObject();
        if (!child.ActiveInHierarchy() || child.IsDestroying()) continue;
        if (RectTransform* r = child.GetComponent<RectTransform>()) f(*r);
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.GetGameObject().ActiveInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Apply(root, axis);
    }
}

void LayoutRebuilder::Calculate(RectTransform& rect, int axis) {
    ForEachChildRect(rect, [&](RectTransform& child) { Calculate(child, axis); });
    for (LayoutGroup* group : rect.GetGameObject().GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->CalculateLayoutInput(axis);
    }
}

void LayoutRebuilder::Apply(RectTransform& rect, int axis) {
    GameObject& g = rect.GetGameObject();
    for (LayoutSelfController* self : g.GetComponents<LayoutSelfController>()) {
        if (self->Enabled()) self->SetLayout(axis);
    }
    for (LayoutGroup* group : g.GetComponents<LayoutGroup>()) {
        if (group->Enabled()) group->SetLayout(axis);
    }
    ForEachChildRect(rect, [&](RectTransform& child) { Apply(child, axis); });
}

}  // namespace engine
