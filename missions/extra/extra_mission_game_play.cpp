#include "missions/extra/extra_mission_game_play.h"

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/settings/settings.h"
#include "missions/extra/extra_missions_manager.h"

namespace game::missions {

ExtraMissionGamePlay::ExtraMissionGamePlay(engine::GameObject& owner) : Behaviour(owner) {}

void ExtraMissionGamePlay::Initialize() {
    ExtraMissionsManager* missions = ExtraMissionsManager::Instance();
    missionType =
        missions != nullptr && missions->selectedLevel != -1 ? missions->GetCurrentGameMode() : ExtraMissionType::None;
    isOnSecondChance = false;
    isPlaying = true;
}

void ExtraMissionGamePlay::CheckAndShowSecondChance(std::function<void()> triggerDie) {
    if (pendingDie) return;
    if (missionType == ExtraMissionType::None && engine::Settings::GetInt(DisableSecondChanceKey, 0) == 1) {
        isOnSecondChance = true;
    }
    if (!isOnSecondChance) {
        isOnSecondChance = true;
        pendingDie = std::move(triggerDie);
        if (engine::GameObject* popup = secondChancePopup.Get()) popup->SetActive(true);
        core::GameplayUtils::PauseGame();
        return;
    }
    isPlaying = false;
    if (triggerDie) triggerDie();
}

void ExtraMissionGamePlay::DeclineSecondChance() {
    if (!pendingDie) return;
    std::function<void()> die = std::move(pendingDie);
    pendingDie = nullptr;
    if (engine::GameObject* popup = secondChancePopup.Get()) popup->SetActive(false);
    die();
    core::GameplayUtils::ResumeGame();
}

void ExtraMissionGamePlay::TakeSecondChance() {
    if (!pendingDie) return;
    pendingDie = nullptr;
    if (engine::GameObject* popup = secondChancePopup.Get()) popup->SetActive(false);
    core::GameplayUtils::ResumeGame();
}

void ExtraMissionGamePlay::OnDie(std::function<void()> die) {
    if (missionType != ExtraMissionType::None) {
        Invoke("ShowPopupLose", 1.5f, [this] { ShowPopupLose(); });
        return;
    }
    if (die) die();
}

void ExtraMissionGamePlay::ResetSecondChance() {
    if (missionType == ExtraMissionType::None) isOnSecondChance = false;
}

void ExtraMissionGamePlay::ShowPopupLose() {
    isPlaying = false;
    losePopupShown = true;
}

}  // namespace game::missions
