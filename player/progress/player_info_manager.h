#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "vocabulary/player/player_info_type.h"

namespace engine {
class Scene;
}

namespace game::player {

// A change listener of one counter, called with the new value.
using OnInfoValueChanged = std::function<void(int)>;

// The player's wallet and counters, kept across scene loads. Each counter has limits, a VIP
// bonus, a save step and a stored integer value.
class PlayerInfoManager : public engine::Behaviour {
public:
    static constexpr int UniversalMaxValue = 1000000;
    static constexpr int MoneyMaxValue = 2147000000;
    static constexpr int VipLvLmaxValue = 5;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10;
    static constexpr float ExpVipMultipler = 20;
    static constexpr const char* SavedInfoSubstring = "PlayerInfo";

    // One counter: limits, VIP multiplier, save step and value.
    class InfoItem {
    public:
        InfoItem() = default;
        InfoItem(int initialValue, int min, int max, float vipMultipler, int changeToSave)
            : minValue(min),
              maxValue(max),
              vipMultipler(vipMultipler),
              changeToSave(changeToSave),
              currentValue(initialValue),
              lastSavedValue(initialValue) {}
        // Copies limits, multiplier, step and value; the copy counts as saved at that value.
        InfoItem(const InfoItem& other);
        InfoItem& operator=(const InfoItem& other) = default;

        int Value() const { return currentValue; }
        // Applies the difference to the value without VIP bonus.
        void SetValue(int value) { Change(static_cast<int64_t>(value) - currentValue, 0); }
        // Adds amount (with the bonus of vipLevel, 0 for none), clamped to the limits.
        void Change(int64_t amount, int vipLevel);
        // Sets the value clamped to the limits, without bonus or change record.
        void SetClamped(int value);
        float GetVipMult() const { return vipMultipler; }
        int GetMaxValue() const { return maxValue; }
        int GetLastValueChange() const { return lastValueChange; }
        bool AvaibleToSave() const { return static_cast<int64_t>(currentValue) - lastSavedValue >= changeToSave; }
        void OnValueSave() { lastSavedValue = currentValue; }

        int minValue = 0;
        int maxValue = UniversalMaxValue;
        float vipMultipler = 1;
        int changeToSave = 1;
        int currentValue = 0;
        int lastSavedValue = 0;
        int lastValueChange = 0;
    };

    explicit PlayerInfoManager(engine::GameObject& owner);

    // The live wallet, or null.
    static PlayerInfoManager* Instance() { return engine::Instance<PlayerInfoManager>::Get(); }
    static PlayerInfoManager* InstanceOrNull() { return engine::Instance<PlayerInfoManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<PlayerInfoManager>::Exists(); }

    // Counters of the live wallet (0 and no change without one).
    static int Money() { return Read(PlayerInfoType::Money); }
    static void SetMoney(int v) { Write(PlayerInfoType::Money, v); }
    static int Gems() { return Read(PlayerInfoType::Gems); }
    static void SetGems(int v) { Write(PlayerInfoType::Gems, v); }
    static int AllRecievedGems() { return Read(PlayerInfoType::AllReceivedGems); }
    static void SetAllRecievedGems(int v) { Write(PlayerInfoType::AllReceivedGems, v); }
    static int Experience() { return Read(PlayerInfoType::Experience); }
    static void SetExperience(int v) { Write(PlayerInfoType::Experience, v); }
    static int Level() { return Read(PlayerInfoType::LvL); }
    static void SetLevel(int v) { Write(PlayerInfoType::LvL, v); }
    static int VipLevel() { return Read(PlayerInfoType::VipLvL); }
    static void SetVipLevel(int v) { Write(PlayerInfoType::VipLvL, v); }
    static int UpgradePoints() { return Read(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int v) { Write(PlayerInfoType::UpgradePoints, v); }
    static int TotalReceivedMoney() { return Read(PlayerInfoType::TotalReceivedMoney); }
    static void SetTotalReceivedMoney(int v) { Write(PlayerInfoType::TotalReceivedMoney, v); }
    static int TotalSpentMoney() { return Read(PlayerInfoType::TotalSpentMoney); }
    static void SetTotalSpentMoney(int v) { Write(PlayerInfoType::TotalSpentMoney, v); }
    static int TotalTimeInGame() { return Read(PlayerInfoType::TotalTimeInGame); }
    static void SetTotalTimeInGame(int v) { Write(PlayerInfoType::TotalTimeInGame, v); }

    // The counter's current value.
    int GetInfoValue(PlayerInfoType type) const;
    // Sets the counter (no VIP bonus), then saves by step and tells its listeners.
    void SetInfoValue(PlayerInfoType type, int value);
    // Adds amount (with the VIP bonus when asked), then saves by step and tells its listeners.
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler);
    // The counter's upper limit.
    int GetMaxValue(PlayerInfoType type) const;
    // The bonus percentage per unit at the current VIP level, or at vipLevel.
    float GetVipMult(PlayerInfoType type) const;
    float GetVipMult(PlayerInfoType type, int vipLevel) const;
    // The VIP bonus alone for amount, truncated toward zero.
    int GetVipAmount(PlayerInfoType type, int amount) const;
    // The counter's item (every member has one).
    const InfoItem& Item(PlayerInfoType type) const { return InfoItems.at(type); }
    // Counts money spent in the shop.
    void AddSpendMoney(int money);

    // Appends a listener of the counter (the same one may join twice) for as long as the
    // subscription lives and the scene that joined it stays loaded.
    [[nodiscard]] engine::Subscription AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener);

    // Writes every counter (only the live wallet does).
    void SaveAllInfoValues();
    // Writes one counter now, as its save step would.
    void SaveInfoValue(PlayerInfoType type);
    // Builds every counter from its defaults and its stored value.
    void InitInfoDictionary();
    // The progress reset: forgets the wallet but keeps the lifetime totals and every gem received.
    static void ClearPlayerInfo();
    // The stored key of a counter.
    static std::string KeyOf(PlayerInfoType type);
    // The defaults of a counter.
    static InfoItem DefaultItem(PlayerInfoType type);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static int Read(PlayerInfoType type) {
        const PlayerInfoManager* wallet = Instance();
        return wallet != nullptr ? wallet->GetInfoValue(type) : 0;
    }
    static void Write(PlayerInfoType type, int value) {
        if (PlayerInfoManager* wallet = Instance()) wallet->SetInfoValue(type, value);
    }
    void OnChanged(PlayerInfoType type, int previous);
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloaded(engine::Scene& scene);
    void OnPausePanelOpen() { SaveAllInfoValues(); }

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, engine::Event<int>> infoEvents;
    // The lifetime totals' own listeners, joined again at every load of the city or the menu.
    std::vector<engine::Subscription> totalsSubscriptions;
    std::vector<engine::Subscription> sceneSubscriptions;
    engine::Subscription pausePanelSubscription;
};

}  // namespace game::player
