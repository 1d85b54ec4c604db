#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "missions/bosses/boss_state_machine.h"

namespace game::missions {

class SelectPlayerTransformDecision;

// The boss data of the World, loaded once: graphs by path and the decisions they share by
// name, so the player's tracker and every boss graph read one player decision.
struct BossAssets {
    static BossAssets& Instance();
    static BossAssets* InstanceOrNull();
    static bool InstanceExists();

    // The graph at a content path (cached); null when it cannot be read, reported once.
    std::shared_ptr<AIGraph> Graph(std::string_view path);
    // The shared decision of that name, made on first use.
    std::shared_ptr<SelectPlayerTransformDecision> PlayerDecision(std::string_view name);

    std::map<std::string, std::shared_ptr<AIGraph>, std::less<>> graphs;
    std::map<std::string, std::shared_ptr<SelectPlayerTransformDecision>, std::less<>> playerDecisions;
};

}  // namespace game::missions
