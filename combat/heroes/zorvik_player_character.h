#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {

class Weapon;

// Names the parts of a main-mode hero model for the hero loader. (So far its weapons and weapon
// holders; the clothing anchors and the rope's hook come with the items and the rope.)
class ZorvikPlayerCharacter : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<Weapon> LaserEyes;
    engine::Ref<Weapon> Unarmed;
    // One holder per weapon slot of the rig.
    std::vector<engine::Ref<engine::GameObject>> wpHolders;
};

}  // namespace game::combat
