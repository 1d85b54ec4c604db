/*
 * Shows and hides the mission windows in answer to mission events and button presses. The setup
 * methods read the current mission and boss from the shared m_Manager, so both must be filled in
 * before the matching event arrives; otherwise a setup returns early and the window keeps its
 * earlier contents. Buttons pass the player's answer to the live MissionManager. The windows that
 * wait for an answer hold the game through Pause, and timeWasFreezed records that hold until
 * Pause(false) ends it.
 */
#include "missions/bosses/mission_view_controller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/utilities/extension_methods.h"
#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/boss_view.h"
#include "missions/bosses/defeat_mission_view.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_manager.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/reward_view.h"
#include "missions/bosses/start_mission_view.h"

namespace game::missions {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.Get()) g->SetActive(active);
}

// Same for a component view: the whole GameObject it sits on is switched. An empty reference is
// skipped.
template <class T>
void SetActive(const engine::Ref<T>& view, bool active) {
    if (T* v = view.Get()) v->GetGameObject().SetActive(active);
}

}  // namespace

// ---- Event handlers ----

void MissionViewController::MissionSelectedHandler() {
    SetupStartView();
    ActivateStartWindow(true);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    Pause(true);
}

void MissionViewController::MissionStartHandler() {
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    // The bar is filled before it is shown, so it doesn't appear with the previous boss's icon,
    // label or health.
    SetupHpBar();
    ActivateBossHpBar(true);
    SetActiveDisabledObjects(false);
    SetActiveEnabledObjects(true);
}

void MissionViewController::MissionCompleteHandler() {
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    ActiveCompletePanel(true);
}

void MissionViewController::MissionEndHandler() {
    // Ends the listening to the boss's damage, so later hits no longer move the bar.
    bossDamage = {};
    ActiveCompletePanel(false);
    ActivateBossHpBar(false);
    SetActiveDisabledObjects(true);
    SetActiveEnabledObjects(false);
}

void MissionViewController::MissionDefeatHandler() {
    SetupDefeatView();
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(true);
    Pause(true);
}

// ---- Buttons ----

void MissionViewController::Confirm() {
    // The hold is released first, so play runs again while the wait panel is up and Update doesn't
    // pause it anew.
    Pause(false);
    ActivateStartWindow(false);
    ActivateWaitPanel(true);
    MissionManager* manager = m_Manager != nullptr ? m_Manager->Instance.Get() : nullptr;
    if (manager == nullptr) {
        engine::Log::Error("missions: no mission manager to start the mission");
        return;
    }
    manager->UserConfirmMission();
}

void MissionViewController::Reject() {
    Pause(false);
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    if (MissionManager* manager = m_Manager != nullptr ? m_Manager->Instance.Get() : nullptr) {
        manager->UserRejectMission();
    }
}

// A retry goes back through the offer: the defeat window closes, the start window opens with the
// game still paused, and the mission begins only after Confirm.
void MissionViewController::ConfirmRestartMission() {
    MissionSelectedHandler();
}

void MissionViewController::RejectRestartMission() {
    ActivateStartWindow(false);
    ActivateWaitPanel(false);
    ActivateDefeatMissionPanel(false);
    Pause(false);
}

// ---- Windows ----

void MissionViewController::SetupStartView() {
    StartMissionView* view = m_StartMissionView.Get();
    const MissionConfigBase* mission = m_Manager != nullptr ? m_Manager->m_CurrentMission.get() : nullptr;
    if (view == nullptr || mission == nullptr) return;
    view->SetIcon(mission->Icon());
    view->SetTitle(mission->Title());
    view->SetDefinition(mission->Definition());
    view->SetObjective(mission->Objective());
    engine::Transform* holder = view->GetRewardHolder();
    if (holder == nullptr) return;
    // The holder still has the lines of the last offer, and a retry fills it again; without this
    // the rewards would pile up.
    core::ExtensionMethods::DestroyChildrens(*holder);
    for (const std::shared_ptr<MissionReward>& reward : mission->RewardList()) {
        if (reward == nullptr) continue;
        engine::GameObject* line = engine::Instantiate(m_RewardViewObject, holder);
        RewardView* rewardView = line != nullptr ? line->GetComponent<RewardView>() : nullptr;
        // All lines share one template, so a failure here would repeat for the rest. The loop ends
        // after one error instead of logging it for each reward.
        if (rewardView == nullptr) {
            engine::Log::Error("missions: no reward line template \"" + m_RewardViewObject.name + "\"");
            return;
        }
        rewardView->SetIcon(reward->icon, reward->iconColor);
        rewardView->SetLabel(reward->title);
    }
}

void MissionViewController::SetupDefeatView() {
    DefeatMissionView* view = m_DefeatMissionView.Get();
    const MissionConfigBase* mission = m_Manager != nullptr ? m_Manager->m_CurrentMission.get() : nullptr;
    if (view == nullptr || mission == nullptr) return;
    view->SetIcon(mission->Icon());
    view->SetTitle(mission->Title());
    view->SetDefinition(mission->Definition());
    view->SetObjective(mission->Objective());
}

void MissionViewController::SetupHpBar() {
    BossView* bar = m_BossHpBar.Get();
    const MissionConfigBase* mission = m_Manager != nullptr ? m_Manager->m_CurrentMission.get() : nullptr;
    if (bar == nullptr || mission == nullptr) return;
    bar->SetIcon(mission->Icon());
    std::string label = mission->Title();
    // The cast to unsigned char matters: std::toupper is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII text. Conversion goes byte by byte.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    bar->SetLabel(label);
    bar->SetSliderValue(1);
    // Dropped before the health check below, so a mission without a hit entity doesn't leave the
    // bar following the previous boss.
    bossDamage = {};
    // m_Manager can't be null here, since a mission was found through it.
    BossManager* boss = m_Manager->m_CurrentBoss.Get();
    BossHitEntity* health = boss != nullptr ? boss->m_HitEntity.Get() : nullptr;
    if (health == nullptr) return;
    // The handler captures references, not raw pointers, and tests both on each hit, because the
    // boss or the bar may be gone by the time damage is reported.
    engine::Ref<BossManager> bossRef(boss);
    engine::Ref<BossView> barRef(bar);
    bossDamage = health->DamageEvent.Join([bossRef, barRef](float, player::HitEntity*) {
        if (bossRef && barRef) barRef->SetSliderValue(bossRef->GetHpStatus());
    });
}

void MissionViewController::ActivateStartWindow(bool active) {
    SetActive(m_StartMissionView, active);
}
void MissionViewController::ActivateWaitPanel(bool active) {
    SetActive(m_WaitPanel, active);
}
void MissionViewController::ActivateDefeatMissionPanel(bool active) {
    SetActive(m_DefeatMissionView, active);
}
void MissionViewController::ActiveCompletePanel(bool active) {
    SetActive(m_CompletePanel, active);
}
void MissionViewController::ActivateBossHpBar(bool active) {
    SetActive(m_BossHpBar, active);
}

void MissionViewController::SetActiveEnabledObjects(bool active) {
    for (const auto& object : m_EnabledOnStart) SetActive(object, active);
}

void MissionViewController::SetActiveDisabledObjects(bool active) {
    for (const auto& object : m_DisabledOnStart) SetActive(object, active);
}

// ---- Pause ----

void MissionViewController::Pause(bool pause) {
    if (pause) {
        if (!core::GameplayUtils::OnPause()) core::GameplayUtils::PauseGame();
        // Set even if the game was already paused, so the matching Pause(false) resumes play in
        // that case too.
        timeWasFreezed = true;
    } else if (timeWasFreezed) {
        core::GameplayUtils::ResumeGame();
        timeWasFreezed = false;
    }
}

// While timeWasFreezed is set, a resume from elsewhere lasts only until the next Update. Release
// the hold with Pause(false), not by calling ResumeGame directly.
void MissionViewController::Update() {
    // Another window resumed play while ours waits for the player.
    if (timeWasFreezed && !core::GameplayUtils::OnPause()) core::GameplayUtils::PauseGame();
}

}  // namespace game::missions
