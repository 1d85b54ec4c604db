/*
 * Pays out the help a rewarded ad has bought: each HelpAccepted looks up the managers it needs,
 * works out an amount and passes it on. The ads manager calls it on the ad's reward, just before
 * its caller hears yes. A null lookup ends the payout quietly, so that yes does not prove that
 * anything was given.
 */
#include "interface/helpful_ads/helpful_ads.h"

#include <cmath>
#include <string>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "interface/log/in_game_log_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::interface {
namespace {

player::Player* DefaultPlayer() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->DefaultPlayer.Get() : nullptr;
}

void Log(MessageType type, const std::string& text) {
    if (InGameLogManager* log = InGameLogManager::InstanceOrNull()) log->RegisterNewMessage(type, text);
}

}  // namespace

void HealingAds::HelpAccepted() {
    player::Player* player = DefaultPlayer();
    if (player == nullptr) return;
    // Lifting negative health to 1 first makes the share count from there: at -20 with Max 100 and
    // HealProcent 0.25, the 25 is added to 1, not to -20. Exactly 0 is not lifted.
    if (player->Health.Current < 0) player->Health.Set(1);
    player->AddHealth(player->Health.Max * HealProcent);
    // Rounding keeps a float product just under a whole number from losing a percent; 0.25 logs as
    // "25% ".
    Log(MessageType::HealthPack, std::to_string(static_cast<int>(std::lround(HealProcent * 100))) + "% ");
}

void SecondBreathAds::HelpAccepted() {
    if (player::Player* player = DefaultPlayer())
        player->stats.stamina.Change(player->stats.stamina.Max * RecoveryProcent);
}

void RepairAds::HelpAccepted() {
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    vehicles::DrivableVehicle* vehicle = interactions != nullptr ? interactions->LastDrivableVehicle.Get() : nullptr;
    vehicles::VehicleStatus* status = vehicle != nullptr ? vehicle->GetVehicleStatus() : nullptr;
    if (status != nullptr) status->Repair(status->Health.Max * RepairProcent);
}

void MoneyAds::HelpAccepted() {
    player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    if (wallet == nullptr) return;
    if (ByGems) {
        // Gems return early, so only money is announced in the log.
        wallet->ChangeInfoValue(player::PlayerInfoType::Gems, AddedMoney, false);
        return;
    }
    wallet->ChangeInfoValue(player::PlayerInfoType::Money, AddedMoney, false);
    Log(MessageType::Money, std::to_string(AddedMoney));
}

void AmmoAds::HelpAccepted() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    combat::WeaponController* weapons = players != nullptr ? players->DefaultWeaponController.Get() : nullptr;
    combat::Weapon* weapon = weapons != nullptr ? weapons->CurrentWeapon() : nullptr;
    combat::AmmoManager* ammo = combat::AmmoManager::Instance();
    // The ammunition type comes from the weapon held when the reward arrives, not when the offer
    // was made.
    if (weapon != nullptr && ammo != nullptr) ammo->AddAmmo(weapon->AmmoType);
}

}  // namespace game::interface
