#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"

namespace game::items_shop {

// The achievement kinds; the names are the stems of their stored progress.
enum class EAchievement {
    KillEnemy = 0,
    KillBoss = 1,
    UseArmor = 2,
    UseFirstAidKit = 3,
    UseRepairKit = 4,
    UseEnergyDrink = 5,
    GetLevel = 6,
    Die = 7,
    DestroyCar = 8,
    StealCar = 9,
    BuyCar = 10,
    BuyAmmo = 11,
    BuyItem = 12,
};

// The city scene's achievement counters (the progress entry; tiers and badges come with the shop).
class AchievementManager : public engine::Behaviour {
public:
    static constexpr const char* achievementQuestKey = "achievement_";

    explicit AchievementManager(engine::GameObject& owner);

    // The live manager, or null.
    static AchievementManager* Instance() { return engine::Instance<AchievementManager>::Get(); }
    static AchievementManager* InstanceOrNull() { return engine::Instance<AchievementManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<AchievementManager>::Exists(); }

    // Stores value, or the stored progress plus value when isAddValue; nothing while disabled.
    void AddAchievementProgress(EAchievement type, int value, bool isAddValue);
    // The stored progress of a kind.
    int GetAchievementProgress(EAchievement type) const;
    // Switches achievements off (the transformer mode).
    void Disable() { disable = true; }
    // The name of a kind.
    static std::string NameOf(EAchievement type);

    bool disable = false;

protected:
    void Awake() override;
};

}  // namespace game::items_shop
