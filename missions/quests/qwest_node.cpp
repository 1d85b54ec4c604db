/*
 * Turns one authoring node into a quest record in three steps: make a task from each task node,
 * link the tasks, then wrap them in a quest. ToPo runs the steps and leaves the last to the
 * virtual GetTask, so a derived node can choose its own quest class, with Fill copying the fields
 * they share.
 */
#include "missions/quests/qwest_node.h"

#include <utility>

#include "engine/core/game_object.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/quests/task_nodes.h"

namespace game::missions {

std::shared_ptr<Qwest> QwestNode::ToPo() {
    // Every task node child, active or not, in child order.
    std::vector<std::shared_ptr<BaseTask>> tasks;
    // Runs parallel to tasks: nodes[i] made tasks[i], and the linking step relies on that.
    std::vector<TaskNode*> nodes;
    const engine::Transform& self = GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (auto* node = self.GetChild(i)->GetGameObject().GetComponent<TaskNode>()) {
            tasks.push_back(node->ToPo());
            nodes.push_back(node);
        }
    }
    // The node links alone make the chain: an empty link ends the quest there.
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Linking waits until all the tasks exist, since a node may point to a task further down
        // the list.
        if (!nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes)) return nullptr;
    }
    const interface::MarkForMiniMap* mark = MMMark.Get();
    // The quest keeps the mark's place among its siblings, not the mark itself, so reordering the
    // marks changes the stored id; -1 stands for no mark.
    const int32_t markid = mark != nullptr ? mark->GetTransform().GetSiblingIndex() : -1;
    return GetTask(std::move(tasks), markid);
}

void QwestNode::Fill(Qwest& quest, std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid) const {
    quest.TasksList = std::move(tasks);
    quest.QwestTitle = QwestTitle;
    quest.Rewards = Rewards;
    quest.ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest.TimerValue = TimerValue;
    quest.RepeatableQuest = RepeatableQuest;
    quest.StartDialog = StartDialog;
    quest.EndDialog = EndDialog;
    quest.MMMarkId = markid;
    const engine::Transform* start = StartPosition.Get();
    // Without a start transform the quest starts where its node stands. The position is copied, so
    // moving either later needs a new build.
    quest.StartPosition = start != nullptr ? start->Position() : GetTransform().Position();
    quest.AdditionalStartPointRadius = AdditionalPointRadius;
}

std::shared_ptr<Qwest> QwestNode::GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid) {
    auto quest = std::make_shared<Qwest>();
    Fill(*quest, std::move(tasks), markid);
    return quest;
}

std::shared_ptr<Qwest> QuestNodeBuyItem::GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int32_t markid) {
    auto quest = std::make_shared<QuestForBuyItem>();
    Fill(*quest, std::move(tasks), markid);
    // Fill knows only the base quest, so the offer is added here, while the pointer still has the
    // derived type.
    quest->buyItemReward = BuyItemReward;
    return quest;
}

}  // namespace game::missions
