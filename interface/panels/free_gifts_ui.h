#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace game::interface {

// The free-gift offer panel the HUD opens on its timer. (So far its opening and closing with
// the HUD's pause; the three gift cells come with the panel's own work.)
class FreeGiftsUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows the panel and pauses play.
    void Show();
    // Hides the panel and resumes play.
    void Hide();

    // How often the panel has opened since the scene started.
    int32_t showTime = 0;
};

}  // namespace game::interface
