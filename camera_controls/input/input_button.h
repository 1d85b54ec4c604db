#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game::camera_controls {

// Clicks the UI button on its object when the named virtual button goes down.
class InputButton : public engine::Behaviour {
public:
    explicit InputButton(engine::GameObject& owner) : Behaviour(owner) {}

    std::string InputButtonName;

protected:
    void Update() override;

private:
    engine::Ref<engine::Button> button;
};

}  // namespace game::camera_controls
