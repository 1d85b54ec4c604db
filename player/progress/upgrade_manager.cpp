/*
 * Builds the upgrade screen from the stat groups and spends points on stored levels. Enabling it
 * rebuilds the tabs and opens group 0; choosing a tab goes through SetGroup, which recreates the
 * rows and then refreshes them. Each record pairs a row view with its table row, and UpdateViews
 * walks those records after a raise or a change of points. Levels are read back through
 * StatsManager, so the views hold no level of their own to keep in step.
 */
#include "player/progress/upgrade_manager.h"

#include "core/utilities/extension_methods.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface/panels/tab_view_controller.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stat_group_button.h"
#include "player/progress/stat_icon.h"
#include "player/progress/stat_item_view.h"
#include "player/progress/stats_manager.h"
#include "player/progress/upgrade_list.h"

namespace game::player {

void UpgradeManager::OnEnable() {
    Init();
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        // The handler holds a Ref instead of this, so a call that comes after the screen is
        // destroyed finds null and does nothing.
        engine::Ref<UpgradeManager> self(this);
        pointsSub = wallet->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, [self](int value) {
            if (UpgradeManager* screen = self.Get()) screen->OnSPvalueChange(value);
        });
    }
}

void UpgradeManager::OnDisable() {
    // Pairs with the subscription made in OnEnable, so a disabled screen stops following the
    // points and the next enable subscribes afresh.
    pointsSub.Leave();
}

void UpgradeManager::Init() {
    m_PlayerInteractionsManager.Reset(PlayerInteractionsManager::Instance());
    m_CurrentGroup = 0;
    // Without the interactions manager nothing is rebuilt, and the tabs and rows from an earlier
    // Init stay as they are.
    if (!m_PlayerInteractionsManager) return;
    InitTabButtons();
    SetGroup(0);
}

void UpgradeManager::InitTabButtons() {
    // Init runs on every enable, so the old buttons and their observers go first; otherwise the
    // tabs would double.
    if (engine::Transform* holder = m_TabButtonHolder.Get()) core::ExtensionMethods::DestroyChildrens(*holder);
    interface::TabViewController* tabs = m_TabController.Get();
    if (tabs != nullptr) tabs->Clear();
    for (size_t i = 0; i < m_StatGroups.size(); ++i) {
        const UpgradeGroup* group = m_StatGroups[i].get();
        if (group == nullptr) continue;
        engine::GameObject* made = engine::Instantiate(m_StatGroupButtonObject, m_TabButtonHolder.Get());
        StatGroupButton* button = made != nullptr ? made->GetComponent<StatGroupButton>() : nullptr;
        if (button == nullptr) {
            engine::Log::Error("UpgradeManager: the tab button template has no StatGroupButton");
            continue;
        }
        button->SetIcon(group->m_Icon);
        button->SetText(group->m_UpgradeGroup);
        // Captured by value as the position in m_StatGroups, which is what SetGroup expects; the
        // loop variable is gone by the time of a click.
        const int index = static_cast<int>(i);
        const std::string title = group->m_UpgradeGroup;
        engine::Ref<UpgradeManager> self(this);
        if (engine::Button* b = button->m_Button.Get()) {
            b->onClick.AddListener([self, index, title] {
                UpgradeManager* screen = self.Get();
                if (screen == nullptr) return;
                screen->SetGroup(index);
                if (engine::Text* text = screen->m_Title.Get()) text->SetText(title);
                screen->PlaySound(screen->btnClick);
            });
        }
        // made cannot be null here, since a button was found on it.
        if (tabs != nullptr) tabs->AddTabObserver(button->m_Background.Get(), &made->GetTransform(), nullptr);
    }
}

// The order matters: CreateView fills m_Records for the new group, and UpdateViews then sets the
// raise buttons, which CreateView leaves untouched. The title is not set here but by the tab's
// click handler.
void UpgradeManager::SetGroup(int index) {
    m_CurrentGroup = index;
    if (interface::TabViewController* tabs = m_TabController.Get()) tabs->m_CurrentTab = index;
    CreateView();
    UpdateViews();
}

void UpgradeManager::CreateView() {
    if (engine::Transform* holder = m_ContentHolder.Get()) core::ExtensionMethods::DestroyChildrens(*holder);
    // The records point at the rows just destroyed, so they are dropped with them. Both are
    // cleared before the checks below, so a bad index or a missing table leaves an empty list and
    // not the previous group's rows.
    m_Records.clear();
    if (m_CurrentGroup < 0 || m_CurrentGroup >= static_cast<int>(m_StatGroups.size()) || !m_StatList) return;
    const UpgradeGroup* group = m_StatGroups[static_cast<size_t>(m_CurrentGroup)].get();
    if (group == nullptr) return;
    for (int i = 0; i < group->Count(); ++i) {
        const StatsList stat = group->Item(i);
        const StatIcon definition = m_StatDefenition ? m_StatDefenition->GetDefinition(stat) : StatIcon{};
        // Looked up before the view is made, so a stat without a table row leaves no half-filled
        // row on the screen.
        StatsMas* row = m_StatList->GetStatMas(stat);
        if (row == nullptr) {
            // A group listing a stat without a table row is a data error.
            engine::Log::Error("UpgradeManager: no upgrade row for a stat of group " + group->m_UpgradeGroup);
            continue;
        }
        engine::GameObject* made = engine::Instantiate(m_StatItemViewObject, m_ContentHolder.Get());
        StatItemView* view = made != nullptr ? made->GetComponent<StatItemView>() : nullptr;
        if (view == nullptr) {
            engine::Log::Error("UpgradeManager: the row template has no StatItemView");
            continue;
        }
        view->SetIcon(definition.Icon());
        view->SetDescriptionText(definition.ShowedName());
        engine::Ref<UpgradeManager> self(this);
        if (engine::Button* raise = view->m_RaiseButton.Get()) {
            // The handler keeps a plain pointer into m_StatList, as does the record below.
            // Replacing or resizing the table while rows are shown would leave both dangling, so
            // call CreateView again after such a change.
            raise->onClick.AddListener([self, row] {
                UpgradeManager* screen = self.Get();
                if (screen == nullptr) return;
                screen->RaiseStat(*row);
                screen->PlaySound(screen->upgradeCompleted);
            });
        }
        view->SetLevel(StatsManager::GetStat(stat), static_cast<int>(row->values.size()), unlockedSprite);
        m_Records.emplace_back(engine::Ref<StatItemView>(view), row);
    }
}

// Redraws from the stored levels. Repeating SetLevel is harmless because a raise only lights more
// pips; showing a lower level needs new rows from CreateView.
void UpgradeManager::UpdateViews() {
    for (const StatViewStruct& record : m_Records) {
        StatItemView* view = record.first.Get();
        if (view == nullptr || record.second == nullptr) continue;
        view->SetRaiseButton(CanRaiseStat(*record.second));
        view->SetLevel(StatsManager::GetStat(record.second->stat), static_cast<int>(record.second->values.size()),
                       unlockedSprite);
    }
}

bool UpgradeManager::CanRaiseStat(const StatsMas& row) const {
    // Level 0 is the first value, so six values allow levels 0 to 5: a stat at 4 can be raised,
    // one at 5 cannot. The size is cast before the subtraction, so an empty row gives -1 and
    // refuses instead of wrapping round.
    return StatsManager::GetStat(row.stat) < static_cast<int>(row.values.size()) - 1 &&
           PlayerInfoManager::UpgradePoints() > 0;
}

void UpgradeManager::RaiseStat(StatsMas& row) {
    // Checked again at the moment of the click, because the button shows the state of the last
    // refresh.
    if (!CanRaiseStat(row)) return;
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(PlayerInfoType::UpgradePoints, -1, false);
    }
    // The level is stored before the body is told to update its stats, and SaveStat has by then
    // re-initialised the live StatsManager.
    StatsManager::SaveStat(row.stat, StatsManager::GetStat(row.stat) + 1);
    PlayerInteractionsManager* interactions = m_PlayerInteractionsManager.Get();
    if (Player* body = interactions != nullptr ? interactions->Player() : nullptr) body->UpdateStats(true);
    // A refresh set off by the payment above would still read the old level, so the views are
    // refreshed once more after the save.
    UpdateViews();
}

void UpgradeManager::ShowSkillInfo() {
    for (const StatViewStruct& record : m_Records) {
        if (StatItemView* view = record.first.Get()) view->ShowSkillInfo();
    }
}

void UpgradeManager::HideSkillInfo() {
    for (const StatViewStruct& record : m_Records) {
        if (StatItemView* view = record.first.Get()) view->HideSkillInfo();
    }
}

void UpgradeManager::HideOrShowSkillInfo() {
    // The flag is flipped first and then picks the action. ShowSkillInfo and HideSkillInfo do not
    // touch it, so calling them directly leaves the flag as it was.
    isShowSkillInfo = !isShowSkillInfo;
    if (isShowSkillInfo) {
        ShowSkillInfo();
    } else {
        HideSkillInfo();
    }
}

// The new value is ignored because CanRaiseStat asks PlayerInfoManager for the points itself.
void UpgradeManager::OnSPvalueChange(int) {
    UpdateViews();
}

void UpgradeManager::PlaySound(const engine::AudioClip& clip) {
    // A clip without a name counts as not set and plays nothing.
    if (engine::AudioSource* source = audioSource.Get(); source != nullptr && !clip.name.empty()) {
        source->PlayOneShot(&clip);
    }
}

}  // namespace game::player
