#pragma once

#include <string>

#include "core/utilities/count_scriptable.h"
#include "engine/core/ref.h"

namespace game::missions {
class GameEventManager;
}

namespace game::interface {

// The number of active quests for interface badges.
class QuestCount : public core::CountScriptable {
public:
    // 0 without a quest manager.
    int GetCount();
    std::string GetValue() override { return std::to_string(GetCount()); }
    bool NeedShow() override;

    engine::Ref<missions::GameEventManager> manager;

private:
    missions::GameEventManager* Manager();
};

}  // namespace game::interface
