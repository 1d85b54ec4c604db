#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game::camera_controls {

// Presses and releases named virtual buttons for a widget, remembering what it holds so that
// switching the widget off never leaves a button held.
class ButtonHandler : public engine::Component {
public:
    explicit ButtonHandler(engine::GameObject& owner) : Component(owner) {}

    // Presses the named button and remembers it.
    void SetDownState(const std::string& name);
    // Releases the named button and forgets it.
    void SetUpState(const std::string& name);
    // The names pressed and not yet released, in pressing order.
    const std::vector<std::string>& HeldNames() const { return held_; }

    void OnDisable() override;

private:
    std::vector<std::string> held_;
};

}  // namespace game::camera_controls
