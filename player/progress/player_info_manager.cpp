#include "player/progress/player_info_manager.h"

#include <algorithm>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"

namespace game::player {
namespace {

constexpr std::pair<PlayerInfoType, const char*> kNames[] = {
    {PlayerInfoType::Money, "Money"},
    {PlayerInfoType::Gems, "Gems"},
    {PlayerInfoType::Experience, "Experience"},
    {PlayerInfoType::LvL, "LvL"},
    {PlayerInfoType::VipLvL, "VipLvL"},
    {PlayerInfoType::UpgradePoints, "UpgradePoints"},
    {PlayerInfoType::AllReceivedGems, "AllReceivedGems"},
    {PlayerInfoType::TotalReceivedMoney, "TotalReceivedMoney"},
    {PlayerInfoType::TotalSpentMoney, "TotalSpentMoney"},
    {PlayerInfoType::TotalTimeInGame, "TotalTimeInGame"},
};

// The counters a progress reset keeps.
constexpr PlayerInfoType kNotClearedInfo[] = {PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                              PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};

}  // namespace

void PlayerInfoManager::InfoItem::SetClamped(int value) { currentValue = std::clamp(value, minValue, maxValue); }

PlayerInfoManager::PlayerInfoManager(engine::GameObject& owner) : Behaviour(owner) {}

PlayerInfoManager::~PlayerInfoManager() {
    if (instance_ == this) instance_ = nullptr;
}

void PlayerInfoManager::Awake() {
    if (instance_ != nullptr && instance_ != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance_ = this;
    InitInfoDictionary();
}

std::string PlayerInfoManager::KeyOf(PlayerInfoType type) {
    for (const auto& [member, name] : kNames) {
        if (member == type) return std::string(name) + SavedInfoSubstring;
    }
    return std::to_string(static_cast<int>(type)) + SavedInfoSubstring;
}

PlayerInfoManager::InfoItem PlayerInfoManager::DefaultItem(PlayerInfoType type) {
    switch (type) {
        case PlayerInfoType::Money: return InfoItem(0, 0, 2147000000, 10, 1000);
        case PlayerInfoType::Gems: return InfoItem(0, 0, 1000000, 1, 1);
        case PlayerInfoType::Experience: return InfoItem(0, 0, 1000000, 20, 1000);
        case PlayerInfoType::LvL: return InfoItem(1, 1, 50, 1, 1);
        case PlayerInfoType::VipLvL: return InfoItem(5, 0, 5, 1, 1);
        case PlayerInfoType::UpgradePoints: return InfoItem(0, 0, 1000000, 1, 1);
        case PlayerInfoType::AllReceivedGems: return InfoItem(0, 0, 1000000, 1, 1);
        case PlayerInfoType::TotalReceivedMoney: return InfoItem(0, 0, 1000000, 1, 1);
        case PlayerInfoType::TotalSpentMoney: return InfoItem(0, -1000000, 1000000, 0, 1000);
        case PlayerInfoType::TotalTimeInGame: return InfoItem(0, 0, 1000000, 1, 1);
    }
    return InfoItem();
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const {
    auto it = InfoItems.find(type);
    return it == InfoItems.end() ? 0 : it->second.Value();
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const auto& [type, name] : kNames) {
        InfoItem item = DefaultItem(type);
        item.SetClamped(core::BaseProfile::ResolveValue(KeyOf(type), int32_t{item.lastSavedValue}));
        InfoItems[type] = item;
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const auto& [type, name] : kNames) {
        if (std::find(std::begin(kNotClearedInfo), std::end(kNotClearedInfo), type) != std::end(kNotClearedInfo)) continue;
        core::BaseProfile::ClearValue(KeyOf(type));
    }
    const int32_t receivedGems = core::BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), int32_t{0});
    core::BaseProfile::StoreValue(receivedGems, KeyOf(PlayerInfoType::Gems));
    if (instance_ != nullptr) instance_->InitInfoDictionary();
}

}  // namespace game::player
