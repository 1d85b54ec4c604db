#include "player/interactions/player_interactions_manager.h"

#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::player {

PlayerInteractionsManager::PlayerInteractionsManager(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerInteractionsManager::Awake() {
    engine::Instance<PlayerInteractionsManager>::Claim(*this);
}

player::Player* PlayerInteractionsManager::Player() const {
    PlayerManager* players = PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

void PlayerInteractionsManager::Setup() {
    PlayerManager* players = PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (body == nullptr || !body->IsTransformer) return;
    if (engine::GameObject* button = GetInVehicleButton.Get()) button->SetActive(false);
    if (engine::GameObject* button = GetOutVehicleButton.Get()) button->SetActive(false);
}

void PlayerInteractionsManager::NewNearestVehicle(vehicles::DrivableVehicle* vehicle) {
    if (vehicle == nullptr) return;
    for (const auto& known : nearestVehicles) {
        if (known.Get() == vehicle) return;
    }
    nearestVehicles.emplace_back(vehicle);
}

void PlayerInteractionsManager::AddObstacle(vehicles::DrivableVehicle* vehicle) {
    if (vehicle != nullptr && vehicle->AddObstacle()) obstacles.emplace_back(vehicle);
}

}  // namespace game::player
