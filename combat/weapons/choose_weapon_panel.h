#pragma once

#include "engine/core/behaviour.h"

namespace game::combat {

// The weapon choice panel: it pauses the game and shows every slot of the player's weapons.
class ChooseWeaponPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows the panel and pauses play; nothing in a vehicle or while knocked down. From the
    // fifth opening in the scene on, an interstitial is asked for at "choose_weapon".
    void OpenPanel();
    // Hides the panel and resumes play.
    void ClosePanel();

    // How often the panel has been opened in this scene.
    int counter = 0;
};

}  // namespace game::combat
