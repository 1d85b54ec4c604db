#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace game::city {

// The scene objects batched per sector and globally, as authored.
class SemiStaticBatchingHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<engine::GameObject>> SectorStaticObjects;
    std::vector<engine::Ref<engine::GameObject>> StaticGlobal;
    bool DrawBatchedMeshes = false;
    engine::Color GlobalGizmosColor{1, 1, 1, 1};
    engine::Color SectorGizmosColor{1, 1, 1, 1};
};

}  // namespace game::city
