/*
 * Logs the amount, raises the player's stamina and finishes through the base class. Without a
 * player the stamina step is skipped, but the pickup is still logged and taken.
 */
#include "items_shop/pickups/energy_pickup.h"

#include <fmt/format.h>

#include "interface/log/in_game_log_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::items_shop {

void EnergyPickup::TakePickUp() {
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::Enegry, fmt::format("{}", enegryCountInPickUp));
    }
    const player::PlayerManager* players = player::PlayerManager::Instance();
    if (player::Player* body = players != nullptr ? players->Player.Get() : nullptr) {
        body->stats.stamina.Change(enegryCountInPickUp);
    }
    // Reached at full stamina too, unlike a health pack at full health.
    PickUp::TakePickUp();
}

}  // namespace game::items_shop
