#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/behaviour.h"

namespace game::player {

// The wallet and progress counters; the member names with "PlayerInfo" are their stored keys.
enum class PlayerInfoType {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};

// The player's wallet and counters (the change path, events and saving come with the wallet).
class PlayerInfoManager : public engine::Behaviour {
public:
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    // One counter: limits, VIP multiplier, save step and value.
    class InfoItem {
    public:
        InfoItem() = default;
        InfoItem(int initialValue, int min, int max, float vipMultipler, int changeToSave)
            : minValue(min), maxValue(max), vipMultipler(vipMultipler), changeToSave(changeToSave),
              currentValue(initialValue), lastSavedValue(initialValue) {}

        int Value() const { return currentValue; }
        int GetMaxValue() const { return maxValue; }
        float GetVipMult() const { return vipMultipler; }
        // Sets the value clamped to the limits, without bonus.
        void SetClamped(int value);

        int minValue = 0;
        int maxValue = 1000000;
        float vipMultipler = 1;
        int changeToSave = 1;
        int currentValue = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;
    };

    explicit PlayerInfoManager(engine::GameObject& owner);
    ~PlayerInfoManager() override;

    // The live wallet, or null.
    static PlayerInfoManager* Instance() { return instance_; }

    // The counter's current value.
    int GetInfoValue(PlayerInfoType type) const;
    // Builds every counter from its defaults and its stored value.
    void InitInfoDictionary();
    // The progress reset: forgets the wallet but keeps the lifetime totals and every gem received.
    static void ClearPlayerInfo();
    // The stored key of a counter.
    static std::string KeyOf(PlayerInfoType type);

protected:
    void Awake() override;

private:
    static InfoItem DefaultItem(PlayerInfoType type);

    static inline PlayerInfoManager* instance_ = nullptr;
    std::map<PlayerInfoType, InfoItem> InfoItems;
};

}  // namespace game::player
