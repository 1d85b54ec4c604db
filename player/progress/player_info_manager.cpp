/*
 * Keeps the player's counters in memory, holds them within limits, stores them and reports changes
 * to listeners. A change runs through InfoItem::Change, which adds the VIP bonus and clamps, then
 * through OnChanged, which writes to BaseProfile by save step and calls the counter's listeners.
 * Awake has to fill InfoItems before Item is used, since Item throws for an absent counter.
 * Loading the game or menu scene joins the listeners that feed the lifetime totals; unloading it
 * drops the listeners and writes the counters, as pausing and quitting also do.
 */
#include "player/progress/player_info_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/persistence/base_profile.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scene.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/save_scope.h"
#include "interface/hud/ui_game.h"

namespace game::player {
namespace {

// The names are part of the stored keys, so renaming one loses its saved value. InitInfoDictionary
// and ClearPlayerInfo also walk this table, so a counter left out is neither loaded nor reset.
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

// Other scenes are ignored, so loading or unloading one neither joins the totals again nor drops
// the listeners.
bool IsGameOrMenu(const engine::Scene& scene) {
    using core::Constants;
    return scene.Name() == Constants::SceneName(Constants::Scenes::Game) ||
           scene.Name() == Constants::SceneName(Constants::Scenes::Menu);
}

// A float result as a whole number, truncated toward zero and kept inside the int range.
int64_t Truncate(float value) {
    // NaN has to be caught first: clamp would pass it through, and converting it to an integer is
    // undefined.
    if (std::isnan(value)) return 0;
    const double v = std::trunc(static_cast<double>(value));
    return static_cast<int64_t>(std::clamp(v, -4.0e18, 4.0e18));
}

}  // namespace

PlayerInfoManager::InfoItem::InfoItem(const InfoItem& other)
    : minValue(other.minValue),
      maxValue(other.maxValue),
      vipMultipler(other.vipMultipler),
      changeToSave(other.changeToSave),
      currentValue(other.currentValue),
      lastSavedValue(other.currentValue),
      lastValueChange(0) {}

// With a vipMultipler of 10, VIP level 5 and an amount of 200, the bonus is 10 * 5 * 200 / 100 =
// 100, so 300 is added. Level 0 skips the float steps and keeps large amounts exact, since a float
// holds consecutive whole numbers only up to 16777216.
void PlayerInfoManager::InfoItem::Change(int64_t amount, int vipLevel) {
    if (vipLevel != 0) {
        // Single precision, in this order, as the reward tables were tuned with it.
        float bonus = vipMultipler * static_cast<float>(vipLevel);
        bonus = bonus * static_cast<float>(amount);
        bonus = bonus / 100.0f;
        bonus = bonus + static_cast<float>(amount);
        amount = Truncate(bonus);
    }
    // Records the amount with its bonus but before the limits apply: taking 50 from a value of 30
    // with a minimum of 0 records -50 while the value drops by 30.
    lastValueChange =
        static_cast<int>(std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The sum is formed in 64 bits, so money near its 2147000000 limit cannot overflow before the
    // clamp.
    currentValue = static_cast<int>(std::clamp<int64_t>(currentValue + amount, minValue, maxValue));
}

void PlayerInfoManager::InfoItem::SetClamped(int value) {
    currentValue = std::clamp(value, minValue, maxValue);
}

PlayerInfoManager::PlayerInfoManager(engine::GameObject& owner) : Behaviour(owner) {}

void PlayerInfoManager::Awake() {
    // Just the first instance goes on; a later one destroys its object and returns before it
    // subscribes, so scene events are not handled twice.
    if (!engine::Instance<PlayerInfoManager>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
    InitInfoDictionary();
    sceneSubscriptions.push_back(engine::SceneManager::SceneLoaded().Join(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); }));
    sceneSubscriptions.push_back(
        engine::SceneManager::SceneUnloaded().Join([this](engine::Scene& scene) { OnSceneUnloaded(scene); }));
}

// Money gives "MoneyPlayerInfo"; a type absent from kNames gets its number in place of a name.
std::string PlayerInfoManager::KeyOf(PlayerInfoType type) {
    for (const auto& [member, name] : kNames) {
        if (member == type) return std::string(name) + SavedInfoSubstring;
    }
    return std::to_string(static_cast<int>(type)) + SavedInfoSubstring;
}

PlayerInfoManager::InfoItem PlayerInfoManager::DefaultItem(PlayerInfoType type) {
    // The arguments are initial value, minimum, maximum, VIP multiplier and save step.
    switch (type) {
        case PlayerInfoType::Money:
            return InfoItem(0, 0, MoneyMaxValue, MoneyVipMultipler, 1000);
        case PlayerInfoType::Gems:
            return InfoItem(0, 0, UniversalMaxValue, 1, 1);
        case PlayerInfoType::Experience:
            return InfoItem(0, 0, UniversalMaxValue, ExpVipMultipler, 1000);
        case PlayerInfoType::LvL:
            return InfoItem(1, 1, LevelMaxValue, 1, 1);
        // A new player starts at the top VIP level.
        case PlayerInfoType::VipLvL:
            return InfoItem(VipLvLmaxValue, 0, VipLvLmaxValue, 1, 1);
        case PlayerInfoType::UpgradePoints:
            return InfoItem(0, 0, UniversalMaxValue, 1, 1);
        case PlayerInfoType::AllReceivedGems:
            return InfoItem(0, 0, UniversalMaxValue, 1, 1);
        case PlayerInfoType::TotalReceivedMoney:
            return InfoItem(0, 0, UniversalMaxValue, 1, 1);
        case PlayerInfoType::TotalSpentMoney:
            return InfoItem(0, -UniversalMaxValue, UniversalMaxValue, 0, 1000);
        case PlayerInfoType::TotalTimeInGame:
            return InfoItem(0, 0, UniversalMaxValue, 1, 1);
    }
    return InfoItem();
}

int PlayerInfoManager::GetInfoValue(PlayerInfoType type) const {
    auto it = InfoItems.find(type);
    return it == InfoItems.end() ? 0 : it->second.Value();
}

// Goes through Change, so setting Gems from 10 to 15 records a change of 5, which the listener
// joined in OnSceneLoaded counts as received.
void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    InfoItem& item = InfoItems[type];
    const int previous = item.Value();
    item.SetValue(value);
    OnChanged(type, previous);
}

void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVipMultipler) {
    InfoItem& item = InfoItems[type];
    const int previous = item.Value();
    item.Change(amount, useVipMultipler ? GetInfoValue(PlayerInfoType::VipLvL) : 0);
    OnChanged(type, previous);
}

int PlayerInfoManager::GetMaxValue(PlayerInfoType type) const {
    return Item(type).GetMaxValue();
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const {
    return GetVipMult(type, GetInfoValue(PlayerInfoType::VipLvL));
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type, int vipLevel) const {
    return Item(type).GetVipMult() * static_cast<float>(vipLevel);
}

int PlayerInfoManager::GetVipAmount(PlayerInfoType type, int amount) const {
    float bonus = GetVipMult(type) * static_cast<float>(amount);
    bonus = bonus / 100.0f;
    return static_cast<int>(
        std::clamp<int64_t>(Truncate(bonus), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void PlayerInfoManager::AddSpendMoney(int money) {
    ChangeInfoValue(PlayerInfoType::TotalSpentMoney, money, false);
}

engine::Subscription PlayerInfoManager::AddOnValueChangedEvent(PlayerInfoType type, OnInfoValueChanged listener) {
    return infoEvents[type].Join(std::move(listener));
}

// The save step measures growth: a counter last saved at 500 with a step of 1000 is not written at
// 1499 but is at 1500, and a fall below the saved value never reaches it. Listeners run after the
// write and may change other counters, as the lifetime totals do.
void PlayerInfoManager::OnChanged(PlayerInfoType type, int previous) {
    InfoItem& item = InfoItems[type];
    // Spending is written at once: money, gems or upgrade points spent just before the app is
    // killed must stay spent.
    const bool spent =
        (type == PlayerInfoType::Money || type == PlayerInfoType::Gems || type == PlayerInfoType::UpgradePoints) &&
        item.Value() < previous;
    if (item.AvaibleToSave() || spent) {
        core::BaseProfile::StoreValue(int32_t{item.Value()}, KeyOf(type));
        item.OnValueSave();
    }
    auto it = infoEvents.find(type);
    if (it != infoEvents.end()) it->second.Invoke(item.Value());
}

void PlayerInfoManager::SaveInfoValue(PlayerInfoType type) {
    InfoItem& item = InfoItems[type];
    core::BaseProfile::StoreValue(int32_t{item.Value()}, KeyOf(type));
    item.OnValueSave();
}

void PlayerInfoManager::SaveAllInfoValues() {
    if (Instance() != this) return;
    const engine::SaveScope save;  // one transaction for all the counters
    for (const auto& [type, item] : InfoItems) core::BaseProfile::StoreValue(int32_t{item.Value()}, KeyOf(type));
}

void PlayerInfoManager::InitInfoDictionary() {
    for (const auto& [type, name] : kNames) {
        const InfoItem defaults = DefaultItem(type);
        InfoItems.insert_or_assign(type, InfoItem(defaults));
        // The loaded value does not count as written: the save step measures from the default.
        InfoItem& item = InfoItems[type];
        item.SetClamped(core::BaseProfile::ResolveValue(KeyOf(type), int32_t{defaults.Value()}));
        // With Money stored at 2500 and a default of 0, the next gain of 1 compares 2501 with 0,
        // passes the step of 1000 and is written.
        item.lastSavedValue = defaults.Value();
        item.lastValueChange = 0;
    }
}

void PlayerInfoManager::ClearPlayerInfo() {
    for (const auto& [type, name] : kNames) {
        if (std::find(std::begin(kNotClearedInfo), std::end(kNotClearedInfo), type) != std::end(kNotClearedInfo))
            continue;
        core::BaseProfile::ClearValue(KeyOf(type));
    }
    // Has to follow the loop, which clears the Gems key. With 120 gems ever received and 20 left,
    // the reset hands back 120; the number comes from storage, so no live wallet is needed.
    const int32_t receivedGems = core::BaseProfile::ResolveValue(KeyOf(PlayerInfoType::AllReceivedGems), int32_t{0});
    core::BaseProfile::StoreValue(receivedGems, KeyOf(PlayerInfoType::Gems));
    // Reloading brings the live counters in line with storage; otherwise the next save would write
    // the old values back.
    if (PlayerInfoManager* wallet = Instance()) wallet->InitInfoDictionary();
}

void PlayerInfoManager::OnSceneLoaded(engine::Scene& scene) {
    if (!IsGameOrMenu(scene)) return;
    // The listener is given just the new value, so the gain is read from lastValueChange; spending
    // is negative there and is not counted.
    totalsSubscriptions.push_back(AddOnValueChangedEvent(PlayerInfoType::Gems, [this](int) {
        const int change = Item(PlayerInfoType::Gems).GetLastValueChange();
        if (change > 0) ChangeInfoValue(PlayerInfoType::AllReceivedGems, change, false);
    }));
    totalsSubscriptions.push_back(AddOnValueChangedEvent(PlayerInfoType::Money, [this](int) {
        const int change = Item(PlayerInfoType::Money).GetLastValueChange();
        if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change, false);
    }));
    if (scene.Name() == core::Constants::SceneName(core::Constants::Scenes::Game)) {
        if (interface::UIGame* ui = interface::UIGame::Instance()) {
            pausePanelSubscription = ui->OnPausePanelOpen.Join([this] { OnPausePanelOpen(); });
        }
    }
}

void PlayerInfoManager::OnSceneUnloaded(engine::Scene& scene) {
    if (!IsGameOrMenu(scene)) return;
    // This drops listeners whoever joined them, so other code has to join again after the next
    // load. Totals left joined would count each gain twice once OnSceneLoaded adds them anew.
    for (auto& [type, listeners] : infoEvents) listeners.Clear();
    totalsSubscriptions.clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationPause(bool paused) {
    // A paused app can be killed without a quit callback, so this may be the last chance to write.
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationQuit() {
    SaveAllInfoValues();
}

}  // namespace game::player
