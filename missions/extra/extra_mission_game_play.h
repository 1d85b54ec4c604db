#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::missions {

enum class ExtraMissionType { None = 0, KillEnemies = 1, KillBosses = 2, ClearWaves = 3, Survival = 4 };

// The running extra mission of the city scene (free play is the mission kind None). Here: the
// player's second chance and the death hand-over.
class ExtraMissionGamePlay : public engine::Behaviour {
public:
    static constexpr const char* DisableSecondChanceKey = "rez_mode_disable_second_chance";

    explicit ExtraMissionGamePlay(engine::GameObject& owner);

    // The live controller, or null.
    static ExtraMissionGamePlay* Instance() { return engine::Instance<ExtraMissionGamePlay>::Get(); }
    // The kind of the running mission (None in free play or without a controller).
    static ExtraMissionType MissionType() {
        const ExtraMissionGamePlay* live = Instance();
        return live != nullptr ? live->missionType : ExtraMissionType::None;
    }

    // Starts the scene's running mission: the manager's when a level is selected, else free
    // play (mission kind None); the second chance is available again.
    void Initialize();
    // At zero health: offers the second chance once (play pauses, the death waits for the
    // answer) or, when it was used, runs triggerDie at once. While an offer waits, further
    // calls change nothing, so a second hit cannot take the offer away.
    void CheckAndShowSecondChance(std::function<void()> triggerDie);
    // The player declined or the offer ran out: the held death runs, then play resumes.
    void DeclineSecondChance();
    // The player took the offer: the held death is dropped and play resumes.
    void TakeSecondChance();
    // After the player died: in a mission the lose popup follows 1.5 s later; else die runs.
    void OnDie(std::function<void()> die);
    // In free play the next life gets its offer again.
    void ResetSecondChance();
    // Ends the run with the lose popup.
    void ShowPopupLose();

    bool IsSecondChancePending() const { return static_cast<bool>(pendingDie); }
    bool IsLosePopupShown() const { return losePopupShown; }

    ExtraMissionType missionType = ExtraMissionType::None;
    bool isOnSecondChance = false;
    bool isPlaying = true;
    // The result interface's second-chance popup, shown while an offer waits for its answer.
    engine::Ref<engine::GameObject> secondChancePopup;

protected:
    void Awake() override { engine::Instance<ExtraMissionGamePlay>::Claim(*this); }

private:
    std::function<void()> pendingDie;
    bool losePopupShown = false;
};

}  // namespace game::missions
