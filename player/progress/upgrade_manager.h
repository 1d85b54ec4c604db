/*
 * Declares the upgrade screen, whose prefabs, groups and table are set from outside and whose
 * records are rebuilt for the group on show. The types it only points to are forward declared,
 * which keeps their headers out of its users.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class AudioSource;
class Text;
class Transform;
}  // namespace engine

namespace game::interface {
class TabViewController;
}

namespace game::player {

class PlayerInteractionsManager;
class StatIconList;
class StatItemView;
class UpgradeGroup;
class UpgradeList;
struct StatsMas;

// The upgrade screen: the upgradable stats in groups shown as tabs, each row with its level
// pips and a raise button that spends one upgrade point.
class UpgradeManager : public engine::Behaviour {
public:
    using StatViewStruct = std::pair<engine::Ref<StatItemView>, StatsMas*>;

    using Behaviour::Behaviour;

    void Init();
    void InitTabButtons();
    void SetGroup(int index);
    void CreateView();
    void UpdateViews();
    bool CanRaiseStat(const StatsMas& row) const;
    void RaiseStat(StatsMas& row);
    void ShowSkillInfo();
    void HideSkillInfo();
    void HideOrShowSkillInfo();
    // Refreshes the rows; the value passed is not used.
    void OnSPvalueChange(int value);

    bool isShowSkillInfo = false;
    std::string unlockedSprite;
    // A group's index here is its tab index; null entries get no tab.
    std::vector<std::shared_ptr<UpgradeGroup>> m_StatGroups;
    std::shared_ptr<StatIconList> m_StatDefenition;
    // Owns the rows that m_Records and the raise handlers point into, so it must stay in place
    // while rows are shown.
    std::shared_ptr<UpgradeList> m_StatList;
    engine::Ref<interface::TabViewController> m_TabController;
    engine::Prefab m_StatGroupButtonObject;
    engine::Ref<engine::Transform> m_TabButtonHolder;
    engine::Ref<engine::Transform> m_ContentHolder;
    engine::Prefab m_StatItemViewObject;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<PlayerInteractionsManager> m_PlayerInteractionsManager;
    // The rows of the current group only; a view may be gone, so test the Ref before use.
    std::vector<StatViewStruct> m_Records;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip btnClick;
    engine::AudioClip upgradeCompleted;
    int m_CurrentGroup = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound(const engine::AudioClip& clip);

    // Held from OnEnable to OnDisable.
    engine::Subscription pointsSub;
};

}  // namespace game::player
