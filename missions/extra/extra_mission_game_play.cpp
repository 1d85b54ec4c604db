/*
 * Runs one play session, either the selected extra mission or free play when there is none.
 * Initialize copies the mission and sets up its counters and clocks; after that Update drives the
 * timed goals, while kills arrive through the OnKillEnemy event and waves through
 * UpdateClearWavesMission. isPlaying gates the clock in Update, and the win and lose methods clear
 * it. The player's death is handled apart from this: CheckAndShowSecondChance may hold the death
 * callback back while a popup waits for an answer.
 */
#include "missions/extra/extra_mission_game_play.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "items_shop/boosters/booster_manager.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "missions/extra/extra_mission_game_play_result_ui.h"
#include "missions/extra/extra_mission_game_play_ui.h"
#include "missions/extra/extra_missions_manager.h"

namespace game::missions {

ExtraMissionGamePlay::ExtraMissionGamePlay(engine::GameObject& owner) : Behaviour(owner) {}

// Gives -1 without a manager, the same value Initialize reads as no level selected.
int ExtraMissionGamePlay::CurrentLevel() {
    const ExtraMissionsManager* missions = ExtraMissionsManager::Instance();
    return missions != nullptr ? missions->selectedLevel : -1;
}

namespace {

// Held by the World, so a kill never reaches a listener of an earlier World.
struct KillSignal {
    engine::Event<bool> OnKillEnemy;
};

}  // namespace

engine::Event<bool>& ExtraMissionGamePlay::OnKillEnemy() {
    return engine::Instance<KillSignal>::Require().OnKillEnemy;
}

void ExtraMissionGamePlay::OnEnable() {
    // The handler captures this, so OnDisable has to drop the subscription; otherwise kills would
    // still be counted by a disabled object.
    killSubscription = OnKillEnemy().Join([this](bool isBoss) { OnKillEnemyCallback(isBoss); });
}

void ExtraMissionGamePlay::OnDisable() {
    killSubscription = engine::Subscription();
}

void ExtraMissionGamePlay::Initialize() {
    // Starting from an empty mission makes free play the fallback: its type is None, and it stays
    // so if no level is selected or the level isn't found.
    currentMission = ExtraMission();
    const ExtraMissionsManager* missions = ExtraMissionsManager::Instance();
    if (missions != nullptr && missions->selectedLevel != -1) {
        if (const ExtraMission* mission = missions->GetCurrentMission()) {
            currentMission = *mission;
            engine::Transform* player = playerT.Get();
            if (player != nullptr && !randomPostitions.empty()) {
                // Range excludes its upper end, so the size itself is a valid bound; the test
                // above keeps an empty list out.
                const int at = engine::World::Current().random.Range(0, static_cast<int>(randomPostitions.size()));
                player->SetPosition(randomPostitions[static_cast<size_t>(at)]);
            }
        } else {
            engine::Log::Warning("ExtraMissionGamePlay: level " + std::to_string(missions->selectedLevel) +
                                 " is not on the list; free play");
        }
    }
    isPlaying = true;
    items_shop::BoosterManager* boosters = boosterManager.Get();
    // Boosters go off for every kind of mission; only the free play case below turns them on
    // again.
    if (boosters != nullptr) boosters->SetEnable(false);
    isOnSecondChance = false;
    switch (currentMission.missionType) {
        case ExtraMissionType::None:
            if (boosters != nullptr) boosters->SetEnable(true);
            if (items_shop::HelperItemManager* helpers = helperItemManager.Get()) helpers->SetActiveCallAllies(true);
            if (ExtraMissionGamePlayUI* panel = ui.Get()) panel->GetGameObject().SetActive(false);
            // Free play leaves early, so neither the goal panel nor the result screen is
            // initialised for it.
            return;
        case ExtraMissionType::KillEnemies:
            killedEnemies = 0;
            // A time of 0 means the kill goal has no limit.
            if (currentMission.requireSurvivalTimeSecond != 0) {
                hasCountdownTimer = true;
                hasOfferedBonusTime = false;
                countdownTimer = currentMission.GetSurvivalTime();
            }
            break;
        case ExtraMissionType::KillBosses:
            killedBosses = 0;
            break;
        case ExtraMissionType::ClearWaves:
            currentWave = 0;
            break;
        case ExtraMissionType::Survival:
            // Seconds of lead-in before the survival clock starts to run.
            delayBegin = 10;
            hasCountdownTimer = true;
            countdownTimer = currentMission.GetSurvivalTime();
            break;
    }
    if (ExtraMissionGamePlayUI* panel = ui.Get()) panel->Initialize(currentMission);
    if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) result->Initialize();
}

void ExtraMissionGamePlay::Update() {
    if (isPlaying) {
        RunClock();
        // The countdown holds its full time during the lead-in, so this can't report a win before
        // the clock has run down. Clearing isPlaying keeps the win from being shown again on the
        // next frame.
        if (currentMission.missionType == ExtraMissionType::Survival && countdownTimer <= 0) {
            isPlaying = false;
            ShowPopupWin();
        }
    }
    // A tester's shortcut to the win screen.
    if (engine::Input::GetDebugKeyDown(engine::KeyCode::U)) {
        if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) result->ShowPopupWin();
        ++winPopups;
    }
}

void ExtraMissionGamePlay::RunClock() {
    const float dt = engine::Time::DeltaTime();
    // The full time of the mission, passed to the panel next to the time left.
    const float limit = currentMission.GetSurvivalTime();
    switch (currentMission.missionType) {
        case ExtraMissionType::None:
        case ExtraMissionType::KillEnemies:
            if (countdownTimer > 0 && hasCountdownTimer) {
                countdownTimer -= dt;
                // Extra time is offered once, when 5 seconds or less remain. With a 60 second
                // limit the popup is given 30.
                if (countdownTimer <= 5 && !hasOfferedBonusTime) {
                    hasOfferedBonusTime = true;
                    if (ExtraMissionGamePlayResultUI* result = resultUI.Get())
                        result->ShowPopupAddMoreTime(limit * 0.5f);
                }
                // Reached once per run-down: on the next frame the outer test fails, unless
                // AddMoreTime has lifted the timer above 0 again.
                if (countdownTimer <= 0) {
                    losePopupShown = true;
                    if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) result->ShowPopupLose();
                }
                if (ExtraMissionGamePlayUI* panel = ui.Get()) panel->UpdateKillEnemiesMission(countdownTimer, limit);
            }
            break;
        case ExtraMissionType::Survival:
            if (delayBegin > 0) {
                delayBegin -= dt;
                if (ExtraMissionGamePlayUI* panel = ui.Get()) panel->UpdateSurvivalDelayTime(delayBegin);
                // Leaving here keeps the countdown whole during the lead-in. The frame that
                // finishes the delay doesn't touch it either, so any overshoot is dropped.
                return;
            }
            if (countdownTimer > 0 && hasCountdownTimer) {
                // Clamped so the panel never receives a negative time; Update sees the exact 0 and
                // declares the win.
                countdownTimer = std::max(0.0f, countdownTimer - dt);
                if (ExtraMissionGamePlayUI* panel = ui.Get()) panel->UpdateSurvivalTimeMission(countdownTimer, limit);
            }
            break;
        case ExtraMissionType::KillBosses:
        case ExtraMissionType::ClearWaves:
            break;
    }
}

void ExtraMissionGamePlay::OnKillEnemyCallback(bool isBoss) {
    // Picks the counter that this kill feeds. Bosses don't count towards KillEnemies nor ordinary
    // enemies towards KillBosses, and the remaining kinds ignore kills.
    int* count = nullptr;
    if (isBoss && currentMission.missionType == ExtraMissionType::KillBosses) count = &killedBosses;
    if (!isBoss && currentMission.missionType == ExtraMissionType::KillEnemies) count = &killedEnemies;
    if (count == nullptr) return;
    *count += 1;
    if (ExtraMissionGamePlayUI* panel = ui.Get())
        panel->UpdateKillEnemiesMission(*count, currentMission.GetEnemiesRequire());
    // Equality makes the win fire once: with a goal of 20, the 21st kill still updates the panel
    // but no longer matches.
    if (*count == currentMission.GetEnemiesRequire()) {
        isPlaying = false;
        ShowPopupWin();
    }
}

void ExtraMissionGamePlay::UpdateClearWavesMission() {
    // The new wave number also raises the result of GetRequireEnemies by 5.
    currentWave += 1;
    if (ExtraMissionGamePlayUI* panel = ui.Get())
        panel->UpdateClearWavesMission(currentWave, currentMission.GetWavesRequire());
}

float ExtraMissionGamePlay::GetDelaySpawn() const {
    // Covers any mission with a time set, including a timed KillEnemies, so the test for Survival
    // below matters only when its time is 0.
    if (currentMission.requireSurvivalTimeSecond != 0) return 1;
    return currentMission.missionType == ExtraMissionType::Survival ? 1.0f : 3.0f;
}

int ExtraMissionGamePlay::GetRequireEnemies() const {
    switch (currentMission.missionType) {
        case ExtraMissionType::KillEnemies:
            // Three times the goal, so a goal of 20 gives 60.
            return 3 * currentMission.GetEnemiesRequire();
        case ExtraMissionType::KillBosses:
            return 20;
        case ExtraMissionType::ClearWaves:
            // Grows with each wave: for a base of 8 it is 13 at wave 0 and 23 at wave 2.
            return currentMission.GetEnemiesRequire() + 5 * currentWave + 5;
        case ExtraMissionType::Survival:
            return currentMission.GetEnemiesRequire();
        case ExtraMissionType::None:
            break;
    }
    return 0;
}

void ExtraMissionGamePlay::ShowPopupWin() {
    isPlaying = false;
    ++winPopups;
    if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) result->ShowPopupWin();
}

void ExtraMissionGamePlay::ShowPopupLose() {
    isPlaying = false;
    losePopupShown = true;
    if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) result->ShowPopupLose();
}

void ExtraMissionGamePlay::CheckAndShowSecondChance(std::function<void()> triggerDie) {
    // While either popup is waiting for an answer, further deaths are ignored and their callbacks
    // dropped.
    if (pendingDie) return;
    if (ExtraMissionGamePlayResultUI* result = resultUI.Get();
        result != nullptr && result->popupSecondChance.IsShowing())
        return;
    // In free play this setting marks the chance as already used, so the death goes straight
    // through at the end of the method.
    if (currentMission.missionType == ExtraMissionType::None &&
        engine::Settings::GetInt(DisableSecondChanceKey, 0) == 1) {
        isOnSecondChance = true;
    }
    if (!isOnSecondChance) {
        // Marked when offered, not when accepted, so the next death is final.
        isOnSecondChance = true;
        if (ExtraMissionGamePlayResultUI* result = resultUI.Get()) {
            // The result screen takes over the callback. pendingDie stays empty on this path, so
            // DeclineSecondChance and TakeSecondChance do nothing.
            result->ShowPopupSecondChance(std::move(triggerDie));
            return;
        }
        // Without a result screen the callback waits here, with the game paused, until one of the
        // two methods below answers the popup.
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
    // Moved out and cleared before it runs, so that a new death reported from inside the callback
    // isn't swallowed by the pendingDie check. The explicit nullptr is needed because a moved-from
    // std::function has no guaranteed state.
    std::function<void()> die = std::move(pendingDie);
    pendingDie = nullptr;
    if (engine::GameObject* popup = secondChancePopup.Get()) popup->SetActive(false);
    die();
    core::GameplayUtils::ResumeGame();
}

void ExtraMissionGamePlay::TakeSecondChance() {
    if (!pendingDie) return;
    // The stored death is discarded without running. isOnSecondChance stays set, so the chance
    // isn't offered again at the next death.
    pendingDie = nullptr;
    if (engine::GameObject* popup = secondChancePopup.Get()) popup->SetActive(false);
    core::GameplayUtils::ResumeGame();
}

void ExtraMissionGamePlay::OnDie(std::function<void()> die) {
    if (currentMission.missionType != ExtraMissionType::None) {
        // In a mission the callback isn't run at all; the lose screen follows after 1.5 seconds
        // instead.
        Invoke("ShowPopupLose", 1.5f, [this] { ShowPopupLose(); });
        return;
    }
    if (die) die();
}

void ExtraMissionGamePlay::ResetSecondChance() {
    // Only free play gets its chance back this way; a mission has one until the next Initialize.
    if (currentMission.missionType == ExtraMissionType::None) isOnSecondChance = false;
}

void ExtraMissionGamePlay::AddMoreTime() {
    // Adds half the original limit in whole seconds: 45 gives 22. The base is the full limit, not
    // the time left, so repeated calls add the same amount.
    countdownTimer += std::trunc(currentMission.GetSurvivalTime() * 0.5f);
}

}  // namespace game::missions
