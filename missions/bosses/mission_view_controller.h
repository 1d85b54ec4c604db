#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class GameObject;
}

namespace game::missions {

class BossView;
class DefeatMissionView;
class MissionList;
class MissionManagerVariables;
class StartMissionView;

// The mission windows: the offer, the wait while the arena loads, the boss's health bar, the
// completion panel and the defeat window with its retry. A window waiting for the player keeps
// the game paused.
class MissionViewController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Bound to the mission events.
    void MissionSelectedHandler();
    void MissionStartHandler();
    void MissionCompleteHandler();
    void MissionEndHandler();
    void MissionDefeatHandler();
    // Buttons.
    void Confirm();
    void Reject();
    void ConfirmRestartMission();
    void RejectRestartMission();

    void ActivateStartWindow(bool active);
    void ActivateWaitPanel(bool active);
    void ActivateDefeatMissionPanel(bool active);
    void ActiveCompletePanel(bool active);
    void ActivateBossHpBar(bool active);
    void SetActiveEnabledObjects(bool active);
    void SetActiveDisabledObjects(bool active);
    // Pauses the game (unless already paused) or resumes it when this controller paused it.
    void Pause(bool pause);
    bool TimeWasFreezed() const { return timeWasFreezed; }

    std::shared_ptr<MissionManagerVariables> m_Manager;
    std::shared_ptr<MissionList> m_MissionList;
    engine::Ref<StartMissionView> m_StartMissionView;
    engine::Ref<DefeatMissionView> m_DefeatMissionView;
    engine::Ref<engine::GameObject> m_WaitPanel;
    engine::Ref<engine::GameObject> m_CompletePanel;
    engine::Ref<BossView> m_BossHpBar;
    // A RewardView line.
    engine::Prefab m_RewardViewObject;
    std::vector<engine::Ref<engine::GameObject>> m_EnabledOnStart;
    std::vector<engine::Ref<engine::GameObject>> m_DisabledOnStart;

    // Handlers the scene bound to the mission events.
    std::vector<engine::Subscription> m_SceneBindings;

protected:
    void Update() override;

private:
    void SetupStartView();
    void SetupDefeatView();
    void SetupHpBar();

    bool timeWasFreezed = false;
    engine::Subscription bossDamage;
};

}  // namespace game::missions
