#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "items_shop/items/weapon_name_list.h"

namespace engine {
class GameObject;
class Text;
class Slider;
}  // namespace engine

namespace game::player {
class HitEntity;
}

namespace game::items_shop {

// The weapon's name as the meter shows it.
std::string WeaponNameText(WeaponNameList weapon);

// A combo so far: the weapon, the multiplier and the last victim.
struct ComboInfo {
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    int32_t ComboMultiplier = 0;
    player::HitEntity* LastVictim = nullptr;
};

// Counts the player's kills that follow one another within a window, overall and with one
// weapon, and drives the on-screen meter that a quest combo task turns on.
class ComboManager : public engine::Behaviour {
public:
    using ComboInfo = items_shop::ComboInfo;

    using Behaviour::Behaviour;

    static ComboManager* Instance() { return engine::Instance<ComboManager>::Find(); }
    static ComboManager* InstanceOrNull() { return engine::Instance<ComboManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<ComboManager>::Exists(); }

    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }

    // Shows "X<mult> COMBO with <weapon>" (at most once per cooldown) or hides the meter; nothing
    // without its widgets.
    void UpdateComboMeter(int32_t comboMult, const std::string& weaponName, bool turnOff);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    float TimeLeft() const;
    float KillingDellay() const;

    // A player's kill.
    void ComboCount(player::HitEntity* victim);

    engine::Event<const ComboInfo&> OverallComboEvent;
    engine::Event<const ComboInfo&> WeaponComboEvent;

    bool DebugLog = false;
    // The window when it is not worked out; when it is, the window is written back here.
    float MaxTimeBetweenKills = 3;
    // The window follows the street's crowd: 90 / pedestrians x AutoCalculateMult.
    bool AutoCalculateMaxTime = true;
    float AutoCalculateMult = 1;
    engine::Ref<engine::GameObject> ComboPanel;
    engine::Ref<engine::Text> ComboMeterText;
    engine::Ref<engine::Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;

protected:
    void Awake() override { engine::Instance<ComboManager>::Claim(*this); }
    void Start() override;
    void Update() override;

private:
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }

    WeaponNameList previousWeapon = WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = 0;
    int32_t overallComboMultiplier = 0;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
    engine::Subscription killSubscription;
    engine::Subscription deathSubscription;
};

}  // namespace game::items_shop
