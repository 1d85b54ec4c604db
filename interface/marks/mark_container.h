#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "interface/marks/mark_list_base.h"
#include "interface/marks/ui_mark_view_base.h"

namespace game::interface {

// A screen mark and what it points at.
class MarkContainer {
public:
    MarkContainer() = default;
    // Gives the view the kind's icon, colour and scale, and takes its hide distance and offset.
    MarkContainer(UIMarkViewBase* view, engine::Transform* target, const MarkDetails& details);

    // Clears the target and destroys the view.
    void FreeResources();

    engine::Ref<UIMarkViewBase> mark;
    engine::Ref<engine::Transform> target;
    float MinDistanceView = 3;
    engine::Vector3 offset{0, 0, 0};
};

}  // namespace game::interface
