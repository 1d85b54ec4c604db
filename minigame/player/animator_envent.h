#pragma once

#include "engine/core/behaviour.h"

namespace game::minigame {

// Receives the reload clip's end event on the hands and ends the gun's reload.
class Animator_Envent : public engine::Behaviour {
public:
    explicit Animator_Envent(engine::GameObject& owner);

    void LastReload();
};

}  // namespace game::minigame
