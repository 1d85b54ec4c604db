#include "combat/heroes/super_kick.h"

#include "engine/core/game_object.h"

namespace game::combat {

void SuperKick::Reset() {
    isAbleToKick = false;
    isInKickState = false;
    if (engine::GameObject* button = KickButton.Get()) button->SetActive(false);
}

}  // namespace game::combat
