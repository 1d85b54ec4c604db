#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "missions/quests/qwest_text.h"

namespace game::missions {

class QwestNode;

// The authoring root: its first child holds the root quest nodes. Rebuild turns the tree into
// the quest text the quest hub loads.
class QwestMaker : public engine::Behaviour {
public:
    // Where Rebuild writes the text, from the working folder.
    static constexpr const char* TextPath = "Assets/test.txt";

    using Behaviour::Behaviour;

    // Builds the quests and writes their text to TextPath in one line, replacing it; nothing is
    // written when the tree cannot be built (logged).
    void Rebuild();
    // The quests of the tree in depth-first pre-order; nullopt (logged) when it cannot be built.
    std::optional<QwestList> BuildQwests();
    // Appends the quests of the node's active child quest nodes, and theirs, under the quest.
    bool QwestNodeBypass(QwestList& list, const QwestNode& node, Qwest& quest);
};

}  // namespace game::missions
