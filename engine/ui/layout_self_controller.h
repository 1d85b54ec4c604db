#pragma once

#include "engine/core/component.h"

namespace engine {

// A component that sizes its own rectangle during a layout pass (fitters).
class LayoutSelfController : public Component {
public:
    explicit LayoutSelfController(GameObject& owner);
    ~LayoutSelfController() override;
    // Sets the rectangle's size on the axis (0 horizontal, 1 vertical).
    virtual void SetLayout(int axis) = 0;
};

}  // namespace engine
