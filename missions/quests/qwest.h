#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "missions/quests/rewards.h"
#include "missions/quests/tasks.h"

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions {

// One quest: a chain of tasks, its reward and its place in the quest tree.
class Qwest {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.Qwest";
    // A dialog text is started only when it is longer than this.
    static constexpr int32_t MinCharDialogLength = 2;

    virtual ~Qwest() = default;

    // The full type name the quest text carries under "$type" when it is not a plain quest.
    virtual const char* StoredTypeName() const { return kTypeName; }

    bool IsTimeQwest() const { return TimerValue > 0; }

    std::string Name;
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    int32_t MMMarkId = 0;
    // Resolved from MMMarkId on first use; never stored.
    interface::MarkForMiniMap* MarkForMiniMap = nullptr;
    // The quest owns its tasks; the first is the first task.
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    // Links within the quest list, which owns every quest.
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;
    engine::Vector3 StartPosition{0, 0, 0};
    float AdditionalStartPointRadius = 0;
    std::string StartDialog;
    std::string EndDialog;

    // Run time only.
    BaseTask* currentTask = nullptr;
};

// A quest of a spontaneous branch whose reward is a discounted purchase offer.
class QuestForBuyItem : public Qwest {
public:
    static constexpr const char* kTypeName = "Game.GlobalComponent.Qwest.QuestForBuyItem";

    const char* StoredTypeName() const override { return kTypeName; }

    BuyItemReward buyItemReward;
};

}  // namespace game::missions
