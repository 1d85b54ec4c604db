#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "missions/bosses/defeat_mission_view.h"

namespace game::missions {

// The window that offers a mission: its texts, its rewards, accept and decline.
class StartMissionView : public DefeatMissionView {
public:
    using DefeatMissionView::DefeatMissionView;

    // The parent of the reward lines.
    engine::Transform* GetRewardHolder() const { return m_RewardHolder.Get(); }

    engine::Ref<engine::Transform> m_RewardHolder;
};

}  // namespace game::missions
