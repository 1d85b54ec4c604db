/*
 * Keeps the level-up effect object hidden from Awake until Activate turns it on; with no effect
 * object set, both do nothing.
 */
#include "player/progress/on_level_up_effect_enabler.h"

#include "engine/core/game_object.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::player {

void OnLevelUpEffectEnabler::Awake() {
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(false);
}

void OnLevelUpEffectEnabler::Activate() {
    // No celebration over a car seat.
    if (const PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
        interactions != nullptr && interactions->inVehicle) {
        // The request is dropped, not postponed, so leaving the vehicle later shows nothing.
        return;
    }
    if (engine::GameObject* effect = Effect.Get()) effect->SetActive(true);
}

}  // namespace game::player
