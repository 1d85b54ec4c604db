#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "missions/bosses/mission_state.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace game::core {
class GameEvent;
}

namespace game::missions {

class BossManager;
class MissionConfigBase;
class MissionList;
class MissionManagerVariables;
struct MissionPoint;

// Runs the boss missions of the city as a small state machine: offer at the start point, the
// arena loaded over the city with its boss, the fight, the rewards and the way back; the steps
// are announced through game events the mission windows listen to.
class MissionManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static MissionManager* Instance() { return engine::Instance<MissionManager>::Get(); }
    static MissionManager* InstanceOrNull() { return engine::Instance<MissionManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<MissionManager>::Exists(); }

    // No mission is offered, running or ending.
    bool MissionInactive() const { return m_State == MissionState::Inactive; }

    // A start trigger was entered: offers that mission.
    void PlayerStartMissionTriggerHandler(int missionIndex);
    void UserConfirmMission();
    void UserRejectMission();
    // The player died: defeats a mission being fought (not one already won).
    void UserDieHadler();
    // The boss died: the reward sequence.
    void MissionComplete();
    void MissionCompleteHandler();
    void MissionDefeatHandler();

    void SetTimedTransition(MissionState next, float seconds);
    void TimedTransition();
    void StartUp();
    void Preplay();
    void Playing() {}
    void EndGame();
    void RoundStarting();

    void TeleportPlayerToMission();
    void TeleportPlayerToCity();
    void LazyLoadItems();
    void LazyUnLoadItems();
    void LoadLevelMission();
    void UnloadLevelMission();
    void LoadBoss();
    void UnloadBoss();
    void ActivateTeleportPlatform(bool active);
    // Starts the routine that re-arms the selected mission's start trigger once the player has
    // walked 5 m away.
    void StartResetTrigger();

    std::shared_ptr<core::GameEvent> OnMissionSelected;
    std::shared_ptr<core::GameEvent> OnMissionComplete;
    std::shared_ptr<core::GameEvent> OnMissionDefeate;
    std::shared_ptr<core::GameEvent> OnMissionStarted;
    std::shared_ptr<core::GameEvent> OnMissionEnded;
    engine::Prefab m_MarkObject;
    engine::Prefab m_TriggerPointObject;
    engine::Ref<engine::Transform> m_TriggerHolder;
    engine::Ref<engine::Transform> m_MarkHolder;
    std::shared_ptr<MissionList> m_MissionsConfigs;
    std::shared_ptr<MissionManagerVariables> m_Variables;
    engine::Ref<engine::Transform> m_TeleportPlatform;
    engine::Ref<engine::Transform> m_PlayerPosition;
    engine::Scene* m_CurrenScene = nullptr;

    MissionState m_State = MissionState::Inactive;
    MissionState m_NextState = MissionState::Inactive;
    // Seconds left before m_NextState while in TimedTransition.
    float m_TransitionTime = 0;

    // Handlers the scene bound to other objects' notifications (the player's death).
    std::vector<engine::Subscription> m_SceneBindings;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Setup();
    MissionConfigBase* CurrentMission() const;
    engine::Routine ResetTrigger(int missionIndex);
    engine::Routine TeleportPlayer(MissionPoint point);
    engine::Routine CompleteRoutine();
    void StartTeleport(const MissionPoint& point);
    void StopRoutines();

    engine::Subscription sceneLoaded;
    engine::Subscription sceneUnloaded;
    engine::Subscription bossDied;
    std::vector<engine::Subscription> triggerEntries;
    engine::RoutineHandle teleportRoutine;
    engine::RoutineHandle completeRoutine;
    // Set when the boss dies: the mission is won and a death no longer defeats it.
    bool missionWon = false;
    // Set by the mission's end, cleared when the next one starts up: End runs once per mission.
    bool missionEnded = true;
};

}  // namespace game::missions
