#pragma once

#include "engine/core/component.h"

namespace game::city {

// Marks the colliders of ragdoll parts.
class RagdollMark : public engine::Component {
public:
    using Component::Component;
};

}  // namespace game::city
