#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips its branch to its rectangle: pointers outside it do not reach its children (a scroll
// view's viewport).
class RectMask final : public Component {
public:
    explicit RectMask(GameObject& owner);
};

}  // namespace engine
