/*
 * Builds one row per active quest and animates the rows toward the current state. Init fills
 * m_Records and wires each row's buttons with that record's index; a press comes back through
 * Record, which checks the index, and then changes a flag or the quest manager. The presses set no
 * colours or sizes: Update reads the marked quest and the flags every frame and eases the rows
 * toward them. Cancelling a quest rebuilds everything through Init.
 */
#include "interface/quests/qwest_panel_manager.h"

#include <cctype>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "interface/quests/qwest_ui_record.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/tasks.h"

namespace game::interface {
namespace {

std::string Upper(std::string text) {
    // toupper needs a value in the unsigned char range, so a char that may be negative is cast
    // first. Bytes are converted singly.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void QwestPanelManager::Init() {
    if (engine::Transform* holder = m_ContentHolder.Get()) {
        for (int i = holder->ChildCount() - 1; i >= 0; --i) engine::Destroy(&holder->GetChild(i)->GetGameObject());
    }
    // The old records go with their rows, so every unfolded state is lost and indices start again
    // at 0.
    m_Records.clear();
    m_GameEventManager.Reset(missions::GameEventManager::Instance());
    m_QwestTimerManager.Reset(missions::QwestTimerManager::InstanceOrNull());
    missions::GameEventManager* quests = m_GameEventManager.Get();
    // A missing timer manager also gives the no-data message, even with active quests.
    if (quests == nullptr || !m_QwestTimerManager || quests->ActiveQwests.empty()) {
        ShowNoData(true);
        return;
    }
    ShowNoData(false);
    for (missions::Qwest* qwest : quests->ActiveQwests) {
        engine::GameObject* row = engine::Instantiate(m_QwestViewObject, m_ContentHolder.Get());
        QwestUIRecord* view = row != nullptr ? row->GetComponent<QwestUIRecord>() : nullptr;
        if (view == nullptr) {
            engine::Log::Error("QwestPanelManager: the row template has no QwestUIRecord");
            if (row != nullptr) engine::Destroy(row);
            continue;
        }
        // Taken from the record count, not the quest's position, so a skipped row leaves no gap:
        // if the second of three rows fails, the third quest gets index 1 and matches
        // m_Records[1].
        const int index = static_cast<int>(m_Records.size());
        m_Records.push_back({engine::Ref<QwestUIRecord>(view), qwest, false});
        if (engine::Text* title = view->m_Title.Get()) title->SetText(Upper(qwest->QwestTitle));
        if (engine::Text* info = view->m_Info.Get()) {
            info->SetText(qwest->currentTask != nullptr ? Upper(qwest->currentTask->TaskStatus()) : "");
        }
        engine::Ref<QwestPanelManager> self(this);
        auto wire = [&](const engine::Ref<engine::Button>& button, void (QwestPanelManager::*press)(int)) {
            if (engine::Button* b = button.Get()) {
                // Copies of the reference, index and method go into the listener, as the loop's
                // own variables are gone when it runs. The panel is looked up at the press.
                b->onClick.AddListener([self, index, press] {
                    if (QwestPanelManager* panel = self.Get()) (panel->*press)(index);
                });
            }
        };
        wire(view->m_CancelButton, &QwestPanelManager::CancelQwest);
        wire(view->m_SelectButton, &QwestPanelManager::ActivateQwest);
        wire(view->m_ShowFullInfoButton, &QwestPanelManager::ToggleFullInfo);
    }
}

void QwestPanelManager::Update() {
    // The share of the remaining gap closed this frame: 0.02 s at speed 3 gives 0.06, so a height
    // of 150 on its way to 300 becomes 159. The clamp keeps a long frame from overshooting: 0.5 s
    // gives 1.5, cut to 1.
    const float t = engine::Clamp01(engine::Time::UnscaledDeltaTime() * m_AnimationSpeed);
    const missions::GameEventManager* quests = m_GameEventManager.Get();
    const missions::Qwest* marked = quests != nullptr ? quests->MarkedQwest : nullptr;
    const glm::quat folded = glm::angleAxis(engine::Pi, glm::vec3(0, 0, 1));
    for (const QwestUIStruct& record : m_Records) {
        QwestUIRecord* view = record.QwestView.Get();
        if (view == nullptr) continue;
        // The null test matters when no quest is marked: a record without a quest would otherwise
        // equal the null mark.
        const bool active = record.qwest != nullptr && record.qwest == marked;
        if (engine::Button* cancel = view->m_CancelButton.Get()) cancel->GetGameObject().SetActive(active);
        if (engine::Image* image = view->m_TitleImage.Get()) {
            image->color = engine::Lerp(image->color, active ? m_ActiveColor : m_NormalColor, t);
        }
        if (engine::Text* title = view->m_Title.Get()) {
            title->color = engine::Lerp(title->color, active ? m_ActiveTextColor : m_NormalTextColor, t);
        }
        if (engine::CanvasGroup* details = view->m_CanvasGroup.Get()) {
            details->alpha = engine::Lerp(details->alpha, record.showFullInfo ? 1.0f : 0.0f, t);
        }
        if (engine::LayoutElement* layout = view->m_LayoutElement.Get()) {
            layout->preferredHeight =
                engine::Lerp(layout->preferredHeight, record.showFullInfo ? m_ActiveSize : m_NormalSize, t);
        }
        if (engine::Transform* arrow = view->m_FullInfoArrow.Get()) {
            // glm::quat takes w first, so the unfolded goal is the identity, the arrow unturned.
            const glm::quat goal = record.showFullInfo ? glm::quat(1, 0, 0, 0) : folded;
            arrow->SetLocalRotation(glm::slerp(arrow->LocalRotation(), goal, t));
        }
    }
}

// The pointer goes into m_Records and holds only until Init rebuilds it.
QwestUIStruct* QwestPanelManager::Record(int index) {
    if (index < 0 || index >= static_cast<int>(m_Records.size())) {
        engine::Log::Warningf("QwestPanelManager: no row {}", index);
        return nullptr;
    }
    return &m_Records[static_cast<size_t>(index)];
}

void QwestPanelManager::ToggleFullInfo(int index) {
    if (QwestUIStruct* record = Record(index)) record->showFullInfo = !record->showFullInfo;
}

void QwestPanelManager::ActivateQwest(int index) {
    QwestUIStruct* record = Record(index);
    missions::GameEventManager* quests = m_GameEventManager.Get();
    if (record == nullptr || record->qwest == nullptr || quests == nullptr) return;
    // A running massacre keeps its quest marked.
    if (!quests->TaskSelectionAvailable()) return;
    quests->MarkedQwest = record->qwest;
    quests->RefreshQwestArrow();
}

void QwestPanelManager::CancelQwest(int index) {
    QwestUIStruct* record = Record(index);
    if (record == nullptr || record->qwest == nullptr) return;
    // Copied out, because Init clears the records. The timer manager hears of the cancellation
    // before the quest manager fails the quest, and the rebuild comes last so that it reads the
    // list after both calls.
    missions::Qwest* qwest = record->qwest;
    if (missions::QwestTimerManager* timer = m_QwestTimerManager.Get()) timer->QwestCanceled(qwest);
    if (missions::GameEventManager* quests = m_GameEventManager.Get()) quests->QwestFailed(qwest);
    Init();
}

void QwestPanelManager::ShowNoData(bool show) {
    if (engine::GameObject* message = m_NoDataMessage.Get()) message->SetActive(show);
}

}  // namespace game::interface
