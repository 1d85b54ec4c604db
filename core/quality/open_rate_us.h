#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace game::core {

// Opens the rating popup from a button until the player has rated.
class OpenRateUs : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Button> btnOpenRateUsPopup;
    engine::Ref<engine::GameObject> popup;

protected:
    void Awake() override;

private:
    engine::Subscription clickJoin_;
};

}  // namespace game::core
