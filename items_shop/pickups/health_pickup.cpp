/*
 * Turns a pack's size into a share of maximum health, logs it as a percentage and heals the player
 * by it.
 */
#include "items_shop/pickups/health_pickup.h"

#include <cmath>
#include <string>

#include "interface/log/in_game_log_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::items_shop {

float HealthPickup::Share(HealthPackType type) {
    switch (type) {
        case HealthPackType::Small:
            return 0.2f;
        case HealthPackType::Medium:
            return 0.4f;
        case HealthPackType::Large:
            return 0.8f;
        case HealthPackType::Random:
            break;
    }
    return 0;
}

void HealthPickup::TakePickUp() {
    const player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    // Leaves before the log and the base call, so a pack that cannot help is neither reported nor
    // removed.
    if (body == nullptr || body->Health.Current >= body->Health.Max) return;
    const float share = Share(Type);
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        // Rounded, not truncated, so a float error cannot lower the percentage shown: 0.4 gives
        // 40.
        log->RegisterNewMessage(interface::MessageType::HealthPack,
                                std::to_string(static_cast<int>(std::lround(share * 100))));
    }
    // Rounded down to whole points: Medium with a maximum of 99 gives 39 from 39.6.
    body->AddHealth(std::floor(share * body->Health.Max));
    PickUp::TakePickUp();
}

}  // namespace game::items_shop
