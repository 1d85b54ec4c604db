/*
 * Runs the surface check on each physics step, then passes the results on to the drowning check
 * and the underwater effect. Player, interactions manager and effect are each optional.
 */
#include "player/movement/player_surface_sensor.h"

#include "core/audio/underwater_effect.h"
#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::player {

void PlayerSurfaceSensor::Awake() {
    SurfaceSensor::Awake();
    underwaterEffect.Reset(core::UnderwaterEffect::Instance());
}

void PlayerSurfaceSensor::FixedUpdate() {
    CheckSurface();
    if (player::Player* body = player.Get()) {
        PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
        if (interactions != nullptr && interactions->inVehicle) body->CheckDrowning();
    }
    if (core::UnderwaterEffect* effect = underwaterEffect.Get()) {
        // Out of contact with water, the effect keeps the last depth it was given.
        if (AboveWater() || InWater()) effect->SetDepth(waterHeight);
    }
}

}  // namespace game::player
