/*
 * Runs a boss mission from its start trigger to the return to the city. Setup places a map mark
 * and a trigger for each usable mission; entering a trigger selects its mission, and accepting it
 * sets the state to StartUp. From there Update drives the states: StartUp teleports the player and
 * loads arena and boss, timed transitions lead through Preplay to Playing, and a win or a defeat
 * leads to End, which unloads both. The current mission, the selected index and the boss live in
 * the shared m_Variables, while rewards and teleports run as coroutines beside the state machine.
 */
#include "missions/bosses/mission_manager.h"

#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "core/utilities/game_event.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scenes/scene.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_list.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/mission_point.h"
#include "missions/bosses/trigger_point.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::missions {
namespace {

// An accepted mission reaches Playing after about 4 seconds: 3 after StartUp and 1 after Preplay.
constexpr float kStartUpSeconds = 3;
constexpr float kPreplaySeconds = 1;
constexpr float kRewardSpacing = 1;
constexpr float kBeforeCompleteSeconds = 3;
constexpr float kBeforeExitSeconds = 1;
constexpr float kBeforeEndSeconds = 3;
// The offer comes back once the player is this far (squared metres) from the start point.
constexpr float kRearmSqrDistance = 25;

void Raise(const std::shared_ptr<core::GameEvent>& event) {
    if (event != nullptr) event->Raise();
}

// The placed object's component, or null (logged) when the template is missing or lacks it.
template <class T>
T* Place(const engine::Prefab& prefab, engine::Transform* holder, const MissionPoint& point, const char* what) {
    // Placed before it wakes, so a navigation agent starts where it stands.
    engine::GameObject* made = engine::Instantiate(prefab, point.position, point.rotation, holder);
    if (made == nullptr) {
        engine::Log::Error(std::string("missions: no ") + what + " template \"" + prefab.name + "\"");
        return nullptr;
    }
    T* component = made->GetComponentInChildren<T>(true);
    if (component == nullptr) engine::Log::Error(std::string("missions: the ") + what + " template has no component");
    return component;
}

}  // namespace

void MissionManager::Awake() {
    engine::Instance<MissionManager>::Claim(*this);
}

void MissionManager::Start() {
    Setup();
}

// The arena is recognised by its scene name once it has loaded, and the pointer is dropped when
// that scene unloads, so m_CurrenScene does not outlive it. Other scenes are ignored.
void MissionManager::OnEnable() {
    sceneLoaded = engine::SceneManager::SceneLoaded().Join([this](engine::Scene& scene, engine::LoadSceneMode) {
        if (MissionConfigBase* mission = CurrentMission(); mission != nullptr && scene.Name() == mission->SceneName()) {
            m_CurrenScene = &scene;
        }
    });
    sceneUnloaded = engine::SceneManager::SceneUnloaded().Join([this](engine::Scene& scene) {
        if (m_CurrenScene == &scene) m_CurrenScene = nullptr;
    });
}

// The handlers capture this, so both subscriptions are dropped while the manager is disabled.
void MissionManager::OnDisable() {
    sceneLoaded = {};
    sceneUnloaded = {};
}

void MissionManager::Setup() {
    m_State = MissionState::Inactive;
    if (m_Variables == nullptr) {
        engine::Log::Error("missions: the manager has no shared variables; no mission is offered");
        return;
    }
    m_Variables->Instance.Reset(this);
    m_Variables->Clear();
    // The old trigger handlers carry indexes into the list that was just cleared, so they must go
    // with it.
    triggerEntries.clear();
    const int count = m_MissionsConfigs != nullptr ? m_MissionsConfigs->Count() : 0;
    std::set<std::string> ids;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<MissionConfigBase>& mission = m_MissionsConfigs->Item(i);
        if (mission == nullptr) continue;
        // The id is the completion count's storage key: it must be unique and not one of ours.
        const std::string& id = mission->MissionId();
        // Of two missions with the same id the first is kept and the later one is left out.
        if (id.empty() || ids.count(id) > 0 || MissionConfigBase::IsGameKey(id)) {
            engine::Log::Error("missions: mission " + std::to_string(i) + " \"" + mission->Title() + "\" has " +
                               (id.empty() ? std::string("no id") : "the id \"" + id + "\", which is taken") +
                               "; it is left out");
            continue;
        }
        ids.insert(id);
        auto* mark =
            Place<interface::MarkForMiniMap>(m_MarkObject, m_MarkHolder.Get(), mission->StartPosition(), "map mark");
        if (mark != nullptr) mark->Setup(mission->MarkMapConfig());
        auto* trigger =
            Place<TriggerPoint>(m_TriggerPointObject, m_TriggerHolder.Get(), mission->StartPosition(), "start trigger");
        // This is the entry's place in m_Variables, read before Add, and not i: if mission 0 is
        // left out, mission 1 gets index 0.
        const int index = m_Variables->Count();
        if (trigger != nullptr) {
            triggerEntries.push_back(
                trigger->m_OnCharacterEnter.Join([this, index] { PlayerStartMissionTriggerHandler(index); }));
        }
        // Added even when the mark or the trigger could not be placed; the reference is then
        // empty, which is why users of it go through Get.
        m_Variables->Add({mission, engine::Ref<interface::MarkForMiniMap>(mark), engine::Ref<TriggerPoint>(trigger)});
    }
    // The first offered mission stands as the current one until the player enters a trigger.
    if (m_Variables->Count() > 0) m_Variables->m_CurrentMission = (*m_Variables)[0].mission;
}

// The pointer is borrowed from the shared variables, so it is meant for use within one call.
// CompleteRoutine, which spans several seconds, copies the shared_ptr instead.
MissionConfigBase* MissionManager::CurrentMission() const {
    return m_Variables != nullptr ? m_Variables->m_CurrentMission.get() : nullptr;
}

// ---- The player's choices ----

void MissionManager::PlayerStartMissionTriggerHandler(int missionIndex) {
    if (m_Variables == nullptr || missionIndex < 0 || missionIndex >= m_Variables->Count()) return;
    // Selecting records the choice and raises the event; the state does not change until
    // UserConfirmMission.
    m_Variables->m_SelectedMission = missionIndex;
    m_Variables->m_CurrentMission = (*m_Variables)[missionIndex].mission;
    engine::Log::Info("missions: \"" + m_Variables->m_CurrentMission->Title() + "\" offered");
    Raise(OnMissionSelected);
}

// Setting the state is enough to begin: the next Update runs StartUp. The trigger is re-armed here
// as well as on a refusal, so the mission can be offered again later.
void MissionManager::UserConfirmMission() {
    engine::Log::Info("missions: the mission is accepted");
    StartResetTrigger();
    m_State = MissionState::StartUp;
}

void MissionManager::UserRejectMission() {
    StartResetTrigger();
}

// The index is passed by value, so a later selection does not change which trigger this routine
// re-arms.
void MissionManager::StartResetTrigger() {
    if (m_Variables == nullptr) return;
    StartRoutine(ResetTrigger(m_Variables->m_SelectedMission));
}

// Looks once a second until the player is at least 5 metres from the trigger, then resets it. An
// offset of (3, 0, 4) has the squared length 25 and ends the wait; (3, 0, 3) has 18 and waits on.
// The trigger is fetched anew after each wait because it may have been destroyed meanwhile, in
// which case nothing is reset.
engine::Routine MissionManager::ResetTrigger(int missionIndex) {
    if (m_Variables == nullptr || missionIndex < 0 || missionIndex >= m_Variables->Count()) co_return;
    engine::Ref<TriggerPoint> trigger = (*m_Variables)[missionIndex].startPointTrigger;
    while (TriggerPoint* point = trigger.Get()) {
        const engine::Transform* player = m_PlayerPosition.Get();
        if (player == nullptr) {
            engine::Log::Warning("missions: no player position; the start trigger is re-armed at once");
            break;
        }
        const engine::Vector3 offset = player->Position() - point->GetTransform().Position();
        if (glm::dot(offset, offset) >= kRearmSqrDistance) break;
        co_await engine::WaitForSeconds{1};
    }
    if (TriggerPoint* point = trigger.Get()) point->Reset();
}

void MissionManager::UserDieHadler() {
    // The state stays Playing while the rewards are given, so missionWon is needed to keep a death
    // after the boss's from turning the win into a defeat.
    if (m_State != MissionState::Playing || missionWon) return;
    MissionDefeatHandler();
}

// The unloading is left to EndGame on a later Update, so OnMissionDefeate is raised before
// OnMissionEnded.
void MissionManager::MissionDefeatHandler() {
    engine::Log::Info("missions: the mission is lost");
    m_State = MissionState::End;
    Raise(OnMissionDefeate);
}

// ---- The state machine ----

void MissionManager::Update() {
    switch (m_State) {
        case MissionState::TimedTransition:
            TimedTransition();
            break;
        case MissionState::StartUp:
            StartUp();
            break;
        case MissionState::Preplay:
            Preplay();
            break;
        case MissionState::Playing:
            Playing();
            break;
        case MissionState::End:
            EndGame();
            break;
        case MissionState::Inactive:
            break;
    }
}

// A call made while another transition is waiting replaces both its target and its remaining time.
void MissionManager::SetTimedTransition(MissionState next, float seconds) {
    m_NextState = next;
    m_TransitionTime = seconds;
    m_State = MissionState::TimedTransition;
}

void MissionManager::TimedTransition() {
    m_TransitionTime -= engine::Time::DeltaTime();
    // Only the state changes here; the handler of the new state runs on the following Update.
    if (m_TransitionTime <= 0) m_State = m_NextState;
}

// The flags are cleared first because one manager runs mission after mission: a missionEnded left
// true would make EndGame return before it unloads anything.
void MissionManager::StartUp() {
    missionWon = false;
    missionEnded = false;
    TeleportPlayerToMission();
    LazyLoadItems();
    ActivateTeleportPlatform(false);
    // Leaves StartUp after a single frame; staying in it would teleport and load again on every
    // Update.
    SetTimedTransition(MissionState::Preplay, kStartUpSeconds);
}

// OnMissionStarted is raised as the last second of waiting begins, not when the state becomes
// Playing.
void MissionManager::Preplay() {
    SetTimedTransition(MissionState::Playing, kPreplaySeconds);
    RoundStarting();
}

void MissionManager::RoundStarting() {
    engine::Log::Info("missions: the fight starts");
    Raise(OnMissionStarted);
}

void MissionManager::EndGame() {
    m_State = MissionState::Inactive;
    // A mission ends once: a second end (a defeat during the way back) unloads nothing.
    if (missionEnded) return;
    missionEnded = true;
    engine::Log::Info("missions: the mission ends");
    // Stopped before the unloading, so a teleport still being retried does not go on after the
    // mission is over.
    StopRoutines();
    LazyUnLoadItems();
    Raise(OnMissionEnded);
}

// A handle is empty when its routine is not running, hence the tests.
void MissionManager::StopRoutines() {
    if (teleportRoutine) StopRoutine(teleportRoutine);
    if (completeRoutine) StopRoutine(completeRoutine);
    teleportRoutine = {};
    completeRoutine = {};
}

// ---- Completion ----

void MissionManager::MissionCompleteHandler() {
    MissionComplete();
}

void MissionManager::MissionComplete() {
    // Set before the routine starts, so that a defeat is shut out for the whole time the rewards
    // take.
    missionWon = true;
    if (completeRoutine) StopRoutine(completeRoutine);
    completeRoutine = StartRoutine(CompleteRoutine());
}

// With two rewards the way back takes about 9 seconds: 2 for the rewards, 3 until
// OnMissionComplete, 1 until the teleport and 3 until End. Its own shared_ptr keeps the mission
// alive over these waits.
engine::Routine MissionManager::CompleteRoutine() {
    std::shared_ptr<MissionConfigBase> mission = m_Variables != nullptr ? m_Variables->m_CurrentMission : nullptr;
    if (mission == nullptr) co_return;
    mission->IncreaseComleteCount();
    engine::Log::Info("missions: the boss is dead; \"" + mission->Title() + "\" completed " +
                      std::to_string(mission->CompleteCount()) + " times");
    for (const std::shared_ptr<MissionReward>& reward : mission->RewardList()) {
        if (reward != nullptr) reward->Award();
        // The wait follows an empty entry too, so the time depends only on the length of the list.
        co_await engine::WaitForSeconds{kRewardSpacing};
    }
    co_await engine::WaitForSeconds{kBeforeCompleteSeconds};
    Raise(OnMissionComplete);
    co_await engine::WaitForSeconds{kBeforeExitSeconds};
    TeleportPlayerToCity();
    // The delay gives the teleport time to finish before EndGame stops its routine and unloads the
    // arena.
    SetTimedTransition(MissionState::End, kBeforeEndSeconds);
    // The routine is about to finish, so it clears its own handle; otherwise EndGame would try to
    // stop a routine that has already run out.
    completeRoutine = {};
}

// ---- Teleports, arena and boss ----

void MissionManager::TeleportPlayerToMission() {
    MissionConfigBase* mission = CurrentMission();
    if (mission == nullptr) return;
    if (engine::Transform* platform = m_TeleportPlatform.Get()) {
        platform->SetPositionAndRotation(mission->TeleportPosition().position, mission->TeleportPosition().rotation);
    }
    ActivateTeleportPlatform(true);
    StartTeleport(mission->TeleportPosition());
}

void MissionManager::TeleportPlayerToCity() {
    if (MissionConfigBase* mission = CurrentMission()) StartTeleport(mission->ExitPosition());
}

// Only one teleport may be pending: an older one still being retried could later move the player
// to its own point.
void MissionManager::StartTeleport(const MissionPoint& point) {
    if (teleportRoutine) StopRoutine(teleportRoutine);
    teleportRoutine = StartRoutine(TeleportPlayer(point));
}

// The point is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Routine MissionManager::TeleportPlayer(MissionPoint point) {
    // Asked again every frame until the player can be moved (no body yet, say).
    while (true) {
        player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
        if (interactions != nullptr && interactions->TeleportPlayerToPosition(point.position, point.rotation)) break;
        co_await engine::NextFrame{};
    }
    teleportRoutine = {};
}

void MissionManager::ActivateTeleportPlatform(bool active) {
    if (engine::Transform* platform = m_TeleportPlatform.Get()) platform->GetGameObject().SetActive(active);
}

void MissionManager::LazyLoadItems() {
    LoadLevelMission();
    LoadBoss();
}

void MissionManager::LazyUnLoadItems() {
    UnloadBoss();
    UnloadLevelMission();
}

void MissionManager::LoadLevelMission() {
    MissionConfigBase* mission = CurrentMission();
    if (mission == nullptr) return;
    if (engine::SceneManager::GetSceneByName(mission->SceneName()) != nullptr) {
        engine::Log::Error("Last Mission level not unload!!! Fix TI!!!!!");
        return;
    }
    // The load is asynchronous, so m_CurrenScene is not set here but by the scene-loaded handler
    // joined in OnEnable.
    if (engine::SceneManager::LoadSceneAsync(mission->SceneName(), engine::LoadSceneMode::Additive) == nullptr) {
        engine::Log::Error("missions: no arena scene \"" + mission->SceneName() + "\"");
    }
}

void MissionManager::UnloadLevelMission() {
    engine::Scene* arena = m_CurrenScene;
    // Cleared before the unload is asked for, so a second call finds nothing to unload.
    m_CurrenScene = nullptr;
    if (arena != nullptr) engine::SceneManager::UnloadSceneAsync(arena->Name());
}

void MissionManager::LoadBoss() {
    // Removes a boss left from an earlier mission, so that m_CurrentBoss does not lose track of it
    // when it is overwritten.
    UnloadBoss();
    MissionConfigBase* mission = CurrentMission();
    if (mission == nullptr) return;
    BossManager* boss = Place<BossManager>(mission->BossObject(), nullptr, mission->BossSpawnPosition(), "boss");
    if (boss == nullptr) return;
    // m_Variables needs no check of its own: CurrentMission gives a mission only when the
    // variables are set.
    m_Variables->m_CurrentBoss.Reset(boss);
    boss->Setup(mission->LevelPoints());
    // Joined after the boss's own set-up, which drops earlier died listeners.
    if (BossHitEntity* health = boss->m_HitEntity.Get()) {
        bossDied = health->DiedEvent.Join([this] { MissionCompleteHandler(); });
    } else {
        engine::Log::Error("missions: the boss has no health; the mission cannot be won");
    }
}

void MissionManager::UnloadBoss() {
    // The subscription goes before the boss does, so nothing raised while the boss is destroyed
    // can count as a win.
    bossDied = {};
    if (m_Variables == nullptr) return;
    if (BossManager* boss = m_Variables->m_CurrentBoss.Get()) engine::Destroy(&boss->GetGameObject());
    m_Variables->m_CurrentBoss.Reset();
}

}  // namespace game::missions
