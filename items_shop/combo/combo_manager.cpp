/*
 * Turns kill events into two running counts, one for all kills and one for kills in a row with the
 * same weapon, and raises an event for each. Start subscribes to kills and to the player's death
 * and fixes the time window; ComboCount then advances the counts, and Update clears them once the
 * window has passed. Both counts share previousWeapon and previousKillTime, so resetting one also
 * affects how the next kill is judged for the other. The meter is separate: the counts run without
 * its widgets, and ComboCount itself never draws it.
 */
#include "items_shop/combo/combo_manager.h"

#include <algorithm>

#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/body/hit_entity.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::items_shop {

// Searches the name table in order; a value that is not in it comes back as its number.
std::string WeaponNameText(WeaponNameList weapon) {
    for (const auto& [value, name] : kWeaponNameListNames) {
        if (value == weapon) return name;
    }
    return std::to_string(static_cast<int>(weapon));
}

void ComboManager::Start() {
    if (DebugLog) engine::Log::Info("Combo manager started");
    killSubscription = player::EntityManager::Instance().PlayerKillEvent.Join(
        [this](player::HitEntity* victim) { ComboCount(victim); });
    if (player::PlayerDieManager* deaths = player::PlayerDieManager::InstanceOrNull())
        deathSubscription = deaths->PlayerDiedEvent.Join([this](float) { ResetAllCombos(); });
    // A bigger crowd shortens the window: with a multiplier of 1, 30 pedestrians give 90 / 30 = 3
    // seconds. A count of zero or less is taken as 1, which avoids dividing by zero and gives 90
    // seconds.
    if (AutoCalculateMaxTime) {
        const int32_t pedestrians = core::QualityManager::CountPedestrians();
        MaxTimeBetweenKills = 90.0f / static_cast<float>(pedestrians > 0 ? pedestrians : 1) * AutoCalculateMult;
    }
    // The counting uses this private copy, so a change to the public field after Start has no
    // effect.
    maxTimeBetweenKills = MaxTimeBetweenKills;
    if (HasMeter()) {
        UpdateComboMeter(0, "", true);
    } else {
        engine::Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::ComboCount(player::HitEntity* victim) {
    // Destroyed vehicles arrive through the same event but do not count towards a combo.
    if (victim == nullptr || dynamic_cast<vehicles::VehicleStatus*>(victim) != nullptr) return;
    const float now = engine::Time::ScaledTime();
    WeaponNameList weapon = WeaponNameList::None;
    // The second condition lets a kill open a new combo however long ago the last one was, since a
    // reset sets previousWeapon back to None.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        // An ability that made the kill takes precedence; the weapon in hand is used only when
        // there is none.
        weapon = victim->KilledByAbility;
        if (weapon == WeaponNameList::None) {
            player::PlayerManager* players = player::PlayerManager::Instance();
            combat::WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
            if (weapons != nullptr && weapons->CurrentWeapon() != nullptr)
                weapon = weapons->CurrentWeapon()->WeaponNameInList;
        }
        overallComboInfo.LastVictim = victim;
        overallComboInfo.WeaponNameInList = weapon;
        overallComboInfo.ComboMultiplier = ++overallComboMultiplier;
        // Must be compared before previousWeapon is overwritten below. Two kills with one weapon
        // and a third with another give 1, 2, 1 here, while the overall multiplier goes 1, 2, 3.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.LastVictim = victim;
        weaponComboInfo.WeaponNameInList = weapon;
    }
    previousKillTime = now;
    previousWeapon = weapon;
    OverallComboEvent.Invoke(overallComboInfo);
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    // While the player drives, the weapon count still advances but its event is not raised.
    // Listeners receive a reference to the manager's own record, which later kills and resets
    // change.
    if (interactions == nullptr || !interactions->IsDrivingAVehicle()) WeaponComboEvent.Invoke(weaponComboInfo);
    if (DebugLog) {
        const std::string name = victim->GetGameObject().Name();
        engine::Log::Info(name + " killed. X" + std::to_string(overallComboInfo.ComboMultiplier) + " overallCOMBO by " +
                          WeaponNameText(overallComboInfo.WeaponNameInList));
        engine::Log::Info(name + " killed. X" + std::to_string(weaponComboInfo.ComboMultiplier) + " weaponCOMBO by " +
                          WeaponNameText(weaponComboInfo.WeaponNameInList));
    }
}

void ComboManager::Update() {
    if (KillingDellay() > maxTimeBetweenKills) ResetAllCombos();
    const float left = TimeLeft();
    // A previousKillTime of 0 stands for no kill pending, so this branch runs once per expired
    // window.
    if (left <= 0.001f && previousKillTime != 0) {
        UpdateComboMeter(0, "", true);
        previousKillTime = 0;
    }
    // The window is checked because it is the divisor. With a window of 3 seconds and a kill 1
    // second ago, 2 seconds are left and the slider stands at about 0.67.
    if (ComboMeterSlider && ComboMeterSlider->GetGameObject().ActiveInHierarchy() && maxTimeBetweenKills > 0) {
        ComboMeterSlider->SetValue(left / maxTimeBetweenKills);
    }
}

float ComboManager::TimeLeft() const {
    return std::max(0.0f, previousKillTime + maxTimeBetweenKills - engine::Time::ScaledTime());
}

float ComboManager::KillingDellay() const {
    return engine::Time::ScaledTime() - previousKillTime;
}

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::ResetWeaponCombo() {
    weaponComboInfo = ComboInfo{};
    previousWeapon = WeaponNameList::None;
}

// The multiplier is held both in the record and in its own counter; both must be cleared, or the
// next kill would carry on from the old count.
void ComboManager::ResetOverallCombo() {
    overallComboInfo = ComboInfo{};
    overallComboMultiplier = 0;
    previousWeapon = WeaponNameList::None;
}

void ComboManager::UpdateComboMeter(int32_t comboMult, const std::string& weaponName, bool turnOff) {
    if (!HasMeter()) return;
    const float now = engine::Time::ScaledTime();
    if (turnOff) {
        ComboPanel->SetActive(false);
        ComboMeterText->GetGameObject().SetActive(false);
        ComboMeterSlider->GetGameObject().SetActive(false);
        ComboMeterText->SetText("");
    } else if (now - previousComboMeterUpdateTime >= ComboMeterUpdateCooldown) {
        ComboPanel->SetActive(true);
        ComboMeterText->GetGameObject().SetActive(true);
        ComboMeterSlider->GetGameObject().SetActive(true);
        // Appended piece by piece: "X" + to_string trips a false overlap warning in optimised builds.
        std::string text = "X";
        text += std::to_string(comboMult);
        text += " COMBO with ";
        text += weaponName;
        ComboMeterText->SetText(text);
    }
    // Hiding and refused updates set this time too, so the cooldown runs from the last call and
    // not from the last text shown.
    previousComboMeterUpdateTime = now;
    if (DebugLog) engine::Log::Infof("Combo meter X{} {}", comboMult, weaponName);
}

}  // namespace game::items_shop
