#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "vocabulary/city/faction.h"

namespace engine {
class Image;
}
namespace game::city {
class RelationManager;
}

namespace game::interface {

// The wanted row: each image takes its own colour while the player's standing with the observed
// faction is below its threshold, else the normal colour.
class CurrentRelationsView : public engine::Behaviour {
public:
    struct RelationImage {
        engine::Ref<engine::Image> image;
        float relation = 0;
        engine::Color color{1, 1, 1, 1};
    };

    using Behaviour::Behaviour;

    void UpdateValues();

    // The factions manager's tables when not set.
    std::shared_ptr<city::RelationManager> m_RelationManager;
    city::Faction m_ObservedFaction = city::Faction::Police;
    engine::Color m_NormalColor{1, 1, 1, 0.3f};
    std::vector<RelationImage> m_RelationViews;

protected:
    void OnEnable() override { UpdateValues(); }
};

}  // namespace game::interface
