/*
 * Pays a SimpleReward into the wallet, then reports gems and money to the in-game log.
 */
#include "missions/bosses/mission_reward.h"

#include <string>

#include "engine/core/log.h"
#include "interface/log/in_game_log_manager.h"

namespace game::missions {

void SimpleReward::Award() {
    player::PlayerInfoManager* wallet = player::PlayerInfoManager::Instance();
    if (wallet == nullptr) {
        engine::Log::Error("PlayerInfoManager.Instance - not init, can't gain Reward.");
        // Without a wallet nothing is paid, so nothing is logged either.
        return;
    }
    wallet->ChangeInfoValue(rewardType, amount, useVipMultiply);
    interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull();
    if (log == nullptr) return;
    if (rewardType == player::PlayerInfoType::Gems) {
        // The logged figure is the configured amount, whatever useVipMultiply says.
        log->RegisterNewMessage(interface::MessageType::Gems, std::to_string(amount));
    } else if (rewardType == player::PlayerInfoType::Money) {
        std::string text = std::to_string(amount);
        text.insert(text.begin(), '+');
        log->RegisterNewMessage(interface::MessageType::Money, text);
    }
}

}  // namespace game::missions
