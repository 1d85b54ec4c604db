#pragma once

#include <memory>
#include <string>

#include "core/utilities/base_list_scriptable.h"
#include "missions/bosses/mission_config_base.h"

namespace game::missions {

// The city's missions, in the order their start points are made.
class MissionList : public core::BaseListScriptable<std::shared_ptr<MissionConfigBase>> {
public:
    MissionList() : BaseListScriptable(std::vector<std::shared_ptr<MissionConfigBase>>{}) {}

    // The first mission with the id, or null.
    std::shared_ptr<MissionConfigBase> GetDefinition(const std::string& id) const;
};

}  // namespace game::missions
