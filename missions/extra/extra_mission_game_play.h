#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "missions/extra/extra_mission.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::items_shop {
class BoosterManager;
class HelperItemManager;
}  // namespace game::items_shop

namespace game::missions {

class ExtraMissionGamePlayUI;
class ExtraMissionGamePlayResultUI;

// The running extra mission of the city scene (free play is the mission kind None): the kill
// and wave counts, the countdowns, win and loss, the bonus time, the second chance and the
// numbers the enemy spawner asks for.
class ExtraMissionGamePlay : public engine::Behaviour {
public:
    static constexpr const char* DisableSecondChanceKey = "rez_mode_disable_second_chance";

    explicit ExtraMissionGamePlay(engine::GameObject& owner);

    // The live controller, or null.
    static ExtraMissionGamePlay* Instance() { return engine::Instance<ExtraMissionGamePlay>::Get(); }
    static ExtraMissionGamePlay* InstanceOrNull() { return engine::Instance<ExtraMissionGamePlay>::Get(); }
    static bool InstanceExists() { return engine::Instance<ExtraMissionGamePlay>::Exists(); }
    // The kind of the running mission (None in free play or without a controller).
    static ExtraMissionType MissionType() {
        const ExtraMissionGamePlay* live = Instance();
        return live != nullptr ? live->currentMission.missionType : ExtraMissionType::None;
    }
    // The selected level index of the front end's ladder; -1 in free play.
    static int CurrentLevel();
    // Raised by enemies the player killed, with their boss flag.
    static engine::Event<bool>& OnKillEnemy();

    // Starts the scene's run: the selected level's mission, else free play.
    void Initialize();
    // One kill reported through OnKillEnemy; counts only in its own mission kind.
    void OnKillEnemyCallback(bool isBoss);
    // One wave of a wave mission cleared (the spawner decides the win).
    void UpdateClearWavesMission();
    int GetRequireWaves() const { return currentMission.GetWavesRequire(); }
    float GetDelaySpawn() const;
    int GetRequireEnemies() const;
    void ShowPopupWin();
    void ShowPopupLose();
    // At zero health: offers the second chance once (the death waits for the answer) or, when
    // it was used, runs triggerDie at once. While an offer waits, further calls change nothing,
    // so a second hit cannot take the offer away.
    void CheckAndShowSecondChance(std::function<void()> triggerDie);
    // Without a result layer: the player declined, the held death runs, then play resumes.
    void DeclineSecondChance();
    // Without a result layer: the player took the offer, the held death is dropped.
    void TakeSecondChance();
    // After the player died: in a mission the lose popup follows 1.5 s later; else die runs.
    void OnDie(std::function<void()> die);
    // In free play the next life gets its offer again.
    void ResetSecondChance();
    // The bonus time paid out: the whole part of half the limit.
    void AddMoreTime();
    void Continue() { isPlaying = true; }

    bool IsSecondChancePending() const { return static_cast<bool>(pendingDie); }
    bool IsLosePopupShown() const { return losePopupShown; }
    int WinPopups() const { return winPopups; }

    engine::Ref<ExtraMissionGamePlayUI> ui;
    engine::Ref<ExtraMissionGamePlayResultUI> resultUI;
    std::vector<engine::Vector3> randomPostitions;
    engine::Ref<engine::Transform> playerT;
    ExtraMission currentMission;
    bool isOnSecondChance = false;
    int killedEnemies = 0;
    int killedBosses = 0;
    int currentWave = 1;
    float countdownTimer = 0;
    bool hasCountdownTimer = false;
    bool hasOfferedBonusTime = false;
    float delayBegin = 0;
    engine::Ref<items_shop::BoosterManager> boosterManager;
    engine::Ref<items_shop::HelperItemManager> helperItemManager;
    bool isPlaying = true;
    // Without a result layer: the popup shown while an offer waits for its answer.
    engine::Ref<engine::GameObject> secondChancePopup;

protected:
    void Awake() override { engine::Instance<ExtraMissionGamePlay>::Claim(*this); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunClock();
    void ShowTime();

    engine::Subscription killSubscription;
    std::function<void()> pendingDie;
    bool losePopupShown = false;
    int winPopups = 0;
};

}  // namespace game::missions
