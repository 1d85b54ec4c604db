/*
 * Turns the tree of authoring nodes into a flat list of quests and writes that list as the quest
 * text. Each node makes its own quest with its tasks, while the maker adds the name and the parent
 * and child links. One quest that cannot be built ends the whole build, and the partial list is
 * dropped.
 */
#include "missions/quests/qwest_maker.h"

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest_node.h"

namespace game::missions {

std::optional<QwestList> QwestMaker::BuildQwests() {
    if (GetGameObject().GetComponentInParent<GameEventManager>(true) == nullptr) {
        engine::Log::Error("GameEventManager not found");
        return std::nullopt;
    }
    const engine::Transform& self = GetTransform();
    if (self.ChildCount() == 0) {
        engine::Log::Error("QwestContainer not found");
        return std::nullopt;
    }
    const engine::Transform& container = *self.GetChild(0);
    QwestList list;
    for (int i = 0; i < container.ChildCount(); ++i) {
        const engine::GameObject& child = container.GetChild(i)->GetGameObject();
        auto* node = child.GetComponent<QwestNode>();
        // Skipping a node skips everything below it, so an inactive quest takes its child quests
        // out of the text too.
        if (!child.ActiveSelf() || node == nullptr) continue;
        std::shared_ptr<Qwest> quest = node->ToPo();
        if (!quest) return std::nullopt;
        quest->Name = child.Name();
        // A quest is listed before its children are visited: a root A with children B and C, where
        // B has a child D, gives A, B, D, C.
        list.push_back(quest);
        if (!QwestNodeBypass(list, *node, *quest)) return std::nullopt;
    }
    return list;
}

bool QwestMaker::QwestNodeBypass(QwestList& list, const QwestNode& node, Qwest& quest) {
    const engine::Transform& self = node.GetTransform();
    for (int i = 0; i < self.ChildCount(); ++i) {
        const engine::GameObject& child = self.GetChild(i)->GetGameObject();
        auto* childNode = child.GetComponent<QwestNode>();
        if (!child.ActiveSelf() || childNode == nullptr) continue;
        std::shared_ptr<Qwest> childQuest = childNode->ToPo();
        if (!childQuest) return false;
        list.push_back(childQuest);
        childQuest->Name = child.Name();
        // The tree links are plain pointers; the shared pointers in the list keep the quests
        // alive, so the links hold only as long as the list does.
        quest.QwestTree.push_back(childQuest.get());
        childQuest->ParentQwest = &quest;
        if (!QwestNodeBypass(list, *childNode, *childQuest)) return false;
    }
    return true;
}

void QwestMaker::Rebuild() {
    std::optional<QwestList> quests = BuildQwests();
    if (!quests) return;
    // Opened only after the build has succeeded, because truncating empties the old text at once.
    std::ofstream file(TextPath, std::ios::binary | std::ios::trunc);
    file << QwestText::Write(*quests);
    if (!file) engine::Log::Errorf("The quest text could not be written to {}", TextPath);
}

}  // namespace game::missions
