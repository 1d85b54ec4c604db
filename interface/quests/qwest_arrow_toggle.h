#pragma once

#include "engine/core/component.h"

namespace game::interface {

// The setting that shows or hides the marked quest's screen mark; bound to a toggle.
class QwestArrowToggle : public engine::Component {
public:
    using Component::Component;

    // Stores the choice and refreshes the screen mark.
    void Toggle(bool isChecked);
};

}  // namespace game::interface
