#include "player/progress/on_level_up_effect_enabler.h"

#include "engine/core/game_object.h"

namespace game::player {

void OnLevelUpEffectEnabler::Awake() {
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(false);
}

void OnLevelUpEffectEnabler::Activate() {
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(true);
}

}  // namespace game::player
