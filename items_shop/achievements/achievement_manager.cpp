/*
 * Keeps a progress counter per achievement in the settings store, under a key made of
 * achievementQuestKey and the name from NameOf. Writing stops while disable is set; reading does
 * not.
 */
#include "items_shop/achievements/achievement_manager.h"

#include "engine/settings/settings.h"

namespace game::items_shop {
namespace {

// The enum value is the index, so the order must match EAchievement. A changed name leads to a new
// key without the old progress.
constexpr const char* kNames[] = {"KillEnemy",      "KillBoss", "UseArmor", "UseFirstAidKit", "UseRepairKit",
                                  "UseEnergyDrink", "GetLevel", "Die",      "DestroyCar",     "StealCar",
                                  "BuyCar",         "BuyAmmo",  "BuyItem"};

}  // namespace

AchievementManager::AchievementManager(engine::GameObject& owner) : Behaviour(owner) {}

void AchievementManager::Awake() {
    engine::Instance<AchievementManager>::Claim(*this);
}

std::string AchievementManager::NameOf(EAchievement type) {
    const int index = static_cast<int>(type);
    // A value outside the 13 names becomes its own number as text, so 13 gives "13".
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return std::to_string(index);
    return kNames[index];
}

void AchievementManager::AddAchievementProgress(EAchievement type, int value, bool isAddValue) {
    if (disable) return;
    const std::string key = achievementQuestKey + NameOf(type);
    // With 4 stored and a value of 3, adding stores 7 and replacing stores 3.
    engine::Settings::SetInt(key, isAddValue ? engine::Settings::GetInt(key, 0) + value : value);
}

int AchievementManager::GetAchievementProgress(EAchievement type) const {
    return engine::Settings::GetInt(achievementQuestKey + NameOf(type), 0);
}

}  // namespace game::items_shop
