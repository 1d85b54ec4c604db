#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game::core {

// Maps the device's back key onto the most recently enabled back button, so closing a popup
// hands the key to the one below.
class BackButton : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The button on this object, found on first use.
    engine::Button* GetButton();
    // The enabled back buttons, in the order they were enabled.
    static std::vector<engine::Button*> Buttons();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Button> _button;
};

}  // namespace game::core
