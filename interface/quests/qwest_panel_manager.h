#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::missions {
class GameEventManager;
class Qwest;
class QwestTimerManager;
}  // namespace game::missions

namespace game::interface {

class QwestUIRecord;

// One row of the panel and the quest it shows.
struct QwestUIStruct {
    engine::Ref<QwestUIRecord> QwestView;
    missions::Qwest* qwest = nullptr;
    bool showFullInfo = false;
};

// The quest panel: one row per active quest, where the player marks or cancels a quest. Rows
// show the quests as they were at the last rebuild.
class QwestPanelManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Rebuilds the rows from the active quests, or shows the no-data message.
    void Init();
    // The row buttons.
    void CancelQwest(int index);
    void ActivateQwest(int index);
    void ToggleFullInfo(int index);

    float m_AnimationSpeed = 3;
    engine::Color m_NormalTextColor{0, 0, 0, 1};
    engine::Color m_ActiveTextColor{1, 1, 1, 1};
    engine::Color m_NormalColor{1, 1, 1, 1};
    engine::Color m_ActiveColor{1, 1, 1, 1};
    float m_NormalSize = 150;
    float m_ActiveSize = 300;
    engine::Ref<engine::GameObject> m_NoDataMessage;
    engine::Ref<engine::Transform> m_ContentHolder;
    // The row template; its root carries a QwestUIRecord.
    engine::Prefab m_QwestViewObject;
    engine::Ref<missions::GameEventManager> m_GameEventManager;
    engine::Ref<missions::QwestTimerManager> m_QwestTimerManager;
    std::vector<QwestUIStruct> m_Records;

protected:
    void OnEnable() override { Init(); }
    // Unscaled, so the rows move while the game is paused.
    void Update() override;

private:
    QwestUIStruct* Record(int index);
    void ShowNoData(bool show);
};

}  // namespace game::interface
