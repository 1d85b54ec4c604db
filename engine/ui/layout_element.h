#pragma once

#include "engine/core/component.h"

namespace engine {

// Sizes a layout group's child asks for; a negative value leaves that size to the child's
// content. ignoreLayout takes the child out of its group.
class LayoutElement final : public Component {
public:
    explicit LayoutElement(GameObject& owner) : Component(owner) {}

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

}  // namespace engine
