#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/quests/qwest.h"

namespace game::interface {
class MarkForMiniMap;
}

namespace game::missions {

// The authoring node of a quest: its task nodes and its child quests' nodes are its children.
class QwestNode : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The quest with its tasks, linked as the task nodes say; null (logged) when a link leaves
    // the quest.
    std::shared_ptr<Qwest> ToPo();
    // The quest record of this node's kind around the tasks.
    virtual std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid);

    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    std::string StartDialog;
    std::string EndDialog;
    engine::Ref<interface::MarkForMiniMap> MMMark;
    engine::Ref<engine::Transform> StartPosition;
    float AdditionalPointRadius = 0;
    bool IsDebug = false;

protected:
    // Fills the quest's fields from the node.
    void Fill(Qwest& quest, std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid) const;
};

// A spontaneous branch's quest that ends with a purchase offer.
class QuestNodeBuyItem : public QwestNode {
public:
    using QwestNode::QwestNode;

    std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid) override;

    missions::BuyItemReward BuyItemReward;
};

}  // namespace game::missions
