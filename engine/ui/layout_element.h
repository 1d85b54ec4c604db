#pragma once

#include "engine/core/component.h"
#include "engine/ui/layout_input.h"

namespace engine {

// Sizes a layout group's child asks for; a negative value leaves that size to the child's
// content. ignoreLayout takes the child out of its group. Its values are watched while it is
// enabled (see LayoutInput).
class LayoutElement final : public Component, public LayoutInput {
public:
    explicit LayoutElement(GameObject& owner) : Component(owner) {}

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    bool ValuesChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LastValues<bool, float, float, float, float, float, float> seen_;
};

}  // namespace engine
