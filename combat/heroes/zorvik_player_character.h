#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/stuff/stuff_helper.h"

namespace game::combat {

class Weapon;

// Names the parts of a main-mode hero model for the hero loader: its two built-in weapons, a
// holder per weapon slot, its clothing anchors and where the rope leaves the hand.
class ZorvikPlayerCharacter : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<Weapon> LaserEyes;
    engine::Ref<Weapon> Unarmed;
    // One holder per weapon slot of the rig.
    std::vector<engine::Ref<engine::GameObject>> wpHolders;
    items_shop::StuffAnchors stuffHelper;
    engine::Ref<engine::Transform> HookPlaceHolder;
};

}  // namespace game::combat
