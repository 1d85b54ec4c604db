#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_input.h"

namespace engine {

// A component that sizes its own rectangle during a layout pass (fitters). Its values are
// watched while it is enabled (see LayoutInput).
class LayoutSelfController : public Component, public LayoutInput {
public:
    explicit LayoutSelfController(GameObject& owner);
    ~LayoutSelfController() override;
    // Sets the rectangle's size on the axis (0 horizontal, 1 vertical).
    virtual void SetLayout(int axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
